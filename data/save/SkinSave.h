#pragma once
// The skins the player has and wears, and the bonuses the bought skins add, saved with the global data
// ("SkinSaveGlobalData"). It sits with the persistence services because the floor and the player read the bonuses;
// the skin list and the player above data/ are read and dressed through the global-save parts (skinsFromScene,
// skinsToScene), installed by the game.
#include "core/Singleton.h"
#include "data/save/SaveRecords.h"
#include "engine/core/Ref.h"

namespace gg {

class SkinManager;

class SkinSave : public Singleton<SkinSave> {
public:
    /// The skin the player wears.
    int skinSaveIndex = 0;
    engine::Ref<SkinManager> skinManager;
    /// Waiter speed bonus, percent of the base speed.
    float cumulative_Speed_Witer = 0;
    int cumulative_Capacity_Witer = 0;
    int cumulative_Count_Witer = 0;
    /// The player adds it divided by 200.
    float cumulative_Speed_Player = 0;
    int cumulative_Capacity_Player = 0;
    int cumulative_Price_Burger = 0;
    int cumulative_Price_Package = 0;
    DataCollection::SkinSaveDataDetails skinSaveDataDetails;

    /// A new record from the live state (written by the global save right after).
    void SaveGlobalData();
    /// Applies `skinSaveDataDetails`, which the global load has just read.
    void LoadGlobalData();
};

}  // namespace gg
