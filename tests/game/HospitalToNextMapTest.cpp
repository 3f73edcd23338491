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
#include "progression/MapItem.h"
#include "progression/MapItemDetailPanel.h"
#include "progression/MapManager.h"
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
    static bool Paid(const std::string& name) {
        for (const auto& row : *AppConfig::Instance()->GetInitialDataDetailsJson(scenes::kHospitalScene))
            if (row.Name == name) return row.IsDestroy == "1";
        return false;
    }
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
    BtnManager* buttons = engine::FindObjectOfType<BtnManager>();
    ASSERT_NE(buttons, nullptr);
    engine::LogCapture log;
    bool battleShownAtSix = false;
    std::vector<std::string> order;
    for (const auto& def : *rows)
        if (def.InstantiateType != "Panel-UnLock") order.push_back(def.Name);  // not the guided start's signs
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string& name = order[i];
        if (Paid(name)) continue;  // on the way to it before
        ASSERT_TRUE(StepUntil([&] { return Shows(name); }, 20)) << name << " is never shown";
        PlayerTransform()->SetPosition(Built(name)->transform()->position());
        ASSERT_TRUE(StepUntil(
            [&] {
                TakePanels();
                return Built(name) == nullptr;
            },
            20))
            << name << " is not paid";
        const int level = Hud()->currentStartLevel;
        // An eager player makes at once for the panel just revealed, as far as the game lets them move.
        if (i + 1 < order.size() && Shows(order[i + 1]))
            WalkTo(Built(order[i + 1])->transform()->position(), 0.1f, UIManager::kStarAddDelay);
        ASSERT_TRUE(SettleLikeAPlayer()) << "after " << name;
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
