/*
 * Moves the HUD's progress between the live UIManager and a save record stored under this object's
 * GUID. Start registers the object as a saveable; GenerateSaveData then fills a fresh record, and
 * RestoreData finds the record under the same key and writes it back. Restoring also refreshes the
 * tip, slider, currency texts and star button and passes the star level to the star pass. The
 * hospital map's free props come last, because they depend on the restored staff office flag.
 */
#include "flow/save/UIManagerSave.h"

#include "data/AppConfig.h"
#include "data/MultilingualConfig.h"
#include "data/PlayerPrefsKeys.h"
#include "data/save/DataGUID.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/UIManager.h"
#include "progression/AllObjectManager.h"
#include "rewards/StarPassManager.h"
#include "rewards/save/UIStarPassManagerSave.h"

namespace gg {

void UIManagerSave::Start() {
    RegisterSaveable();
}

std::string UIManagerSave::GUID() const {
    const DataGUID* guid = GetComponent<DataGUID>();
    return SceneGUID(guid ? guid->guid : std::string());
}

GameSaveData UIManagerSave::GenerateSaveData() {
    GameSaveData data;
    DataCollection::UIManagerDataDetails record;
    // With no HUD the record keeps its default values and is still stored, so a later restore
    // finds an entry and applies those defaults.
    if (const gg::UIManager* hud = UIManager.Get()) {
        const MultilingualConfig* tip = hud->tipMultilingualConfig.Get();
        // A HUD without a tip config is stored with the key "9999", the same text AllObjectManager
        // passes to UpdateTip after switching an object on.
        record.TipText = tip ? tip->key : std::string("9999");
        record.CurrentStartLevel = hud->currentStartLevel;
        record.CurrentStartCount = hud->currentStartCount;
        record.isOpenStarButton = hud->isOpenStarButton;
        record.isFirst = hud->isFirst;
        record.isOpenStarPass = hud->isOpenStarPass;
        record.setGarbageBinActive = hud->setGarbageBinActive;
        record.isCreateSelfPack_IceCream = hud->isCreateSelfPackIceCream;
        record.isOpenToilet = hud->isOpenToilet;
        record.isOpenEatFoodSpeed = hud->isOpenEatFoodSpeed;
        record.eatFoodSpeedTime = hud->eatFoodSpeedTime;
        record.isOpenStaffOffice = hud->isOpenStaffOffice;
    }
    // The dictionary is optional: this call creates it empty so that the entry can go in, and
    // RestoreData takes an absent one as nothing to restore.
    data.UIManagerDataDict.emplace();
    data.UIManagerDataDict->emplace(GUID(), record);
    return data;
}

void UIManagerSave::RestoreData(const GameSaveData& saveData) {
    gg::UIManager* hud = UIManager.Get();
    if (!hud || !saveData.UIManagerDataDict) return;
    auto it = saveData.UIManagerDataDict->find(GUID());
    if (it == saveData.UIManagerDataDict->end()) return;
    const DataCollection::UIManagerDataDetails& record = it->second;

    hud->UpdateTipMultilingualConfig(record.TipText);
    // A stored level outside the star levels is not trusted; the bar then starts from level 1.
    if (record.CurrentStartLevel < 1 || record.CurrentStartLevel > gg::UIManager::kMaxStarLevel) {
        engine::Log::Warn("UIManagerSave: stored star level {} is not a star level; using 1", record.CurrentStartLevel);
        hud->currentStartLevel = 1;
    } else {
        hud->currentStartLevel = record.CurrentStartLevel;
    }
    hud->currentStartCount = record.CurrentStartCount;
    hud->UpdateStartSlider();

    const AppConfig* config = AppConfig::Instance();
    UIStarPassManagerSave* passSave = UIStarPassManagerSave::Instance();
    if (StarPassManager* pass = passSave ? passSave->starPassManager.Get() : nullptr) {
        // The level is copied from the HUD, not from the record, so the star pass gets the
        // corrected value: a stored 0 arrives here as 1.
        if (config && config->isMap_Hospital) pass->hospitalStarLevel = hud->currentStartLevel;
        if (config && config->isMap_Hamburger) pass->hamburgerStarLevel = hud->currentStartLevel;
        if (config && config->isMap_Factory) pass->factoryStarLevel = hud->currentStartLevel;
    }
    hud->RefreshCurrencyTexts(true);
    hud->isOpenStarButton = record.isOpenStarButton;
    hud->OpenStarButton(record.isOpenStarButton);
    hud->isFirst = record.isFirst;
    hud->isOpenStarPass = record.isOpenStarPass;
    hud->setGarbageBinActive = record.setGarbageBinActive;
    hud->isCreateSelfPackIceCream = record.isCreateSelfPack_IceCream;
    hud->isOpenToilet = record.isOpenToilet;
    hud->isOpenEatFoodSpeed = record.isOpenEatFoodSpeed;
    hud->eatFoodSpeedTime = record.eatFoodSpeedTime;
    hud->isOpenStaffOffice = record.isOpenStaffOffice;

    if (!config || !config->isMap_Hospital) return;
    AllObjectManager* objects = AllObjectManager::Instance();
    engine::GameObject* freeProps = objects ? objects->freeProps.Get() : nullptr;
    if (!freeProps) return;
    if (!hud->isOpenStaffOffice) {
        freeProps->SetActive(false);
    } else if (engine::PlayerPrefs::HasKey(PlayerPrefsKeys::FreeProps)) {
        // A stored 1 keeps the props hidden; any other value shows them.
        freeProps->SetActive(engine::PlayerPrefs::GetInt(PlayerPrefsKeys::FreeProps) != 1);
    } else {
        // First restore with the office open and no stored key: writing 0 makes the next restore
        // take the branch above, where 0 != 1 shows the props again.
        engine::PlayerPrefs::SetInt(PlayerPrefsKeys::FreeProps, 0);
        freeProps->SetActive(true);
    }
}

}  // namespace gg
