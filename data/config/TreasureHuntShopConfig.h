/*
 * Serves the shop's offers as a list or singly by ID.
 */
#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/RewardRecords.h"

namespace gg {

/// The treasure shop's offers.
class TreasureHuntShopConfig : public ConfigTable<TreasureHuntShopConfig, TreasureHuntShop, &TreasureHuntShop::ID> {
public:
    TreasureHuntShopConfig() : ConfigTable("TreasureHuntShopConfig") {}

    const RecordList<TreasureHuntShop>& treasureHuntShopList = StoredRows();

    // Named like the wheel's lookup but returns an offer, whose Price and Goods are still
    // "id|count" texts.
    std::shared_ptr<TreasureHuntShop> GetTreasureHunt(int id) const { return FindBy<&TreasureHuntShop::ID>(id); }
};

}  // namespace gg
