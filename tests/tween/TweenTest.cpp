/*
 * Runs single tweens on a transform, a Swatch or plain variables, steps the engine at 60 frames a
 * second and checks values, handle states and the order of callbacks. A tween does nothing until
 * the first step after it is created, so options chained onto it in the same statement count from
 * the start. Several tests stop one frame before an event and then step once more, to pin the
 * exact frame. End values are mostly compared exactly, values on the way with a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"
#include "tween/TweenTestSupport.h"

using namespace engine;
using tweentest::ExpectVec;
using tweentest::Swatch;

namespace {

class TweenerTest : public tweentest::TweenTest {};

TEST_F(TweenerTest, LinearMoveIsHalfWayAtHalfTime) {
    tr->SetPosition({0, 0, 0});
    DOMove(tr, {10, -4, 2}, 1.0f).SetEase(Ease::Linear);
    StepFrames(30);
    ExpectVec(tr->position(), {5, -2, 1}, 1e-4f);
}

TEST_F(TweenerTest, DefaultEaseIsOutQuad) {
    DOMoveX(tr, 10, 1.0f);
    StepFrames(15);  // a quarter of the time
    // With a quarter of the time gone, OutQuad gives 1 - 0.75 * 0.75 = 0.4375, so x is 4.375,
    // where a linear tween would be at 2.5.
    EXPECT_NEAR(tr->position().x, 10 * (1 - 0.75 * 0.75), 1e-3);
}

TEST_F(TweenerTest, OutBackOvershootsTheEndBeforeSettlingOnIt) {
    DOLocalMoveX(tr, 1, 1.0f).SetEase(Ease::OutBack);
    float peak = 0;
    for (int i = 0; i < 60; ++i) {
        StepFrame();
        peak = std::max(peak, tr->localPosition().x);
    }
    // The curve tops out near 1.1 at about 58 percent of the time. Frames only sample it, so the
    // bound is a little lower.
    EXPECT_GT(peak, 1.09f);
    EXPECT_EQ(tr->localPosition().x, 1.0f);
}

TEST_F(TweenerTest, CompletesExactlyOnTheEndValueAndThenDies) {
    const Vector3 end{1.3f, -2.7f, 0.1f};
    Tweener t = DOMove(tr, end, 0.35f).SetEase(Ease::InOutSine);
    EXPECT_TRUE(t.IsActive());
    // One frame short of the end, at 20 of 21 frames, the eased value is about 0.994, so the
    // position must still differ from the end.
    StepFrames(Frames(0.35) - 1);
    EXPECT_NE(tr->position(), end);
    EXPECT_TRUE(t.IsPlaying());
    StepFrame();
    // An exact comparison: the last step must land on the given end value itself, with no rounding
    // left over from blending. The handle goes dead in that same step.
    EXPECT_EQ(tr->position(), end);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(TweenerTest, CallbacksRunInOrderAndCompleteOnce) {
    DOScale(tr, 2.0f, 0.1f)
        .OnStart(Record("start"))
        .OnUpdate(Record("update"))
        .OnStepComplete(Record("step"))
        .OnComplete(Record("complete"))
        .OnKill(Record("kill"));
    EXPECT_TRUE(events.empty()) << "nothing runs before the tween phase";
    // The tween needs 6 frames. The others show that nothing is called again once it has finished.
    StepFrames(20);
    ASSERT_GE(events.size(), 5u);
    EXPECT_EQ(events.front(), "start");
    EXPECT_EQ(events[1], "update");
    // The size check above guards this iterator arithmetic. The last frame still runs its update
    // first and then step, complete and kill, in this order.
    const std::vector<std::string> tail(events.end() - 3, events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"step", "complete", "kill"}));
    EXPECT_EQ(CountOf("start"), 1);
    EXPECT_EQ(CountOf("complete"), 1);
    EXPECT_EQ(CountOf("kill"), 1);
    EXPECT_EQ(CountOf("update"), Frames(0.1));
}

TEST_F(TweenerTest, DelayHoldsTheStartAndAddsToTheTotalTime) {
    tr->SetLocalScale({1, 1, 1});
    DOScale(tr, 3.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Record("start")).OnComplete(Record("done"));
    // The delay is 30 frames long, so after 29 nothing may have happened. The 30th runs OnStart,
    // and 15 more bring the scale half way from 1 to 3.
    StepFrames(Frames(0.5) - 1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tr->localScale(), Vector3::one());
    StepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    StepFrames(15);
    EXPECT_NEAR(tr->localScale().x, 2.0f, 1e-3f);
    StepFrames(15);
    EXPECT_EQ(events.back(), "done");
    EXPECT_EQ(tr->localScale(), (Vector3{3, 3, 3}));
}

// The expected values assume a linear move from x = 1 to x = 3 with cycles of half a second, as
// set up in the test below.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float endX;     // after every cycle
    float midLast;  // half-way through the last cycle
};

class TweenLoops : public tweentest::TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, EndWhereTheLoopTypeSays) {
    const LoopCase& c = GetParam();
    tr->SetPosition({1, 0, 0});
    Tweener t = DOMoveX(tr, 3, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete(Record("step"));
    // Runs all cycles but the last and half of that one: with 3 loops, 2 * 30 + 15 = 75 frames.
    // The next 15 frames finish it.
    StepFrames(Frames(0.5) * (c.loops - 1) + Frames(0.25));
    EXPECT_NEAR(tr->position().x, c.midLast, 1e-3f);
    StepFrames(Frames(0.25));
    EXPECT_FLOAT_EQ(tr->position().x, c.endX);
    // The last cycle counts as a step too, so there are as many step callbacks as loops.
    EXPECT_EQ(CountOf("step"), c.loops);
    EXPECT_FALSE(t.IsActive());
}

// Incremental moves the start along by 2 each cycle: 1 to 3, 3 to 5, 5 to 7, so the middle of the
// last cycle is 6. Yoyo ends on the start after an even number of cycles and on the end after an
// odd number.
INSTANTIATE_TEST_SUITE_P(Types, TweenLoops,
                         ::testing::Values(LoopCase{"RestartEndsAtTheEnd", 3, LoopType::Restart, 3, 2},
                                           LoopCase{"YoyoTwiceReturnsToTheStart", 2, LoopType::Yoyo, 1, 2},
                                           LoopCase{"YoyoThriceEndsAtTheEnd", 3, LoopType::Yoyo, 3, 2},
                                           LoopCase{"IncrementalAddsEveryCycle", 3, LoopType::Incremental, 7, 6}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(TweenerTest, InfiniteLoopsRunUntilKilled) {
    Tweener t = DOLocalMoveY(tr, 1, 0.2f).SetLoops(-1, LoopType::Yoyo).OnComplete(Record("complete"));
    StepSeconds(5);
    EXPECT_TRUE(t.IsPlaying());
    // A duration of -1 stands for a tween without an end.
    EXPECT_EQ(t.Duration(), -1.0f);
    // Five seconds hold 25 cycles of 0.2 s; asking for 24 keeps rounding at the last cycle border
    // from failing the test.
    EXPECT_GE(t.CompletedLoops(), 24);
    t.Complete();  // no end to jump to
    EXPECT_TRUE(t.IsActive());
    t.Kill();
    StepFrame();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(CountOf("complete"), 0);
}

TEST_F(TweenerTest, UnscaledTweensRunAtTimeScaleZeroWhileScaledOnesWait) {
    GameObject* other = GameObject::Create("other");
    DOMoveX(tr, 5, 0.5f).SetUpdate(true).OnComplete(Record("unscaled"));
    DOMoveX(other->transform(), 5, 0.5f).OnComplete(Record("scaled"));
    Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_EQ(events, (std::vector<std::string>{"unscaled"}));
    EXPECT_EQ(tr->position().x, 5.0f);
    EXPECT_EQ(other->transform()->position().x, 0.0f);
    // At double speed a quarter of a second of stepping gives half a second of scaled time,
    // exactly the length of the waiting tween.
    Time::SetTimeScale(2);
    StepSeconds(0.25f);
    EXPECT_EQ(events.back(), "scaled") << "twice as fast on scaled time";
}

TEST_F(TweenerTest, RelativeEndIsAnOffsetFromTheStart) {
    tr->SetPosition({3, 1, 0});
    // The offset is added to the start, so x goes from 3 to 3 + 2. For the scale each axis has its
    // own offset, and the zero leaves z at 1.
    DOMoveX(tr, 2, 0.2f).SetRelative();
    DOScale(tr, Vector3{1, 1, 0}, 0.2f).SetRelative();
    StepSeconds(0.3f);
    EXPECT_EQ(tr->position().x, 5.0f);
    EXPECT_EQ(tr->localScale(), (Vector3{2, 2, 1}));
}

TEST_F(TweenerTest, FromPlaysFromTheGivenValueToTheCurrentOne) {
    tr->SetLocalScale({1, 1, 1});
    DOScale(tr, 2.0f, 0.5f).SetEase(Ease::Linear).From();
    EXPECT_EQ(tr->localScale(), Vector3::one()) << "the jump to the start waits for the tween to start";
    StepFrame();
    // After one of 30 frames the scale is 2 - 1/30, about 1.97, so the jump to 2 and the first bit
    // of the way back fall in the same step.
    EXPECT_GT(tr->localScale().x, 1.9f);
    StepFrames(14);
    EXPECT_NEAR(tr->localScale().x, 1.5f, 1e-3f);
    StepSeconds(0.5f);
    EXPECT_EQ(tr->localScale(), Vector3::one());
}

TEST_F(TweenerTest, KillStopsWithoutCompletingUnlessAsked) {
    GameObject* other = GameObject::Create("other");
    Tweener plain = DOMoveX(tr, 10, 1).OnComplete(Record("plain complete")).OnKill(Record("plain kill"));
    Tweener completed =
        DOMoveX(other->transform(), 10, 1).OnComplete(Record("completed complete")).OnKill(Record("completed kill"));
    StepFrames(10);
    const float stoppedAt = tr->position().x;
    plain.Kill();
    completed.Kill(true);
    // Both kills act at once, without waiting for a step, and in the order of the calls. With
    // true, the completion runs before the kill callback and the end value is written.
    EXPECT_EQ(events, (std::vector<std::string>{"plain kill", "completed complete", "completed kill"}));
    EXPECT_EQ(other->transform()->position().x, 10.0f);
    StepFrames(10);
    EXPECT_EQ(tr->position().x, stoppedAt);
    EXPECT_FALSE(plain.IsActive());
    EXPECT_FALSE(completed.IsActive());
    plain.Kill(true);  // a dead handle does nothing
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(TweenerTest, CompleteJumpsToTheEndEvenDuringTheDelay) {
    Tweener t = DOLocalMove(tr, {1, 2, 3}, 1).SetDelay(5).OnStart(Record("start")).OnComplete(Record("complete"));
    StepFrame();
    // The tween is still waiting out its delay, so OnStart has not run yet. Complete must run it
    // first, or a listener would see an end without a start.
    t.Complete();
    EXPECT_EQ(tr->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenerTest, PausedTweensHoldTheirValueUntilPlayed) {
    Tweener t = DOMoveY(tr, 6, 1).SetEase(Ease::Linear);
    StepFrames(30);
    // Time spent paused is not caught up on: 30 frames before and 30 after the pause add up to the
    // full second, and the 30 in between count for nothing.
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    StepFrames(30);
    EXPECT_NEAR(tr->position().y, 3, 1e-3f);
    t.Play();
    StepFrames(30);
    EXPECT_EQ(tr->position().y, 6.0f);
}

TEST_F(TweenerTest, WithoutAutoKillACompletedTweenStaysAndCanRestart) {
    Tweener t = DOMoveX(tr, 4, 0.25f).SetAutoKill(false).OnStart(Record("start")).OnComplete(Record("complete"));
    StepSeconds(0.5f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    EXPECT_EQ(tr->position().x, 0.0f) << "restart rewinds at once";
    StepSeconds(0.5f);
    EXPECT_EQ(tr->position().x, 4.0f);
    // OnStart runs once in the life of the tween and not again after Restart, while OnComplete
    // runs for each pass.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "complete"}));
    // Without auto kill, completion does not remove the tween, so the test ends it by hand.
    t.Kill();
}

TEST_F(TweenerTest, ControlFromInsideItsOwnCallbacks) {
    int updates = 0;
    Tweener self;
    // The lambda refers to the variable self, which is filled by this assignment before any frame
    // runs it. The comparison with exactly 3 keeps Complete from being called a second time, even
    // if completing were to run the update callback again.
    self = DOMoveX(tr, 10, 1).SetEase(Ease::Linear).OnUpdate([&] {
        if (++updates == 3) self.Complete();
    });
    self.OnComplete(Record("complete"));
    StepFrames(5);
    EXPECT_EQ(tr->position().x, 10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(self.IsActive());

    Tweener killer;
    // Kills itself in its first update. One frame of OutQuad over 10 units covers about 0.33, so a
    // y below 1 after 70 frames shows that it stopped at once.
    killer = DOMoveY(tr, 10, 1).OnUpdate([&] { killer.Kill(); }).OnComplete(Record("never"));
    StepFrames(70);
    EXPECT_EQ(CountOf("never"), 0);
    EXPECT_LT(tr->position().y, 1.0f);
}

TEST_F(TweenerTest, DOKillKillsOnlyTheTweensOfThatTarget) {
    GameObject* other = GameObject::Create("other");
    DOMoveX(tr, 5, 1).OnKill(Record("a"));
    DOScale(tr, 2.0f, 1).OnKill(Record("b"));
    DOMoveX(other->transform(), 5, 1).OnKill(Record("other"));
    StepFrames(5);
    EXPECT_TRUE(DOTween::IsTweening(tr));
    // The result is the number of tweens killed: the move and the scale are filed under tr, and
    // the tween on other must survive for the counts below.
    EXPECT_EQ(DOKill(tr), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(DOTween::IsTweening(tr));
    EXPECT_TRUE(DOTween::IsTweening(other->transform()));
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
    EXPECT_EQ(DOTween::KillAll(), 1);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(TweenerTest, SetTargetFilesAValueTweenForDOKill) {
    auto* owner = go->AddComponent<Swatch>();
    float v = 0;
    // A value tween works through its lambdas and has no target that Kill could find it by.
    // SetTarget files it under owner, although it never writes to that object.
    DOTween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1).SetTarget(owner).OnKill(Record("killed"));
    StepFrames(3);
    EXPECT_EQ(DOTween::Kill(owner), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"killed"}));
}

TEST_F(TweenerTest, DeadHandlesAreHarmless) {
    Tweener t = DOMoveX(tr, 1, 0.1f);
    StepSeconds(0.2f);
    ASSERT_FALSE(t.IsActive());
    // Created after the first tween is gone, so that a stale handle reaching the wrong tween would
    // show: OutBack, three loops or a delay of 2 s would keep y from resting on 1 in the time
    // given.
    Tweener live = DOMoveY(tr, 1, 1).SetEase(Ease::Linear);
    // Every call on the finished handle is ignored; the live tween is untouched.
    t.SetEase(Ease::OutBack).SetLoops(3).SetDelay(2).OnComplete(Record("ghost"));
    t.Pause();
    t.Restart();
    t.Complete();
    t.Kill(true);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(t.Elapsed(), 0.0f);
    StepSeconds(1.1f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tr->position().y, 1.0f);
    EXPECT_FALSE(live.IsActive());
    // A default handle has never referred to a tween and must behave like a finished one.
    Tweener empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenerTest, ValueTweensOfFloatsAndInts) {
    float money = 100;
    int shown = 100;
    Tweener f = DOTween::To([&] { return money; }, [&](float v) { money = v; }, 250.0f, 1.0f).SetEase(Ease::Linear);
    DOTween::To([&] { return shown; }, [&](int v) { shown = v; }, 105, 1.0f).SetEase(Ease::Linear);
    StepFrames(12);
    // After 12 of 60 frames a fifth of the way is done: 100 + 150 / 5 is 130 for the float and 100
    // + 5 / 5 is 101 for the integer.
    EXPECT_NEAR(money, 130, 1e-2);
    EXPECT_EQ(shown, 101);
    StepFrames(48);
    EXPECT_EQ(money, 250.0f);
    EXPECT_EQ(shown, 105);
    EXPECT_FALSE(f.IsActive());
}

TEST(TweenValues, IntsRoundHalfToEven) {
    // The second argument is the change and not the end value, so this is 100 + 5 * 0.5. A tie
    // goes to the even neighbour, upwards or downwards: 101.5 becomes 102, and so does 102.5.
    EXPECT_EQ(detail::TweenBlend(100, 5, 0.5f), 102);  // 102.5
    EXPECT_EQ(detail::TweenBlend(100, 3, 0.5f), 102);  // 101.5
    EXPECT_EQ(detail::TweenBlend(100, 1, 0.5f), 100);  // 100.5
    EXPECT_EQ(detail::TweenBlend(100, -5, 0.5f), 98);  // 97.5
    EXPECT_EQ(detail::TweenBlend(100, 5, 0.75f), 104);
}

TEST_F(TweenerTest, VirtualFloatAndDelayedCall) {
    std::vector<float> seen;
    DOVirtual::Float(2, 0, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    DOVirtual::DelayedCall(0.25f, Record("called"));
    Time::SetTimeScale(0.5f);  // the delayed call runs on unscaled time by default
    StepFrames(Frames(0.25));
    EXPECT_EQ(events, (std::vector<std::string>{"called"}));
    // The float tween runs on scaled time, so 1.25 s of stepping at half speed give it 0.625 s,
    // enough for its 0.5 s.
    StepSeconds(1);
    ASSERT_FALSE(seen.empty());
    // The first value is reported after a step has already moved it, so the start value 2 itself
    // is not seen.
    EXPECT_LT(seen.front(), 2.0f);
    EXPECT_EQ(seen.back(), 0.0f);
    // Sorted when read backwards means that the values never rise on the way from 2 down to 0.
    EXPECT_TRUE(std::is_sorted(seen.rbegin(), seen.rend()));
}

TEST_F(TweenerTest, SingleAxisMovesLeaveTheOtherAxesAlone) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 10, 0});
    tr->SetParent(parent->transform(), false);
    tr->SetLocalPosition({1, 2, 3});
    // Both tweens run on the same transform at once, so each may change only its own axis; one
    // that wrote back a whole stored position would undo the other.
    DOLocalMoveY(tr, -2, 0.2f);
    DOLocalMoveZ(tr, 0, 0.2f);
    StepSeconds(0.3f);
    EXPECT_EQ(tr->localPosition(), (Vector3{1, -2, 0}));
    // A world move under a parent: y stays at 10 - 2 = 8, and reaching x = 0 in the world needs a
    // local x of -10, because the parent stands at 10.
    DOMoveX(tr, 0, 0.2f);
    StepSeconds(0.3f);
    ExpectVec(tr->position(), {0, 8, 0}, 1e-5f);
    EXPECT_NEAR(tr->localPosition().x, -10, 1e-5f);
}

TEST_F(TweenerTest, ScaleAxisTweens) {
    // Starting y at 0 makes sure that the tween adds to the start and does not multiply it, as no
    // factor leads from 0 to 1.
    tr->SetLocalScale({1, 0, 1});
    DOScaleY(tr, 1, 0.3f);
    DOScaleX(tr, 0.5f, 0.3f);
    StepSeconds(0.4f);
    EXPECT_EQ(tr->localScale(), (Vector3{0.5f, 1, 1}));
}

TEST_F(TweenerTest, RotateTakesTheShortWayAndEndsOnTheGivenAngle) {
    DORotate(tr, {0, 0, 90}, 0.5f).SetEase(Ease::Linear);
    StepFrames(15);
    EXPECT_NEAR(tr->eulerAngles().z, 45, 1e-2);
    StepFrames(15);
    EXPECT_NEAR(tr->eulerAngles().z, 90, 1e-3);
    EXPECT_LT(Quaternion::Angle(tr->rotation(), Quaternion::Euler(0, 0, 90)), 1e-3f);

    // From 350 to 10 degrees the short way is 20 degrees through 0.
    tr->SetLocalEulerAngles({0, 0, 350});
    DOLocalRotate(tr, {0, 0, 10}, 0.5f).SetEase(Ease::Linear);
    StepFrames(15);
    // Half of the short way is 10 degrees on from 350, so no rotation at all. Blending the plain
    // angle numbers would give 180 here.
    EXPECT_LT(Quaternion::Angle(tr->localRotation(), Quaternion::identity()), 0.01f);
}

TEST_F(TweenerTest, RotateBeyond360TurnsTheAnglesThemselves) {
    // As an orientation, 720 degrees equals the start, so a tween taking the short way would not
    // move. This mode has to run through the angle numbers: a quarter of 720 is 180.
    DOLocalRotate(tr, {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    StepFrames(15);  // a quarter: 180 degrees
    EXPECT_LT(Quaternion::Angle(tr->localRotation(), Quaternion::Euler(0, 0, 180)), 0.01f);
    DOKill(tr);
    // The killed tween leaves its half turn in place, so the rotation is reset before the next
    // case starts from it. Three cycles of 30 degrees then add up to 90.
    tr->SetLocalRotation(Quaternion::identity());
    DOLocalRotate(tr, {0, 0, 30}, 0.2f, RotateMode::LocalAxisAdd).SetLoops(3, LoopType::Incremental);
    StepSeconds(0.7f);
    EXPECT_LT(Quaternion::Angle(tr->localRotation(), Quaternion::Euler(0, 0, 90)), 0.01f)
        << "each incremental cycle adds the angle again";
}

TEST_F(TweenerTest, ColourFadeAndFillOnTargets) {
    auto* swatch = go->AddComponent<Swatch>();
    swatch->color = Color::white();
    DOColor(swatch, Color{1, 0, 0, 1}, 0.5f).SetEase(Ease::Linear);
    StepFrames(15);
    EXPECT_NEAR(swatch->color.g, 0.5f, 1e-3f);
    StepFrames(15);
    EXPECT_EQ(swatch->color, (Color{1, 0, 0, 1}));

    DOFade(swatch, 0, 0.2f);
    DOFillAmount(swatch, 1.7f, 0.2f);
    StepSeconds(0.3f);
    EXPECT_EQ(swatch->color, (Color{1, 0, 0, 0})) << "a fade keeps the colour";
    EXPECT_EQ(swatch->fill, 1.0f) << "fill amounts stop at 1";
    // All three tweens have finished by now, so none is left under this target to be killed.
    EXPECT_EQ(DOKill(swatch), 0);
}

TEST_F(TweenerTest, PunchScaleShakesAndReturnsToTheStart) {
    tr->SetLocalScale({1, 1, 1});
    const Vector3 punch{0.05f, 0.05f, 0.05f};
    DOPunchScale(tr, punch, 0.5f, 50, 0.2f);
    float most = 1, least = 1;
    // Stops one frame early, since the last step puts the scale back exactly and is checked
    // separately below.
    for (int i = 0; i < Frames(0.5) - 1; ++i) {
        StepFrame();
        most = std::max(most, tr->localScale().x);
        least = std::min(least, tr->localScale().x);
        // The punch is the same on all axes, so x and y have to swing together.
        EXPECT_NEAR(tr->localScale().x, tr->localScale().y, 1e-6f);
    }
    EXPECT_GT(most, 1.02f);
    // The swing outwards is bounded by the punch, 1 + 0.05. Backwards, the last argument limits it
    // to 0.2 * 0.05 = 0.01 below the start.
    EXPECT_LE(most, 1.05f + 1e-5f);
    EXPECT_LT(least, 1.0f) << "elasticity lets it swing past the start";
    EXPECT_GE(least, 1.0f - 0.2f * 0.05f - 1e-5f) << "but by at most elasticity x punch";
    StepFrame();
    EXPECT_EQ(tr->localScale(), Vector3::one());
}

TEST_F(TweenerTest, JumpHopsAndLandsOnTheEnd) {
    tr->SetPosition({0, 0, 0});
    // Two hops of height 1.5 in one second: each takes 30 frames and covers 2 units along x, so
    // frame 15 is the top of the first, at x = 1.
    DOJump(tr, {4, 0, 0}, 1.5f, 2, 1).SetEase(Ease::Linear);
    StepFrames(15);  // the top of the first hop
    ExpectVec(tr->position(), {1, 1.5f, 0}, 1e-3f);
    StepFrames(15);  // landing between the hops
    ExpectVec(tr->position(), {2, 0, 0}, 1e-3f);
    StepFrames(30);
    EXPECT_EQ(tr->position(), (Vector3{4, 0, 0}));
}

TEST_F(TweenerTest, PathTweenPassesThroughEachWaypointAndEndsOnTheLast) {
    tr->SetPosition({0, 0, 0});
    // The start at the origin is not in the list; the tween travels to the first waypoint from
    // where the transform stands.
    const std::vector<Vector3> pts{{1, 1, 0}, {2, 0, 0}, {3, 2, 0}};
    DOPath(tr, pts, 2, PathType::CatmullRom, PathMode::Full3D, 10).SetEase(Ease::Linear);
    std::vector<float> closest(pts.size(), 1e9f);
    for (int i = 0; i < Frames(2); ++i) {
        StepFrame();
        for (std::size_t k = 0; k < pts.size(); ++k)
            closest[k] = std::min(closest[k], Vector3::Distance(tr->position(), pts[k]));
    }
    // The path is about 5.5 units long: one frame covers under 0.05 units.
    for (std::size_t k = 0; k < pts.size(); ++k) EXPECT_LT(closest[k], 0.05f) << "waypoint " << k;
    // Passing near the last point is not enough; the tween has to rest on it exactly.
    EXPECT_EQ(tr->position(), pts.back());
}

TEST_F(TweenerTest, LocalPathArcsThroughARaisedMiddle) {
    // The arc move of stacked items: current position, a middle point raised by half the distance, the end.
    GameObject* stack = GameObject::Create("stack");
    stack->transform()->SetPosition({5, 5, 0});
    tr->SetParent(stack->transform(), false);
    tr->SetLocalPosition({0, 0, 0});
    const Vector3 end{2, 0, 0};
    const Vector3 mid{1, 1, 0};
    int started = 0, updates = 0, ended = 0;
    // The first point equals the current position, so the path begins with a repeated point and
    // must not lose time on it.
    DOLocalPath(tr, {tr->localPosition(), mid, end}, 0.25f, PathType::CatmullRom, PathMode::Full3D, 10)
        .SetEase(Ease::OutQuad)
        .OnStart([&] { ++started; })
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { ++ended; });
    float top = 0;
    for (int i = 0; i < Frames(0.25); ++i) {
        StepFrame();
        top = std::max(top, tr->localPosition().y);
    }
    // The loop sees the height once per frame and may step over the very top, hence the lower
    // bound below 1.
    EXPECT_GT(top, 0.9f);
    EXPECT_LE(top, 1.0f + 1e-5f) << "the curve's top is the raised middle point";
    EXPECT_EQ(tr->localPosition(), end);
    // The end is local to the stack at (5, 5, 0), which puts it at (7, 5, 0) in the world.
    ExpectVec(tr->position(), {7, 5, 0}, 1e-5f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(updates, Frames(0.25));
    EXPECT_EQ(ended, 1);
}

TEST_F(TweenerTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    LogCapture log;
    int updates = 0;
    DOMoveX(tr, 1, 0.1f)
        .OnUpdate([&] {
            ++updates;
            // Thrown on every update. Counting all 6 updates and one completion shows that the
            // exception is caught for each call and neither ends the tween nor leaves the step.
            throw std::runtime_error("boom");
        })
        .OnComplete(Record("complete"));
    StepSeconds(0.2f);
    EXPECT_EQ(updates, Frames(0.1));
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    EXPECT_TRUE(log.Contains("exception in tween OnUpdate of mover: boom", LogLevel::Error));
}

TEST_F(TweenerTest, ZeroDurationCompletesOnTheFirstStep) {
    DOMoveX(tr, 3, 0).OnComplete(Record("complete"));
    // Without a special case, endless cycles of zero length would never use up the time of a step.
    // The tween therefore ends in the first step and does run OnComplete, unlike other infinite
    // loops.
    DOMoveY(tr, 3, 0).SetLoops(-1).OnComplete(Record("forever"));
    StepFrame();
    EXPECT_EQ(tr->position(), (Vector3{3, 3, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "forever"})) << "a cycle of no length cannot loop forever";
}

}  // namespace
