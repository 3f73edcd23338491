#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/MonsterRecords.h"

namespace gg {

/// The battle levels. The class keeps its historical spelling; its file is "LevelConfig".
class LevelConifg : public ConfigTable<LevelConifg, LevelData, &LevelData::Id> {
public:
    LevelConifg() : ConfigTable("LevelConfig") {}

    const RecordList<LevelData>& levelDataList = StoredRows();

    std::shared_ptr<LevelData> GetLevelData(int id) const { return FindBy<&LevelData::Id>(id); }
};

}  // namespace gg
