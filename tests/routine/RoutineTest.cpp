/*
 * Drives coroutines through the engine's frame loop. The routine bodies are lambdas returning a
 * Routine that a Host behaviour starts; most append lines to a shared log, others bump counters or
 * hold a token. A test steps frames and compares what was recorded, and in what order, with the
 * phase, stop or failure it set up. StartCoroutine runs a body up to its first suspension, so some
 * effects are visible before any frame is stepped. Several tests also read the engine's routine
 * count, to catch a routine that stays registered after it has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

// Held as a local of a routine, it ties the counter to the coroutine frame: the destructor runs
// when the frame is destroyed, even if the body never reaches its end.
struct Guarded {
    int* live;
    explicit Guarded(int* l) : live(l) { ++*live; }
    ~Guarded() { --*live; }
};

class RoutineTest : public testsupport::EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    // Routines write here through references, so it is a fixture member: it outlives a routine
    // still suspended when the test body returns.
    std::vector<std::string> log;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndWaitsFollowScaledTime) {
    // The log comes in as a parameter, not a capture: a coroutine's frame keeps its parameters,
    // while a lambda's captures stay in the closure object, which may be gone when the routine
    // resumes.
    auto body = [](std::vector<std::string>& out) -> Routine {
        out.push_back("begin");
        co_await WaitForSeconds{0.5f};
        out.push_back("after 0.5");
        co_await NextFrame{};
        out.push_back("next frame");
    };
    RoutineHandle h = host->StartCoroutine(body(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(h.running());
    // Changed after the wait has begun, so the wait has to follow the scale frame by frame. At
    // half speed its 0.5 s takes 1 s of play; after 0.9 s there is 0.05 s of game time left.
    Time::SetTimeScale(0.5f);
    StepSeconds(0.9f);
    EXPECT_EQ(log.size(), 1u) << "half speed: 0.9 s of play is 0.45 s of game time";
    ASSERT_TRUE(StepUntil([&] { return log.size() == 2; }, 1.0f));
    EXPECT_GE(Time::time(), 0.5f);
    // At this scale a frame adds half of kFrame to game time, so resuming in the first frame that
    // reaches 0.5 s stays well below this bound.
    EXPECT_LT(Time::time(), 0.5f + kFrame);
    StepFrame();
    EXPECT_EQ(log.size(), 3u);
    EXPECT_FALSE(h.running());
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScale) {
    auto body = [](std::vector<std::string>& out) -> Routine {
        co_await WaitForSecondsRealtime{0.5f};
        out.push_back("done");
    };
    // With game time frozen, a wait on scaled time would not end however many frames are stepped.
    Time::SetTimeScale(0);
    host->StartCoroutine(body(log));
    StepSeconds(0.55f);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(RoutineTest, NestedRoutinesRunInTheirParentAndExceptionsAreLogged) {
    auto child = [](std::vector<std::string>& out) -> Routine {
        out.push_back("child");
        co_await NextFrame{};
        throw std::runtime_error("child failed");
    };
    auto parent = [child](std::vector<std::string>& out) -> Routine {
        // The child throws on its second step and nothing here catches it, so the parent ends with
        // it and the line after the await is not reached.
        co_await child(out);
        out.push_back("unreachable");
    };
    LogCapture capture;
    host->StartCoroutine(parent(log));
    StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"child"}));
    EXPECT_TRUE(capture.Contains("child failed", LogLevel::Error));
    EXPECT_EQ(eng->routines().count(), 0u);
}

TEST_F(RoutineTest, DeactivationAndDestroyStopRoutinesAndFreeTheirFrames) {
    int live = 0;
    auto inner = [](int* l) -> Routine {
        Guarded g(l);
        // The predicate never holds, so nothing but a stop from outside can end this pair of
        // routines.
        co_await WaitUntil{[] { return false; }};
    };
    auto outer = [inner](int* l) -> Routine {
        Guarded g(l);
        co_await inner(l);
    };
    host->StartCoroutine(outer(&live));
    // Two frames are alive: the awaited child runs its first step inside StartCoroutine too, so
    // both guards already exist.
    EXPECT_EQ(live, 2);
    host->gameObject()->SetActive(false);
    EXPECT_EQ(live, 0) << "deactivating the owner stops its routines at once";

    host->gameObject()->SetActive(true);
    host->StartCoroutine(outer(&live));
    EXPECT_EQ(live, 2);
    Destroy(host->gameObject());
    // Checked before the next frame is stepped: the routines' frames are freed during the Destroy
    // call, not when a later frame clears the object away.
    EXPECT_EQ(live, 0);
    StepFrame();
}

TEST_F(RoutineTest, DisablingTheBehaviourAloneKeepsItsRoutines) {
    auto body = [](std::vector<std::string>& out) -> Routine {
        co_await NextFrame{};
        out.push_back("ran");
    };
    host->StartCoroutine(body(log));
    host->SetEnabled(false);
    StepFrame();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(RoutineTest, StopFromInsideTheRoutineEndsItAtItsNextSuspension) {
    auto body = [](Host* h, std::vector<std::string>& out) -> Routine {
        co_await NextFrame{};
        // The routine stops itself while its own code is running, so its frame has to survive
        // until the step reaches the next co_await. The remaining frames would log "never" if it
        // were resumed.
        h->StopAllCoroutines();
        out.push_back("finished its step");
        co_await NextFrame{};
        out.push_back("never");
    };
    host->StartCoroutine(body(host, log));
    StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"finished its step"}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    auto body = [](std::vector<std::string>& out) -> Routine {
        out.push_back("ran");
        co_return;
    };
    host->gameObject()->SetActive(false);
    LogCapture capture;
    // Calling body only creates the routine. Its first statement would log "ran", so the empty log
    // shows that neither creating it nor the refused start executed any of it.
    RoutineHandle h = host->StartCoroutine(body(log));
    EXPECT_FALSE(h);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(capture.Contains("inactive", LogLevel::Error));
}

TEST_F(RoutineTest, FixedAndEndOfFrameWaitsResumeInTheirPhases) {
    auto body = [](std::vector<std::string>& out) -> Routine {
        co_await WaitForEndOfFrame{};
        out.push_back("end " + std::to_string(Time::frameCount()));
        co_await WaitForFixedUpdate{};
        out.push_back(Time::inFixedTimeStep() ? "fixed" : "not fixed");
    };
    host->StartCoroutine(body(log));
    StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"end 1"}));
    // Several frames are allowed because fixed steps keep their own interval and need not fall in
    // the very next frame.
    StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"end 1", "fixed"}));
}

// ---- Predicates of WaitUntil / WaitWhile are callbacks like any other ----

enum class InPredicate { DeactivateOwner, DestroyOwner, StopAllOfOwner, StopByHandle };

struct PredicateCase {
    const char* name;
    InPredicate action;
    bool waitWhile;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PredicateCase; without it a failure would print the raw bytes of the case.
void PrintTo(const PredicateCase& c, std::ostream* os) {
    *os << c.name;
}

class PredicateStopsItsRoutine : public RoutineTest, public ::testing::WithParamInterface<PredicateCase> {};

// The predicate ends its own routine and then goes on reading its captures and the routine's locals: both must still
// be alive until it returns, and the routine must not resume.
TEST_P(PredicateStopsItsRoutine, FinishesOnLiveMemoryAndTheRoutineNeverResumes) {
    const PredicateCase& c = GetParam();
    RoutineHandle self;
    // The handle is passed by pointer because the body starts before StartCoroutine returns; self
    // is filled in by the time a frame calls the predicate.
    auto body = [](Host* h, PredicateCase pc, RoutineHandle* handle, std::vector<std::string>& out) -> Routine {
        std::string local = "a routine-local text long enough to live on the heap";
        // captured is a copy owned by the predicate's closure, while local is a reference into the
        // routine's frame, so comparing them after the stop reads both pieces of memory.
        auto predicate = [h, pc, handle, &local, &out, captured = std::string(local)] {
            switch (pc.action) {
                case InPredicate::DeactivateOwner:
                    h->gameObject()->SetActive(false);
                    break;
                case InPredicate::DestroyOwner:
                    Destroy(h->gameObject());
                    break;
                case InPredicate::StopAllOfOwner:
                    h->StopAllCoroutines();
                    break;
                case InPredicate::StopByHandle:
                    h->StopCoroutine(*handle);
                    break;
            }
            out.push_back(captured == local ? "read after the stop" : "garbled");
            // False ends a WaitWhile and true ends a WaitUntil, so without the stop the routine
            // would go on and log "resumed".
            return !pc.waitWhile;  // "go on" for either kind of wait
        };
        if (pc.waitWhile)
            co_await WaitWhile{predicate};
        else
            co_await WaitUntil{predicate};
        out.push_back("resumed");
    };
    self = host->StartCoroutine(body(host, c, &self, log));
    StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"read after the stop"}));
    EXPECT_FALSE(self.running());
    EXPECT_EQ(eng->routines().count(), 0u);
    // Reactivation would bring back a routine that had merely been paused. Other cases skip it,
    // since host must not be touched once its object is destroyed.
    if (c.action == InPredicate::DeactivateOwner) host->gameObject()->SetActive(true);
    StepFrames(2);
    EXPECT_EQ(log.size(), 1u) << "the routine never resumes";
}

INSTANTIATE_TEST_SUITE_P(Routines, PredicateStopsItsRoutine,
                         ::testing::Values(PredicateCase{"DeactivatesItsOwner", InPredicate::DeactivateOwner, false},
                                           PredicateCase{"DestroysItsOwner", InPredicate::DestroyOwner, true},
                                           PredicateCase{"StopsAllOfItsOwner", InPredicate::StopAllOfOwner, true},
                                           PredicateCase{"StopsItsOwnHandle", InPredicate::StopByHandle, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, PredicatesThatStartRoutinesLeaveTheScanWhole) {
    int children = 0;
    auto child = [](int* n) -> Routine {
        ++*n;
        co_await NextFrame{};
    };
    // Each check starts enough routines to move the slot list; the third check of the first frame holds.
    auto waiter = [child](Host* h, int* n, std::vector<std::string>& out) -> Routine {
        // Each check adds 64 children, and a child counts itself inside StartCoroutine. The first
        // frame's checks therefore see 64, 128 and 192, and only the third waiter finishes.
        co_await WaitUntil{[=] {
            for (int i = 0; i < 64; ++i) h->StartCoroutine(child(n));
            return *n >= 192;
        }};
        out.push_back("done");
    };
    auto bystander = [](std::vector<std::string>& out) -> Routine {
        co_await NextFrame{};
        out.push_back("bystander");
    };
    for (int i = 0; i < 3; ++i) host->StartCoroutine(waiter(host, &children, log));
    host->StartCoroutine(bystander(log));
    StepFrame();
    EXPECT_EQ(children, 192);
    EXPECT_EQ(log, (std::vector<std::string>{"done", "bystander"}));
    // The two remaining waiters now hold at once, but each check still starts 64 more children.
    // Those wait for the next frame, so a third one is needed before the count drops to zero.
    StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"done", "bystander", "done", "done"}));
    StepFrame();
    EXPECT_EQ(eng->routines().count(), 0u);
}

TEST_F(RoutineTest, APredicateThatThrowsEndsItsRoutineWithALogLineAndTheFrameGoesOn) {
    auto thrower = [](std::vector<std::string>& out) -> Routine {
        // The return type is spelled out because a body that only throws would deduce void, which
        // is no predicate result.
        co_await WaitWhile{[]() -> bool { throw std::runtime_error("bad predicate"); }};
        out.push_back("never");
    };
    auto other = [](std::vector<std::string>& out) -> Routine {
        co_await NextFrame{};
        out.push_back("other ran");
    };
    struct Late : Behaviour {
        int ticks = 0;
        void LateUpdate() override { ++ticks; }
    };
    auto* late = GameObject::Create("late")->AddComponent<Late>();
    LogCapture capture;
    host->StartCoroutine(thrower(log));
    host->StartCoroutine(other(log));
    StepFrames(2);
    EXPECT_TRUE(capture.Contains("exception in WaitWhile of host: bad predicate", LogLevel::Error));
    EXPECT_EQ(capture.Count("bad predicate"), 1) << "the routine ended at the first throw";
    EXPECT_EQ(log, (std::vector<std::string>{"other ran"}));
    EXPECT_EQ(late->ticks, 2);
    EXPECT_EQ(eng->routines().count(), 0u);
}

TEST_F(RoutineTest, ARoutineStoppedByAnEarlierOneDoesNotHoldUpTheRest) {
    RoutineHandle victim;
    auto killer = [](Host* h, RoutineHandle* v, std::vector<std::string>& out) -> Routine {
        co_await NextFrame{};
        // The victim is due in this same frame and comes right after the killer. Removing it must
        // not shift the scan so that "later" is passed over until the next frame.
        h->StopCoroutine(*v);
        out.push_back("killer");
    };
    auto waiter = [](const char* name, std::vector<std::string>& out) -> Routine {
        co_await NextFrame{};
        out.push_back(name);
    };
    host->StartCoroutine(killer(host, &victim, log));
    victim = host->StartCoroutine(waiter("victim", log));
    host->StartCoroutine(waiter("later", log));
    StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"killer", "later"})) << "the routine after the stopped one ran on time";
}

}  // namespace

namespace {
// A capture with a destructor inside the awaited expression must be destroyed exactly once (some compilers' coroutine
// lowering destroys such temporaries twice).
TEST_F(RoutineTest, TemporariesInAnAwaitedExpressionAreDestroyedOnce) {
    auto token = std::make_shared<int>(1);
    auto body = [](std::shared_ptr<int> t) -> Routine {
        co_await WaitUntil{[t] { return *t == 2; }};
        co_await engine::WaitForSeconds{0.1f};
    };
    // The token is still 1 here, so the wait cannot be over yet and the predicate's copy has to
    // live across a suspension.
    host->StartCoroutine(body(token));
    *token = 2;
    StepSeconds(0.5f);
    EXPECT_EQ(eng->routines().count(), 0u);
    // Only the test's own reference may remain: a copy destroyed twice would make the count too
    // low, a leaked one too high.
    EXPECT_EQ(token.use_count(), 1);
}
}  // namespace
