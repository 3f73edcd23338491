/*
 * Defines the nested shape of the saved JSON: a slot maps GUIDs to containers, and a container
 * maps the GUID once more to the actual record. Saveables fill and read the containers, while the
 * save manager only collects them into a slot and hands them back. Because both levels use the
 * same key, a record is found by two lookups with one GUID.
 */
#pragma once
// The save slot of a restaurant scene and what each saveable puts into it. A saveable fills only its own dictionary
// (one entry, keyed by its GUID); every other dictionary stays null and is written as null.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/save/SaveRecords.h"
#include "engine/json/Json.h"

namespace gg {

// The optional separates "this saveable stores nothing here" (null) from a map that exists.
// Readers must test it before calling find, and writers must emplace it before indexing.
template <class V>
using SaveDict = std::optional<std::map<std::string, V>>;

// One type serves all saveables, so the save manager can handle them without knowing which
// dictionary they use.
struct GameSaveData {
    std::optional<std::string> dataSceneName;  // always null
    SaveDict<DataCollection::PlayerDataDetails> playerDataDict;
    // The vector forms hold one row per piece of a kind; for hamburger machines and cash desks,
    // the row's index ties it to the piece registered at that position.
    SaveDict<std::vector<DataCollection::HamburgerMachineDataDetails>> hamburgerMachineDataDict;
    // Several dictionaries share NormalDataDetails, so the row type does not tell the furniture
    // kinds apart; only the dictionary does.
    SaveDict<std::vector<DataCollection::NormalDataDetails>> cashDeskDataDict;
    SaveDict<std::vector<DataCollection::NormalDataDetails>> packTableDataDict;
    SaveDict<std::vector<DataCollection::NormalDataDetails>> packCashDeskDataDict;
    SaveDict<std::vector<DataCollection::NormalDataDetails>> selfPackDataDict;
    SaveDict<DataCollection::NormalDataDetails> LanguageManagerDataDict;
    SaveDict<std::vector<DataCollection::TableDataDetails>> tableDataDict;
    SaveDict<DataCollection::UIManagerDataDetails> UIManagerDataDict;
    SaveDict<std::vector<DataCollection::StarPassInfoDataDetails>> StarPassInfoDataDict;
    SaveDict<DataCollection::CustomerSpawnerDataDetails> CustomerSpawnerDataDict;
    SaveDict<DataCollection::CreateAreaManagerDataDetails> CreateAreaManagerDataDict;
    SaveDict<DataCollection::StaffPanelManagerDataDetails> StaffPanelManagerDataDict;
    SaveDict<DataCollection::WaiterManagerDataDetails> WaiterManagerDataDict;
    SaveDict<DataCollection::CounterUpgradeManagerDataDetails> CounterUpgradeManagerDataDict;
    SaveDict<DataCollection::CasherManagerDataDetails> CasherManagerDataDict;
    SaveDict<DataCollection::NormalDataDetails> CarManagerDataDict;
    SaveDict<DataCollection::ToiletsDataDetails> ToiletsDataDict;
    SaveDict<DataCollection::SkinSaveDataDetails> SkinSaveDataDict;
    SaveDict<DataCollection::BtnManagerDataDetails> BtnManagerDataDict;
    SaveDict<DataCollection::ShopManagerDataDetails> ShopManagerDataDict;
    SaveDict<DataCollection::AchievementDataDetails> AchievementsDataDict;
    SaveDict<DataCollection::mapManagerDataDetails> MapManagerDataDict;
    SaveDict<DataCollection::SettingManagerDataDetails> SettingManagerDataDict;
    SaveDict<DataCollection::BattleSceneDataDetails> BattleSceneDataDict;
};
// This list must match the struct: a dictionary added above but not here is not handed to the JSON
// code, so its records would not survive a restart.
GG_JSON_FIELDS(GameSaveData, dataSceneName, playerDataDict, hamburgerMachineDataDict, cashDeskDataDict,
               packTableDataDict, packCashDeskDataDict, selfPackDataDict, LanguageManagerDataDict, tableDataDict,
               UIManagerDataDict, StarPassInfoDataDict, CustomerSpawnerDataDict, CreateAreaManagerDataDict,
               StaffPanelManagerDataDict, WaiterManagerDataDict, CounterUpgradeManagerDataDict, CasherManagerDataDict,
               CarManagerDataDict, ToiletsDataDict, SkinSaveDataDict, BtnManagerDataDict, ShopManagerDataDict,
               AchievementsDataDict, MapManagerDataDict, SettingManagerDataDict, BattleSceneDataDict);

/// What one restaurant scene stores: every saveable's container under its GUID.
struct DataSlot {
    // With the key "ab2", a cash desk list sits at dataDict["ab2"].cashDeskDataDict["ab2"].
    std::map<std::string, GameSaveData> dataDict;
};
GG_JSON_FIELDS(DataSlot, dataDict);

}  // namespace gg
