/*
 * Looks up by ID a set of difficulty values for attack, health, defense, crit, crit damage and
 * immunity.
 */
#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/MonsterRecords.h"

namespace gg {

class MonsterDifficultyCoefficientConfig
    : public ConfigTable<MonsterDifficultyCoefficientConfig, MonsterDifficultyCoefficientData,
                         &MonsterDifficultyCoefficientData::ID> {
public:
    MonsterDifficultyCoefficientConfig() : ConfigTable("MonsterDifficultyCoefficientConfig") {}

    const RecordList<MonsterDifficultyCoefficientData>& monsterDifficultyCoefficientDataList = StoredRows();

    // The key is this table's own ID; the rows hold no monster id, so none is tied to one monster.
    std::shared_ptr<MonsterDifficultyCoefficientData> GetMonsterDifficultyCoefficientData(int id) const {
        return FindBy<&MonsterDifficultyCoefficientData::ID>(id);
    }
};

}  // namespace gg
