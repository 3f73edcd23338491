/*
 * Adapts the HUD interface that other code calls through HudLink to the concrete managers of the
 * running game. Install registers one shared instance; a call then looks its manager up through a
 * save singleton, an Instance or an object search, and forwards to it. When the manager is
 * missing, queries answer with a neutral or default value, and commands do nothing, log a warning
 * or fall back to the IHud version. A few methods also decide something themselves, chiefly
 * UnlockStarLevel, which maps a star level to the features it reveals.
 */
#include "flow/GameHud.h"

#include "core/AudioManager.h"
#include "data/AppConfig.h"
#include "data/save/SkinSave.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "equipment/ResourceData.h"
#include "flow/SceneLoadManager.h"
#include "flow/UIManager.h"
#include "flow/save/UIBtnManagerSave.h"
#include "flow/save/UIManagerSave.h"
#include "progression/AllObjectManager.h"
#include "progression/CameraLookAtManager.h"
#include "progression/CounterUpgradeManager.h"
#include "progression/CreatePanelManager.h"
#include "progression/save/UIStaffPanelManagerSave.h"
#include "progression/save/UIUpgradeOfficeManagerSave.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/save/CashSave.h"
#include "rewards/SkinManager.h"
#include "rewards/TreasureManager.h"

namespace gg {

void GameHud::Install() {
    // A function-local static is built once and lives until the program ends, so the pointer given
    // to HudLink stays valid and a second Install passes the same object.
    static GameHud hud;
    HudLink::Install(&hud);
}

UIManager* GameHud::Hud() {
    UIManagerSave* save = UIManagerSave::Instance();
    return save ? save->UIManager.Get() : nullptr;
}

int GameHud::CurrentStartLevel() const {
    const UIManager* ui = Hud();
    return ui ? ui->currentStartLevel : IHud::CurrentStartLevel();
}

bool GameHud::IsOpenEatFoodSpeed() const {
    const UIManager* ui = Hud();
    return ui && ui->isOpenEatFoodSpeed;
}

float GameHud::EatFoodSpeedTime() const {
    const UIManager* ui = Hud();
    return ui ? ui->eatFoodSpeedTime : 0;
}

void GameHud::SetEatFoodSpeed(bool open, float seconds) {
    if (UIManager* ui = Hud()) {
        ui->isOpenEatFoodSpeed = open;
        ui->eatFoodSpeedTime = seconds;
    }
}

bool GameHud::IsOpenToilet() const {
    const UIManager* ui = Hud();
    return ui && ui->isOpenToilet;
}

bool GameHud::IsSelfPackIceCreamOpen() const {
    const UIManager* ui = Hud();
    return ui && ui->isCreateSelfPackIceCream;
}

bool GameHud::IsOpenStaffOffice() const {
    const UIManager* ui = Hud();
    return ui && ui->isOpenStaffOffice;
}

bool GameHud::Present() const {
    return Hud() != nullptr;
}

// Adds straight to the counter, while AddStarsWithBar goes through AddStartCount, which also takes
// the animate choice. OpenUpgradePanel uses this one.
void GameHud::AddStarCount(int count) {
    if (UIManager* ui = Hud()) ui->currentStartCount += count;
}

void GameHud::AddStarsWithBar(int count, bool animate) {
    if (UIManager* ui = Hud()) ui->AddStartCount(count, animate);
}

void GameHud::GiveSkin(int skin) {
    if (UIManager* ui = Hud()) ui->GiveSkin(skin);
}

void GameHud::OpenStarPanel() {
    if (UIManager* ui = Hud()) ui->OpenStarPanel();
}

void GameHud::UpdateDiamondText(int diamond) {
    if (UIManager* ui = Hud()) ui->UpdateDiamondText(diamond);
}

void GameHud::SetHudFlag(HudFlag flag, bool value) {
    UIManager* ui = Hud();
    if (!ui) return;
    // There is no default case, so a new HudFlag value needs its own case here or it is dropped
    // silently.
    switch (flag) {
        case HudFlag::FirstPanel:
            ui->isFirst = value;
            break;
        case HudFlag::StaffOffice:
            ui->isOpenStaffOffice = value;
            break;
        case HudFlag::GarbageBins:
            ui->setGarbageBinActive = value;
            break;
        case HudFlag::SelfPackIceCream:
            ui->isCreateSelfPackIceCream = value;
            break;
        case HudFlag::Toilet:
            ui->isOpenToilet = value;
            break;
    }
}

void GameHud::SetTipButtonActive(bool active) {
    UIBtnManagerSave::SetTipButtonActive(active);
}

void GameHud::EnterSkinRoom() {
    UIManager* ui = Hud();
    // Unlike BtnManager::OnSkinClick, which opens the panel directly when there is no HUD, this
    // does nothing then. SkinSave is looked up inside the callback, when Fade runs it.
    if (!ui) return;
    ui->Fade([] {
        const SkinSave* skins = SkinSave::Instance();
        if (SkinManager* manager = skins ? skins->skinManager.Get() : nullptr) manager->OpenSkinPanel();
    });
}

void GameHud::ShowOfficePanel(OfficePanel panel, bool open) {
    // Staff returns from its own branch; another value is treated as the upgrade office, so a
    // third panel kind would need a branch before that.
    if (panel == OfficePanel::Staff) {
        UIStaffPanelManagerSave* save = UIStaffPanelManagerSave::Instance();
        StaffPanelManager* staff = save ? save->staffPanelManager.Get() : nullptr;
        if (!staff) return;
        if (open)
            staff->OpenStaffPanel();
        else
            staff->CloseStaffPanel();
        return;
    }
    UIUpgradeOfficeManagerSave* save = UIUpgradeOfficeManagerSave::Instance();
    UpgradeOfficePanelManager* office = save ? save->upgradeOfficePanelManager.Get() : nullptr;
    if (!office) return;
    if (open)
        office->OpenUpgradeOfficePanel();
    else
        office->CloseUpgradeOfficePanel();
}

void GameHud::UpdateMoneyText(int value) {
    // The else branch names IHud explicitly, because a plain call would enter this override again
    // and recurse without end.
    if (UIManager* ui = Hud())
        ui->UpdateMoneyText(value);
    else
        IHud::UpdateMoneyText(value);
}

void GameHud::PlaySound(const std::string& sound) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    // Names are compared exactly, so "money" would play nothing, as does an unknown name; neither
    // is logged.
    if (sound == "Money")
        audio->PlayMoneySound();
    else if (sound == "Take")
        audio->PlayTakeSound();
    else if (sound == "Upgrade")
        audio->PlayUpgradeSound();
    else if (sound == "CreateFurniture")
        audio->PlayCreateFurnitureSound();
    else if (sound == "Click")
        audio->PlayClickSound();
}

void GameHud::UpdateTip(const std::string& key) {
    if (UIManager* ui = Hud()) ui->UpdateTipMultilingualConfig(key);
}

void GameHud::ShowFirstCashDeskArrow() {
    CashSave* desks = engine::FindObjectOfType<CashSave>();
    CashDesk* first = desks ? desks->DeskAt(0) : nullptr;
    if (engine::GameObject* arrow = first ? first->arrow1.Get() : nullptr) arrow->SetActive(true);
}

void GameHud::ActivatePanel(const std::string& name) {
    if (AllObjectManager* objects = AllObjectManager::Instance()) objects->SetGameObjectActive(name, false);
}

void GameHud::ShowPanelArrow(const std::string& name) {
    // Three links have to hold: an object registered under the name, a CreatePanelManager on it,
    // and an assigned arrow. If one is absent the call ends quietly.
    AllObjectManager* objects = AllObjectManager::Instance();
    engine::GameObject* panel = objects ? objects->ReturnNowObjActiveWithName(name) : nullptr;
    CreatePanelManager* manager = panel ? panel->GetComponent<CreatePanelManager>() : nullptr;
    if (engine::GameObject* arrow = manager ? manager->arrow.Get() : nullptr) arrow->SetActive(true);
}

void GameHud::LookAtObject(const std::string& name) {
    if (CameraLookAtManager* camera = CameraLookAtManager::Instance()) camera->LookAtObj(name, nullptr, nullptr);
}

void GameHud::SpecialLookAt(engine::Transform* target, bool back) {
    if (CameraLookAtManager* camera = CameraLookAtManager::Instance()) camera->SpecialLookAt(target, back);
}

void GameHud::AddOwnedGoods(int id, int count) {
    // Each addition makes a new RewardData, so two additions do not share one record. Without the
    // store the goods are not added, and the warning is the one trace of it.
    if (ResourceData* store = ResourceData::Instance())
        store->AddRewardData(std::make_shared<RewardData>(RewardData{id, count}));
    else
        engine::Log::Warn("[GameHud] no owned resources for {} of goods {}", count, id);
}

bool GameHud::RemoveSavedObject(const std::string& name, engine::GameObject* object) {
    AllObjectManager* objects = AllObjectManager::Instance();
    // The name must still lead to this very object. If another object has been registered under it
    // since, that entry stays and the result is false.
    if (!objects || objects->ReturnNowObjActiveWithName(name) != object) return false;
    objects->RemoveNowObjectListWithName(name);
    return true;
}

void GameHud::OpenUpgradePanel(engine::GameObject* piece, bool first, int level) {
    CounterUpgradeManager* manager = CounterUpgradeManager::Instance();
    if (!manager) {
        engine::Log::Warn("[FurnitureManager] no counter upgrade manager for {}", piece ? piece->name() : "");
        return;
    }
    // isFirstUpgrade is set before OpenTip and the panel call, so both can already see it. With
    // isAddStarCount set, a first upgrade adds 3 stars: a count of 10 becomes 13.
    if (first) {
        manager->isFirstUpgrade = true;
        if (manager->isAddStarCount) AddStarCount(3);
    }
    manager->OpenTip(piece);
    manager->OpenCounterUpgradePanel(piece, !first, level);
}

void GameHud::LookAtObjectThen(const std::string& name, std::function<void()> arrived) {
    // arrived is the caller's next step, so without a camera it runs at once, before this method
    // returns. The test is needed since calling an empty std::function throws
    // std::bad_function_call.
    if (CameraLookAtManager* camera = CameraLookAtManager::Instance())
        camera->LookAtObj(name, std::move(arrived), nullptr);
    else if (arrived)
        arrived();
}

// The one scene loader among the loaded objects.
void GameHud::StartGameFromMenu() {
    if (auto* loader = engine::FindObjectOfType<SceneLoadManager>()) loader->StartButtonOnClick();
}

void GameHud::BackToMainScene() {
    if (auto* loader = engine::FindObjectOfType<SceneLoadManager>()) loader->BackToMainScene();
}

void GameHud::ClearanceBackToMainScene() {
    if (auto* loader = engine::FindObjectOfType<SceneLoadManager>()) loader->ClearanceBackToMainScene();
}

void GameHud::UpdateEndMoney(int value) {
    if (UIManager* ui = Hud())
        ui->UpdateEndMoney(value);
    else
        IHud::UpdateEndMoney(value);
}

OfficeBonuses GameHud::OfficeUpgradeBonuses() const {
    const UIUpgradeOfficeManagerSave* save = UIUpgradeOfficeManagerSave::Instance();
    const UpgradeOfficePanelManager* office = save ? save->upgradeOfficePanelManager.Get() : nullptr;
    // The empty initialiser yields the defaults of OfficeBonuses, so callers need no null check
    // when there is no office panel.
    if (!office) return {};
    return {.moneyValue = office->cumulative_MoneyValue,
            .moveSpeed = office->cumulative_MoveSpeed,
            .capacity = office->cumulative_Capacity};
}

// One level is handled per call and lower ones are not replayed: level 6 opens the treasure button
// but not the map button of level 4. Levels without a case change nothing.
void GameHud::UnlockStarLevel(int level) {
    UIManager* ui = Hud();
    UIBtnManagerSave* buttons = UIBtnManagerSave::Instance();
    BtnManager* row = buttons ? buttons->btnManager.Get() : nullptr;
    switch (level) {
        case 2: {
            const AppConfig* config = AppConfig::Instance();
            if (ui && config && config->isMap_Hospital)
                if (engine::GameObject* tip = ui->tipPanel.Get()) tip->SetActive(true);
            UIBtnManagerSave::SetTipButtonActive(true);
            if (row) {
                row->OpenButton(BtnManager::Family::Setting, true);
                // Share here, and Battle and the first package at level 6, get just their flag;
                // OpenButton would also activate the object at once.
                row->isOpenBtn_Share = true;
                row->OpenButton(BtnManager::Family::Tip, true);
            }
            break;
        }
        case 4:
            if (row) {
                row->OpenButton(BtnManager::Family::Map, true);
                row->OpenButton(BtnManager::Family::Shop, true);
                row->OpenButton(BtnManager::Family::SignIn, true);
            }
            break;
        case 6:
            if (row) {
                row->OpenButton(BtnManager::Family::Treasure, true);
                row->isOpenBtn_Battle = true;
                // A key that was never stored reads as 0 through the default, so the flag is
                // raised in that case too.
                if (engine::PlayerPrefs::GetInt("IsBuyFirstPackage", 0) == 0) row->isOpenBtn_FirstGitPackage = true;
            }
            if (auto* treasure = engine::FindObjectOfType<TreasureManager>(true)) treasure->SetRemaining(true);
            break;
        case 9:
            if (ui) {
                ui->isOpenEatFoodSpeed = true;
                ui->eatFoodSpeedTime = 300;
            }
            break;
        default:
            break;
    }
}

// Both the group and the button are activated, since CloseBattleButton hides the button inside the
// group. isOpenBtn_Battle is not touched.
void GameHud::ShowMapBattleButtons() {
    UIBtnManagerSave* buttons = UIBtnManagerSave::Instance();
    BtnManager* row = buttons ? buttons->btnManager.Get() : nullptr;
    engine::Button* battle = row ? row->btn_MapBattle.Get() : nullptr;
    if (!battle) return;
    // The battle button stands in the button row itself, which holds the other buttons too: only it is shown.
    if (engine::Transform* group = battle->transform()->parent()) group->gameObject()->SetActive(true);
    battle->gameObject()->SetActive(true);
}

void GameHud::CloseBattleButton() {
    UIBtnManagerSave* buttons = UIBtnManagerSave::Instance();
    BtnManager* row = buttons ? buttons->btnManager.Get() : nullptr;
    if (!row) return;
    // The group is left active because it holds other buttons; the flag is cleared even when no
    // battle button is assigned.
    row->isOpenBtn_Battle = false;
    if (engine::Button* battle = row->btn_MapBattle.Get()) battle->gameObject()->SetActive(false);
}

void GameHud::LoadScene(int buildIndex, std::function<void()> loaded) {
    // loaded is handed to the loader; without one it is not called, unlike arrived in
    // LookAtObjectThen.
    if (auto* loader = engine::FindObjectOfType<SceneLoadManager>()) loader->LoadScene(buildIndex, std::move(loaded));
}

}  // namespace gg
