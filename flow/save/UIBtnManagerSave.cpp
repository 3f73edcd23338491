/*
 * Saves and restores which HUD buttons are revealed, along two separate routes. The per-scene
 * flags travel in a record keyed by GUID: GenerateSaveData writes it, RestoreData applies part of
 * it, and LateRestore settles the rest from the star level and the map state. The first-package
 * and treasure flags go through the preferences instead. The flags themselves live in the button
 * row, so without a row the restoring and preference methods do nothing.
 */
#include "flow/save/UIBtnManagerSave.h"

#include "data/AppConfig.h"
#include "data/PlayerPrefsKeys.h"
#include "data/save/DataGUID.h"
#include "engine/action/ActionKit.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/UIManager.h"
#include "flow/save/UIManagerSave.h"
#include "progression/MapManager.h"
#include "rewards/save/UIMapManagerSave.h"

namespace gg {

namespace {

using Family = BtnManager::Family;

// Falls back to level 1 when the HUD cannot be reached, which keeps the level-based rules in
// LateRestore from revealing anything.
int StarLevel() {
    const UIManagerSave* save = UIManagerSave::Instance();
    const UIManager* hud = save ? save->UIManager.Get() : nullptr;
    return hud ? hud->currentStartLevel : 1;
}

}  // namespace

void UIBtnManagerSave::Start() {
    RegisterSaveable();
}

// Built anew on each call because it depends on the active scene. Saving and restoring must
// produce the same key, or RestoreData finds no record.
std::string UIBtnManagerSave::GUID() const {
    const DataGUID* guid = GetComponent<DataGUID>();
    return SceneGUID(guid ? guid->guid : std::string());
}

GameSaveData UIBtnManagerSave::GenerateSaveData() {
    GameSaveData data;
    DataCollection::BtnManagerDataDetails record;
    // Without a row the record is still written, holding its default flags.
    if (const BtnManager* row = btnManager.Get()) {
        record.isOpenBtn_Shop = row->isOpenBtn_Shop;
        record.isOpenBtn_Skin = row->isOpenBtn_Skin;
        record.isOpenBtn_Tip = row->isOpenBtn_Tip;
        record.isOpenBtn_Share = row->isOpenBtn_Share;
        record.isOpenBtn_Setting = row->isOpenBtn_Setting;
        record.isOpenBtn_Map = row->isOpenBtn_Map;
        record.isOpenBtn_Battle = row->isOpenBtn_Battle;
    }
    // The dictionary is optional and must be created before it is dereferenced on the next line.
    data.BtnManagerDataDict.emplace();
    data.BtnManagerDataDict->emplace(GUID(), record);
    return data;
}

void UIBtnManagerSave::RestoreData(const GameSaveData& saveData) {
    BtnManager* row = btnManager.Get();
    if (!row || !saveData.BtnManagerDataDict) return;
    auto it = saveData.BtnManagerDataDict->find(GUID());
    // Leaving here also skips the delayed stage, so a scene without a record keeps the row as it
    // is.
    if (it == saveData.BtnManagerDataDict->end()) return;
    // A copy, because the delayed callback runs after this call and must not depend on the
    // caller's save data still existing.
    const DataCollection::BtnManagerDataDetails record = it->second;
    row->OpenButton(Family::Skin, record.isOpenBtn_Skin);
    // Sets the flag without touching the button; LateRestore decides whether the battle button
    // shows.
    row->isOpenBtn_Battle = record.isOpenBtn_Battle;
    engine::ActionKit::Delay(kLateRestoreDelay, [this, record] { LateRestore(record); }).Start(this);
}

void UIBtnManagerSave::LateRestore(const DataCollection::BtnManagerDataDetails& record) {
    BtnManager* row = btnManager.Get();
    const AppConfig* config = AppConfig::Instance();
    // The row is fetched and tested again, since it may have gone during the delay.
    if (!row || !config) return;
    const int level = StarLevel();
    if (config->isMap_Hospital) {
        // At level 4 the four buttons open whatever the record says; at level 3 a button recorded
        // as closed stays closed.
        const bool all = level >= 4;
        row->OpenButton(Family::Shop, all || record.isOpenBtn_Shop);
        row->OpenButton(Family::Tip, all || record.isOpenBtn_Tip);
        row->OpenButton(Family::Setting, all || record.isOpenBtn_Setting);
        row->OpenButton(Family::Map, all || record.isOpenBtn_Map);
    } else {
        row->OpenButton(Family::Shop, true);
        row->OpenButton(Family::Tip, true);
        row->isOpenBtn_Share = true;
        row->OpenButton(Family::Setting, true);
        row->OpenButton(Family::Map, true);
    }
    // The same map order as MapManager::Item; -1 stands for an unknown map and leaves the battle
    // button untouched.
    const int map = config->isMap_Hospital ? 0 : config->isMap_Hamburger ? 1 : config->isMap_Factory ? 2 : -1;
    if (map < 0) return;
    const UIMapManagerSave* mapSave = UIMapManagerSave::Instance();
    const MapManager* maps = mapSave ? mapSave->mapManager.Get() : nullptr;
    const MapItem* item = maps ? maps->Item(map) : nullptr;
    // The recorded battle flag plays no part here. An uncleared map shows the button at level 6
    // and hides it at level 5; a missing map item hides it too.
    row->OpenButton(Family::Battle, item && !item->isClearanceBattle && level > 5);
}

void UIBtnManagerSave::SaveGlobalData() {
    const BtnManager* row = btnManager.Get();
    if (!row) return;
    engine::PlayerPrefs::SetInt(PlayerPrefsKeys::IsOpenBtn_FirstGitPackage, row->isOpenBtn_FirstGitPackage ? 1 : 0);
    engine::PlayerPrefs::SetInt(PlayerPrefsKeys::IsOpenBtn_Treasure, row->isOpenBtn_Treasure ? 1 : 0);
}

void UIBtnManagerSave::LoadGlobalData() {
    BtnManager* row = btnManager.Get();
    if (!row) return;
    // With no stored value the button keeps its present state instead of being closed.
    if (engine::PlayerPrefs::HasKey(PlayerPrefsKeys::IsOpenBtn_FirstGitPackage))
        row->OpenButton(Family::FirstGitPackage,
                        engine::PlayerPrefs::GetInt(PlayerPrefsKeys::IsOpenBtn_FirstGitPackage) == 1);
    const AppConfig* config = AppConfig::Instance();
    if (config && config->isMap_Hospital) {
        if (engine::PlayerPrefs::HasKey(PlayerPrefsKeys::IsOpenBtn_Treasure))
            row->isOpenBtn_Treasure = engine::PlayerPrefs::GetInt(PlayerPrefsKeys::IsOpenBtn_Treasure) == 1;
    } else if (config && (config->isMap_Hamburger || config->isMap_Factory)) {
        // The stored value is ignored on these maps. A later SaveGlobalData writes this true as 1,
        // and the hospital then reads it back as open.
        row->isOpenBtn_Treasure = true;
    }
    // Applied on every path, so with no stored value or no known map the row's present flag is
    // used.
    row->OpenButton(Family::Treasure, row->isOpenBtn_Treasure);
}

}  // namespace gg
