/*
 * Fills the shared GlobalSaveParts table with callbacks, so that code holding only the table can
 * load and save state owned by the map, star pass, rewards, menu buttons, resources and layout.
 * Installing touches no saved data; the work happens when a part is called. The lambdas look their
 * owner up at that moment, so the owners may be created after installation or replaced later.
 * Running the installation again assigns the same callbacks once more.
 */
#include "flow/GlobalSaveSteps.h"

#include "actors/PlayerAnimation.h"
#include "data/AppConfig.h"
#include "data/PlayerInfo.h"
#include "data/PlayerPrefsKeys.h"
#include "data/save/GlobalSaveParts.h"
#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "equipment/ResourceData.h"
#include "flow/AppEnter.h"
#include "flow/save/UIBtnManagerSave.h"
#include "rewards/save/RewardGlobalSaves.h"
#include "rewards/save/UIMapManagerSave.h"
#include "rewards/save/UIStarPassManagerSave.h"

namespace gg {

namespace {

// Gives null when there is no config or its appEnter reference yields no AppEnter, so callers test
// the result before use.
AppEnter* Enter() {
    AppConfig* config = AppConfig::Instance();
    return config ? config->appEnter.As<AppEnter>().Get() : nullptr;
}

}  // namespace

void InstallGlobalSaveParts() {
    GlobalSaveParts& parts = GlobalSaveParts::Installed();
    parts.loadMapState = [] {
        if (UIMapManagerSave* map = UIMapManagerSave::Instance()) map->LoadGlobalData();
    };
    // The JSON is taken from mapManagerGlobalDataDetails after SaveGlobalData returns, so whatever
    // that call changes there is included. Without an AppConfig the key is not listed, but the
    // string is still written.
    parts.saveMapState = [] {
        UIMapManagerSave* map = UIMapManagerSave::Instance();
        if (!map) return;
        map->SaveGlobalData();
        if (AppConfig* config = AppConfig::Instance())
            config->AddKeyInPlayerPrefsList(PlayerPrefsKeys::UIMapManagerSaveGlobalData);
        engine::PlayerPrefs::SetString(PlayerPrefsKeys::UIMapManagerSaveGlobalData,
                                       engine::ToJsonText(map->mapManagerGlobalDataDetails));
    };
    parts.loadOfflineTime = [] {
        if (UIMapManagerSave* map = UIMapManagerSave::Instance()) map->LoadOfflineTime();
    };
    parts.saveStarPass = [] {
        if (UIStarPassManagerSave* pass = UIStarPassManagerSave::Instance()) pass->SaveGlobalData();
    };
    // These five are assigned directly as functions, so no owner is looked up here, unlike in the
    // lambdas around them.
    parts.skinsFromScene = RewardGlobalSaves::SkinsFromScene;
    parts.skinsToScene = RewardGlobalSaves::SkinsToScene;
    parts.loadTreasureHunt = RewardGlobalSaves::LoadTreasureHunt;
    parts.saveTreasureHunt = RewardGlobalSaves::SaveTreasureHunt;
    parts.saveSignIn = RewardGlobalSaves::SaveSignIn;
    parts.loadMainButtons = [] {
        if (UIBtnManagerSave* buttons = UIBtnManagerSave::Instance()) buttons->LoadGlobalData();
    };
    parts.saveMainButtons = [] {
        if (UIBtnManagerSave* buttons = UIBtnManagerSave::Instance()) buttons->SaveGlobalData();
    };
    parts.endExpiredSpecialVehicle = [] {
        PlayerInfo* info = PlayerInfo::Instance();
        PlayerAnimation* animation = info ? info->playerAnimation.Get() : nullptr;
        // A non-null animation implies a non-null info, because it was read through info; that
        // makes this dereference valid.
        if (animation) animation->EndSpecialVehicle(info->beforeSpecialVehicleIndex);
    };
    parts.loadOwnedResources = [] {
        if (ResourceData* resources = ResourceData::Instance()) resources->LoadData();
    };
    parts.saveOwnedResources = [] {
        if (ResourceData* resources = ResourceData::Instance()) resources->SaveData();
    };
    parts.saveLayoutRows = [](int index) {
        if (AppEnter* enter = Enter()) enter->SaveDataDetailsWithPlayerPrefs(index);
    };
    parts.savePlayerPosition = [](int index) {
        if (AppEnter* enter = Enter()) enter->SavePlayerMapPosition(index);
    };
}

}  // namespace gg
