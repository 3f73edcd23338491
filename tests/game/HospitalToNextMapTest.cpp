// A new player's hospital played to its last panel, its battle won, and the scene map's second entry opened by that
// alone: the star levels the panels and furniture upgrades give reach the level that unlocks the burger bar, which
// then loads with its own guided start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattlePauseManager.h"
#include "battle/BattlePausePanel.h"
#include "battle/CombatDeploymentManager.h"
#include "battle/Zombie.h"
#include "battle/ZombieSpawner.h"
#include "core/SceneIds.h"
#include "data/AppConfig.h"
#include "data/DataRows.h"
#include "equipment/EquipSelectItem.h"
#include "equipment/EquipSelectItemContent.h"
#include "equipment/ResourceData.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "flow/BtnManager.h"
#include "flow/UIManager.h"
#include "game/HospitalWorld.h"
#include "progression/MapItem.h"
#include "progression/MapItemDetailPanel.h"
#include "progression/MapManager.h"
#include "rewards/save/UIMapManagerSave.h"
#include "scenes/Scenes.h"

namespace gg {
namespace {

using engine::Vector3;

class HospitalToNextMapTest : public testworld::HospitalWorldTest {
protected:
    static MapManager* Maps() { return UIMapManagerSave::Instance()->mapManager.Get(); }
    static bool Shows(const std::string& name) { return Built(name) && Built(name)->activeSelf(); }
    static CombatDeploymentManager* Deployment() { return CombatDeploymentManager::Instance(); }
    static SynthesisEquipmentManager* Run() { return SynthesisEquipmentManager::Instance(); }
};

TEST_F(HospitalToNextMapTest, TheHospitalPlayedToItsLastPanelAndItsBattleWonOpensTheBurgerBar) {
    ASSERT_TRUE(StartGame(scenes::kHospitalScene));
    ASSERT_TRUE(Maps()->Item(1)->isLocked);

    // Every panel in the order the guided start shows it, each paid standing on it.
    Global()->SetMoney(5'000'000);
    const auto* rows = AppConfig::Instance()->GetPanelsDataDetailsJson(scenes::kHospitalScene);
    ASSERT_NE(rows, nullptr);
    for (const auto& def : *rows) {
        if (def.InstantiateType == "Panel-UnLock") continue;  // the guided start's signs
        ASSERT_TRUE(StepUntil(
            [&] {
                TakePanels();
                return Shows(def.Name);
            },
            20))
            << def.Name << " is never shown";
        PlayerTransform()->SetPosition(Built(def.Name)->transform()->position());
        ASSERT_TRUE(StepUntil(
            [&] {
                TakePanels();
                return Built(def.Name) == nullptr;
            },
            20))
            << def.Name << " is not paid";
        StepSeconds(1);
    }
    StepSeconds(2);
    TakePanels();
    EXPECT_GE(Hud()->currentStartLevel, 11) << Hud()->currentStartCount << " stars";
    EXPECT_TRUE(Maps()->Item(1)->isLocked) << "the battle is not cleared yet";

    // The battle the sixth level opened: the hospital has no fourth area for that level's camera visit to end on,
    // so its button shows from the next load on. Then the map's last level, its zombies struck down as they come.
    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(scenes::kHospitalScene));
    EXPECT_GE(Hud()->currentStartLevel, 11) << "the star level is kept";
    BtnManager* buttons = engine::FindObjectOfType<BtnManager>();
    ASSERT_NE(buttons, nullptr);
    ASSERT_TRUE(buttons->isOpenBtn_Battle);
    ResourceData::Instance()->currentZombieLevelID = 30020;
    buttons->btn_MapBattle->Press();
    ASSERT_TRUE(StepUntil(
        [] {
            return ActiveIndex() == scenes::kBattleScene && !OverlayShown() && Deployment() &&
                   Deployment()->combatDeploymentPanel->activeInHierarchy();
        },
        10));
    for (std::size_t i = 0; Deployment()->equipmentsList.size() < 3 && i < 3; ++i)
        Deployment()->equipSelectItemContent->equipSelectItemList[i]->btnCarry->Press();
    Deployment()->btn_StartBattle->Press();
    StepSeconds(CombatDeploymentManager::kStartDelay + 0.05f);
    ZombieSpawner* spawner = ZombieDeploymentManager::Instance()->zombieSpawner.Get();
    ASSERT_TRUE(StepUntil(
        [spawner] {
            for (const auto& ref : spawner->totalZombiesList)
                if (Zombie* z = ref.Get(); z && z->IsAlive()) z->Hurt(21100, false, z->currentHp);
            return Run()->isVictory;
        },
        300));
    BattlePausePanel* panel = BattlePauseManager::Instance()->pausePanel.Get();
    ASSERT_TRUE(StepUntil([panel] { return panel->gameObject()->activeInHierarchy(); }, 5));
    StepFrame();
    panel->buttonList[BattlePausePanel::kGiveUpOrLeave]->Press();

    // Back in the hospital, the cleared battle and the star level open the second entry and its unlock panel.
    ASSERT_TRUE(WaitPlayable(scenes::kHospitalScene, 20));
    StepSeconds(2);
    EXPECT_TRUE(Maps()->Item(0)->isClearanceBattle);
    EXPECT_FALSE(Maps()->Item(1)->isLocked) << "the burger bar is open";
    EXPECT_TRUE(Maps()->unLockMapItemPanel->activeInHierarchy()) << "and the map shows its unlock";
    EXPECT_TRUE(Maps()->Item(2)->isLocked) << "the factory waits for the burger bar";

    // The way in, and the burger bar's own guided start.
    Maps()->OpenMap();
    Maps()->Item(1)->btn_Item->Press();
    Maps()->mapItemDetailPanelScript->btn_Enter->Press();
    ASSERT_TRUE(WaitPlayable(scenes::kHamburgerScene, 20));
    EXPECT_EQ(Hud()->currentStartLevel, 1);
    EXPECT_TRUE(Shows("Panel-CreateDoor"));
    EXPECT_TRUE(Shows("InitMoney"));
    EXPECT_FALSE(Shows("TableTwo-01"));
}

}  // namespace
}  // namespace gg
