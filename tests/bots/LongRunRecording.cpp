// Records tests/scripts/long_run.input: a fresh data dir played by the closed-loop restaurant player, its pointer
// input kept as a script. Disabled in the suite (it writes a file); tools/record_long_run runs it with
// GG_RECORD_LONG_RUN naming the output. The milestones are asserted here too, so a recording that misses them fails
// before it is written.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bots/LongRunStages.h"
#include "bots/RestaurantBot.h"
#include "bots/ScreenPoints.h"
#include "bots/ScriptRecorder.h"
#include "actors/Joystick.h"
#include "engine/physics/Physics2D.h"
#include "actors/PlayerController.h"
#include "restaurant/DailyResourceManager.h"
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

    void Step() {
        rec.FeedNextFrame();
        StepFrame();
        seconds += kFrame;
    }
    /// Plays with the bot until `done`, at most `maxSeconds` of game time; a line of progress each game minute.
    template <class F>
    bool PlayUntil(F&& done, double maxSeconds) {
        std::string was;
        for (double t = 0; t < maxSeconds; t += kFrame) {
            if (done()) return true;
            bot.Think();
            if (bot.doing() != was) {
                rec.Comment(bot.doing());
                was = bot.doing();
                if (const char* from = std::getenv("GG_LONG_RUN_TRACE_FROM"); from && seconds > std::atof(from) &&
                    seconds < std::atof(from) + 60)
                    std::printf("%.2f %s at %.2f %.2f carried %d\n", seconds, was.c_str(),
                                PlayerTransform()->position().x, PlayerTransform()->position().y,
                                DailyResourceManager::Instance()->CarriedCount());
            }
            Step();
            if (static_cast<long>(seconds * 60) % (60 * 60) == 0)
                std::printf("%6.0f s  level %d  money %d  next %s  %s\n", seconds, Hud() ? Hud()->currentStartLevel : 0,
                            Money(), bots::RestaurantBot::NextPanel().c_str(), bot.doing().c_str());
            if (std::getenv("GG_LONG_RUN_TRACE") && static_cast<long>(seconds * 60) % (60 * 60) == 0)
                std::printf("   player %.2f %.2f input %d canMove %d dir %.2f %.2f onPanel %d carried %d\n",
                            PlayerTransform()->position().x, PlayerTransform()->position().y,
                            int(Joystick::Instance()->isInput), int(PlayerController::Instance()->canMove),
                            Joystick::Instance()->direction.x, Joystick::Instance()->direction.y,
                            int(Joystick::Instance()->isOnPanel), DailyResourceManager::Instance()->CarriedCount());
            if (std::getenv("GG_LONG_RUN_TRACE") && static_cast<long>(seconds * 60) % (60 * 60) == 0) {
                const auto p = PlayerTransform()->position();
                if (auto* hit = engine::Physics2D::OverlapPoint({p.x, p.y}))
                    std::printf("   hit %s layer %d onPanel %d\n", hit->gameObject()->name().c_str(), hit->gameObject()->layer, int(Joystick::Instance()->isOnPanel));
            }
        }
        return done();
    }
};

TEST_F(LongRunRecording, DISABLED_AFreshGamePlayedByTheClosedLoopPlayer) {
    const char* out = std::getenv("GG_RECORD_LONG_RUN");
    for (int i = 0; i < 120; ++i) Step();
    rec.Comment("the start menu");
    ASSERT_NE(Menu(), nullptr);
    rec.Tap(bots::CentreOf(dynamic_cast<const engine::RectTransform*>(Menu()->btn_StartGame->transform())));
    for (int i = 0; i < 1200 && !Playable(scenes::kHospitalScene); ++i) Step();
    ASSERT_TRUE(Playable(scenes::kHospitalScene));

    rec.Comment("the hospital up to its first district, with the staff office's waiter");
    const bool hospital = PlayUntil([] { return bots::HospitalDistrictDone(scenes::kHospitalScene); }, 4 * 3600.0);
    if (!hospital && out) rec.Save(std::string(out) + ".partial");
    ASSERT_TRUE(hospital) << "level " << Hud()->currentStartLevel << ", next panel " << bots::RestaurantBot::NextPanel()
                          << ", " << bot.doing();
    ASSERT_GE(bots::WaiterCount(), 1) << "the staff office's free hire";
    ASSERT_GE(bots::StarLevel(), 2);
    if (std::getenv("GG_LONG_RUN_ON")) {
        rec.Comment("the hospital to its end");
        const bool done = PlayUntil([] { return bots::HospitalDone(scenes::kHospitalScene); }, 6 * 3600.0);
        std::printf("hospital done %d at %.0f s, level %d, waiters %d\n", done, seconds, bots::StarLevel(),
                    bots::WaiterCount());
    }
    bot.Reset();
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
