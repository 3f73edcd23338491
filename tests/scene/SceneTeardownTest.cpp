// What code running while a scene is torn down sees: the old scene stays the active one until its objects are gone,
// and whatever is made during the teardown goes with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

/// Asks the scene manager and makes objects from every teardown callback, the way a leaving menu spawns an effect.
class Spawner : public Behaviour {
public:
    Lines* out = nullptr;
    std::vector<Ref<GameObject>>* made = nullptr;
    void OnDisable() override { Spawn("OnDisable"); }
    void OnDestroy() override { Spawn("OnDestroy"); }
    void Spawn(const std::string& what) {
        out->push_back(what + " in " + SceneManager::GetActiveScene().name());
        out->push_back(what + std::string(GameObject::Find("keeper") ? " finds" : " misses") + " the keeper");
        made->emplace_back(GameObject::Create("made in " + what));
        made->emplace_back(Instantiate(Prefab{"Spark"}));
        made->emplace_back(Instantiate(GameObject::Find("keeper")));
    }
};

/// Counts its own teardown, so a test sees that objects made during the teardown were woken and destroyed whole.
class Counted : public Behaviour {
public:
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

class SceneTeardownTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Counted::destroyed = 0;
        PrefabRegistry::Register("Spark", [](GameObject& root) { root.AddComponent<Counted>(); });
        SceneManager::RegisterScene(0, "Old", [this](Scene&) {
            auto* s = GameObject::Create("spawner")->AddComponent<Spawner>();
            s->out = &log;
            s->made = &made;
        });
        SceneManager::RegisterScene(1, "New", [](Scene&) { GameObject::Create("fresh"); });
        SceneManager::LoadScene(0);
        StepFrame();
        DontDestroyOnLoad(GameObject::Create("keeper"));
    }
    void TearDown() override {
        EngineTest::TearDown();
        PrefabRegistry::Clear();
    }
    std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (GameObject* g : SceneManager::GetActiveScene().GetRootGameObjects()) names.push_back(g->name());
        return names;
    }
    Lines log;
    std::vector<Ref<GameObject>> made;
};

TEST_F(SceneTeardownTest, TeardownCallbacksSeeTheOldSceneAndWhatTheyMakeGoesWithIt) {
    std::string unloadedSees;
    SceneManager::sceneUnloaded().Subscribe([&](Scene& s) {
        unloadedSees = SceneManager::GetActiveScene().name() + (s.isLoaded() ? " loaded" : " unloaded");
        made.emplace_back(GameObject::Create("made in sceneUnloaded"));
    });
    SceneManager::LoadScene(1);
    StepFrame();
    EXPECT_EQ(log, (Lines{"OnDisable in Old", "OnDisable finds the keeper", "OnDestroy in Old",
                          "OnDestroy finds the keeper"}));
    EXPECT_EQ(unloadedSees, "Old unloaded");
    ASSERT_EQ(made.size(), 7u);
    for (const auto& r : made) EXPECT_FALSE(r) << "what the teardown made dies with the old scene";
    EXPECT_EQ(Counted::destroyed, 2) << "the prefabs made during the teardown were woken and destroyed whole";
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "New");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"fresh"}));
    EXPECT_EQ(SceneManager::DontDestroyOnLoadScene().rootCount(), 1) << "the copies of the keeper went too";
}

TEST_F(SceneTeardownTest, WhatTheTeardownMakesAtShutdownIsTornDownToo) {
    Shutdown();
    EXPECT_EQ(Counted::destroyed, 2) << "the prefabs the spawner made as the engine stopped got their OnDestroy";
}

/// Makes a copy of itself whenever it goes, so a teardown that waits for the scene to be empty never ends.
class Echo : public Behaviour {
public:
    static inline int destroyed = 0;
    void OnDestroy() override {
        ++destroyed;
        Instantiate(Prefab{"Echo"});
    }
};

TEST_F(SceneTeardownTest, ATeardownThatKeepsMakingObjectsIsCutOffAndTheLoadCompletes) {
    Echo::destroyed = 0;
    PrefabRegistry::Register("Echo", [](GameObject& root) { root.AddComponent<Echo>(); });
    Instantiate(Prefab{"Echo"});
    LogCapture capture;
    SceneManager::LoadScene(1);
    StepFrame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "New");
    EXPECT_TRUE(capture.Contains("kept making objects", LogLevel::Error));
    EXPECT_GT(Echo::destroyed, 10) << "the teardown went round several times before it gave up";
    StepFrames(2);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"fresh"})) << "no echo leaks into the new scene";
}

}  // namespace
