// Records tests/scripts/long_run.input: a fresh data dir played by the closed-loop players, restaurant and battle,
// their pointer input kept as a script. Disabled in the suite (it writes a file); tools/record_long_run runs it with
// GG_RECORD_LONG_RUN naming the output. The milestones are asserted here too, so a recording that misses them fails
// before it is written (a partial script is kept beside the output to look into).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bots/BattleBot.h"
#include "bots/LongRunStages.h"
#include "bots/RestaurantBot.h"
#include "bots/ScreenPoints.h"
#include "bots/ScriptRecorder.h"
#include "engine/time/Time.h"
#include "flow/UIManager.h"
#include "game/HospitalWorld.h"
#include "scenes/Scenes.h"

namespace gg {
namespace {

class LongRunRecording : public testworld::HospitalWorldTest {
protected:
    bots::ScriptRecorder rec{kFrame};
    bots::RestaurantBot bot{rec};
    double seconds = 0;
    const char* out = std::getenv("GG_RECORD_LONG_RUN");

    void Step() {
        rec.FeedNextFrame();
        StepFrame();
        seconds += kFrame;
    }
    /// Plays the restaurant with the bot until `done`, at most `maxSeconds` of game time; a line of progress each
    /// game minute.
    template <class F>
    bool PlayUntil(F&& done, double maxSeconds) {
        std::string was;
        for (double t = 0; t < maxSeconds; t += kFrame) {
            if (done()) {
                bot.Reset();
                return true;
            }
            bot.Think();
            if (bot.doing() != was) {
                rec.Comment(bot.doing());
                was = bot.doing();
            }
            Step();
            if (static_cast<long>(seconds * 60) % (60 * 60) == 0)
                std::printf("%6.0f s  scene %d  level %d  money %d  waiters %d  next %s  %s\n", seconds, ActiveIndex(),
                            bots::StarLevel(), Money(), bots::WaiterCount(), bots::RestaurantBot::NextPanel().c_str(),
                            bot.doing().c_str());
        }
        bot.Reset();
        return done();
    }
    bots::BattleResult Battles(const bots::BattleOptions& options) {
        const double before = engine::Time::unscaledTime();
        bots::BattleResult result = bots::PlayBattles(
            rec, [this] { StepFrame(); }, options);
        seconds += engine::Time::unscaledTime() - before;
        std::printf("%6.0f s  %zu battles, battle level %d, back %d%s%s\n", seconds, result.battles.size(),
                    result.level, int(result.backInRestaurant), result.stoppedBecause.empty() ? "" : ": ",
                    result.stoppedBecause.c_str());
        return result;
    }
    bool Travel(int item) {
        const double before = engine::Time::unscaledTime();
        const bool there = bots::TravelByMap(
            rec, [this] { StepFrame(); }, item);
        seconds += engine::Time::unscaledTime() - before;
        return there;
    }
    /// Keeps what was recorded so far beside the output, for a run that missed a milestone.
    void KeepPartial() {
        if (out) rec.Save(std::string(out) + ".partial");
    }
    /// Plays the restaurant until `done`; a miss keeps the partial script and says where the restaurant stood.
    template <class F>
    ::testing::AssertionResult Reach(const char* milestone, F&& done, double maxSeconds) {
        rec.Comment(milestone);
        if (PlayUntil(done, maxSeconds)) return ::testing::AssertionSuccess();
        KeepPartial();
        return ::testing::AssertionFailure() << milestone << " missed: level " << bots::StarLevel() << ", next panel "
                                             << bots::RestaurantBot::NextPanel() << ", " << bot.doing();
    }
    /// Through the scene map to restaurant `item`, then its guided start up to the Battle button.
    ::testing::AssertionResult TravelAndPlayToItsBattle(int item) {
        if (!Travel(item)) {
            KeepPartial();
            return ::testing::AssertionFailure() << "the scene map did not lead to restaurant " << item;
        }
        return Reach(
            "its guided start up to the Battle button", [] { return bots::BattleButtonShown(); }, 4 * 3600.0);
    }
};

TEST_F(LongRunRecording, DISABLED_AFreshGamePlayedByTheClosedLoopPlayers) {
    for (int i = 0; i < 120; ++i) Step();
    rec.Comment("the start menu");
    ASSERT_NE(Menu(), nullptr);
    rec.Tap(bots::CentreOf(dynamic_cast<const engine::RectTransform*>(Menu()->btn_StartGame->transform())));
    for (int i = 0; i < 1200 && !Playable(scenes::kHospitalScene); ++i) Step();
    ASSERT_TRUE(Playable(scenes::kHospitalScene));

    ASSERT_TRUE(Reach(
        "the hospital up to its first district, with the staff office's waiter",
        [] { return bots::HospitalDistrictDone(scenes::kHospitalScene); }, 3 * 3600.0));
    ASSERT_GE(bots::WaiterCount(), 1) << "the staff office's free hire";
    ASSERT_TRUE(Reach(
        "the hospital to star level 11",
        [] { return bots::AtMapUnlockLevel(scenes::kHospitalScene) && bots::BattleButtonShown(); }, 5 * 3600.0));

    rec.Comment("the hospital's battle");
    bots::BattleResult battles = Battles({.untilLevel = 30020, .maxBattles = 3, .maxGameSeconds = 1200});
    if (!battles.reachedUntilLevel || !battles.backInRestaurant) KeepPartial();
    ASSERT_TRUE(battles.reachedUntilLevel) << battles.level << ": " << battles.stoppedBecause;
    ASSERT_TRUE(battles.backInRestaurant);
    ASSERT_TRUE(bots::MapOpen(1)) << "the burger bar opens with the clearance at star level 11";

    rec.Comment("to the burger bar");
    ASSERT_TRUE(TravelAndPlayToItsBattle(1));
    rec.Comment("the burger bar's battles");
    battles = Battles({.untilLevel = 30070, .maxBattles = 80, .maxGameSeconds = 9000});
    if (!battles.backInRestaurant) KeepPartial();
    ASSERT_TRUE(battles.backInRestaurant) << battles.stoppedBecause;
    ASSERT_FALSE(battles.battles.empty());
    ASSERT_TRUE(Reach(
        "the burger bar built out", [] { return bots::RestaurantDone(scenes::kHamburgerScene); }, 6 * 3600.0));
    ASSERT_TRUE(bots::MapOpen(2)) << "the factory opens with the burger bar's clearance at star level 11";

    rec.Comment("to the factory");
    ASSERT_TRUE(TravelAndPlayToItsBattle(2));
    rec.Comment("a battle from the factory");
    battles = Battles({.untilLevel = 30120, .maxBattles = 1, .maxGameSeconds = 1200});
    if (!battles.backInRestaurant) KeepPartial();
    ASSERT_EQ(battles.battles.size(), 1u) << battles.stoppedBecause;
    ASSERT_TRUE(battles.backInRestaurant) << battles.stoppedBecause;
    ASSERT_TRUE(Reach(
        "the factory built out", [] { return bots::RestaurantDone(scenes::kFactoryScene); }, 6 * 3600.0));

    // A payment goes on after the last touch: the script ends with a hover once the game has settled, so a replay,
    // which runs to its last event and two seconds beyond, sees the milestones too.
    for (int i = 0; i < 300; ++i) Step();
    rec.Comment("the end");
    rec.Move(bots::ScreenOfReference({270, 480}));
    Step();
    std::printf("recorded %.0f s of game time\n", seconds);
    if (out) ASSERT_TRUE(rec.Save(out)) << out;
}

}  // namespace
}  // namespace gg
