#pragma once
// STAND-IN for the map save: only the record the global save writes and the steps the save manager and the global
// save call. Replace with the full class.
#include "core/Singleton.h"
#include "data/save/SaveRecords.h"
#include "engine/core/Ref.h"
#include "progression/MapManager.h"
#include "rewards/OfflineRewards.h"

namespace gg {

class UIMapManagerSave : public Singleton<UIMapManagerSave> {
public:
    DataCollection::mapManagerGlobalDataDetails mapManagerGlobalDataDetails;
    engine::Ref<MapManager> mapManager;
    engine::Ref<OfflineRewards> offlineRewards;

    /// Restores the map state from the stored record (the full class does the work).
    void LoadGlobalData() {}
    /// Fills `mapManagerGlobalDataDetails` before it is written (the full class does the work).
    void SaveGlobalData() {}
    /// Recomputes the offline time when the application comes back (the full class does the work).
    void LoadOfflineTime() {}
};

}  // namespace gg
