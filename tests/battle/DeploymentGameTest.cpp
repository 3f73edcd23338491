// The deployment panel through the real game: from the start scene into the hospital, the HUD's battle button, the
// battle scene opening its deployment panel with a row per kind, three pieces carried with their combat power shown,
// and the start button handing them to the battle; kills counted through the spawner paying the day's streak steps.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleGameWorld.h"
#include "battle/CombatDeploymentManager.h"
#include "battle/KillTipManager.h"
#include "battle/ZombieDropItem.h"
#include "battle/ZombieSpawner.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "equipment/EquipSelectItem.h"
#include "equipment/EquipSelectItemContent.h"
#include "equipment/ProductionPlatformManager.h"
#include "equipment/ResourceData.h"
#include "equipment/SupplyManager.h"
#include "equipment/SynthesisEquipmentPools.h"
#include "rewards/save/UIMapManagerSave.h"
#include "support/Screenshots.h"

namespace gg {
namespace {

// Plays the deployment panel inside the running game, next to the managers of a real battle scene.
// Each test asserts IntoTheBattle first, because the code after it dereferences the panel and its
// neighbours directly. The tests press the buttons a player would press, step time past delays and
// animations, and read the outcome from the panel, the log, the owned resources or the pixels of a
// screenshot. Where a test calls a callback of the spawner or the platform by hand, it first
// asserts that the callback is set.
class DeploymentGameTest : public testworld::BattleGameWorld {};

TEST_F(DeploymentGameTest, TheBattleSceneOpensTheDeploymentPanelAndStartsWithThreeCarriedPieces) {
    ASSERT_TRUE(IntoTheBattle());
    ASSERT_EQ(Deployment()->equipSelectItemContent->equipSelectItemList.size(), 7u) << "a new player owns every kind";
    EXPECT_TRUE(ResourceData::Instance()->isFirstEnter);
    EXPECT_FALSE(Deployment()->btn_ProductionPlatform->gameObject()->activeSelf())
        << "the guided battle keeps to this tab";

    // A new player's pieces at level 1, scored with the shipped weights (no institute bonus yet).
    const struct {
        int id;
        const char* power;
    } carried[] = {{21100, "749"}, {26100, "851"}, {23100, "534"}};
    // The press order matters: rows 0, 1 and 2 are carried in turn, and the log line checked below
    // lists 21100, 26100, 23100 in that same order.
    for (std::size_t i = 0; i < 3; ++i) {
        EquipSelectItem* row = Row(i);
        EXPECT_EQ(row->equipmentID, carried[i].id);
        EXPECT_EQ(row->textPower->text, carried[i].power) << "row " << i;
        EXPECT_EQ(row->text_EnhancementLevel->text, "+1");
        row->btnCarry->Press();
    }
    EXPECT_EQ(Deployment()->carryingQuantity, 3);
    ASSERT_TRUE(Deployment()->btn_StartBattle->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Deployment()->tip->activeSelf());

    // The capture has to exist before the press, or the line written when the battle starts could
    // be missed.
    engine::LogCapture log;
    Deployment()->btn_StartBattle->Press();
    // The battle starts only after kStartDelay, so the test steps just past it; the extra 0.05 s
    // keeps the check off the exact boundary.
    StepSeconds(CombatDeploymentManager::kStartDelay + 0.05f);
    EXPECT_TRUE(log.Contains("deployment: a battle starts with 21100, 26100, 23100"));
    EXPECT_FALSE(Deployment()->downObj->activeSelf());
    EXPECT_EQ(Deployment()->equipmentsList.size(), 3u) << "the selection is kept for the next battle";
}

TEST_F(DeploymentGameTest, KillsCountedByTheSpawnerPayTheDaysStreakStepsFromTheMapSave) {
    ASSERT_TRUE(IntoTheBattle());
    ZombieSpawner* spawner = ZombieDeploymentManager::Instance()->zombieSpawner.Get();
    ASSERT_TRUE(spawner && spawner->killEnemy) << "the kill counter listens to the spawner";
    UIMapManagerSave* save = UIMapManagerSave::Instance();
    ASSERT_TRUE(save);
    const int allowance = save->canGetRewardAmount;
    // The twenty kills below use up two of the day's rewards, so a save with fewer than 2 left
    // could not reach the expected allowance - 2.
    ASSERT_GE(allowance, 2);
    // The purse is read before the first kill because the payment is checked as a difference, not
    // as a fixed sum.
    const int money = Global()->GetMoney();
    // The shipped first step: 20 kills for 500 money.
    ASSERT_EQ(save->KillStreakRewards().front()->KillCondition, 20);
    // Calling the callback directly counts a kill without a zombie. No frame runs during the loop,
    // so the checks up to the allowance see what the calls did at once.
    for (int kill = 1; kill <= 20; ++kill) spawner->killEnemy();
    EXPECT_EQ(KillTipManager::Instance()->text_KillAmount->text, "X20");
    EXPECT_EQ(ResourceData::Instance()->GetRewardDataCount(KillTipManager::kBonusGoodsId), 1) << "the tenth kill";
    EXPECT_EQ(save->KillStreakRewards().front()->IsGet, 1);
    EXPECT_EQ(save->canGetRewardAmount, allowance - 2);
    // The money is checked only after 1.5 s of game time, unlike the goods and the step's IsGet
    // mark, which must be right immediately after the last kill.
    StepSeconds(1.5f);
    EXPECT_EQ(Global()->GetMoney(), money + 500) << "money goes to the purse, not to the goods";
    EXPECT_FALSE(ResourceData::Instance()->CheckRewardData(40001));

    ASSERT_TRUE(spawner->showDropItem) << "the drop icons' flight is installed";
    engine::GameObject* icon = spawner->zombiePools->GetObjectFromPoolWithIndex(ZombieSpawner::kDropIconPool);
    ASSERT_TRUE(icon);
    // The test activates the pooled icon itself before handing it over; it must still be active
    // right after the call and inactive 1.6 s later.
    icon->SetActive(true);
    spawner->showDropItem(icon, 40001);
    ASSERT_TRUE(icon->GetComponent<ZombieDropItem>());
    EXPECT_TRUE(icon->activeSelf());
    StepSeconds(1.6f);
    EXPECT_FALSE(icon->activeSelf()) << "back in the spawner's pool after its flight and fade";
}

TEST_F(DeploymentGameTest, TheOtherTabsOpenTheProductionAndSupplyPanels) {
    ASSERT_TRUE(IntoTheBattle());
    // A new player's flag hides the other tabs. Clearing it is not enough by itself: the panel has
    // to be shown again to bring the buttons back.
    ResourceData::Instance()->isFirstEnter = false;
    Deployment()->BackCombatDeploymentPanel();
    ProductionPlatformManager* platform = ProductionPlatformManager::Instance();
    SupplyManager* supply = SupplyManager::Instance();
    ASSERT_TRUE(platform && supply);
    ASSERT_TRUE(platform->refreshEquipSelectItem) << "a make refreshes the selection list";
    Deployment()->btn_ProductionPlatform->Press();
    EXPECT_TRUE(platform->productionPlatformPanel->activeSelf());
    EXPECT_FALSE(Deployment()->combatDeploymentPanel->activeSelf());
    Deployment()->btn_Supply->Press();
    EXPECT_FALSE(platform->productionPlatformPanel->activeSelf());
    EXPECT_TRUE(supply->supplyPanel->activeSelf());
    Deployment()->btn_Combat->Press();
    EXPECT_FALSE(supply->supplyPanel->activeSelf());
    EXPECT_TRUE(Deployment()->combatDeploymentPanel->activeSelf());

    // A piece made meanwhile shows in its row at once.
    ResourceData::Instance()->alreadyOwnedEquipmentList.push_back(
        std::make_shared<AlreadyOwnedEquipment>(AlreadyOwnedEquipment{.equipmentID = 21200, .enhancementLevel = 1}));
    // Calls what the platform would call after a make. Row 0 held 21100 and takes 21200, the
    // higher id of the same kind.
    platform->refreshEquipSelectItem();
    EXPECT_EQ(Row(0)->equipmentID, 21200);
}

TEST_F(DeploymentGameTest, TheDeploymentPanelAppearsOnScreenWithARowOpened) {
    // The offscreen backend is chosen before the game is entered, so the scenes are already drawn
    // on it when the picture is taken.
    ASSERT_TRUE(testsupport::UseOffscreenBackend());
    ASSERT_TRUE(IntoTheBattle());
    Row(0)->btnCarry->Press();
    Row(1)->btnOpenAttributePanel->Press();
    // The opening animation has to finish first, otherwise the sheet would cover fewer pixels than
    // the count below expects.
    StepSeconds(EquipSelectItem::kOpenSeconds + 0.1f);
    const testsupport::PngImage shot = testsupport::Shoot(data.path(), "deployment.png", [this] { StepFrame(); });
    using testsupport::PixelsLike;
    // The pixel counts are lower bounds: they prove that each part is drawn in its colour without
    // fixing its exact size or place.
    EXPECT_GT(PixelsLike(shot, {0x1C, 0x26, 0x2B, 255}), 20000) << "the opened row's attribute sheet";
    EXPECT_GT(PixelsLike(shot, {0x43, 0xA0, 0x47, 255}), 1000) << "the carried row's carry button";
    EXPECT_GT(PixelsLike(shot, {0x26, 0x32, 0x38, 255}), 10000) << "the rows";
}

}  // namespace
}  // namespace gg
