// The game's entry point for the program: the five scenes by build index.
#include "app/Game.h"

#include <string>

#include "core/AudioManager.h"
#include "engine/core/ObjectOps.h"
#include "engine/scene/SceneManager.h"
#include "flow/UIManager.h"
#include "flow/save/UIManagerSave.h"
#include "progression/AAPackLoader.h"
#include "progression/AllObjectManager.h"
#include "progression/CameraLookAtManager.h"
#include "progression/CreatePanelManager.h"
#include "progression/HospitalArea.h"
#include "progression/save/AreaSave.h"
#include "restaurant/HudLink.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/save/CashSave.h"
#include "scenes/Scenes.h"
#include "scenes/prefabs/CustomerPrefabs.h"
#include "scenes/prefabs/FurniturePrefabs.h"
#include "scenes/prefabs/PanelPrefabs.h"
#include "scenes/prefabs/RestaurantPrefabs.h"

namespace gg {

namespace scenes {

// The floor reaches the HUD and the sounds through HudLink; the managers are looked up at each call, since the HUD
// lives on the start scene's objects and may be gone (or not yet there) when the floor speaks.
void InstallHudLinks() {
    auto hud = []() -> UIManager* {
        UIManagerSave* save = UIManagerSave::Instance();
        return save ? save->UIManager.Get() : nullptr;
    };
    // Straight into the count: the bar and a level-up wait for the replay after the new look is chosen.
    HudLink::addStarCount = [hud](int n) {
        if (UIManager* ui = hud()) ui->currentStartCount += n;
    };
    HudLink::updateMoneyText = [hud](int value) {
        if (UIManager* ui = hud())
            ui->UpdateMoneyText(value);
        else
            HudLink::UpdateMoneyTextWithoutHud(value);
    };
    HudLink::updateTip = [hud](const std::string& key) {
        if (UIManager* ui = hud()) ui->UpdateTipMultilingualConfig(key);
    };
    HudLink::activatePanel = [](const std::string& name) {
        if (AllObjectManager* objects = AllObjectManager::Instance()) objects->SetGameObjectActive(name, false);
    };
    HudLink::showPanelArrow = [](const std::string& name) {
        AllObjectManager* objects = AllObjectManager::Instance();
        engine::GameObject* panel = objects ? objects->ReturnNowObjActiveWithName(name) : nullptr;
        CreatePanelManager* manager = panel ? panel->GetComponent<CreatePanelManager>() : nullptr;
        if (engine::GameObject* arrow = manager ? manager->arrow.Get() : nullptr) arrow->SetActive(true);
    };
    HudLink::lookAtObject = [](const std::string& name) {
        if (CameraLookAtManager* camera = CameraLookAtManager::Instance()) camera->LookAtObj(name, nullptr, nullptr);
    };
    HudLink::showFirstCashDeskArrow = [] {
        CashSave* desks = engine::FindObjectOfType<CashSave>();
        CashDesk* first = desks ? desks->DeskAt(0) : nullptr;
        if (engine::GameObject* arrow = first ? first->arrow1.Get() : nullptr) arrow->SetActive(true);
    };
    HudLink::playSound = [](const std::string& sound) {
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
    };
}

void RegisterScenes() {
    using engine::SceneManager;
    RegisterRestaurantPrefabs();
    RegisterCustomerPrefabs();
    SceneManager::RegisterScene(kStartScene, std::string(kSceneNames[kStartScene]), BuildStartScene);
    for (int index : {kHospitalScene, kHamburgerScene, kFactoryScene})
        SceneManager::RegisterScene(index, std::string(kSceneNames[static_cast<std::size_t>(index)]),
                                    [index](engine::Scene& scene) { BuildRestaurantScene(scene, index); });
    SceneManager::RegisterScene(kBattleScene, std::string(kSceneNames[kBattleScene]), BuildBattleScene);
    // The templates the restaurant scenes' loader builds their furniture from.
    RegisterFurniturePrefabs();
    RegisterPanelPrefabs();
    // The hospital's door is built into its area's door parent, so the area stages show and hide it.
    AAPackLoader::hospitalDoorParent = []() -> engine::Transform* {
        AreaSave* save = AreaSave::Instance();
        HospitalArea* area = save ? save->hospitalArea.Get() : nullptr;
        return area ? area->hospitalDoorParent.Get() : nullptr;
    };
    InstallHudLinks();
}

}  // namespace scenes

void RegisterGame() {
    scenes::RegisterScenes();
}

}  // namespace gg
