#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/MonsterRecords.h"

namespace gg {

class MonsterGrowthConfig : public ConfigTable<MonsterGrowthConfig, MonsterGrowth, &MonsterGrowth::MonsterID> {
public:
    MonsterGrowthConfig() : ConfigTable("MonsterGrowthConfig") {}

    const RecordList<MonsterGrowth>& monsterGrowthList = StoredRows();

    /// The growth of the monster `id`, not the row whose ID is `id`.
    std::shared_ptr<MonsterGrowth> GetMonsterGrowth(int id) const { return FindBy<&MonsterGrowth::MonsterID>(id); }
};

}  // namespace gg
