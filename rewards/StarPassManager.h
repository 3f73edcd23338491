#pragma once
// The star-pass panel's manager.
//
// Only what the star-pass table needs for now: the three column lists built from the table's rows, and the panel build
// that runs once the table is in (which, until the panel exists, only notes what it was given).
#include <cstddef>
#include <vector>

#include "data/config/ConfigTable.h"
#include "data/config/RewardRecords.h"
#include "data/records/StarPassInfoData.h"
#include "data/save/SaveRecords.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gg {

class StarPassManager : public engine::Behaviour {
public:
    std::vector<StarPassInfoData> starPassLeftDataList;    // free column
    std::vector<StarPassInfoData> starPassMiddleDataList;  // middle pass
    std::vector<StarPassInfoData> starPassRightDataList;   // right pass

    /// The star level of each map as the pass knows it.
    int hospitalStarLevel = 0;
    int hamburgerStarLevel = 0;
    int factoryStarLevel = 0;
    /// What the pass panel has collected and opened, per column, as saved.
    DataCollection::StarPassInfoDataDetails starPassLeftSaveData;
    DataCollection::StarPassInfoDataDetails starPassMiddleSaveData;
    DataCollection::StarPassInfoDataDetails starPassRightSaveData;
    /// Refreshes the three saved records from the panel (the full panel reads its rows).
    void UpdateSaveData() {}
    /// Applies the three saved records to the panel (the full panel redraws its rows).
    void UpdatePassObjData() { ++updatePassObjDataCount; }
    int updatePassObjDataCount = 0;

    /// The discount marker shown when the pass is opened from the HUD.
    engine::Ref<engine::GameObject> obj_Discount;

    /// Replaces the three column lists by the rows' free, pay and super rewards.
    void ReadStarPassRows(const RecordList<StarPassConfigData>& rows);
    /// Builds the panel's columns, one row per entry of the left list.
    void InitStarPassList();
    /// Records `level` as the current map's star level (the full panel also refreshes its reward rows).
    void ChangeCanGetPassMoney(int level) { currentLevel = level; }
    /// Refreshes the panel's tips (the full panel does the work).
    void Open() {}
    /// True when a reward row has a reward ready to collect (none until the panel exists).
    bool SetActiveExclamationPoint() const { return false; }

    /// The level last given to ChangeCanGetPassMoney.
    int currentLevel = 0;

    // What the panel builds have seen so far (until the panel exists).
    int initStarPassListCount = 0;
    std::size_t entriesAtLastInit = 0;
};

}  // namespace gg
