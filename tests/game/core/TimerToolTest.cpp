/*
 * Checks two clocks by stepping frames: TimerTool, which counts up to a duration and calls update
 * and finish actions, and WaitTimeCounter, which counts down and shows minutes and seconds. Timer
 * runs are started with SetTimerEvent, and the frame counts come from a helper that repeats the
 * float additions. The countdown writes to a recording text, so the tests can see both what was
 * shown and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimerTool.h"
#include "core/WaitTimeCounter.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace gg {
namespace {

class TimerToolTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        timer = GameObject::Create("Timer")->AddComponent<TimerTool>();
    }

    /// Frames a run of `duration` counts before its finish frame, as the float counter adds frame times.
    static int CountingFrames(float duration) {
        // A plain division would not do: rounding can leave the sum of sixty frames just under one
        // second, and the run then needs one frame more.
        float counter = 0;
        int frames = 0;
        while (duration > counter) {
            counter += kFrame;
            ++frames;
        }
        return frames;
    }

    TimerTool* timer = nullptr;
};

TEST_F(TimerToolTest, AOneSecondRunUpdatesUntilItReachesOneThenFinishesOnTheNextFrameAndStops) {
    std::vector<std::string> frames;  // what each frame called: "u", "f" or ""
    std::string current;
    timer->SetTimerEvent(
        1.0f, [&] { current += "u"; }, [&] { current += "f"; }, false);
    const int counting = CountingFrames(1.0f);
    ASSERT_GE(counting, 60);
    ASSERT_LE(counting, 61);
    // Goes five frames past the counting phase: one for the finish and four to show that nothing
    // is called afterwards.
    for (int i = 0; i < counting + 5; ++i) {
        current.clear();
        StepFrame();
        frames.push_back(current);
        if (i < counting) EXPECT_GT(timer->GetTimeCounter(), 0.0f);
    }
    for (int i = 0; i < counting; ++i) EXPECT_EQ(frames[i], "u") << "frame " << i + 1;
    EXPECT_EQ(frames[counting], "f") << "the finish frame adds no time and calls no update";
    for (int i = counting + 1; i < counting + 5; ++i) EXPECT_EQ(frames[i], "") << "frame " << i + 1;
    EXPECT_FALSE(timer->isStartTiming);
    EXPECT_EQ(timer->GetTimeCounter(), 0.0f);
}

TEST_F(TimerToolTest, ALoopFinishesOncePerPeriodAndRestartsFromZero) {
    int finishes = 0;
    std::vector<float> counterAtFinish;
    timer->SetTimerEvent(
        1.0f, nullptr,
        [&] {
            ++finishes;
            // Stores the count as seen from inside the action, which shows that the timer goes
            // back to zero before it calls the finish action.
            counterAtFinish.push_back(timer->GetTimeCounter());
        },
        true);
    // The finish takes a frame of its own, so a period is the counting frames plus one, 61 or 62
    // for one second.
    const int period = CountingFrames(1.0f) + 1;
    StepFrames(3 * period);
    EXPECT_EQ(finishes, 3);
    for (float c : counterAtFinish) EXPECT_EQ(c, 0.0f);
    EXPECT_TRUE(timer->isStartTiming);
    // One frame short of the period nothing may fire; the next single step brings the fourth
    // finish.
    StepFrames(period - 1);
    EXPECT_EQ(finishes, 3);
    StepFrame();
    EXPECT_EQ(finishes, 4);
}

TEST_F(TimerToolTest, StartTimingFalsePausesAndTrueContinuesFromTheSameCount) {
    int updates = 0;
    timer->SetTimerEvent(
        1.0f, [&] { ++updates; }, nullptr, false);
    // Twenty frames are about a third of the one-second run, so the pause falls well inside it.
    StepFrames(20);
    const float counted = timer->GetTimeCounter();
    timer->StartTiming(false);
    StepFrames(30);
    EXPECT_EQ(timer->GetTimeCounter(), counted);
    EXPECT_EQ(updates, 20);
    timer->StartTiming(true);
    StepFrame();
    // Exactly one frame is added to the old count, so the 30 paused frames are not made up for.
    EXPECT_FLOAT_EQ(timer->GetTimeCounter(), counted + kFrame);
    EXPECT_EQ(updates, 21);
}

enum class FinishDoes { Reset, RestartLooping, RestartOnce };

// Pairs what the finish action does with whether the timer should still be timing afterwards.
struct FinishCase {
    FinishDoes what;
    bool keepsRunning;
};

class TimerFinishTest : public TimerToolTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(TimerFinishTest, WhatTheFinishActionStartsDecidesWhetherTheTimerRunsOn) {
    const FinishCase c = GetParam();
    int secondRunUpdates = 0;
    // The first run is a loop, so without the action it would go on. The expected results follow
    // the loop flag the action leaves behind: a looping restart continues, while a reset or a
    // one-time restart ends the timing.
    timer->SetTimerEvent(
        0.5f, nullptr,
        [&] {
            switch (c.what) {
                case FinishDoes::Reset:
                    timer->Reset();
                    break;
                case FinishDoes::RestartLooping:
                    timer->SetTimerEvent(
                        0.5f, [&] { ++secondRunUpdates; }, nullptr, true);
                    break;
                case FinishDoes::RestartOnce:
                    timer->SetTimerEvent(
                        0.5f, [&] { ++secondRunUpdates; }, nullptr, false);
                    break;
            }
        },
        true);
    // Reaches exactly the finish frame of the first run, so no update of the second run has been
    // counted yet.
    StepFrames(CountingFrames(0.5f) + 1);
    EXPECT_EQ(timer->isStartTiming, c.keepsRunning);
    StepFrames(10);
    // Ten frames are far less than half a second, so a continuing run gives one update a frame and
    // no finish.
    EXPECT_EQ(secondRunUpdates, c.keepsRunning ? 10 : 0);
    if (c.what == FinishDoes::Reset) {
        EXPECT_FALSE(timer->mFinishAction);
        EXPECT_FALSE(timer->isLoop);
    }
}

INSTANTIATE_TEST_SUITE_P(Finish, TimerFinishTest,
                         ::testing::Values(FinishCase{FinishDoes::Reset, false},
                                           FinishCase{FinishDoes::RestartLooping, true},
                                           FinishCase{FinishDoes::RestartOnce, false}),
                         [](const auto& info) {
                             switch (info.param.what) {
                                 case FinishDoes::Reset:
                                     return std::string("Reset");
                                 case FinishDoes::RestartLooping:
                                     return std::string("RestartLooping");
                                 case FinishDoes::RestartOnce:
                                     return std::string("RestartOnce");
                             }
                             // Not reached by the three listed cases; it gives the function a
                             // return value on every path.
                             return std::string("Unknown");
                         });

// Takes the place of a visible text and keeps what it is sent, so that the number of writes can be
// checked as well as the last one.
class RecordingText : public Behaviour, public IWaitTimeText {
public:
    void SetWaitTimeText(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

class WaitTimeCounterTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Customer");
        clock = go->AddComponent<WaitTimeCounter>();
        text = go->AddComponent<RecordingText>();
        clock->sceneText_Time = text;
    }
    WaitTimeCounter* clock = nullptr;
    RecordingText* text = nullptr;
};

TEST_F(WaitTimeCounterTest, AStoppedClockShowsZerosAndIsWoundBack) {
    clock->timeCounter = 12;
    StepFrame();
    // With isAction left off, the 12 is replaced by the full 300 seconds, yet the text shows zeros
    // and not "05M 00S".
    EXPECT_EQ(clock->timeCounter, 300.0f);
    ASSERT_FALSE(text->shown.empty());
    EXPECT_EQ(text->shown.back(), "00M 00S");
}

TEST_F(WaitTimeCounterTest, ItCountsDownFromFiveMinutesAndStopsAtZero) {
    clock->isAction = true;
    StepFrame();
    // One frame leaves about 299.98 s, which rounds to 300 and so to 5 minutes; after 60 frames
    // about 299 s are left, shown as "04M 59S".
    EXPECT_EQ(clock->shownText(), "05M 00S");
    StepFrames(59);
    EXPECT_EQ(clock->shownText(), "04M 59S");
    StepUntil([&] { return clock->timeCounter <= 0.4f + 1e-3f; }, 301);
    EXPECT_EQ(clock->shownText(), "00M 00S") << "0.4 s left rounds to 0";
    StepUntil([&] { return clock->timeCounter <= 0; }, 1);
    // The last frame may carry the count slightly below zero, so the value is remembered instead
    // of being compared with 0.
    const float stoppedAt = clock->timeCounter;
    const std::size_t texts = text->shown.size();
    StepFrames(30);
    EXPECT_EQ(clock->timeCounter, stoppedAt);
    EXPECT_EQ(text->shown.size(), texts) << "the text keeps its last value";
    // Switching the action off is what winds the clock back; reaching zero alone leaves it there.
    clock->isAction = false;
    StepFrame();
    EXPECT_EQ(clock->timeCounter, 300.0f);
}

TEST_F(WaitTimeCounterTest, HalfSecondsRoundToTheEvenNeighbour) {
    Time::SetTimeScale(0);  // frames add no time, so the count stays where it is set
    clock->isAction = true;
    clock->timeCounter = 2.5f;
    StepFrame();
    // 2.5 goes down to 2 and 3.5 goes up to 4, so ties go to the even number. Rounding halves up
    // would give 3 here.
    EXPECT_EQ(clock->shownText(), "00M 02S");
    clock->timeCounter = 3.5f;
    StepFrame();
    EXPECT_EQ(clock->shownText(), "00M 04S");
    clock->timeCounter = 65.4f;
    StepFrame();
    // 65.4 rounds to 65 before it is split: one minute and 5 seconds.
    EXPECT_EQ(clock->shownText(), "01M 05S");
}

}  // namespace
}  // namespace gg
