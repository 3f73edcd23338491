#pragma once
// STAND-IN for the skin save: only the record the global save writes and its two global steps. Replace with the full
// class. It sits with the persistence services because the floor and the player read the chosen skin; the skin
// panel above them is reached only through its Ref.
#include "core/Singleton.h"
#include "data/save/SaveRecords.h"
#include "engine/core/Ref.h"

namespace gg {

class SkinManager;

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
