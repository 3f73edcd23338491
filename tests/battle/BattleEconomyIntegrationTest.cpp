// The battle's economy in one run of the real game from a fresh data dir: three pieces carried and their combat
// power, a piece made from a blueprint and enhanced, an institute node bought in a battle that a pause halts, kills
// paying the day's streak steps and the tenth-kill bonus, a defeat and a clearance ending in their panels, and what
// the next launch finds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BattleGameWorld.h"
#include "battle/BattleRewardPanel.h"
#include "battle/EquipmentDeployment.h"
#include "battle/Gun.h"
#include "battle/KillTipManager.h"
#include "battle/LevelManager.h"
#include "battle/Zombie.h"
#include "data/GlobalData.h"
#include "data/config/TechnologyTreeConfig.h"
#include "equipment/Consume.h"
#include "equipment/InstituteItemAttributePanel.h"
#include "equipment/ResourceData.h"
#include "rewards/save/UIMapManagerSave.h"

namespace gg {
namespace {

constexpr int kMadePistol = 21200;     // from blueprint 41012: 3300 money and 10 of the hospital's 40003
constexpr int kRangeNode = 51003;      // +20 attack distance, grade 3203, 30 technology points
constexpr int kFirstStreakKills = 20;  // the shipped first step: 20 kills for 500 money
constexpr int kFirstStreakMoney = 500;

class BattleEconomyIntegrationTest : public testworld::BattleGameWorld {
protected:
    static ResourceData* Store() { return ResourceData::Instance(); }
    static void Grant(int id, int count) {
        Store()->AddRewardData(std::make_shared<RewardData>(RewardData{id, count}));
    }
    static Gun* MountedGun(int equipmentId) {
        for (const auto& ref : EquipmentDeploymentManager::Instance()->equipmentDeployment->currentGunItems)
            if (Gun* gun = ref.Get(); gun && gun->equipmentId == equipmentId) return gun;
        return nullptr;
    }
    static int Tallied(int id) {
        for (const RewardData& r : Run()->totalReward)
            if (r.rewardID == id) return r.rewardCount;
        return 0;
    }
    static bool Shown(std::size_t button) { return Panel()->buttonList[button]->gameObject()->activeSelf(); }
    /// Every reward row is shown exactly when its goods were tallied, with the tallied count.
    static void ExpectRowsShowTheTally() {
        for (const auto& row : Panel()->battleRewardPanel->rewardItemList) {
            SCOPED_TRACE(row->rewardID);
            const int count = Tallied(row->rewardID);
            EXPECT_EQ(row->gameObject()->activeSelf(), count != 0);
            if (count != 0) EXPECT_EQ(row->text_RewardItemCount->text, std::to_string(count));
        }
    }
    /// The pause button, then continue: the level timer runs again unless the level is its map's last.
    static void PauseAndContinue(bool timerAfter) {
        Run()->btn_Pause->Press();
        ASSERT_TRUE(Panel()->gameObject()->activeSelf());
        EXPECT_TRUE(Panel()->text_Pause->gameObject()->activeSelf());
        EXPECT_FALSE(Run()->isAccumulateBattleTime);
        EXPECT_FALSE(LevelManager::Instance()->isTimeLevel);
        Panel()->buttonList[BattlePausePanel::kContinue]->Press();
        EXPECT_FALSE(Panel()->gameObject()->activeSelf());
        EXPECT_TRUE(Run()->isAccumulateBattleTime);
        EXPECT_EQ(LevelManager::Instance()->isTimeLevel, timerAfter);
    }
    /// Strikes down the oldest living zombie; with `keepOne`, only while another lives, so that the levels advance
    /// by their timers and not at every kill.
    static void KillOne(bool keepOne) {
        Zombie* oldest = nullptr;
        int living = 0;
        for (const auto& ref : Spawner()->totalZombiesList)
            if (Zombie* z = ref.Get(); z && z->IsAlive()) {
                if (!oldest) oldest = z;
                ++living;
            }
        if (oldest && (!keepOne || living > 1)) oldest->Hurt(kMadePistol, false, oldest->currentHp);
    }
};

TEST_F(BattleEconomyIntegrationTest, PiecesPowerAndMakingAnInstituteNodeKillsAndBothEndsOfABattle) {
    ASSERT_TRUE(IntoTheBattle());
    GlobalData* global = Global();

    // Three pieces carried: each row's combat power, its weighted sums each rounded to the nearest integer, halves
    // to even (the pistol: 720.88 and 28.1 give 721 + 28).
    const struct {
        int id;
        const char* power;
    } pieces[] = {{21100, "749"}, {26100, "851"}, {23100, "534"}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Row(i)->equipmentID, pieces[i].id);
        EXPECT_EQ(Row(i)->textPower->text, pieces[i].power);
        Row(i)->btnCarry->Press();
    }
    ASSERT_EQ(Deployment()->carryingQuantity, 3);
    // The guided first battle is played elsewhere; this player is past it and sees every tab.
    Store()->isFirstEnter = false;
    Deployment()->BackCombatDeploymentPanel();

    // A pistol made from a blueprint and enhanced: the costs green when held, red when not.
    global->SetMoney(5000 - global->GetMoney());
    Store()->AddBluePrintData(std::make_shared<BluePrintData>(BluePrintData{41012, 1}));
    Grant(40003, 10);
    Deployment()->btn_ProductionPlatform->Press();
    ProductionPlatformItem* entry = ProductionEntry(kMadePistol);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetBluePrintConsume()->text_Amount->text, "<color=green>1</color>/1");
    EXPECT_EQ(entry->GetMoneyConsume()->text_Amount->text, "<color=green>5K</color>/3.3K");
    ASSERT_TRUE(entry->btn_Make->gameObject()->activeInHierarchy());
    entry->btn_Make->Press();
    EXPECT_EQ(Store()->GetAlreadyOwnedEquipmentEnhancementLevel(kMadePistol), 1);
    EXPECT_EQ(global->GetMoney(), 1700);
    EXPECT_EQ(entry->GetBluePrintFragmentConsume()->text_Amount->text, "<color=red>0</color>/5");
    EXPECT_EQ(entry->GetMoneyConsume()->text_Amount->text, "<color=green>1.7K</color>/480");
    EXPECT_EQ(entry->GetMaterialConsume()->text_Amount->text, "<color=red>0</color>/5");
    EXPECT_FALSE(entry->btn_Enhancement->gameObject()->activeInHierarchy());
    Store()->AddBluePrintFragmentData(std::make_shared<BluePrintFragmentData>(BluePrintFragmentData{42012, 5}));
    Grant(40003, 5);
    ProductionPlatformManager::Instance()->RefreshProductionPlatformPanel();
    EXPECT_EQ(entry->GetBluePrintFragmentConsume()->text_Amount->text, "<color=green>5</color>/5");
    EXPECT_EQ(entry->GetMaterialConsume()->text_Amount->text, "<color=green>5</color>/5");
    ASSERT_TRUE(entry->btn_Enhancement->gameObject()->activeInHierarchy());
    entry->btn_Enhancement->Press();
    EXPECT_EQ(Store()->GetAlreadyOwnedEquipmentEnhancementLevel(kMadePistol), 2);
    EXPECT_EQ(global->GetMoney(), 1700 - 480);
    Deployment()->btn_Combat->Press();
    ASSERT_EQ(Row(0)->equipmentID, kMadePistol) << "the pistol row shows the better piece";
    EXPECT_EQ(Row(0)->text_EnhancementLevel->text, "+2");
    EXPECT_TRUE(Deployment()->equipmentsList.empty()) << "another tab with three carried cleared the selection";
    for (std::size_t i = 0; i < 3; ++i) Row(i)->btnCarry->Press();
    ASSERT_EQ(Deployment()->equipmentsList.size(), 3u);
    EXPECT_EQ(Deployment()->equipmentsList[0].ID, kMadePistol);
    const int powerBefore = std::stoi(Row(0)->textPower->text);

    // A first battle on an ordinary level: a pause and continue switch the level timer back on.
    StartBattle();
    ASSERT_TRUE(BattleTimeRuns());
    EXPECT_EQ(LevelManager::Instance()->currentLevel, ResourceData::kFirstLevelId);
    PauseAndContinue(true);
    Gun* pistol = MountedGun(kMadePistol);
    ASSERT_TRUE(pistol);
    const float rangeBefore = pistol->realShootingDistance;

    // The institute button halts the battle; the range node is bought for exactly its price.
    Store()->currentGradeID = 3203;
    Grant(40007, 30);
    Run()->btn_Institute->Press();
    BattleInstituteManager* institute = BattleInstituteManager::Instance();
    ASSERT_TRUE(institute->institutePanel->activeInHierarchy());
    EXPECT_FALSE(Run()->isAccumulateBattleTime);
    BattleInstituteItem* node = NodeItem(kRangeNode);
    ASSERT_TRUE(node);
    node->btn_AttributeDetails->Press();
    InstituteItemAttributePanel* popup = node->attributePanelScript.Get();
    ASSERT_TRUE(popup->btn_AttributeActive->gameObject()->activeInHierarchy());
    popup->btn_AttributeActive->Press();
    EXPECT_EQ(Store()->GetRewardDataCount(40007), 0);
    EXPECT_FLOAT_EQ(Store()->totalInstituteAttributeList.GetAddAttribute(1010), 20);
    institute->btn_Close->Press();
    EXPECT_TRUE(Run()->isAccumulateBattleTime);

    // Kills as the zombies come: the tenth pays the bonus ticket, the twentieth the day's first streak step.
    KillTipManager* kills = KillTipManager::Instance();
    UIMapManagerSave* map = UIMapManagerSave::Instance();
    const auto& firstStep = map->KillStreakRewards().front();
    ASSERT_EQ(firstStep->KillCondition, kFirstStreakKills);
    const int moneyBeforeKills = global->GetMoney();
    bool bonusOnTime = true;
    bool stepOnTime = true;
    ASSERT_TRUE(StepUntil(
        [&] {
            KillOne(true);
            const int n = kills->currentKillAmount;
            bonusOnTime = bonusOnTime && (Store()->GetRewardDataCount(KillTipManager::kBonusGoodsId) ==
                                          (n >= KillTipManager::kBonusKill ? 1 : 0));
            stepOnTime = stepOnTime && (firstStep->IsGet == (n >= kFirstStreakKills ? 1 : 0));
            return n >= kFirstStreakKills + 2;
        },
        400));
    EXPECT_TRUE(bonusOnTime) << "the bonus came with the tenth kill, not before";
    EXPECT_TRUE(stepOnTime) << "the step was claimed at its twentieth kill, not before";
    StepSeconds(1.5f);
    EXPECT_EQ(global->GetMoney() - moneyBeforeKills, Tallied(40001) + kFirstStreakMoney)
        << "the drops and the step, each paid as it came";
    EXPECT_GT(Tallied(40001), 0);

    // The refuge falls: 2.4 s of battle time later the game-over panel shows the tally; collect goes back.
    Run()->ZombieAttack(Run()->currentHp);
    ASSERT_TRUE(StepUntil([] { return Panel()->gameObject()->activeInHierarchy(); }, 5));
    EXPECT_TRUE(Panel()->text_Over->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(BattlePausePanel::kCollect));
    EXPECT_FALSE(Shown(BattlePausePanel::kContinue));
    ExpectRowsShowTheTally();
    const int reached = LevelManager::Instance()->GetZombieSchemeCurrentLevel();
    EXPECT_GT(reached, ResourceData::kFirstLevelId) << "the kills took the levels on";
    Panel()->buttonList[BattlePausePanel::kCollect]->Press();
    StepSeconds(1);
    EXPECT_TRUE(Deployment()->downObj->activeInHierarchy());
    EXPECT_EQ(Store()->currentZombieLevelID, reached) << "a defeat keeps the progress reached, no more";
    EXPECT_EQ(std::stoi(Row(0)->textPower->text), powerBefore + 20) << "range weighs 1 a unit";

    // The map's last level: the pistol reaches farther, a pause keeps the level timer off, and the clearance
    // opens its panel, takes the stored level on and leads back to the restaurant.
    Store()->currentZombieLevelID = 30020;
    StartBattle();
    ASSERT_TRUE(BattleTimeRuns());
    pistol = MountedGun(kMadePistol);
    ASSERT_TRUE(pistol);
    EXPECT_NEAR(pistol->realShootingDistance - rangeBefore,
                EquipmentDeploymentManager::Instance()->GetEquipmentAttackDistance(20), 1e-4f)
        << "the node's 20 units of range";
    PauseAndContinue(false);
    ASSERT_TRUE(StepUntil(
        [] {
            KillOne(false);
            return Run()->isVictory;
        },
        300));
    ASSERT_TRUE(StepUntil([] { return Panel()->gameObject()->activeInHierarchy(); }, 5));
    EXPECT_TRUE(Shown(BattlePausePanel::kGiveUpOrLeave));
    EXPECT_FALSE(Shown(BattlePausePanel::kCollect));
    ExpectRowsShowTheTally();
    EXPECT_EQ(Store()->currentZombieLevelID, 30021);
    EXPECT_TRUE(Spawner()->totalZombiesList.empty()) << "the field is cleared";
    const int moneyKept = global->GetMoney();
    Panel()->buttonList[BattlePausePanel::kGiveUpOrLeave]->Press();
    ASSERT_TRUE(WaitPlayable(scenes::kHospitalScene));

    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(scenes::kHospitalScene));
    EXPECT_EQ(ResourceData::Instance()->currentZombieLevelID, 30021);
    EXPECT_EQ(ResourceData::Instance()->GetAlreadyOwnedEquipmentEnhancementLevel(kMadePistol), 2);
    EXPECT_FLOAT_EQ(ResourceData::Instance()->totalInstituteAttributeList.GetAddAttribute(1010), 20);
    EXPECT_EQ(TechnologyTreeConfig::StoredRows()[2]->IsActivated, "1");
    EXPECT_EQ(GlobalData::Instance()->GetMoney(), moneyKept);
}

TEST_F(BattleEconomyIntegrationTest, ARefugeNodeBoughtMidBattleAddsItsHitPointsAtOnce) {
    constexpr int kRefugeNode = 51005;  // +300 refuge hit points, grade 3205, 45 technology points
    ASSERT_TRUE(IntoTheBattle());
    Store()->currentGradeID = 3205;
    StartBattle();
    ASSERT_TRUE(BattleTimeRuns());
    const int baseBefore = Run()->baseHp;
    const float currentBefore = Run()->currentHp;

    Grant(40007, 45);
    Run()->btn_Institute->Press();
    BattleInstituteItem* node = NodeItem(kRefugeNode);
    ASSERT_TRUE(node);
    node->btn_AttributeDetails->Press();
    node->attributePanelScript->btn_AttributeActive->Press();
    BattleInstituteManager::Instance()->btn_Close->Press();

    EXPECT_EQ(Run()->baseHp, baseBefore + 300);
    EXPECT_FLOAT_EQ(Run()->currentHp, currentBefore + 300);
}

}  // namespace
}  // namespace gg
