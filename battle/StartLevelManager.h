#pragma once
// The star-level table of the restaurants: the rows set with the scene and the three lookups the restaurant's
// interface reads. Row level - 1 describes level `level` (levels count from 1).
#include <vector>

#include "data/DataRows.h"
#include "engine/core/Component.h"
#include "engine/platform/Log.h"

namespace gg {

class StartLevelManager : public engine::Behaviour {
public:
    std::vector<DataCollection::StartLevelTable> startLevelTable;

    /// The star total needed to leave `level`; 0 (logged) when the table has no such row.
    int GetMaxStartCount(int level) const {
        const auto* row = Row(level);
        return row ? row->maxStartCount : 0;
    }
    /// The reward for leaving `level`; 0 (logged) when the table has no such row.
    int GetReword(int level) const {
        const auto* row = Row(level);
        return row ? row->reword : 0;
    }
    /// The reward is paid in diamonds; false (logged) when the table has no such row.
    bool GetIsDiamond(int level) const {
        const auto* row = Row(level);
        return row && row->isDiamond;
    }

private:
    const DataCollection::StartLevelTable* Row(int level) const {
        if (level < 1 || static_cast<std::size_t>(level) > startLevelTable.size()) {
            engine::Log::Error("StartLevelManager: no star level {} ({} rows)", level, startLevelTable.size());
            return nullptr;
        }
        return &startLevelTable[static_cast<std::size_t>(level - 1)];
    }
};

}  // namespace gg
