/*
 * Pins down when ActionKit steps run, by stepping the engine a known number of frames and
 * comparing what the steps recorded. Most tests start actions on the host component and collect
 * names in events, with the scaled time of stamped steps in stamps. The cases cover delays,
 * conditions, repeats and nesting, then the ways an action is held, stopped or dropped: by its
 * controller, its owner or the engine's shutdown.
 */
#include "engine/action/ActionKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/ActionKitSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

class ActionKitTest : public testsupport::EngineTest {
protected:
    Host* host = nullptr;
    std::vector<std::string> events;
    std::vector<double> stamps;

    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    /// Records a step with the scaled time at which it ran.
    std::function<void()> Stamp(std::string what) {
        // The name is copied into the closure, but the fixture is captured by pointer, so a stamp
        // may run only while its test is alive.
        return [this, what] {
            events.push_back(what);
            stamps.push_back(Time::timeAsDouble());
        };
    }
    // Converts at 60 frames a second and rounds to the nearest: 0.5 s gives 30.5, cut to 30.
    // Without the added half, a product just below a whole number would lose a frame.
    static int Frames(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }
};

TEST_F(ActionKitTest, DelayRunsItsActionOnceTheSecondsHavePassed) {
    ActionController c = ActionKit::Delay(0.5f, Stamp("done")).Start(host);
    EXPECT_TRUE(c.IsRunning());
    // 29 of the 30 frames pass without the action, so the next single step must be the one that
    // fires it.
    StepFrames(Frames(0.5) - 1);
    EXPECT_TRUE(events.empty());
    StepFrame();
    ASSERT_EQ(events, (std::vector<std::string>{"done"}));
    EXPECT_NEAR(stamps[0], 0.5, 1e-6);
    EXPECT_FALSE(c.IsRunning());
    // A further second shows that the delay does not fire again.
    StepSeconds(1);
    EXPECT_EQ(events.size(), 1u);
}

// Untimed steps before the first delay run inside Start itself. The rest fall at 0.25 s and 0.25 +
// 0.3 = 0.55 s, and the finish shares the last step's time because nothing timed lies between
// them.
TEST_F(ActionKitTest, PlainStepsRunInsideStartAndTimedOnesLater) {
    ActionKit::Sequence()
        .Callback(Stamp("a"))
        .Callback(Stamp("b"))
        .Delay(0.25f)
        .Callback(Stamp("c"))
        .Delay(0.3f)
        .Callback(Stamp("d"))
        .Start(host, Stamp("finish"));
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
    StepSeconds(1);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "c", "d", "finish"}));
    EXPECT_NEAR(stamps[2], 0.25, 1e-6);
    EXPECT_NEAR(stamps[3], 0.55, 1e-6) << "each delay counts from the end of the one before";
    EXPECT_NEAR(stamps[4], 0.55, 1e-6) << "the finish runs with the last step";
}

// With no timed step the finish callback has already run when Start returns, so the caller
// receives a controller that is no longer running. The extra frames check that it does not finish
// twice.
TEST_F(ActionKitTest, AnInstantSequenceFinishesInsideStart) {
    int finished = 0;
    ActionController c = ActionKit::Sequence().Callback(Stamp("only")).Start(host, [&] { ++finished; });
    EXPECT_EQ(events, (std::vector<std::string>{"only"}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(c.IsRunning());
    StepFrames(3);
    EXPECT_EQ(finished, 1);
}

TEST_F(ActionKitTest, ConditionWaitsUntilItHolds) {
    bool open = false;
    ActionKit::Sequence().Condition([&] { return open; }).Callback(Stamp("through")).Start(host);
    StepFrames(10);
    EXPECT_TRUE(events.empty());
    // Changing the flag runs nothing by itself; the condition is looked at again in the next
    // frame, and the callback follows in that same frame.
    open = true;
    StepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"through"}));

    ActionKit::Condition([] { return true; }).Callback(Stamp("at once")).Start(host);
    EXPECT_EQ(events.back(), "at once") << "a condition that already holds does not wait for a frame";
}

// The passes begin at 0, 0.4 and 0.8 s. The finish comes at 1.2 s, not 0.8, because the last pass
// also waits out its trailing delay.
TEST_F(ActionKitTest, RepeatRunsItsStepsTheGivenNumberOfTimes) {
    int index = 0;
    ActionController reveal = ActionKit::Repeat(3)
                                  .Callback([&] {
                                      events.push_back("reveal " + std::to_string(index++));
                                      // Pushed together with the event, so that stamps[i] belongs
                                      // to events[i] in the loop below.
                                      stamps.push_back(Time::timeAsDouble());
                                  })
                                  .Delay(0.4f)
                                  .Start(host, Stamp("all revealed"));
    EXPECT_EQ(events, (std::vector<std::string>{"reveal 0"}));
    StepSeconds(1.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"reveal 0", "reveal 1", "reveal 2", "all revealed"}));
    const std::vector<double> expected{0, 0.4, 0.8, 1.2};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(stamps[i], expected[i], 1e-5) << events[i];
    EXPECT_FALSE(reveal.IsRunning());
}

// One pass runs inside Start and one in each of the ten frames, which makes 11. An endless repeat
// of instant steps has to yield after a pass, or Start would never return.
TEST_F(ActionKitTest, EndlessRepeatOfInstantStepsRunsOncePerFrame) {
    int passes = 0;
    ActionController c = ActionKit::Repeat().Callback([&] { ++passes; }).Start(host);
    EXPECT_EQ(passes, 1);
    StepFrames(10);
    EXPECT_EQ(passes, 11);
    c.Deinit();
    StepFrames(3);
    EXPECT_EQ(passes, 11);
}

TEST_F(ActionKitTest, EndlessSpawnLoopWithConditionAndInterval) {
    // Wait until there is room, mark busy, wait the interval, spawn, clear the mark.
    int alive = 0;
    bool creating = false;
    ActionKit::Repeat(-1)
        .Condition([&] { return alive < 3 && !creating; })
        .Callback([&] { creating = true; })
        .Delay(0.5f)
        .Callback([&] {
            ++alive;
            creating = false;
        })
        .Start(host);
    // Spawns fall due near 0.5 and 1.0 s; the extra 0.02 s leaves room for the second.
    StepSeconds(1.02f);
    EXPECT_EQ(alive, 2);
    StepSeconds(3);
    EXPECT_EQ(alive, 3) << "no spawn while the room is full";
    // Making room releases the waiting condition, and two more intervals of 0.5 s fit into 1.1 s,
    // taking the count from 1 back to 3.
    alive = 1;
    StepSeconds(1.1f);
    EXPECT_EQ(alive, 3);
}

TEST_F(ActionKitTest, ARepeatControllerPausesResumesAndResets) {
    int index = 0;
    // Declared before the assignment because the callback captures it by reference. The first pass
    // runs inside Start, while c is still empty, so the step pauses only at index 2, when c holds
    // the running action.
    ActionController c;
    c = ActionKit::Repeat(5)
            .Callback([&] {
                ++index;
                if (index == 2) c.Pause();  // paused from inside its own step: the delay after it waits
            })
            .Delay(0.4f)
            .Start(host, Stamp("finished"));
    // The second pass comes at 0.4 s and pauses there. Its delay has not begun to count, so after
    // Resume a full 0.4 s passes before the third pass.
    StepSeconds(0.45f);
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(c.IsPaused());
    StepSeconds(2);
    EXPECT_EQ(index, 2);
    c.Resume();
    StepSeconds(0.41f);
    EXPECT_EQ(index, 3);
    c.Reset();  // back to the first pass: five more reveals before the finish
    StepSeconds(0.01f);
    EXPECT_EQ(index, 4);
    StepSeconds(2.5f);
    // The index belongs to the test and is not reset: 3 passes before the reset and 5 after it
    // make 8. The finish has run once, for the completed round only.
    EXPECT_EQ(index, 8);
    EXPECT_EQ(events, (std::vector<std::string>{"finished"}));
    c.Reset();
    c.Resume();  // a finished controller ignores everything
    StepSeconds(1);
    EXPECT_EQ(index, 8);
}

TEST_F(ActionKitTest, DelayFrameAndNextFrameCountFrames) {
    // Taken before the actions start, so the recorded numbers are frames since Start.
    const auto start = Time::frameCount();
    ActionKit::NextFrame([&] { events.push_back("next " + std::to_string(Time::frameCount() - start)); }).Start(host);
    ActionKit::DelayFrame(3, [&] {
        events.push_back("third " + std::to_string(Time::frameCount() - start));
    }).Start(host);
    ActionKit::Sequence()
        .NextFrame()
        .Callback([&] { events.push_back("chained " + std::to_string(Time::frameCount() - start)); })
        .Start(host);
    StepFrames(5);
    // A chained NextFrame needs no extra frame for the callback after it: both land in frame 1, in
    // the order they were started.
    EXPECT_EQ(events, (std::vector<std::string>{"next 1", "chained 1", "third 3"}));
}

// One action is owned through the component and the other through its game object, and destroying
// the object ends both. The controllers report it at once, before another frame is stepped, and
// the finish callbacks are dropped along with the steps.
TEST_F(ActionKitTest, AnOwnerDestroyedBeforeTheDelayMeansTheActionNeverRuns) {
    int finished = 0;
    ActionController delay = ActionKit::Delay(0.5f, Stamp("delay")).Start(host, [&] { ++finished; });
    ActionController seq =
        ActionKit::Sequence().Delay(0.2f).Callback(Stamp("seq")).Start(host->gameObject(), [&] { ++finished; });
    StepFrames(5);
    Destroy(host->gameObject());
    EXPECT_FALSE(delay.IsRunning());
    EXPECT_FALSE(seq.IsRunning());
    StepSeconds(2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(finished, 0);
    // Neither Reset nor Resume may revive an action whose owner is gone.
    delay.Reset();
    delay.Resume();
    StepFrames(2);
    EXPECT_TRUE(events.empty());
}

// Here only the component is destroyed, from inside a running step. The owner has to be checked
// between steps of the same frame, because "after" follows without a delay and must still not run.
TEST_F(ActionKitTest, DestroyingTheOwnerFromAStepStopsTheRest) {
    int finished = 0;
    ActionKit::Sequence()
        .Callback(Stamp("first"))
        .Delay(0.1f)
        .Callback([&] {
            events.push_back("destroys its owner");
            Destroy(host);
        })
        .Callback(Stamp("after"))
        .Delay(0.1f)
        .Callback(Stamp("later"))
        .Start(host, [&] { ++finished; });
    StepSeconds(1);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "destroys its owner"}));
    EXPECT_EQ(finished, 0);
}

TEST_F(ActionKitTest, StartingOnAMissingOrDestroyedOwnerRunsNothing) {
    LogCapture log;
    // The cast gives the null pointer a component type. Starting on it logs an error and returns a
    // controller that is not running.
    ActionController none = ActionKit::Callback(Stamp("no owner")).Start(static_cast<Component*>(nullptr));
    EXPECT_TRUE(log.Contains("without an owner", LogLevel::Error));
    Destroy(host);
    ActionController dead = ActionKit::Callback(Stamp("dead owner")).Start(host);
    StepFrames(3);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(none.IsRunning());
    EXPECT_FALSE(dead.IsRunning());
}

// The delay has counted 0.25 s when the object goes inactive, stands still for 1 s, then needs the
// other 0.25 s. It ends near 1.5 s, with one frame of tolerance.
TEST_F(ActionKitTest, AnInactiveOwnerHoldsItsActionsUntilReactivated) {
    ActionKit::Delay(0.5f, Stamp("done")).Start(host);
    StepSeconds(0.25f);
    host->gameObject()->SetActive(false);
    StepSeconds(1);
    EXPECT_TRUE(events.empty());
    host->gameObject()->SetActive(true);
    StepSeconds(0.26f);
    ASSERT_EQ(events, (std::vector<std::string>{"done"}));
    EXPECT_NEAR(stamps[0], 1.5, kFrame + 1e-6) << "the inactive second did not count";
}

// Unlike an inactive game object, a disabled component does not hold its actions: the delay ends
// on time while the host is disabled.
TEST_F(ActionKitTest, ADisabledBehaviourDoesNotHoldItsActions) {
    ActionKit::Delay(0.2f, Stamp("done")).Start(host);
    host->SetEnabled(false);
    StepSeconds(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
}

// Deinit comes after 3 frames, 0.05 s into a 0.2 s delay. It cancels the finish callback as well
// as the remaining step.
TEST_F(ActionKitTest, DeinitStopsWithoutFinishing) {
    int finished = 0;
    ActionController c = ActionKit::Sequence().Delay(0.2f).Callback(Stamp("step")).Start(host, [&] { ++finished; });
    StepFrames(3);
    c.Deinit();
    EXPECT_FALSE(c.IsRunning());
    StepSeconds(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(finished, 0);
    ActionController().Deinit();  // an empty controller is harmless
}

// At time scale 0 only the unscaled delay advances. The other has made no progress when its
// controller is switched over, so 0.31 s is enough for its whole 0.3 s.
TEST_F(ActionKitTest, IgnoreTimeScaleRunsOnUnscaledTime) {
    ActionKit::Delay(0.3f, Stamp("unscaled")).IgnoreTimeScale().Start(host);
    ActionController scaled = ActionKit::Delay(0.3f, Stamp("scaled")).Start(host);
    Time::SetTimeScale(0);
    StepSeconds(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"unscaled"}));
    scaled.IgnoreTimeScale();
    StepSeconds(0.31f);
    EXPECT_EQ(events.back(), "scaled");
}

TEST_F(ActionKitTest, ScaledDelaysFollowTheTimeScale) {
    Time::SetTimeScale(2);
    ActionKit::Delay(1, Stamp("done")).Start(host);
    // At scale 2, half a second of stepping covers the full scaled second.
    StepSeconds(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
}

// An exception costs only the step that threw it: it is logged with the owner's name, and the
// following delay and callback run as usual.
TEST_F(ActionKitTest, AThrowingStepIsLoggedAndTheSequenceGoesOn) {
    LogCapture log;
    ActionKit::Sequence()
        .Callback([] { throw std::runtime_error("bad step"); })
        .Delay(0.1f)
        .Callback(Stamp("after"))
        .Start(host);
    StepSeconds(0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(log.Contains("exception in action callback of host: bad step", LogLevel::Error));
}

// The second Start warns and returns a controller that is not running, while the first run
// continues. A step added after the start is ignored too, so "ran" is the only event.
TEST_F(ActionKitTest, AnActionStartsOnlyOnce) {
    LogCapture log;
    ActionSequence seq = ActionKit::Sequence();
    seq.Delay(0.1f).Callback(Stamp("ran"));
    ActionController first = seq.Start(host);
    ActionController second = seq.Start(host);
    EXPECT_TRUE(log.Contains("started only once", LogLevel::Warn));
    EXPECT_TRUE(first.IsRunning());
    EXPECT_FALSE(second.IsRunning());
    seq.Callback(Stamp("added late"));
    StepSeconds(0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"ran"}));
}

// StartGlobal takes no owner, so destroying the host affects neither the action nor its finish
// callback.
TEST_F(ActionKitTest, GlobalActionsOutliveEveryObject) {
    ActionKit::Delay(0.3f, Stamp("global")).StartGlobal(Stamp("global finish"));
    Destroy(host->gameObject());
    StepSeconds(0.4f);
    EXPECT_EQ(events, (std::vector<std::string>{"global", "global finish"}));
}

// The parallel block lasts as long as its longest branch, 0.5 s. The nested delay ends at 0.6,
// where the first "twice" runs as well; the second follows at 0.7, and the repeat's last delay
// puts the end at 0.8.
TEST_F(ActionKitTest, NestedSequencesAndParallelSteps) {
    ActionKit::Sequence()
        .Parallel([&](ActionSequence& p) {
            p.Delay(0.2f, Stamp("short"));
            p.Delay(0.5f, Stamp("long"));
        })
        .Callback(Stamp("after both"))
        .Sequence([&](ActionSequence& s) { s.Delay(0.1f).Callback(Stamp("nested")); })
        .Repeat(2, [&](ActionSequence& r) { r.Callback(Stamp("twice")).Delay(0.1f); })
        .Start(host, Stamp("end"));
    StepSeconds(1.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"short", "long", "after both", "nested", "twice", "twice", "end"}));
    const std::vector<double> expected{0.2, 0.5, 0.5, 0.6, 0.6, 0.7, 0.8};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(stamps[i], expected[i], 1e-5) << events[i];
}

TEST_F(ActionKitTest, LerpHandsOverValuesAndEndsOnTheLast) {
    std::vector<float> values;
    ActionKit::Lerp(
        0, 10, 0.5f, [&](float v) { values.push_back(v); }, Stamp("lerped"))
        .Start(host);
    StepSeconds(0.6f);
    // An ASSERT, because values[15] below would read out of bounds in a shorter list.
    ASSERT_GE(values.size(), 30u);
    EXPECT_EQ(values.front(), 0.0f);
    // The first value is the start itself, so index 15 is 15 of 30 frames: halfway from 0 to 10.
    EXPECT_NEAR(values[15], 5.0f, 1e-3f);
    // Compared exactly: the last value handed over has to be the target itself, not a rounded
    // neighbour.
    EXPECT_EQ(values.back(), 10.0f);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(events, (std::vector<std::string>{"lerped"}));
}

TEST_F(ActionKitTest, ActionsStartedFromAStepTakeTheirFirstTimedStepNextFrame) {
    ActionKit::Delay(0.1f, [&] {
        events.push_back("outer");
        ActionKit::Sequence().Callback(Stamp("inner at once")).NextFrame(Stamp("inner next")).Start(host);
    }).Start(host);
    // 0.1 s is 6 frames, so "outer" runs in the sixth. The inner callback joins that frame, but
    // the inner NextFrame must not count it and waits for the seventh.
    StepFrames(6);
    EXPECT_EQ(events, (std::vector<std::string>{"outer", "inner at once"}));
    StepFrame();
    EXPECT_EQ(events.back(), "inner next");
    auto* sys = ActionKitSystem::Find();
    ASSERT_NE(sys, nullptr);
    // Finished actions must leave the system, the inner one started during an update included.
    EXPECT_EQ(sys->RunningCount(), 0);
}

// Covers an owned and a global action, since the latter has no owner whose end could stop it.
// Shutdown runs neither steps nor finish callbacks, and the engine booted afterwards must not
// inherit them: 1.2 s would be long enough for both delays.
TEST_F(ActionKitTest, EngineShutdownDropsRunningActionsSilently) {
    ActionKit::Delay(1, Stamp("never")).Start(host, Stamp("never finished"));
    ActionKit::Delay(1, Stamp("never global")).StartGlobal();
    StepFrames(2);
    Shutdown();
    EXPECT_TRUE(events.empty());
    Boot();
    StepSeconds(1.2f);
    EXPECT_TRUE(events.empty());
}

}  // namespace
