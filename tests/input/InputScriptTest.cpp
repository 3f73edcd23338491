/*
 * Checks a timed script of pointer, key, scroll and text input, from its parsing to what game code
 * reads through the static Input class. Parsing turns commands into timed events; feeding a frame
 * hands the due ones to Input, and stepping the engine then makes them visible, so feeding must
 * come first. Script points count from the top left of a 540 by 960 screen, while Input reports
 * screen pixels from the bottom left. A frame lasts 1/60 s, so an expected frame number is the
 * script time multiplied by 60.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class InputScriptTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // This equals the script's reference resolution, so in these tests a script pixel is a
        // screen pixel and only y is turned over.
        Screen::SetResolution(540, 960);
        EngineTest::SetUp();
    }
    /// Feeds the script for each frame the way the headless runner does, then steps it.
    void Run(InputScript& script, int frames) {
        for (int i = 0; i < frames; ++i) {
            script.FeedNextFrame(kFrame);
            StepFrame();
            // The snapshot follows the step because pressed and released flags last for one frame.
            // seen[i] is therefore the state of frame i + 1, at (i + 1) / 60 s after the start.
            seen.push_back(Snapshot());
        }
    }
    struct Frame {
        float time;
        bool down, held, up;
        Vector2 pointer;
    };
    static Frame Snapshot() {
        Vector3 p = Input::mousePosition();
        return {Time::unscaledTime(),
                Input::GetMouseButtonDown(0),
                Input::GetMouseButton(0),
                Input::GetMouseButtonUp(0),
                {p.x, p.y}};
    }
    // Takes a pointer to one of the bool members, so one search serves down, held and up. The
    // result counts frames from 1, unlike the indices of seen, and is -1 if the flag was never
    // set.
    int FirstFrame(bool Frame::*flag) const {
        for (std::size_t i = 0; i < seen.size(); ++i)
            if (seen[i].*flag) return static_cast<int>(i) + 1;
        return -1;
    }
    std::vector<Frame> seen;
};

TEST_F(InputScriptTest, LoadsAFileWithCommentsAndEveryCommand) {
    testsupport::TempDir dir;
    auto path = dir.path() / "play.txt";
    std::ofstream(path) << "# opening taps\n"
                           "0.5 tap 270 480\n"
                           "\n"
                           "1   drag 100 100 200 100 0.5   # swipe right\n"
                           "2 hold 1 270 800 270 700 270 700\n"
                           "3 key Escape\n"
                           "3.5 keydown W\n"
                           "4 keyup W\n"
                           "4.5 scroll -2\n"
                           "5 text Zoë 42\n"
                           "6 down 1 2\n"
                           "6.1 move 3 4\n"
                           "6.2 up 3 4\r\n";
    auto script = InputScript::Load(path);
    ASSERT_TRUE(script);
    const auto& ev = script->events();
    // Tap, drag, hold and key each become a press and a release, which makes 8 events; the seven
    // other commands become one each.
    ASSERT_EQ(ev.size(), 15u);
    EXPECT_EQ(ev[0].kind, InputScript::Kind::Down);
    EXPECT_EQ(ev[1].kind, InputScript::Kind::Up);
    // A drag's last value is its duration: it starts at 1 and takes 0.5, so the release is at 1.5.
    EXPECT_EQ(ev[3].time, 1.5);  // the drag's release
    EXPECT_EQ(ev[3].point, (Vector2{200, 100}));
    // A hold's duration comes before its points: start 2 plus duration 1.
    EXPECT_EQ(ev[5].time, 3.0);  // the hold's release
    EXPECT_EQ(ev[6].key, KeyCode::Escape);
    EXPECT_EQ(ev[10].amount, -2.0f);
    EXPECT_EQ(ev[11].text, "Zoë 42");
    // Comment lines and blank lines count too, so an event's line matches the file as an editor
    // shows it.
    EXPECT_EQ(ev[11].line, 10);
    // The last line ends in a carriage return and a line feed, and its values still parse.
    EXPECT_DOUBLE_EQ(script->endTime(), 6.2);
}

struct BadLine {
    const char* name;
    const char* line;
    const char* message;
};

class InputScriptBadLineTest : public InputScriptTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(InputScriptBadLineTest, ABadLineFailsTheLoadWithItsLineNumber) {
    // The bad line is the third, after a good one and a comment, which is why the log must say 3.
    // One bad line costs the whole script, although the lines around it are good.
    std::string text = std::string("0 tap 1 1\n# fine so far\n") + GetParam().line + "\n1 tap 2 2\n";
    LogCapture capture;
    EXPECT_FALSE(InputScript::Parse(text, "play.txt"));
    EXPECT_TRUE(capture.Contains("play.txt:3:", LogLevel::Error));
    EXPECT_TRUE(capture.Contains(GetParam().message, LogLevel::Error));
}

// The message fragments name the offending value or the expected count. For commands behind a
// finger prefix the count covers the command's own values only, as the last case shows.
INSTANTIATE_TEST_SUITE_P(Cases, InputScriptBadLineTest,
                         ::testing::Values(BadLine{"badTime", "soon tap 1 1", "time 'soon'"},
                                           BadLine{"negativeTime", "-1 tap 1 1", "time '-1'"},
                                           BadLine{"unknownCommand", "1 fly 1 1", "unknown command 'fly'"},
                                           BadLine{"missingValue", "1 down 5", "down takes 2 values, not 1"},
                                           BadLine{"extraValue", "1 move 5 6 7", "move takes 2 values, not 3"},
                                           BadLine{"badCoordinate", "1 up 5 nan", "y 'nan'"},
                                           BadLine{"zeroDuration", "1 drag 0 0 5 5 0", "duration '0'"},
                                           BadLine{"holdWithoutPoint", "1 hold 2", "hold takes a duration"},
                                           BadLine{"holdHalfPoint", "1 hold 2 3 4 5", "hold takes a duration"},
                                           BadLine{"unknownKey", "1 key Hyper", "unknown key 'Hyper'"},
                                           BadLine{"emptyText", "1 text", "text needs"},
                                           BadLine{"timeOnly", "1", "needs a time and a command"},
                                           BadLine{"fingerZero", "1 finger 0 tap 5 5", "finger number from 1 to 9"},
                                           BadLine{"fingerTen", "1 finger 10 tap 5 5", "finger number from 1 to 9"},
                                           BadLine{"fingerHalf", "1 finger 1.5 tap 5 5", "finger number"},
                                           BadLine{"fingerAlone", "1 finger 2", "finger number"},
                                           BadLine{"fingerKey", "1 finger 1 key W", "only pointer commands"},
                                           BadLine{"fingerShort", "1 finger 1 tap 5", "tap takes 2 values"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(InputScriptTest, ASecondFingerTouchesWhileThePrimaryPointerHolds) {
    auto script = InputScript::Parse(
        "0 hold 1 100 100 100 300\n"
        "0.25 finger 1 tap 400 50\n"
        "0.5 finger 2 drag 10 10 10 110 0.25\n");
    ASSERT_TRUE(script);
    std::vector<std::vector<std::pair<int, TouchPhase>>> phases;
    Vector2 finger2At;
    // The hold lifts at 1 s, in round 59. Two more rounds let that lift pass out of the touch
    // list, so the count can be 0 at the end.
    for (int i = 0; i < 62; ++i) {
        script->FeedNextFrame(kFrame);
        StepFrame();
        std::vector<std::pair<int, TouchPhase>> now;
        for (int k = 0; k < Input::touchCount(); ++k) {
            Touch t = Input::GetTouch(k);
            now.emplace_back(t.fingerId, t.phase);
            // Round 37 ends at 38/60 s, about 0.133 s into the second finger's drag of 0.25 s.
            if (t.fingerId == 2 && i == 37) finger2At = t.position;
        }
        phases.push_back(now);
        if (i == 14) {
            // Script y 50 from the top is 960 - 50 = 910 from the bottom.
            EXPECT_EQ(Input::GetTouch(1).position, (Vector2{400, 910})) << "top-left script pixels, as the pointer's";
            EXPECT_TRUE(Input::GetMouseButton(0)) << "the extra finger leaves the primary pointer alone";
            EXPECT_EQ(Input::mousePosition().x, 100);
        }
    }
    using P = std::vector<std::pair<int, TouchPhase>>;
    // Frame 14 ends at 0.25 s: the tap's press; the release shows in the next frame.
    EXPECT_EQ(phases[14], (P{{0, TouchPhase::Moved}, {1, TouchPhase::Began}}));
    // The lifted finger stays in the list for one frame as Ended, and is gone in the next.
    EXPECT_EQ(phases[15], (P{{0, TouchPhase::Moved}, {1, TouchPhase::Ended}}));
    EXPECT_EQ(phases[16], (P{{0, TouchPhase::Moved}}));
    // The drag starts at 0.5 s, which is frame 30 and so index 29.
    EXPECT_EQ(phases[29], (P{{0, TouchPhase::Moved}, {2, TouchPhase::Began}}));
    // The drag covers 100 pixels downwards in 0.25 s. By 38/60 s it has covered about 53.3 of
    // them, so y is near 960 - 10 - 53.3 = 896.7.
    EXPECT_NEAR(finger2At.y, 960 - 10 - 100 * (38.0f / 60 - 0.5f) / 0.25f, 0.01f) << "the drag moves finger 2 alone";
    EXPECT_EQ(Input::touchCount(), 0) << "everything lifted by the end";
}

TEST_F(InputScriptTest, PointsAreInTheReferenceResolutionWhateverTheScreen) {
    Screen::SetResolution(270, 480);
    auto script = InputScript::Parse("0 down 270 720\n");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->referenceResolution(), (Vector2{540, 960}));
    script->FeedNextFrame(kFrame);
    StepFrame();
    // Both axes scale by one half: 270 becomes 135, and 720 from the top becomes 360, which is 480
    // - 360 = 120 from the bottom.
    EXPECT_EQ(Input::mousePosition(), (Vector3{135, 120, 0}));
    Screen::SetResolution(540, 960);
}

TEST_F(InputScriptTest, MissingFileIsAnError) {
    LogCapture capture;
    EXPECT_FALSE(InputScript::Load("/nonexistent/dir/script.txt"));
    EXPECT_TRUE(capture.Contains("cannot be read", LogLevel::Error));
}

TEST_F(InputScriptTest, ATapShowsInTheFirstFrameAtItsTimeAndReleasesOnTheNext) {
    auto script = InputScript::Parse("0.1 tap 100 60\n");
    ASSERT_TRUE(script);
    Run(*script, 10);
    int pressed = FirstFrame(&Frame::down);
    ASSERT_EQ(pressed, 6);  // 6 / 60 s = 0.1 s
    // The small allowance covers the rounding of adding up six float frame times.
    EXPECT_GE(seen[5].time, 0.1f - 1e-6f);
    EXPECT_LT(seen[4].time, 0.1f);
    // Index 6 is the frame after the press, so a tap has one frame with down and a separate one
    // with up.
    EXPECT_TRUE(seen[6].up);
    EXPECT_EQ(seen[5].pointer, (Vector2{100, 900}));  // top-left pixels turned bottom-left
    EXPECT_TRUE(script->finished());
}

TEST_F(InputScriptTest, DragPressesAtTheStartMovesAlongAndReleasesAtTheEnd) {
    auto script = InputScript::Parse("0 drag 100 100 400 100 0.5\n");  // 30 frames
    ASSERT_TRUE(script);
    Run(*script, 40);
    ASSERT_EQ(FirstFrame(&Frame::down), 1);
    EXPECT_EQ(seen[0].pointer, (Vector2{100, 860}));
    // The drag lasts 30 frames, so frame 16 is 16/30 of the way along: 100 + 160 = 260.
    EXPECT_NEAR(seen[15].pointer.x, 100 + 300 * (16.0f / 30.0f), 0.5f);  // frame 16 at 16/60 s
    EXPECT_TRUE(seen[15].held);
    int up = FirstFrame(&Frame::up);
    EXPECT_EQ(up, 30);
    // The release frame already reports the end point, so code that reads the pointer on release
    // sees where the drag was meant to end.
    EXPECT_EQ(seen[29].pointer, (Vector2{400, 860}));
}

TEST_F(InputScriptTest, HoldPassesItsPointsAtEvenIntervalsAndWaitsOnARepeatedOne) {
    auto script = InputScript::Parse("0 hold 1 270 800 270 700 270 700\n");
    ASSERT_TRUE(script);
    Run(*script, 70);
    EXPECT_EQ(seen[0].pointer, (Vector2{270, 160}));
    // Three points make two intervals of 0.5 s, or 30 frames each. Frame 15 is half way through
    // the first, at y 210.
    EXPECT_NEAR(seen[14].pointer.y, 160 + 100 * (15.0f / 30.0f), 0.5f);  // half way to the second point
    EXPECT_EQ(seen[40].pointer, (Vector2{270, 260}));                    // holding still there
    EXPECT_TRUE(seen[40].held);
    // The repeated last point uses up the second interval, so the release comes at the full second
    // and not on reaching the point.
    EXPECT_EQ(FirstFrame(&Frame::up), 60);
}

TEST_F(InputScriptTest, KeyIsHeldForOneFrame) {
    auto script = InputScript::Parse("0.05 key Space\n0.2 keydown A\n0.3 keyup A\n");
    ASSERT_TRUE(script);
    std::vector<int> spaceDown, spaceUp, aHeld;
    for (int i = 1; i <= 30; ++i) {
        script->FeedNextFrame(kFrame);
        StepFrame();
        if (Input::GetKeyDown(KeyCode::Space)) spaceDown.push_back(i);
        if (Input::GetKeyUp(KeyCode::Space)) spaceUp.push_back(i);
        if (Input::GetKey(KeyCode::A)) aHeld.push_back(i);
    }
    // 0.05 s is 3 frames, and the key's own release follows in the next frame.
    EXPECT_EQ(spaceDown, (std::vector<int>{3}));
    EXPECT_EQ(spaceUp, (std::vector<int>{4}));
    ASSERT_FALSE(aHeld.empty());
    EXPECT_EQ(aHeld.front(), 12);
    // The keyup falls due at 0.3 s, in frame 18. The key no longer reads as held in that frame, so
    // 17 is the last.
    EXPECT_EQ(aHeld.back(), 17);
}

TEST_F(InputScriptTest, AScriptedTapClicksAButton) {
    GameObject* canvasGo = ui::CreateUIObject("Canvas");
    canvasGo->AddComponent<Canvas>();
    GameObject* go = ui::CreateUIObject("Play", canvasGo->transform());
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    rt->SetSizeDelta({200, 80});  // centred: x 170..370, y (top-left) 440..520
    go->AddComponent<Image>();
    int clicks = 0;
    go->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // The first tap lands inside the button's rectangle, the second far outside it. Forty frames
    // last about 0.67 s, enough for both to be pressed and released.
    auto script = InputScript::Parse("0.2 tap 270 470\n0.5 tap 10 10\n");
    ASSERT_TRUE(script);
    Run(*script, 40);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
