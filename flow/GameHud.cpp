#include "flow/GameHud.h"

#include "core/AudioManager.h"
#include "engine/core/ObjectOps.h"
#include "flow/UIManager.h"
#include "flow/save/UIManagerSave.h"
#include "progression/AllObjectManager.h"
#include "progression/CameraLookAtManager.h"
#include "progression/CreatePanelManager.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/save/CashSave.h"

namespace gg {

void GameHud::Install() {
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

bool GameHud::IsOpenToilet() const {
    const UIManager* ui = Hud();
    return ui && ui->isOpenToilet;
}

void GameHud::AddStarCount(int count) {
    if (UIManager* ui = Hud()) ui->AddStartCount(count, true);
}

void GameHud::UpdateMoneyText(int value) {
    if (UIManager* ui = Hud())
        ui->UpdateMoneyText(value);
    else
        IHud::UpdateMoneyText(value);
}

void GameHud::PlaySound(const std::string& sound) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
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
    AllObjectManager* objects = AllObjectManager::Instance();
    engine::GameObject* panel = objects ? objects->ReturnNowObjActiveWithName(name) : nullptr;
    CreatePanelManager* manager = panel ? panel->GetComponent<CreatePanelManager>() : nullptr;
    if (engine::GameObject* arrow = manager ? manager->arrow.Get() : nullptr) arrow->SetActive(true);
}

void GameHud::LookAtObject(const std::string& name) {
    if (CameraLookAtManager* camera = CameraLookAtManager::Instance()) camera->LookAtObj(name, nullptr, nullptr);
}

}  // namespace gg
