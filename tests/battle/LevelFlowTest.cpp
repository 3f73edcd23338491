// The battle's level flow: progress levels from the zombie schemes, advancing by timer and by kills, the refuge
// grade's experience.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/EnemiesWorld.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/CaseName.h"

namespace gg::testbattle {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// A set of spawned and killed zombies per level, and the progress level they should give.
struct SchemeCase {
    std::string name;
    /// (level, zombies spawned) in spawn order, then (level, zombies killed).
    std::vector<std::pair<int, int>> spawned;
    std::vector<std::pair<int, int>> killed;
    // 0 stands for no progress level to report.
    int expected;
};

void PrintTo(const SchemeCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgressLevelTest : public EnemiesWorld, public ::testing::WithParamInterface<SchemeCase> {};

// Feeds the schemes directly, without any zombies: a kill is a negative count added to its level,
// so a level is cleared when its count is back at 0.
TEST_P(ProgressLevelTest, FollowsTheNewestLevelAndItsClearedPredecessors) {
    const SchemeCase& c = GetParam();
    levels->ZombieSchemeList.clear();
    for (auto [level, count] : c.spawned) levels->AddZombieInScheme(level, count);
    for (auto [level, count] : c.killed) levels->AddZombieInScheme(level, -count);
    EXPECT_EQ(levels->GetZombieSchemeCurrentLevel(), c.expected);
}

// The result is the level after a cleared one, searched from the newest down. With 30006 newest,
// clearing it gives 30007, and clearing only 30004 gives 30005. The search reaches three levels
// below the newest, so a cleared 30002 no longer counts and the result is 0.
INSTANTIATE_TEST_SUITE_P(
    Schemes, ProgressLevelTest,
    ::testing::Values(
        SchemeCase{"Empty", {}, {}, 0}, SchemeCase{"NeitherCleared", {{30005, 2}, {30006, 1}}, {}, 0},
        SchemeCase{"NewestCleared", {{30005, 2}, {30006, 1}}, {{30006, 1}}, 30007},
        SchemeCase{"OnlyTheOlderCleared", {{30005, 2}, {30006, 1}}, {{30005, 2}}, 30006},
        SchemeCase{"TwoBelowCleared", {{30004, 1}, {30005, 1}, {30006, 1}}, {{30004, 1}}, 30005},
        SchemeCase{"ThreeBelowCleared", {{30003, 1}, {30004, 1}, {30005, 1}, {30006, 1}}, {{30003, 1}}, 30004},
        SchemeCase{"FourBelowIsTooFar", {{30002, 1}, {30003, 1}, {30004, 1}, {30005, 1}, {30006, 1}}, {{30002, 1}}, 0}),
    testsupport::CaseName());

// Adding to a known level raises its count (1 + 1 = 2) instead of adding an entry. A late addition
// to the older level does not move the newest mark back to it.
TEST_F(EnemiesWorld, SchemesMarkOnlyTheNewestLevel) {
    levels->ZombieSchemeList.clear();
    levels->AddZombieInScheme(30005, 1);
    levels->AddZombieInScheme(30006, 1);
    levels->AddZombieInScheme(30005, 1);
    ASSERT_EQ(levels->ZombieSchemeList.size(), 2u);
    EXPECT_EQ(levels->ZombieSchemeList[0].Count, 2);
    EXPECT_FALSE(levels->ZombieSchemeList[0].isMax);
    EXPECT_TRUE(levels->ZombieSchemeList[1].isMax);
}

// A level on a map, and whether its timer leads on to the next level.
struct TimerCase {
    std::string name;
    int level;
    int scene;
    bool advances;
};

void PrintTo(const TimerCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelTimerTest : public EnemiesWorld, public ::testing::WithParamInterface<TimerCase> {};

// Stops just short of the time limit, then steps just past it, so an advance has to fall within
// the last 0.6 s.
TEST_P(LevelTimerTest, RunsOutIntoTheNextLevelExceptOnTheMapsLastTwo) {
    const TimerCase& c = GetParam();
    Enter(c.level, c.scene);
    ASSERT_TRUE(levels->levelData);
    // The limit is the time needed to spawn all the level's monsters, plus 30 s.
    EXPECT_FLOAT_EQ(levels->levelTime, spawner->createTime * static_cast<float>(levels->levelData->MonsterNum) + 30);
    Spawn();  // a living zombie does not hold the timer back
    levels->isTimeLevel = true;
    StepSeconds(levels->levelTime - 0.5f);
    EXPECT_EQ(levels->currentLevel, c.level) << "not before its time";
    // Ends about 0.1 s past the limit, which is why a counter that started over must read below
    // 0.15.
    StepSeconds(0.6f);
    EXPECT_EQ(levels->currentLevel, c.advances ? c.level + 1 : c.level);
    // The spawner keeps its own level id, which has to move together with that of the level flow.
    EXPECT_EQ(spawner->currentLevelID, c.advances ? c.level + 1 : c.level);
    EXPECT_EQ(levels->isTimeLevel, c.advances) << "the last two levels switch their timer off";
    EXPECT_LT(levels->levelTimeCounter, 0.15f) << "the timer starts over";
}

// The last two levels depend on the map: 19 and 20, 69 and 70, 569 and 570. Factory70 shows that
// the level number alone does not decide, since 30070 ends map 2 but not map 3.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelTimerTest,
    ::testing::Values(TimerCase{"Hospital10", 30010, 1, true}, TimerCase{"Hospital19", 30019, 1, false},
                      TimerCase{"Hospital20", 30020, 1, false}, TimerCase{"Burger69", 30069, 2, false},
                      TimerCase{"Burger70", 30070, 2, false}, TimerCase{"Factory569", 30569, 3, false},
                      TimerCase{"Factory570", 30570, 3, false}, TimerCase{"Factory70", 30070, 3, true}),
    testsupport::CaseName());

// Puts a living zombie in each of two successive levels, then kills the older one first.
TEST_F(EnemiesWorld, KillingTheNewestLevelsLastZombieAdvancesKillingAnOlderOnesDoesNot) {
    Enter(30005);
    Zombie* older = Spawn();
    // Moves on by hand while the older zombie lives, so the one spawned next belongs to 30006.
    levels->NextLevel();
    ASSERT_EQ(levels->currentLevel, 30006);
    Zombie* newer = Spawn();
    ASSERT_EQ(newer->currentLevel, 30006);

    // Damage equal to the remaining health kills in one hit.
    older->Hurt(2201, false, older->currentHp);
    EXPECT_EQ(levels->currentLevel, 30006) << "the older level's last zombie does not advance";
    // With 30005 cleared and 30006 still open, the progress level is the one after the cleared
    // level, 30006.
    EXPECT_EQ(resources->currentZombieLevelID, 30006) << "but its level counts as cleared";

    newer->Hurt(2201, false, newer->currentHp);
    EXPECT_EQ(levels->currentLevel, 30007);
    EXPECT_EQ(resources->currentZombieLevelID, 30007);
}

// Clearing the last level of map 1 has no next level to lead to, so it ends the spawning instead.
TEST_F(EnemiesWorld, TheMapsFinalLevelClearedStopsSpawningAndStays) {
    Enter(30020);
    spawner->isCreateZombie = true;
    Zombie* last = Spawn();
    // Set again right before the kill, so that the false checked below comes from clearing the
    // level and not from the spawn.
    spawner->isCreateZombie = true;
    last->Hurt(2201, false, last->currentHp);
    EXPECT_FALSE(spawner->isCreateZombie);
    EXPECT_EQ(levels->currentLevel, 30020);
}

// 30571 has no record. The lookup must fail before anything is changed, so that the level, the
// spawner's id and the record in use still agree afterwards.
TEST_F(EnemiesWorld, ALevelMissingFromTheTableStopsTheAdvanceWithALogLine) {
    Enter(30570, 1);  // progress carried past the hospital's last level never meets its final level
    ASSERT_TRUE(levels->levelData);
    // Opened after entering, so it captures only what the advance logs.
    LogCapture log;
    levels->NextLevel();
    EXPECT_EQ(levels->currentLevel, 30570);
    EXPECT_EQ(spawner->currentLevelID, 30570);
    EXPECT_TRUE(levels->levelData) << "the level being fought keeps its record";
    EXPECT_TRUE(log.Contains("30571", LogLevel::Error));
}

// Checks that the experience held by the level flow and the stored amount stay equal when a drop
// crosses a grade, and again on a drop that does not.
TEST_F(EnemiesWorld, AnExperienceDropAcrossAGradeUpIsStoredOnce) {
    resources->currentGradeID = 3201;
    const int need = RefugeGradeConfig::Instance()->GetRefugeGrade(3201)->NeedExp;
    // Stored before the battle is entered, as entering reads it into currentXP.
    resources->AddRewardData(std::make_shared<RewardData>(RewardData{40006, need - 10}));
    Enter(30001);
    ASSERT_EQ(levels->currentXP, need - 10);

    // 10 of the 25 complete the grade, and 15 are left over for the next.
    spawner->SwitchAddDropItem(40006, 25);
    EXPECT_EQ(resources->currentGradeID, 3202);
    EXPECT_EQ(levels->currentGrade, 2);
    EXPECT_EQ(levels->currentXP, 15);
    EXPECT_EQ(resources->GetRewardDataCount(40006), 15) << "stored experience equals the shown experience";
    EXPECT_EQ(levels->text_Level->text, "2");
    EXPECT_EQ(levels->text_LevelName->text, "LV:");
    const int next = RefugeGradeConfig::Instance()->GetRefugeGrade(3202)->NeedExp;
    // After the grade-up the bar measures against the new grade's need, not the old one's.
    EXPECT_FLOAT_EQ(levels->slider_XP->fillAmount, 15.0f / static_cast<float>(next));

    spawner->SwitchAddDropItem(40006, 5);
    EXPECT_EQ(levels->currentXP, 20);
    EXPECT_EQ(resources->GetRewardDataCount(40006), 20);
}

// One drop gains a single grade however large it is. The rest stays stored until the next battle
// is entered.
TEST_F(EnemiesWorld, ADropOfManyGradesGainsOneAndTheNextBattleCatchesUp) {
    resources->currentGradeID = 3201;
    Enter(30001);
    auto need = [](int id) { return RefugeGradeConfig::Instance()->GetRefugeGrade(id)->NeedExp; };
    // Enough for three grades with 7 left over. The drop takes the first, 3201 to 3202; entering
    // again takes the other two, up to 3204, and leaves the 7.
    const int drop = need(3201) + need(3202) + need(3203) + 7;
    spawner->SwitchAddDropItem(40006, drop);
    EXPECT_EQ(resources->currentGradeID, 3202) << "one grade per drop";

    levels->ExitBattle();
    Enter(30001);
    EXPECT_EQ(resources->currentGradeID, 3204);
    EXPECT_EQ(levels->currentXP, 7);
    EXPECT_EQ(resources->GetRewardDataCount(40006), 7);
}

// At the top grade the bar is full whatever is stored, here just 3, and the grade number gives way
// to MAX.
TEST_F(EnemiesWorld, TheTopGradeShowsMaxWithAFullBar) {
    resources->currentGradeID = 3220;
    resources->AddRewardData(std::make_shared<RewardData>(RewardData{40006, 3}));
    Enter(30001);
    EXPECT_EQ(levels->currentGrade, 20);
    EXPECT_EQ(levels->text_LevelName->text, "MAX");
    EXPECT_FALSE(levels->text_Level->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(levels->slider_XP->fillAmount, 1.0f);
}

TEST_F(EnemiesWorld, AGradeNeedingNoExperienceEndsTheCatchUpWithALogLine) {
    // The catch-up takes the grade's need off the experience while there is enough. A need of 0
    // would take nothing off, so 10 would remain 10 for ever.
    RefugeGradeConfig::Instance()->GetRefugeGrade(3220)->NeedExp = 0;
    resources->currentGradeID = 3220;
    resources->AddRewardData(std::make_shared<RewardData>(RewardData{40006, 10}));
    // Opened before entering, because the catch-up runs while the battle is being entered.
    LogCapture log;
    Enter(30001);  // would never return without the guard
    EXPECT_TRUE(log.Contains("needs 0 experience", LogLevel::Error));
    EXPECT_EQ(levels->text_LevelName->text, "MAX");
}

// Compares what the level hands to the spawner with its record: monster count, types, boss and
// drops.
TEST_F(EnemiesWorld, ALevelShowsTheNameAfterItsMarkAndFeedsTheSpawner) {
    Enter(30020);
    EXPECT_EQ(levels->text_levelName->text, "1-20");
    EXPECT_EQ(spawner->needCreateZombieCount, levels->levelData->MonsterNum);
    EXPECT_EQ(spawner->needCreateZombieTypeList, (std::vector<int>{110002, 110002, 110002, 110002, 110002}));
    // The boss is kept apart from the type list, which holds ordinary types only.
    EXPECT_TRUE(spawner->isHadBoss);
    EXPECT_EQ(spawner->bossType, 111002);
    // Ends the test on a wrong size, since the checks below read the fifth entry.
    ASSERT_EQ(spawner->killDropList.size(), 5u);
    EXPECT_EQ(spawner->killDropList[4].Id, 40002);
    EXPECT_EQ(spawner->killDropList[4].count, 2);
    EXPECT_FLOAT_EQ(spawner->killDropList[4].dropPercent, 0.5f);
}

}  // namespace
}  // namespace gg::testbattle
