#pragma once
// STAND-IN for the skin save: only the record the global save writes and its two global steps. Replace with the full
// class.
#include "core/Singleton.h"
#include "data/save/SaveRecords.h"
#include "engine/core/Ref.h"
#include "rewards/SkinManager.h"

namespace gg {

class SkinSave : public Singleton<SkinSave> {
public:
    DataCollection::SkinSaveDataDetails skinSaveDataDetails;
    engine::Ref<SkinManager> skinManager;
    /// The player's skin.
    int skinSaveIndex = 0;

    /// Applies `skinSaveDataDetails` after it was read (the full class does the work).
    void LoadGlobalData() {}
    /// Fills `skinSaveDataDetails` before it is written (the full class does the work).
    void SaveGlobalData() {}
};

}  // namespace gg
