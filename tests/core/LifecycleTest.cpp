/*
 * Checks when the engine calls a behaviour's callbacks: on creation, activation, destruction,
 * scene loads, exceptions and application events. Most tests add a Recorder, which appends
 * "id.Callback" to the fixture's log through g_log, step whole frames and compare the log with an
 * exact list, so an extra or misplaced call fails as surely as a missing one. Clearing the log
 * midway limits a comparison to the calls that follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Points at the running test's log between SetUp and TearDown and is null outside them, which is
// why Note checks it.
std::vector<std::string>* g_log = nullptr;

class Recorder : public Behaviour {
public:
    // AddComponent on an active object runs Awake and OnEnable before it returns, so an id
    // assigned to its result shows up from the later callbacks on.
    std::string id = "r";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* what) {
        if (g_log) g_log->push_back(id + "." + what);
    }
};

class LifecycleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log = &log;
    }
    void TearDown() override {
        // The engine goes down first, while g_log still points at a living vector, so callbacks
        // raised by the teardown can be noted. The pointer is nulled before the fixture and its
        // log are gone.
        EngineTest::TearDown();
        g_log = nullptr;
    }
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, CreationAwakesAndEnablesAtOnceThenStartsBeforeFirstUpdate) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(log, (Lines{"r.Awake", "r.OnEnable"}));
    // The first frame gives Start and Update, the second just Update, which shows that Start runs
    // once.
    StepFrame();
    StepFrame();
    EXPECT_EQ(log, (Lines{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
}

TEST_F(LifecycleTest, DeactivationDisablesAndDestroyRunsOnDestroyAtEndOfFrame) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    StepFrame();
    // Drops the four lines of creation and the first frame, leaving what the deactivation causes.
    log.clear();
    go->SetActive(false);
    StepFrame();
    EXPECT_EQ(log, (Lines{"r.OnDisable"}));
    go->SetActive(true);
    log.clear();
    Ref<Recorder> ref(r);
    // Destroying an active object disables it inside the call. No frame has run since the
    // reactivation, so no Update stands between OnDisable and OnDestroy.
    Destroy(go);
    EXPECT_FALSE(ref) << "a Ref reads null as soon as Destroy is called";
    EXPECT_EQ(log, (Lines{"r.OnDisable"})) << "OnDestroy waits for the end of the frame";
    StepFrame();
    EXPECT_EQ(log, (Lines{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForItsAwakeUntilActivated) {
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    // The child is active itself; its inactive parent is what holds back Awake when the component
    // is added.
    GameObject* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>();
    StepFrame();
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    StepFrame();
    EXPECT_EQ(log, (Lines{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButDoesNotStartOrUpdate) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    log.clear();
    // This one was disabled before the clear, so destroying it adds no second OnDisable, just
    // OnDestroy at the end of the next frame.
    Destroy(r);
    auto* r2 = go->AddComponent<Recorder>();
    r2->SetEnabled(false);
    StepFrames(2);
    // Both recorders use the id "r": the first three lines come from r2 being added and disabled,
    // the last from the destroyed r. Two frames passed without a Start or Update from r2.
    EXPECT_EQ(log, (Lines{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnDestroy"}));
    log.clear();
    // Start was held back while r2 was disabled and now comes before its first Update.
    r2->SetEnabled(true);
    StepFrame();
    EXPECT_EQ(log, (Lines{"r.OnEnable", "r.Start", "r.Update"}));
}

// Results live outside the component, since it is gone by the time the test reads them. The
// initial -1 and false tell a run that never happened from a real result.
struct DestroySeen {
    int childCount = -1;
    bool finished = false;
};

class SelfDestroyer : public Behaviour {
public:
    DestroySeen* seen = nullptr;
    void Update() override {
        // The parent is fetched before Destroy, which detaches the child at once; afterwards the
        // count must be read through this saved pointer.
        Transform* parent = transform()->parent();
        Destroy(gameObject());
        seen->childCount = parent->childCount();
        seen->finished = gameObject() != nullptr;  // the call goes on, on a live object, after Destroy
    }
};

TEST_F(LifecycleTest, DestroyDetachesAtOnceAndTheRunningCallFinishes) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    DestroySeen seen;
    child->AddComponent<SelfDestroyer>()->seen = &seen;
    EXPECT_EQ(parent->transform()->childCount(), 1);
    StepFrame();
    EXPECT_EQ(seen.childCount, 0);
    EXPECT_TRUE(seen.finished);
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

class Finder : public Behaviour {
public:
    std::string seen;
    void Awake() override {
        GameObject* other = GameObject::Find("second");
        seen = other ? other->name() : "none";
    }
};

TEST_F(LifecycleTest, SceneLoadBuildsEverythingThenAwakesThenRaisesLoadedThenStarts) {
    Finder* finder = nullptr;
    // The builder runs during the load, not here, so finder stays null until the frame has been
    // stepped.
    SceneManager::RegisterScene(0, "Start", [&](Scene&) {
        GameObject* a = GameObject::Create("first");
        finder = a->AddComponent<Finder>();
        // Setting the id after AddComponent is early enough here: callbacks wait until the whole
        // scene is built, so Awake is already logged as "a.Awake".
        a->AddComponent<Recorder>()->id = "a";
        GameObject::Create("second")->AddComponent<Recorder>()->id = "b";
    });
    SceneManager::sceneLoaded().Subscribe([&](Scene& s, LoadSceneMode) { log.push_back("loaded " + s.name()); });
    SceneManager::LoadScene(0);
    EXPECT_TRUE(log.empty()) << "a load waits for the end of the frame";
    StepFrame();
    EXPECT_EQ(log, (Lines{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "loaded Start"}));
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(finder->seen, "second") << "Awake sees objects built after its own";
    StepFrame();
    // Five lines from the load plus Start and Update for both recorders make nine. Both Starts
    // come before the first Update.
    EXPECT_EQ(log.size(), 9u);
    EXPECT_EQ(log[5], "a.Start");
    EXPECT_EQ(log[6], "b.Start");
    EXPECT_EQ(log[7], "a.Update");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
}

TEST_F(LifecycleTest, LoadReplacesTheSceneButKeepsObjectsMarkedToStay) {
    SceneManager::RegisterScene(0, "A", [](Scene&) { GameObject::Create("inA"); });
    SceneManager::RegisterScene(1, "B", [](Scene&) { GameObject::Create("inB"); });
    SceneManager::LoadScene(0);
    StepFrame();
    GameObject* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Recorder>()->id = "k";
    DontDestroyOnLoad(keeper);
    // The Ref lets the test ask about inA after the load has destroyed it, when a raw pointer
    // would dangle.
    Ref<GameObject> inA(GameObject::Find("inA"));
    ASSERT_TRUE(inA);
    EventToken t = SceneManager::sceneLoaded().Subscribe([&](Scene&, LoadSceneMode) { log.push_back("loaded"); });
    SceneManager::LoadScene("B");
    StepFrame();
    EXPECT_FALSE(inA);
    EXPECT_NE(GameObject::Find("inB"), nullptr);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
    // Of the two loads after the subscription, B is counted and the return to scene 0 is not,
    // which gives the single "loaded" below.
    SceneManager::sceneLoaded().Unsubscribe(t);
    SceneManager::LoadScene(0);
    StepFrame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "loaded"), 1) << "an unsubscribed handler is not called";
}

TEST_F(LifecycleTest, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    LogCapture capture;
    // The object's name is part of the expected message. The recorder is created after the
    // thrower, and its Update must still be logged in this same frame.
    GameObject::Create("bad")->AddComponent<Thrower>();
    GameObject::Create("good")->AddComponent<Recorder>();
    StepFrame();
    EXPECT_TRUE(capture.Contains("exception in Update of bad: boom", LogLevel::Error));
    EXPECT_NE(std::find(log.begin(), log.end(), "r.Update"), log.end());
}

TEST_F(LifecycleTest, OnDestroyMayAddComponentsToItsDyingObjectAndAdoptNothing) {
    // Enough additions to move the component list while the teardown walks it.
    struct Grower : Behaviour {
        Transform* stray = nullptr;
        void OnDestroy() override {
            // A late recorder that woke would log "r.Awake", since its id is set after
            // AddComponent returns. The exact list below would catch that under either name.
            for (int i = 0; i < 16; ++i) gameObject()->AddComponent<Recorder>()->id = "late";
            stray->SetParent(transform());
        }
    };
    // Taken before both objects exist, so the count can match again only after the stray has been
    // destroyed as well.
    const std::size_t liveBefore = ObjectTable::LiveCount();
    GameObject* go = GameObject::Create("dying");
    GameObject* stray = GameObject::Create("stray");
    go->AddComponent<Grower>()->stray = stray->transform();
    go->AddComponent<Recorder>()->id = "after";
    log.clear();
    LogCapture capture;
    Destroy(go);
    StepFrame();
    // Grower logs nothing itself, and the recorder added before the teardown still gets its two
    // closing calls although the list grew in the meantime.
    EXPECT_EQ(log, (Lines{"after.OnDisable", "after.OnDestroy"})) << "what OnDestroy added never wakes";
    Ref<GameObject> strayRef(stray);
    StepFrame();
    EXPECT_TRUE(strayRef) << "a live object is not taken down by the dying one it was parented under";
    EXPECT_EQ(stray->transform()->parent(), nullptr);
    EXPECT_TRUE(capture.Contains("SetParent refused", LogLevel::Warn));
    Destroy(stray);
    StepFrame();
    EXPECT_EQ(ObjectTable::LiveCount(), liveBefore) << "the late components were freed with their object";
}

TEST_F(LifecycleTest, ApplicationEventsReachAwakeBehavioursInOrder) {
    struct Listener : Behaviour {
        std::vector<std::string>* out = nullptr;
        void OnApplicationPause(bool p) override { out->push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { out->push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { out->push_back("quit"); }
    };
    GameObject::Create("l")->AddComponent<Listener>()->out = &log;
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Listener>()->out = &log;
    // This listener woke before being deactivated and writes to the same log, so an event reaching
    // it would add a sixth line.
    off->SetActive(false);
    eng->SendApplicationPause(true);
    eng->SendApplicationFocus(false);
    eng->SendApplicationFocus(true);
    eng->SendApplicationPause(false);
    eng->SendApplicationQuit();
    EXPECT_EQ(log, (Lines{"pause", "blur", "focus", "resume", "quit"}));
}

}  // namespace
