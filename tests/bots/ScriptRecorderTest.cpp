// What a test-side player decides while watching the game, replayed from its recorded text on a fresh data dir,
// gives the same game: the same frames see the same points, so the player ends where it ended.
#include "bots/ScriptRecorder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "bots/ScreenPoints.h"
#include "engine/input/InputScript.h"
#include "engine/time/Time.h"
#include "game/HospitalWorld.h"
#include "scenes/Scenes.h"

namespace gg {
namespace {

using engine::Vector2;
using engine::Vector3;

class ScriptRecorderTest : public testworld::HospitalWorldTest {};

TEST_F(ScriptRecorderTest, ARecordedClosedLoopWalkReplaysFrameForFrameFromAFreshStart) {
    bots::ScriptRecorder rec(kFrame);
    auto step = [&] {
        rec.FeedNextFrame();
        StepFrame();
    };
    for (int i = 0; i < 120; ++i) step();
    rec.Comment("the start menu");
    rec.Tap(bots::ScreenOfReference({270, 720}));
    for (int i = 0; i < 1200 && !Playable(scenes::kHospitalScene); ++i) step();
    ASSERT_TRUE(Playable(scenes::kHospitalScene));
    for (int i = 0; i < 600 && !(Joystick::Instance() && Joystick::Instance()->isActiveAndEnabled()); ++i) step();
    for (int i = 0; i < 240; ++i) step();  // the guided start's first camera visit

    // Steer towards a goal, correcting every frame from where the player really is.
    const Vector3 goal = PlayerTransform()->position() + Vector3{-1.5f, 1.0f, 0};
    rec.Comment("walk");
    rec.Down(bots::ScreenOf(PlayerTransform()->position()));
    step();
    Joystick* stick = Joystick::Instance();
    const float limit = stick->center->sizeDelta().x * stick->range;
    for (int i = 0; i < 300; ++i) {
        Vector3 aim = goal - PlayerTransform()->position();
        aim.z = 0;
        if (aim.magnitude() < 0.1f) break;
        rec.Move(bots::ScreenOf(stick->center->position() + aim.normalized() * limit));
        step();
    }
    rec.Up(bots::ScreenOf(stick->center->position()));
    for (int i = 0; i < 30; ++i) step();
    const Vector3 recordedEnd = PlayerTransform()->position();
    ASSERT_LT((recordedEnd - goal).magnitude(), 0.3f) << "the closed loop reaches its goal";
    ASSERT_GT(rec.eventCount(), 10u) << "the walk was steered frame by frame";
    const float recordedTime = engine::Time::unscaledTime();
    const std::string text = rec.Text();

    RelaunchFresh();
    std::optional<engine::InputScript> script = engine::InputScript::Parse(text, "recorded");
    ASSERT_TRUE(script);
    while (engine::Time::unscaledTime() + kFrame / 2 < recordedTime) {
        script->FeedNextFrame(kFrame);
        StepFrame();
    }
    EXPECT_TRUE(script->finished());
    ASSERT_TRUE(Playable(scenes::kHospitalScene));
    EXPECT_EQ(PlayerTransform()->position().x, recordedEnd.x);
    EXPECT_EQ(PlayerTransform()->position().y, recordedEnd.y);
}

}  // namespace
}  // namespace gg
