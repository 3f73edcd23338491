/*
 * Finds a goods row by ID, which gives the name, quality, icon and description behind a goods id.
 */
#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/RewardRecords.h"

namespace gg {

class GoodsConfig : public ConfigTable<GoodsConfig, Goods, &Goods::ID> {
public:
    GoodsConfig() : ConfigTable("GoodsConfig") {}

    const RecordList<Goods>& goodsList = StoredRows();

    std::shared_ptr<Goods> GetGoods(int id) const { return FindBy<&Goods::ID>(id); }
};

}  // namespace gg
