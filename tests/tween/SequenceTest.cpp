/*
 * Builds sequences of tweens, intervals and callbacks, steps the engine frame by frame and
 * compares positions, scales and recorded events with the timeline that was laid out. The steps
 * are sixtieths of a second, so 30 frames make half a second. A sequence takes additions only
 * until its first step, which is why the tests finish building before they step. Callbacks write
 * into the events list of the fixture, and Stamp also notes the time.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"
#include "tween/TweenTestSupport.h"

using namespace engine;
using tweentest::ExpectVec;

namespace {

class SequenceTest : public tweentest::TweenTest {
protected:
    /// Records a callback with the scaled time at which it ran.
    std::function<void()> Stamp(std::string what) {
        // Both lists grow together, so index i means the same callback in each as long as a test
        // records through Stamp alone. The closure holds the fixture pointer and its own copy of
        // the text.
        return [this, what] {
            events.push_back(what);
            stamps.push_back(Time::timeAsDouble());
        };
    }
    std::vector<double> stamps;
};

TEST_F(SequenceTest, AppendPlaysOneAfterTheOtherAndJoinAlongside) {
    tr->SetPosition({0, 0, 0});
    Sequence s = DOTween::Sequence();
    // The timeline is x from 0 to 0.5 s, y from 0.5 to 1 s, and the scale from 0.5 to 0.75 s,
    // because Join starts with the tween appended last. At frame 45 the scale is therefore done
    // while y is half way, at 2.
    s.Append(DOMoveX(tr, 2, 0.5f).SetEase(Ease::Linear))
        .Append(DOMoveY(tr, 4, 0.5f).SetEase(Ease::Linear))
        .Join(DOScale(tr, 3.0f, 0.25f).SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    StepFrames(15);
    ExpectVec(tr->position(), {1, 0, 0}, 1e-3f, "first move half done, second not begun");
    EXPECT_EQ(tr->localScale(), Vector3::one());
    StepFrames(30);
    ExpectVec(tr->position(), {2, 2, 0}, 1e-3f, "second move half done");
    EXPECT_EQ(tr->localScale(), (Vector3{3, 3, 3})) << "the joined scale ran alongside and ended";
    StepFrames(15);
    EXPECT_EQ(tr->position(), (Vector3{2, 4, 0}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, IntervalsAndCallbacksFallAtTheirTimes) {
    Sequence s = DOTween::Sequence();
    // Before the prepend, the callbacks lie at 0, 0.4 and 1.1 s and the move ends at 1.6 s.
    // PrependInterval then shifts everything already placed by 0.2 s, inserted items included,
    // which gives the expected times 0.2, 0.6, 1.3 and 1.8.
    s.AppendCallback(Stamp("open"))
        .AppendInterval(1.1f)
        .AppendCallback(Stamp("after interval"))
        .Append(DOMoveX(tr, 1, 0.5f).OnComplete(Stamp("move done")))
        .InsertCallback(0.4f, Stamp("inserted"))
        .PrependInterval(0.2f)
        .OnComplete(Stamp("sequence done"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.8f);
    StepSeconds(2);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "inserted", "after interval", "move done", "sequence done"}));
    const std::vector<double> expected{0.2, 0.6, 1.3, 1.8, 1.8};
    // Has to be an ASSERT: the loop indexes stamps by the size of expected and would read past the
    // end if a callback were missing.
    ASSERT_EQ(stamps.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(stamps[i], expected[i], kFrame + 1e-6) << events[i] << " at its time, to within a frame";
}

TEST_F(SequenceTest, InsertAndPrependPlaceTweensOnTheTimeline) {
    Sequence s = DOTween::Sequence();
    // The move is placed at 0.5 s and then pushed to 0.75 s by the prepended quarter second, so it
    // ends at 1.25 s.
    s.Insert(0.5f, DOMoveX(tr, 1, 0.5f).OnStart(Stamp("inserted starts")))
        .Prepend(DOMoveY(tr, 1, 0.25f).OnStart(Stamp("prepended starts")));
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    StepSeconds(1.3f);
    EXPECT_EQ(events, (std::vector<std::string>{"prepended starts", "inserted starts"}));
    ASSERT_EQ(stamps.size(), 2u);
    EXPECT_NEAR(stamps[0], 0, kFrame + 1e-6);
    EXPECT_NEAR(stamps[1], 0.75, kFrame + 1e-6);
    EXPECT_EQ(tr->position(), (Vector3{1, 1, 0}));
}

TEST_F(SequenceTest, NestedTweensStartFromWhereThePreviousOneLeftTheValue) {
    tr->SetPosition({0, 0, 0});
    Sequence s = DOTween::Sequence();
    // A start read while building would be 0 and the second move would end on 1. Read when the
    // move begins, it is 2, and 2 + 1 gives 3.
    s.Append(DOMoveX(tr, 2, 0.2f)).Append(DOMoveX(tr, 1, 0.2f).SetRelative());
    StepSeconds(0.5f);
    EXPECT_EQ(tr->position().x, 3.0f) << "the relative move reads its start when it starts, after the first move";
}

TEST_F(SequenceTest, AChainOfCallbacksRunsOnTheFirstStep) {
    Sequence s = DOTween::Sequence();
    s.AppendCallback(Record("a")).AppendCallback(Record("b")).AppendCallback(Record("c")).OnComplete(Record("done"));
    EXPECT_TRUE(events.empty());
    // The timeline has no length, so one step must run all three callbacks and the completion, in
    // the order they were added.
    StepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "c", "done"}));
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacksAndValues) {
    tr->SetPosition({0, 0, 0});
    Sequence s = DOTween::Sequence();
    s.AppendCallback(Record("begin"))
        .Append(DOMoveX(tr, 1, 0.25f).SetEase(Ease::Linear).OnComplete(Record("moved")))
        .SetLoops(3)
        .OnStepComplete(Record("loop"))
        .OnComplete(Record("done"));
    // One loop is 15 frames, so this stops 7 frames into the second one, where x is 7/15 and not 1
    // + 7/15.
    StepFrames(Frames(0.25) + 7);
    EXPECT_NEAR(tr->position().x, 7 / 15.0f, 1e-3f) << "the second loop moves from the start again";
    StepSeconds(0.6f);
    EXPECT_EQ(CountOf("begin"), 3);
    EXPECT_EQ(CountOf("moved"), 3);
    EXPECT_EQ(CountOf("loop"), 3);
    EXPECT_EQ(CountOf("done"), 1);
    EXPECT_EQ(tr->position().x, 1.0f);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackToTheStart) {
    tr->SetPosition({0, 0, 0});
    tr->SetLocalScale({1, 1, 1});
    Sequence s = DOTween::Sequence();
    // Forwards, the move takes the first 30 frames and the scale the next 30. The way back undoes
    // the scale first, and x must stay at 2 until that is finished.
    s.Append(DOMoveX(tr, 2, 0.5f).SetEase(Ease::Linear))
        .Append(DOScale(tr, 2.0f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    StepFrames(60);
    EXPECT_EQ(tr->position().x, 2.0f);
    EXPECT_EQ(tr->localScale(), (Vector3{2, 2, 2}));
    StepFrames(30);  // backwards through the scale
    EXPECT_EQ(tr->position().x, 2.0f);
    EXPECT_NEAR(tr->localScale().x, 1.0f, 1e-3f);
    StepFrames(15);
    EXPECT_NEAR(tr->position().x, 1.0f, 1e-3f);
    StepFrames(15);
    EXPECT_EQ(tr->position().x, 0.0f);
    EXPECT_EQ(tr->localScale(), Vector3::one());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, SequenceEaseBendsItsWholeTimeline) {
    Sequence s = DOTween::Sequence();
    s.Append(DOMoveX(tr, 1, 1).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
    // Half of the time becomes 0.5 * 0.5 = 0.25 of the timeline, and the linear move inside passes
    // that on unchanged.
    StepFrames(30);
    EXPECT_NEAR(tr->position().x, 0.25f, 1e-3f);
}

TEST_F(SequenceTest, KillStopsTheSequenceAndEverythingInIt) {
    Tweener inner = DOMoveX(tr, 5, 1).OnComplete(Record("inner complete"));
    Sequence s = DOTween::Sequence();
    s.Append(inner).AppendCallback(Record("late")).OnKill(Record("killed"));
    StepFrames(10);
    // Neither call may take effect while the tween belongs to a sequence, so inner still counts as
    // playing below. Killing the sequence is what ends it.
    inner.Kill();  // nested tweens follow their sequence
    inner.Pause();
    StepFrames(5);
    EXPECT_TRUE(inner.IsPlaying());
    const float x = tr->position().x;
    s.Kill();
    // Kill runs the sequence's own OnKill and skips what was left, so neither the completion of
    // inner nor the late callback is recorded.
    EXPECT_EQ(events, (std::vector<std::string>{"killed"}));
    EXPECT_FALSE(inner.IsActive());
    StepSeconds(1.5f);
    EXPECT_EQ(tr->position().x, x);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(SequenceTest, CompleteRunsTheRestOfTheTimelineInOrder) {
    Sequence s = DOTween::Sequence();
    s.AppendInterval(1)
        .AppendCallback(Record("a"))
        .Append(DOScale(tr, 4.0f, 1).OnComplete(Record("scaled")))
        .AppendCallback(Record("b"))
        .OnComplete(Record("done"));
    StepFrames(3);
    // The jump comes 3 frames into the first interval, so it has to run all callbacks still ahead
    // and leave the scale at its end value, within this one call.
    s.Complete();
    EXPECT_EQ(events, (std::vector<std::string>{"a", "scaled", "b", "done"}));
    EXPECT_EQ(tr->localScale(), (Vector3{4, 4, 4}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ATimelineIsFixedOnceItStarts) {
    LogCapture log;
    Sequence s = DOTween::Sequence();
    s.AppendInterval(0.5f);
    StepFrame();
    s.AppendCallback(Record("too late"));
    EXPECT_TRUE(log.Contains("cannot change", LogLevel::Warn));
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    Tweener started = DOMoveX(tr, 1, 1);
    StepFrame();
    Sequence other = DOTween::Sequence();
    other.Append(started);
    EXPECT_TRUE(log.Contains("cannot be added", LogLevel::Warn));
    EXPECT_TRUE(started.IsPlaying()) << "a refused tween keeps playing on its own";
    Tweener nested = DOMoveY(tr, 1, 0.2f);
    // No frame has passed since other was created, so its timeline is still open and accepts a
    // tween that has not started either.
    other.Append(nested);
    // Five loops would stretch the tween to a second. The unchanged durations below show that both
    // settings were refused.
    nested.SetLoops(5).SetDelay(3);
    EXPECT_TRUE(log.Contains("fixed when it is added", LogLevel::Warn));
    EXPECT_FLOAT_EQ(nested.Duration(), 0.2f);
    EXPECT_FLOAT_EQ(other.Duration(), 0.2f);
    StepSeconds(1);
    EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTest, UnscaledSequenceRunsWhileTimeIsFrozen) {
    Sequence s = DOTween::Sequence();
    s.AppendInterval(0.3f).AppendCallback(Record("unfrozen")).SetUpdate(true);
    Time::SetTimeScale(0);
    StepSeconds(0.35f);
    EXPECT_EQ(events, (std::vector<std::string>{"unfrozen"}));
}

}  // namespace
