/*
 * Keeps the base stats of monsters by ID; the same id finds their per-level increments in
 * MonsterGrowthConfig, through its MonsterID key.
 */
#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/MonsterRecords.h"

namespace gg {

class MonsterConfig : public ConfigTable<MonsterConfig, Monster, &Monster::ID> {
public:
    MonsterConfig() : ConfigTable("MonsterConfig") {}

    const RecordList<Monster>& monsterList = StoredRows();

    std::shared_ptr<Monster> GetMonster(int id) const { return FindBy<&Monster::ID>(id); }
};

}  // namespace gg
