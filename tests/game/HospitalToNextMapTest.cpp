// A new player's hospital played to its last panel, its battle won, and the scene map's second entry opened by that
// alone: the star levels the panels and furniture upgrades give reach the level that unlocks the burger bar, which
// then loads with its own guided start. The player walks on only once every panel is taken and the camera is back,
// as a player can, so each level-up's camera visit finds what it names.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "actors/Joystick.h"
#include "battle/BattlePauseManager.h"
#include "battle/BattlePausePanel.h"
#include "battle/CombatDeploymentManager.h"
#include "battle/StartLevelManager.h"
#include "battle/Zombie.h"
#include "battle/ZombieSpawner.h"
#include "core/SceneIds.h"
#include "data/AppConfig.h"
#include "data/DataRows.h"
#include "engine/json/Json.h"
#include "engine/platform/Log.h"
#include "equipment/EquipSelectItem.h"
#include "equipment/EquipSelectItemContent.h"
#include "equipment/ResourceData.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "flow/BtnManager.h"
#include "flow/UIManager.h"
#include "game/HospitalWorld.h"
#include "progression/CounterUpgradeManager.h"
#include "progression/MapItem.h"
#include "progression/MapItemDetailPanel.h"
#include "progression/MapManager.h"
#include "progression/StaffPanelManager.h"
#include "progression/UpgradeOfficePanelManager.h"
#include "progression/UpgradePanelManager.h"
#include "restaurant/furniture/FurnitureManager.h"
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

    /// Takes whatever a paid panel opened, so the game goes on: a furniture upgrade's look panel (its first look),
    /// the offices' panels and the level-up panel's reward.
    void TakePanels() {
        UpgradePanelManager* levelUp = UpgradePanelManager::Instance();
        CounterUpgradeManager* looks = CounterUpgradeManager::Instance();
        for (int guard = 0; guard < 5; ++guard) {
            if (looks && looks->counterUpgradePanel && looks->counterUpgradePanel->activeSelf()) {
                // A fresh upgrade is left only by choosing a look, after the first time's three previews.
                for (int i = 0; i < 3; ++i) looks->counterUpgradeButtons[static_cast<std::size_t>(i)]->Press();
                looks->counterSelectButtons[0]->Press();
            } else if (StaffPanelManager* staff = engine::FindObjectOfType<StaffPanelManager>();
                       staff && staff->staffPanel && staff->staffPanel->activeSelf()) {
                staff->OnCloseButton();
            } else if (UpgradeOfficePanelManager* office = engine::FindObjectOfType<UpgradeOfficePanelManager>();
                       office && office->upgradeOfficePanel && office->upgradeOfficePanel->activeSelf()) {
                office->OnCloseButton();
            } else if (Hud()->upgradePanel->activeSelf()) {
                if (levelUp->btn_Get->gameObject()->activeSelf()) {
                    levelUp->btn_Get->Press();
                } else {
                    StepSeconds(UpgradePanelManager::kCloseDelay + 0.1f);
                    levelUp->btn_Close->Press();
                }
            } else {
                return;
            }
            StepSeconds(1);
        }
    }

    /// Steps until the player can walk again and has for half a second: the star bar's level-up has come, every
    /// panel it or a paid panel opened is taken, and the camera visits are over.
    bool SettleLikeAPlayer() {
        StepSeconds(UIManager::kStarAddDelay + 0.2f);
        float free = 0;
        return StepUntil(
            [&] {
                TakePanels();
                const bool open = Hud()->upgradePanel->activeSelf() ||
                                  CounterUpgradeManager::Instance()->counterUpgradePanel->activeSelf();
                free = Joystick::Instance()->isInput && !open ? free + 1.0f / 60 : 0;
                return free >= 0.5f;
            },
            30);
    }
};

TEST_F(HospitalToNextMapTest, TheHospitalPlayedToItsLastPanelAndItsBattleWonOpensTheBurgerBar) {
    ASSERT_TRUE(StartGame(scenes::kHospitalScene));
    ASSERT_TRUE(Maps()->Item(1)->isLocked);

    // Every panel in the order the guided start shows it, each paid standing on it.
    Global()->SetMoney(5'000'000);
    const auto* rows = AppConfig::Instance()->GetPanelsDataDetailsJson(scenes::kHospitalScene);
    ASSERT_NE(rows, nullptr);
    BtnManager* buttons = engine::FindObjectOfType<BtnManager>();
    ASSERT_NE(buttons, nullptr);
    engine::LogCapture log;
    bool battleShownAtSix = false;
    for (const auto& def : *rows) {
        if (def.InstantiateType == "Panel-UnLock") continue;  // the guided start's signs
        ASSERT_TRUE(StepUntil([&] { return Shows(def.Name); }, 20)) << def.Name << " is never shown";
        PlayerTransform()->SetPosition(Built(def.Name)->transform()->position());
        ASSERT_TRUE(StepUntil(
            [&] {
                TakePanels();
                return Built(def.Name) == nullptr;
            },
            20))
            << def.Name << " is not paid";
        const int level = Hud()->currentStartLevel;
        ASSERT_TRUE(SettleLikeAPlayer()) << "after " << def.Name;
        // The sixth level's visit ends on the fourth lock area and shows the battle button there and then.
        if (level < 6 && Hud()->currentStartLevel >= 6)
            battleShownAtSix = buttons->btn_MapBattle->gameObject()->activeInHierarchy();
    }
    EXPECT_TRUE(battleShownAtSix) << "the battle button shows at the end of the sixth level's visit";
    EXPECT_GE(Hud()->currentStartLevel, 11) << Hud()->currentStartCount << " stars";
    EXPECT_TRUE(Maps()->Item(1)->isLocked) << "the battle is not cleared yet";
    EXPECT_FALSE(log.Contains("没有找到")) << "every camera visit found its object";
    for (const char* upgraded : {"Cash-01", "HighTable-01", "HighTable-04"})
        EXPECT_GE(BuiltPart<FurnitureManager>(upgraded)->furnitureLevel, 2) << upgraded;
    EXPECT_EQ(BuiltPart<FurnitureManager>("Cash-01")->furnitureLevel, 3);
    EXPECT_EQ(BuiltPart<FurnitureManager>("HighTable-01")->furnitureLevel, 3);

    // The map's last level, its zombies struck down as they come, after a relaunch that keeps the star level.
    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(scenes::kHospitalScene));
    EXPECT_GE(Hud()->currentStartLevel, 11) << "the star level is kept";
    buttons = engine::FindObjectOfType<BtnManager>();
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

// The one star table serves all three restaurants: each one's panels, with the furniture upgrades' own three stars,
// hold the stars of level 11, the level at which its cleared battle opens the next restaurant.
TEST_F(HospitalToNextMapTest, EveryRestaurantsPanelsHoldTheStarsOfTheLevelThatOpensTheNext) {
    ASSERT_TRUE(StartGame(scenes::kHospitalScene));
    const StartLevelManager* table = Hud()->startLevelManager.Get();
    ASSERT_NE(table, nullptr);
    for (const char* map : {"HospitalScene", "HamburgerScene", "FactoryScene"}) {
        std::ifstream in(std::string(GG_DEFAULT_ASSETS) + "/Resources/ExcelConfig/" + map +
                         "_PanelsDataDetailsProperty.json");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<DataCollection::PanelsDataDetailsJson> rows;
        ASSERT_TRUE(engine::FromJsonText(text, rows)) << map;
        int stars = 0;
        for (const auto& row : rows) {
            if (row.IsAddStartCount != "1") continue;
            stars += std::stoi(row.AddStartCount) + (row.NeedCreateObjName == "CounterUpgrade" ? 3 : 0);
        }
        EXPECT_GE(stars, table->GetMaxStartCount(10)) << map << " cannot leave level 10";
    }
}

}  // namespace
}  // namespace gg
