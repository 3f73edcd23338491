// A tween never calls back, reads or writes once what it is bound to is destroyed. Run under ASan, a write to a
// freed transform or component would fail these tests even where the expectations alone could not see it.
#include <gtest/gtest.h>

#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/tween/DOTween.h"
#include "tween/TweenTestSupport.h"

using namespace engine;
using tweentest::Swatch;

namespace {

// Most tests here step a little, destroy something and note how many events there were, then step
// well past the planned end and expect no more. That last stretch matters, because a late callback
// would only show up there.
class TweenBindingTest : public tweentest::TweenTest {
protected:
    /// Every callback of a tween, recorded under `tag`.
    template <class T>
    void Listen(T& t, const std::string& tag) {
        // Every setter returns something the next can be chained to, and t is a named handle, so
        // the caller can go on controlling the tween after this returns.
        t.OnStart(Record(tag + " start"))
            .OnUpdate(Record(tag + " update"))
            .OnStepComplete(Record(tag + " step"))
            .OnComplete(Record(tag + " complete"))
            .OnKill(Record(tag + " kill"));
    }
};

TEST_F(TweenBindingTest, DestroyingTheTargetMidTweenSilencesIt) {
    Tweener t = DOMove(tr, {5, 5, 0}, 1);
    Listen(t, "move");
    StepFrames(10);
    ASSERT_EQ(CountOf("move update"), 10);
    Destroy(go);
    // Counted after Destroy, so the comparison covers what happens from here on. Destroying the
    // target must end the tween without its kill callback.
    const std::size_t before = events.size();
    StepSeconds(2);  // the object's memory is released at the end of the first of these frames
    EXPECT_EQ(events.size(), before);
    EXPECT_EQ(CountOf("move complete"), 0);
    EXPECT_EQ(CountOf("move kill"), 0);
    EXPECT_FALSE(t.IsActive());
    // The handle outlives both tween and target. Kill with completion, Complete and Restart would
    // each write to the transform or run callbacks if they still reached the tween.
    t.Kill(true);
    t.Complete();
    t.Restart();
    EXPECT_EQ(events.size(), before);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(TweenBindingTest, DestroyingTheTargetFromItsOwnUpdateStopsAtOnce) {
    int updates = 0;
    DOScale(tr, 2.0f, 0.05f)  // three frames: the destroy comes on the last one
        .OnUpdate([&] {
            // The third update falls in the same step as the end of the tween, so the target has
            // to be checked again between OnUpdate and the callbacks that would follow it.
            if (++updates == 3) Destroy(go);
        })
        .OnStepComplete(Record("step"))
        .OnComplete(Record("complete"))
        .OnKill(Record("kill"));
    StepFrames(10);
    EXPECT_EQ(updates, 3);
    EXPECT_TRUE(events.empty()) << "no step, complete or kill after the destroy";
}

TEST_F(TweenBindingTest, DestroyingTheLinkOwnerStopsTheTweenAndLeavesTheTargetAlone) {
    GameObject* owner = GameObject::Create("owner");
    // The target and the linked object are different here. Either one dying must stop the tween,
    // and tr lives on, so its position can still be read afterwards.
    Tweener t = DOMoveX(tr, 10, 1).SetEase(Ease::Linear).SetLink(owner);
    Listen(t, "move");
    StepFrames(30);
    Destroy(owner);
    const float x = tr->position().x;
    StepSeconds(1);
    EXPECT_EQ(tr->position().x, x);
    EXPECT_EQ(CountOf("move complete"), 0);
    EXPECT_EQ(CountOf("move kill"), 0);
}

TEST_F(TweenBindingTest, DestroyingAParentSilencesTheTweensOfItsChildren) {
    // The child hangs below tr, so destroying go takes it along although the tween never mentions
    // go.
    GameObject* child = GameObject::Create("child", tr);
    Tweener t = DOLocalMoveY(child->transform(), 3, 1);
    Listen(t, "child");
    StepFrames(5);
    Destroy(go);
    const std::size_t before = events.size();
    StepSeconds(1.5f);
    EXPECT_EQ(events.size(), before);
}

TEST_F(TweenBindingTest, DestroyingAColourTargetComponentSilencesItsTweens) {
    auto* swatch = go->AddComponent<Swatch>();
    Tweener colour = DOColor(swatch, Color::black(), 1);
    Tweener fill = DOFillAmount(swatch, 1, 1);
    Listen(colour, "colour");
    Listen(fill, "fill");
    StepFrames(5);
    // Kept in a local because the component cannot be read once the frames below have released it.
    // Two tweens writing once a frame for 5 frames make the 10 expected further down.
    const int writes = swatch->writes;
    Destroy(swatch);  // only the component; its object lives on
    // Completing or killing with completion before the next step must not touch the dead component.
    colour.Complete();
    fill.Kill(true);
    EXPECT_EQ(swatch->writes, writes) << "its memory is still there until the end of the frame: check it now";
    EXPECT_EQ(writes, 10);
    StepSeconds(1.5f);
    EXPECT_EQ(CountOf("colour complete"), 0);
    EXPECT_EQ(CountOf("fill complete"), 0);
    EXPECT_EQ(CountOf("colour kill"), 0);
    EXPECT_EQ(CountOf("fill kill"), 0);
}

TEST_F(TweenBindingTest, AColourTargetThatIsNoEngineObjectIsGuardedByTheOwnerGiven) {
    struct Plain : IColorTarget {
        Color c = Color::white();
        Color GetTweenColor() const override { return c; }
        void SetTweenColor(const Color& v) override { c = v; }
    };
    auto* holder = go->AddComponent<Swatch>();
    auto plain = std::make_unique<Plain>();
    // The engine cannot tell whether a plain object is still alive, so holder is passed along and
    // its life stands for that of the target.
    DOFade(plain.get(), 0, 1, holder).OnComplete(Record("faded"));
    StepFrames(5);
    const float alpha = plain->c.a;
    EXPECT_LT(alpha, 1.0f);
    Destroy(holder);
    StepFrame();
    EXPECT_EQ(plain->c.a, alpha);
    // Freed while the rest of the second is still to come: a tween that kept running would now
    // read and write released memory through its raw pointer.
    plain.reset();  // what the owner kept alive is gone with it
    StepSeconds(1.5f);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenBindingTest, AValueTweenBoundWithSetTargetDiesWithThatObject) {
    struct Counter : Behaviour {
        float value = 0;
    };
    auto* counter = go->AddComponent<Counter>();
    Ref<Counter> ref(counter);
    // Both lambdas use ref without checking it, so the tween itself has to stop calling them.
    // SetTarget gives it the object to watch; the lambdas alone do not tell it.
    DOTween::To([ref] { return ref->value; }, [ref](float v) { ref->value = v; }, 100.0f, 1)
        .SetTarget(counter)
        .OnUpdate(Record("update"))
        .OnComplete(Record("complete"));
    StepFrames(3);
    Destroy(counter);
    StepSeconds(1.5f);
    EXPECT_EQ(CountOf("update"), 3);
    EXPECT_EQ(CountOf("complete"), 0);
}

TEST_F(TweenBindingTest, ATargetAlreadyDestroyedGivesAnEmptyHandle) {
    LogCapture log;
    Destroy(go);
    // The memory of tr is still there in this frame, but the object already counts as destroyed.
    // Chaining OnComplete onto the empty handle must be harmless, so callers need no check of
    // their own.
    Tweener t = DOMove(tr, {1, 1, 0}, 1).OnComplete(Record("complete"));
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(log.Contains("DOMove on a missing target", LogLevel::Warn));
    Tweener none = DOScale(nullptr, 2.0f, 1);
    EXPECT_FALSE(none.IsActive());
    StepSeconds(1.5f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(TweenBindingTest, ANestedTweenWhoseTargetDiesGoesQuietWhileItsSequencePlaysOn) {
    GameObject* doomed = GameObject::Create("doomed");
    Tweener first = DOMoveX(doomed->transform(), 3, 0.5f);
    Tweener second = DOMoveX(tr, 3, 0.5f);
    Listen(first, "first");
    Listen(second, "second");
    Sequence s = DOTween::Sequence();
    // Undisturbed, first would run to 0.5 s, then the callback, then second to 1 s. The destroy
    // comes at frame 10, and the 1.2 s stepped afterwards reach past the end.
    s.Append(first).AppendCallback(Record("between")).Append(second).OnComplete(Record("sequence complete"));
    StepFrames(10);
    Destroy(doomed);
    // Summed rather than fixed at a number, since the test only asks that nothing is added after
    // the destroy.
    const int firstEvents = CountOf("first update") + CountOf("first start");
    StepSeconds(1.2f);
    EXPECT_EQ(CountOf("first update") + CountOf("first start"), firstEvents);
    EXPECT_EQ(CountOf("first complete"), 0);
    EXPECT_EQ(CountOf("between"), 1);
    EXPECT_EQ(CountOf("second complete"), 1);
    EXPECT_EQ(CountOf("sequence complete"), 1);
    EXPECT_EQ(tr->position().x, 3.0f);
}

TEST_F(TweenBindingTest, ASequenceLinkedToAnOwnerStopsWithIt) {
    auto* owner = go->AddComponent<Swatch>();
    GameObject* other = GameObject::Create("other");
    Sequence s = DOTween::Sequence();
    s.AppendInterval(0.5f).AppendCallback(Record("late")).Append(DOMoveX(other->transform(), 4, 0.5f));
    // The link names go while the move inside works on other. This shows that the link stops the
    // nested tween too, although that tween's own target is still alive.
    s.SetLink(go).OnComplete(Record("complete"));
    StepFrames(10);
    // The component sits on go, so this destroys the linked object. It happens at about 0.17 s,
    // well before the callback at 0.5 s.
    Destroy(owner->gameObject());
    StepSeconds(1.5f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(other->transform()->position().x, 0.0f);
}

TEST_F(TweenBindingTest, ManyTweensOnObjectsDestroyedInTheirOwnCallbacks) {
    // Pooled items and flying stacks: objects destroyed from tween callbacks while other tweens run on them.
    std::vector<GameObject*> items;
    int completes = 0;
    for (int i = 0; i < 20; ++i) {
        GameObject* item = GameObject::Create("item");
        items.push_back(item);
        // The moves last from 0.1 to 0.29 s, so each ends while the punch of 0.3 s and the scale
        // of 1 s still run on the same item. item is captured by value because the loop variable
        // is gone when the callback runs; completes outlives the stepping and can be a reference.
        DOMoveY(item->transform(), 1, 0.1f + 0.01f * i).OnComplete([item, &completes] {
            ++completes;
            Destroy(item);
        });
        DOScale(item->transform(), 2.0f, 1.0f).OnComplete(Record("scale outlived its object"));
        DOPunchScale(item->transform(), {0.1f, 0.1f, 0.1f}, 0.3f, 20, 0.5f);
    }
    StepSeconds(2);
    EXPECT_EQ(completes, 20);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(TweenBindingTest, EngineShutdownWithTweensRunningCallsNothing) {
    DOMoveX(tr, 4, 1).OnKill(Record("kill")).OnComplete(Record("complete"));
    float v = 0;
    // The lambdas refer to the local v and the tween has no target to watch, so shutdown has to
    // drop it without calling them or its OnKill.
    DOTween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1).OnKill(Record("value kill"));
    StepFrames(3);
    Shutdown();
    EXPECT_TRUE(events.empty());
    // Starts the engine again so that the test does not end with it shut down.
    Boot();
}

}  // namespace
