#pragma once
// STAND-IN for the map save: only the record the global save writes and the steps the save manager and the global
// save call. Replace with the full class.
#include "core/Singleton.h"
#include "data/save/SaveRecords.h"

namespace gg {

class UIMapManagerSave : public Singleton<UIMapManagerSave> {
public:
    DataCollection::mapManagerGlobalDataDetails mapManagerGlobalDataDetails;

    /// Restores the map state from the stored record (the full class does the work).
    void LoadGlobalData() {}
    /// Fills `mapManagerGlobalDataDetails` before it is written (the full class does the work).
    void SaveGlobalData() {}
    /// Recomputes the offline time when the application comes back (the full class does the work).
    void LoadOfflineTime() {}
};

}  // namespace gg
