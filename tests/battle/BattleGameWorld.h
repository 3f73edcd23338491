#pragma once
// The battle through the real game: the start scene, the game's registration, the hospital's HUD battle button, the
// deployment panel and its start button.
#include <gtest/gtest.h>

#include <cstddef>

#include "battle/BattlePauseManager.h"
#include "battle/CellGroup.h"
#include "battle/CombatDeploymentManager.h"
#include "battle/ZombieSpawner.h"
#include "core/SceneIds.h"
#include "engine/input/Input.h"
#include "engine/platform/AdvertStandIn.h"
#include "equipment/EquipSelectItem.h"
#include "equipment/EquipSelectItemContent.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "flow/BtnManager.h"
#include "game/GameWorld.h"

namespace gg::testworld {

class BattleGameWorld : public GameWorldTest {
protected:
    void TearDown() override {
        engine::Input::FeedPointerUp({0, 0});
        engine::AdvertStandIn::Reset();
        GameWorldTest::TearDown();
    }
    static SynthesisEquipmentManager* Run() { return SynthesisEquipmentManager::Instance(); }
    static CellGroup* Grid() { return Run() ? Run()->cellGroup.Get() : nullptr; }
    static ZombieSpawner* Spawner() { return ZombieDeploymentManager::Instance()->zombieSpawner.Get(); }
    static CombatDeploymentManager* Deployment() { return CombatDeploymentManager::Instance(); }
    static BattlePausePanel* Panel() { return BattlePauseManager::Instance()->pausePanel.Get(); }
    /// The start button, and the short fade before the battle begins.
    void StartBattle() {
        // Until three are carried, the first three kinds on the list.
        for (std::size_t i = 0; Deployment()->equipmentsList.size() < 3 && i < 3; ++i)
            Deployment()->equipSelectItemContent->equipSelectItemList[i]->btnCarry->Press();
        Deployment()->btn_StartBattle->Press();
        StepSeconds(CombatDeploymentManager::kStartDelay + 0.05f);
    }
    /// From the hospital, the HUD's battle button, until the deployment panel shows.
    bool IntoTheBattle() {
        if (!StartGame(BuildIndex(SceneId::Hospital))) return false;
        BtnManager* buttons = engine::FindObjectOfType<BtnManager>();
        if (!buttons) return false;
        buttons->OpenButton(BtnManager::Family::Battle, true);  // as the sixth star level opens it
        buttons->btn_MapBattle->Press();
        return StepUntil(
            [] {
                return ActiveIndex() == BuildIndex(SceneId::Battle) && !OverlayShown() && Deployment() &&
                       Deployment()->downObj->activeInHierarchy();
            },
            10);
    }
    bool BattleTimeRuns() {
        return StepUntil([] { return Run()->isAccumulateBattleTime; }, 5);
    }
};

}  // namespace gg::testworld
