// The pause, game-over and clearance panel on the screen the scene builds: what each opening shows and binds, the
// freeze and its resume at a map's last level, the stored level after a clearance, and the way out.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleGridWorld.h"
#include "battle/BattleRewardPanel.h"
#include "engine/platform/Log.h"
#include "equipment/EquipmentRanking.h"

namespace gg {
namespace {

// Opens the pause panel through the pause button, a lost refuge or a clearance, then presses its
// buttons and reads back what the screen, run, spawner and levels hold. The static helpers fetch
// the panel from BattlePauseManager on each call, so the scene must have built it before one is
// used. Enter starts a battle, but battle time runs only once the opening banner has gone, and the
// delay before a result panel counts on that time. Tests of a result therefore go past the banner
// first and then step beyond the delay.
class BattlePausePanelTest : public testworld::BattleGridWorld {
protected:
    static BattlePausePanel* Panel() { return BattlePauseManager::Instance()->pausePanel.Get(); }
    static bool Shown(std::size_t button) { return Panel()->buttonList[button]->gameObject()->activeSelf(); }
    static void Press(std::size_t button) { Panel()->buttonList[button]->Press(); }
    static bool PauseTitle() { return Panel()->text_Pause->gameObject()->activeSelf(); }
    static bool OverTitle() { return Panel()->text_Over->gameObject()->activeSelf(); }
    static std::string Caption() { return Panel()->mult_GiveUpOrLeave->key; }
    // Gives null when no row carries the id. The tests dereference the result directly, so pass
    // only ids from the seven rows, 40001 to 40007.
    static BattleRewardItem* RewardRow(int id) {
        for (const auto& row : Panel()->battleRewardPanel->rewardItemList)
            if (row->rewardID == id) return row.Get();
        return nullptr;
    }
    static int RowsShown() {
        int shown = 0;
        // Each flag adds 0 or 1. It is the row's own flag, so rows can count as shown while the
        // panel itself is closed.
        for (const auto& row : Panel()->battleRewardPanel->rewardItemList) shown += row->gameObject()->activeSelf();
        return shown;
    }
    // Takes a position in the list, not an equipment id: in these tests 0 is the pistol and 1 the
    // rifle.
    static EquipmentRankingItem* RankingRow(std::size_t i) {
        return Panel()->equipmentRanking->equipmentRankingItemList[i].Get();
    }
    void PastTheBanner() {
        // A failed ASSERT returns from this helper only; the test that called it still runs its
        // next line.
        ASSERT_TRUE(StepUntil([this] { return run->isAccumulateBattleTime; }, 4));
    }
    static int Count(const engine::LogCapture& log, const std::string& text) {
        int n = 0;
        // Counts lines, not occurrences: a line that holds the text twice adds one.
        for (const auto& line : log.lines()) n += line.text.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(BattlePausePanelTest, ThePauseShowsTheTallyAndTheRankingAndContinueKeepsTheLastLevelsTimerOff) {
    EXPECT_EQ(RowsShown(), 0) << "the rows start hidden";
    ASSERT_EQ(Panel()->battleRewardPanel->rewardItemList.size(), 7u) << "40001 to 40007";
    ASSERT_EQ(Panel()->equipmentRanking->equipmentRankingItemList.size(), 3u);
    Enter();
    PastTheBanner();
    // Three additions for two goods: 40003 must end as one row with 2 + 2 = 4.
    run->AddInTotalReward(40003, 2);
    run->AddInTotalReward(40001, 1234);
    run->AddInTotalReward(40003, 2);
    run->SetEquipmentRankingData({kRifle, 1001.5f});
    // The panel opens twice on an unchanged tally. The second opening must show 4 and 1234 again,
    // so binding a row replaces its count instead of adding to it.
    for (int level : {30010, 30020}) {
        SCOPED_TRACE(level);
        levels->currentLevel = level;
        run->btn_Pause->Press();
        ASSERT_TRUE(Panel()->gameObject()->activeSelf());
        EXPECT_TRUE(PauseTitle());
        EXPECT_FALSE(OverTitle());
        EXPECT_TRUE(Shown(BattlePausePanel::kContinue));
        EXPECT_TRUE(Shown(BattlePausePanel::kGiveUpOrLeave));
        EXPECT_FALSE(Shown(BattlePausePanel::kCollect));
        EXPECT_EQ(Caption(), BattlePausePanel::kGiveUpKey);
        EXPECT_FALSE(run->isAccumulateBattleTime);
        EXPECT_FALSE(spawner->isCreateZombie);
        EXPECT_FALSE(levels->isTimeLevel);
        EXPECT_TRUE(deployment->isPause);

        EXPECT_EQ(RowsShown(), 2);
        EXPECT_EQ(RewardRow(40003)->text_RewardItemCount->text, "4");
        EXPECT_EQ(RewardRow(40001)->text_RewardItemCount->text, "1234") << "plain decimal";
        EXPECT_FALSE(RewardRow(40002)->gameObject()->activeSelf()) << "no diamonds dropped";
        // 1001.5 is shown as a whole number. Rounding halves up and rounding halves to even both
        // give 1002 here, so this check does not tell them apart.
        EXPECT_EQ(RankingRow(1)->text_TotalDamage->text, "1002");
        EXPECT_EQ(RankingRow(1)->equipmentId, kRifle);

        Press(BattlePausePanel::kContinue);
        EXPECT_FALSE(Panel()->gameObject()->activeSelf());
        EXPECT_TRUE(run->isAccumulateBattleTime);
        EXPECT_TRUE(spawner->isCreateZombie);
        // The timer is expected back for 30010 and must stay off for 30020, although both passes
        // froze it the same way.
        EXPECT_EQ(levels->isTimeLevel, level != 30020) << "a map's last level has no timer";
        EXPECT_TRUE(deployment->isResume);
    }
}

// Paused while the opening banner still shows: no battle time has been counted, and the banner's end must not start
// the battle under the panel.
TEST_F(BattlePausePanelTest, APauseDuringTheBannerHoldsTheBattleUntilContinue) {
    Enter();
    ASSERT_TRUE(run->obj_StartBattle->activeSelf());
    // Damage with zero battle time is the edge case for the average, which would otherwise be 300
    // divided by 0.
    run->SetEquipmentRankingData({kPistol, 300});
    run->btn_Pause->Press();
    EXPECT_EQ(RankingRow(0)->text_TotalDamage->text, "300");
    EXPECT_EQ(RankingRow(0)->text_AverageDamage->text, "0") << "no battle time yet";
    StepSeconds(4);
    EXPECT_FALSE(run->obj_StartBattle->activeSelf()) << "the banner is gone";
    EXPECT_FALSE(run->isAccumulateBattleTime);
    EXPECT_FLOAT_EQ(run->accumulateBattleTime, 0);
    Press(BattlePausePanel::kContinue);
    // The banner ended during the pause, so it cannot start battle time any more; continue has to.
    // The limit of 0.9 leaves room for the length of a frame.
    StepSeconds(1);
    EXPECT_TRUE(run->isAccumulateBattleTime);
    EXPECT_GT(run->accumulateBattleTime, 0.9f);
}

// Giving up fades and leaves 0.28 s later; a second press or continue in that wait changes nothing.
TEST_F(BattlePausePanelTest, GivingUpLeavesOnceWhateverIsPressedWhileItFades) {
    Enter();
    PastTheBanner();
    run->btn_Pause->Press();
    engine::LogCapture log;
    Press(BattlePausePanel::kGiveUpOrLeave);
    EXPECT_TRUE(screen->fadeAnim->activeSelf());
    // Both presses fall inside the leave delay, as no time is stepped between them and the first
    // one.
    Press(BattlePausePanel::kGiveUpOrLeave);
    Press(BattlePausePanel::kContinue);
    EXPECT_FALSE(run->isAccumulateBattleTime) << "continue no longer resumes";
    EXPECT_TRUE(Panel()->gameObject()->activeSelf());
    EXPECT_TRUE(run->synthesisEquipmentCellGroup->activeSelf()) << "still waiting";
    StepSeconds(BattlePausePanel::kLeaveDelay + 0.05f);
    EXPECT_FALSE(Panel()->gameObject()->activeSelf());
    EXPECT_FALSE(run->synthesisEquipmentCellGroup->activeSelf()) << "the battle was left";
    // An extra second, so that a second leave queued by the repeated press would have run before
    // the count is taken.
    StepSeconds(1);
    // The colon matters: leaving also logs steps 10 to 14, and without it one leave would count
    // six lines.
    EXPECT_EQ(Count(log, "battle exit 1:"), 1);
    EXPECT_FALSE(run->isAccumulateBattleTime);
    EXPECT_TRUE(Panel()->rewardDataList.empty());
}

TEST_F(BattlePausePanelTest, AGameOverWithoutDropsShowsNoRowsAndOnlyCollect) {
    Enter();
    PastTheBanner();
    // A hit of exactly the full hit points is enough to lose the refuge; nothing has to go below
    // zero.
    run->ZombieAttack(static_cast<float>(run->baseHp));
    StepSeconds(SynthesisEquipmentManager::kResultDelay + 0.1f);
    ASSERT_TRUE(Panel()->gameObject()->activeSelf());
    EXPECT_TRUE(OverTitle());
    EXPECT_FALSE(PauseTitle());
    EXPECT_FALSE(Shown(BattlePausePanel::kContinue));
    EXPECT_FALSE(Shown(BattlePausePanel::kGiveUpOrLeave));
    EXPECT_TRUE(Shown(BattlePausePanel::kCollect));
    // Nothing was added to the tally in this battle, so the panel opens with every row still
    // hidden.
    EXPECT_EQ(RowsShown(), 0);
    Press(BattlePausePanel::kCollect);
    StepSeconds(BattlePausePanel::kLeaveDelay + 0.05f);
    EXPECT_FALSE(Panel()->gameObject()->activeSelf());
    EXPECT_FALSE(run->synthesisEquipmentCellGroup->activeSelf());
}

// The first two maps' last levels lead on into the next map's first; the last map's stays.
TEST_F(BattlePausePanelTest, AClearanceAdvancesTheStoredLevelOfTheFirstTwoMapsOnly) {
    struct Case {
        int stored;
        int after;
    };
    for (const Case c : {Case{30020, 30021}, Case{30070, 30071}, Case{30570, 30570}}) {
        SCOPED_TRACE(c.stored);
        Enter();
        PastTheBanner();
        resources->currentZombieLevelID = c.stored;
        // Added once per case, and the row must read 5 in each of them. A tally carried over from
        // the battle before would show 10 and then 15.
        run->AddInTotalReward(40002, 5);
        run->GameClearance();
        StepSeconds(SynthesisEquipmentManager::kResultDelay + 0.1f);
        ASSERT_TRUE(Panel()->gameObject()->activeSelf());
        EXPECT_EQ(resources->currentZombieLevelID, c.after);
        EXPECT_TRUE(OverTitle());
        EXPECT_FALSE(Shown(BattlePausePanel::kContinue));
        EXPECT_TRUE(Shown(BattlePausePanel::kGiveUpOrLeave));
        EXPECT_FALSE(Shown(BattlePausePanel::kCollect));
        EXPECT_EQ(Caption(), BattlePausePanel::kLeaveKey);
        EXPECT_EQ(RewardRow(40002)->text_RewardItemCount->text, "5");
        EXPECT_FALSE(spawner->isCreateZombie) << "the field is cleared";
        EXPECT_TRUE(spawner->totalZombiesList.empty());
        EXPECT_TRUE(Panel()->rewardDataList.empty());
        // Leaving after a clearance closes the panel and the battle within the press, so no delay
        // is stepped here, unlike giving up or collecting.
        Press(BattlePausePanel::kGiveUpOrLeave);
        EXPECT_FALSE(Panel()->gameObject()->activeSelf());
        EXPECT_FALSE(run->synthesisEquipmentCellGroup->activeSelf()) << "the battle was left";
    }
}

TEST_F(BattlePausePanelTest, ARewardRowWritesItsCountPlainOrInTheCurrencyForm) {
    BattleRewardItem* row = RewardRow(40001);
    row->SetReward(3300);
    EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->text_RewardItemCount->text, "3300");
    // Hidden again so that the next check proves GetReward shows the row by itself.
    row->gameObject()->SetActive(false);
    row->GetReward(3300);
    EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->text_RewardItemCount->text, "3.3K");
    // 3300 and not 6600: the count given to SetReward is not added to this total.
    EXPECT_EQ(row->totalRewardCount, 3300);
}

}  // namespace
}  // namespace gg
