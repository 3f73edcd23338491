#pragma once
// A restaurant scene for tests: scenes 0 to 4 registered empty, the chosen one loaded, the configuration object with
// that scene's map flags, the item templates and the pools.
#include <string>

#include "core/HudLink.h"
#include "core/PoolsManager.h"
#include "data/AppConfig.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "game/RecordingHud.h"
#include "scenes/prefabs/RestaurantPrefabs.h"
#include "support/EngineFixture.h"

namespace gg::testing {

class RestaurantTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HudLink::Install(&hud);
        for (int i = 0; i <= 4; ++i)
            engine::SceneManager::RegisterScene(i, "Scene" + std::to_string(i), [](engine::Scene&) {});
        RegisterRestaurantPrefabs();
    }
    void TearDown() override {
        HudLink::Reset();
        EngineTest::TearDown();
    }

    /// Loads scene `buildIndex` (1 hospital, 2 hamburger, 3 factory) with its flags and pools.
    void EnterScene(int buildIndex) {
        engine::SceneManager::LoadScene(buildIndex);
        StepFrame();
        if (!AppConfig::Instance()) engine::GameObject::Create("AppConfig")->AddComponent<AppConfig>();
        AppConfig::Instance()->GetScene();
        pools = BuildRestaurantPools();
    }

    PoolsManager* pools = nullptr;
    /// The HUD link the floor reaches, installed for every test: the game's own, with what a test sets.
    RecordingHud hud;
};

}  // namespace gg::testing
