// Every callback the engine makes is guarded: a throwing system phase or event handler is logged with its source
// and the frame, and the other handlers, go on.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The enumerators carry the names of the On... callbacks, and the test builds the expected log
// text from them: "Input" is looked for as "exception in OnInput of ".
enum class Phase { Input, FixedStep, Timers, Navigation, Tweens, UIEvents, Render, EndOfFrame };

/// Throws in one phase; counts every phase it is called in.
class FaultySystem : public EngineSystem {
public:
    Phase faulty = Phase::Input;
    // Counted across the phases together, not per phase.
    int calls = 0;
    void OnInput() override { Hit(Phase::Input); }
    void OnFixedStep(float) override { Hit(Phase::FixedStep); }
    void OnTimers() override { Hit(Phase::Timers); }
    void OnNavigation(float) override { Hit(Phase::Navigation); }
    void OnTweens() override { Hit(Phase::Tweens); }
    void OnUIEvents() override { Hit(Phase::UIEvents); }
    void OnRender() override { Hit(Phase::Render); }
    void OnEndOfFrame() override { Hit(Phase::EndOfFrame); }

private:
    // Each callback comes through here. The call is counted before the throw, so the failing phase
    // counts too.
    void Hit(Phase p) {
        ++calls;
        if (p == faulty) throw std::runtime_error("system failed");
    }
};

/// Joins after the faulty one, so it shows that the phase went on to the next system.
class SteadySystem : public FaultySystem {};

// Counts LateUpdate calls, which shows whether the scripts of a scene still run in a frame where
// something else has thrown.
struct Ticker : Behaviour {
    int late = 0;
    void LateUpdate() override { ++late; }
};

// name serves both as the test's name and as part of the expected log message, so it must match
// the callback's name without "On".
struct PhaseCase {
    const char* name;
    Phase phase;
};

// GoogleTest finds this by argument type and prints the phase's name in failures instead of the
// struct's raw bytes.
void PrintTo(const PhaseCase& c, std::ostream* os) {
    *os << c.name;
}

class SystemPhaseGuard : public testsupport::EngineTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(SystemPhaseGuard, AThrowingPhaseIsLoggedAndTheFrameGoesOn) {
    const PhaseCase& c = GetParam();
    // Asking for a system adds it, so the order of these lines matters: the faulty one has to join
    // first for the steady one to come after it in each phase. They are separate types because
    // systems are looked up by type.
    eng->System<FaultySystem>().faulty = c.phase;
    auto& steady = eng->System<SteadySystem>();
    // Matches no enumerator, so this system never throws. Left at its default, Phase::Input, it
    // would fail as well.
    steady.faulty = static_cast<Phase>(-1);
    auto* ticker = GameObject::Create("ticker")->AddComponent<Ticker>();
    LogCapture capture;
    for (int i = 0; i < 3; ++i) ASSERT_NO_THROW(eng->Frame(kFrame));
    EXPECT_TRUE(capture.Contains(std::string("exception in On") + c.name + " of ", LogLevel::Error));
    EXPECT_TRUE(capture.Contains("FaultySystem: system failed", LogLevel::Error));
    // Three frames with at least seven phases each make 21 calls. It is a lower bound, not an
    // exact count.
    EXPECT_GE(steady.calls, 3 * 7) << "the systems after the faulty one still get every phase";
    // Exactly one LateUpdate per frame, whichever phase was failing.
    EXPECT_EQ(ticker->late, 3);
}

INSTANTIATE_TEST_SUITE_P(Engine, SystemPhaseGuard,
                         ::testing::Values(PhaseCase{"Input", Phase::Input}, PhaseCase{"FixedStep", Phase::FixedStep},
                                           PhaseCase{"Timers", Phase::Timers},
                                           PhaseCase{"Navigation", Phase::Navigation},
                                           PhaseCase{"Tweens", Phase::Tweens}, PhaseCase{"UIEvents", Phase::UIEvents},
                                           PhaseCase{"Render", Phase::Render},
                                           PhaseCase{"EndOfFrame", Phase::EndOfFrame}),
                         [](const auto& info) { return std::string(info.param.name); });

class EventGuardTest : public testsupport::EngineTest {
protected:
    // Registering stores a builder under an index; its object appears when that scene is loaded.
    // The two scenes hold differently named objects, so the test can tell which one is running.
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::RegisterScene(0, "First", [](Scene&) { GameObject::Create("a")->AddComponent<Ticker>(); });
        SceneManager::RegisterScene(1, "Second", [](Scene&) { GameObject::Create("b")->AddComponent<Ticker>(); });
    }
    std::vector<std::string> heard;
};

TEST_F(EventGuardTest, ThrowingSceneHandlersAreLoggedAndTheOthersStillHear) {
    // For each event the throwing handler is subscribed ahead of the recording one. The recorder
    // is then reached only if each handler is guarded by itself; one guard around the whole event
    // would lose it.
    SceneManager::sceneLoaded().Subscribe([](Scene&, LoadSceneMode) { throw std::runtime_error("loaded failed"); });
    SceneManager::sceneLoaded().Subscribe([&](Scene& s, LoadSceneMode) { heard.push_back("loaded " + s.name()); });
    SceneManager::sceneUnloaded().Subscribe([](Scene&) { throw std::runtime_error("unloaded failed"); });
    SceneManager::sceneUnloaded().Subscribe([&](Scene& s) { heard.push_back("unloaded " + s.name()); });
    LogCapture capture;
    SceneManager::LoadScene(0);
    // LoadScene just asks for the change; the scene is swapped during the following frame, and its
    // handlers run there.
    ASSERT_NO_THROW(StepFrame());
    auto op = SceneManager::LoadSceneAsync(1);
    ASSERT_NE(op, nullptr);
    // Subscribing after the call is early enough, as the load finishes in a later frame.
    op->completed.Subscribe([](AsyncOperation&) { throw std::runtime_error("completed failed"); });
    // Records whether isDone already holds when the event is raised, so a completion announced too
    // soon would show as "not done".
    op->completed.Subscribe([&](AsyncOperation& o) { heard.push_back(o.isDone() ? "completed" : "not done"); });
    ASSERT_NO_THROW(StepFrames(3));
    // The scene left is announced before the one entered, and completed comes last. The first
    // "unloaded " has no name after it because the scene active before the first load is unnamed.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"unloaded ", "loaded First", "unloaded First", "loaded Second", "completed"}));
    EXPECT_TRUE(capture.Contains("exception in sceneLoaded of First: loaded failed", LogLevel::Error));
    EXPECT_TRUE(capture.Contains("exception in sceneUnloaded of First: unloaded failed", LogLevel::Error));
    EXPECT_TRUE(capture.Contains("completed failed", LogLevel::Error));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    // One more frame gives the new scene's object a LateUpdate to count.
    StepFrame();
    auto* b = GameObject::Find("b")->GetComponent<Ticker>();
    EXPECT_GT(b->late, 0) << "the new scene runs";
}

TEST_F(EventGuardTest, ThrowingApplicationHandlersAreLoggedAndTheOthersStillHear) {
    // The application's events outlive the engine: the handlers leave with the test.
    struct Subscriptions {
        std::vector<EventToken> focus, quit;
        // Runs on every way out of the test, a failed ASSERT included. The handlers write to this
        // fixture's list, so one left behind would use it after it is gone.
        ~Subscriptions() {
            for (EventToken t : focus) Application::focusChanged().Unsubscribe(t);
            for (EventToken t : quit) Application::quitting().Unsubscribe(t);
        }
    } subs;
    subs.focus.push_back(Application::focusChanged().Subscribe([](bool) { throw std::runtime_error("focus failed"); }));
    subs.focus.push_back(Application::focusChanged().Subscribe([&](bool f) { heard.push_back(f ? "focus" : "blur"); }));
    subs.quit.push_back(Application::quitting().Subscribe([] { throw std::runtime_error("quit failed"); }));
    subs.quit.push_back(Application::quitting().Subscribe([&] { heard.push_back("quit"); }));
    LogCapture capture;
    // Pause raises focusChanged with false and Resume with true, hence "blur" and then "focus".
    ASSERT_NO_THROW(Application::Pause());
    ASSERT_NO_THROW(Application::Resume());
    // Raises quitting within the call itself; no frame is stepped before the result is checked.
    ASSERT_NO_THROW(Application::RequestQuitFromPlatform());
    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "focus", "quit"}));
    EXPECT_TRUE(Application::quitRequested()) << "a failing handler does not keep the quit from being recorded";
    // Once for Pause and once for Resume: a handler that has thrown stays subscribed and is called
    // again.
    EXPECT_EQ(capture.Count("focus failed"), 2);
    EXPECT_TRUE(capture.Contains("exception in quitting of Application: quit failed", LogLevel::Error));
}

}  // namespace
