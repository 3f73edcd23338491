#pragma once
// The enemy side of the battle on its own: the shipped monster, level and grade tables, the owned resources, a
// camera, and a scene built by the battle's own enemy builder (level flow, spawner, pools, defence line, zombie
// templates). Helpers spawn zombies and read their state.
#include <gtest/gtest.h>

#include <vector>

#include "battle/LevelManager.h"
#include "battle/Zombie.h"
#include "battle/ZombieFSM.h"
#include "battle/ZombieSpawner.h"
#include "battle/ZombieStates.h"
#include "data/config/LevelConifg.h"
#include "data/config/MonsterConfig.h"
#include "data/config/MonsterDifficultyCoefficientConfig.h"
#include "data/config/MonsterGrowthConfig.h"
#include "data/config/RefugeGradeConfig.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "equipment/ResourceData.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "scenes/UIKit.h"
#include "scenes/battle/BattleParts.h"
#include "support/EngineFixture.h"

namespace gg::testbattle {

class EnemiesWorld : public testsupport::EngineTest {
protected:
    static constexpr int kEnemiesScene = 40;

    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::RegisterScene(kEnemiesScene, "EnemiesScene", [](engine::Scene&) {
            engine::GameObject* tables = engine::GameObject::Create("Tables");
            tables->AddComponent<LevelConifg>();
            tables->AddComponent<RefugeGradeConfig>();
            tables->AddComponent<MonsterConfig>();
            tables->AddComponent<MonsterGrowthConfig>();
            tables->AddComponent<MonsterDifficultyCoefficientConfig>();
            tables->AddComponent<ResourceData>();
            tables->AddComponent<SynthesisEquipmentManager>();
            engine::GameObject* cam = engine::GameObject::Create("Camera");
            cam->tag = "MainCamera";
            cam->transform()->SetPosition({0, 0, -10});
            cam->AddComponent<engine::Camera>()->orthographicSize = 5;
            scenes::BattleRoots roots{.world = engine::GameObject::Create("BattleWorld"),
                                      .canvas = scenes::OverlayCanvas("Canvas", nullptr, 5)->transform(),
                                      .pools = engine::GameObject::Create("BattlePools")};
            scenes::BuildBattleEnemies(roots);
        });
        engine::SceneManager::LoadScene(kEnemiesScene);
        StepFrame();
        LevelConifg::Instance()->LoadConfigData();
        RefugeGradeConfig::Instance()->LoadConfigData();
        MonsterConfig::Instance()->LoadConfigData();
        MonsterGrowthConfig::Instance()->LoadConfigData();
        MonsterDifficultyCoefficientConfig::Instance()->LoadConfigData();
        ASSERT_TRUE(StepUntil(
            [] {
                return LevelConifg::LoadState() == ConfigLoadState::Loaded &&
                       RefugeGradeConfig::LoadState() == ConfigLoadState::Loaded &&
                       MonsterConfig::LoadState() == ConfigLoadState::Loaded &&
                       MonsterGrowthConfig::LoadState() == ConfigLoadState::Loaded &&
                       MonsterDifficultyCoefficientConfig::LoadState() == ConfigLoadState::Loaded;
            },
            3));
        levels = LevelManager::Instance();
        spawner = ZombieDeploymentManager::Instance()->zombieSpawner.Get();
        resources = ResourceData::Instance();
        battle = SynthesisEquipmentManager::Instance();
        ASSERT_TRUE(levels && spawner && resources && battle);
        battle->Refresh();  // the refuge's hit points from the grade table, read after the run started
    }

    /// A battle entered at `level` from restaurant `scene`, spawning off (tests spawn by hand).
    void Enter(int level, int scene = 1) {
        resources->currentZombieLevelID = level;
        resources->beforeLoadSceneIndex = scene;
        spawner->EnterBattle();
        levels->EnterBattle();
    }

    /// One ordinary zombie of the current level, spawned now.
    Zombie* Spawn() {
        const std::size_t before = spawner->totalZombiesList.size();
        if (spawner->needCreateZombieCount <= 0) spawner->needCreateZombieCount = 1;
        spawner->CreateZombie();
        EXPECT_EQ(spawner->totalZombiesList.size(), before + 1);
        return spawner->totalZombiesList.empty() ? nullptr : spawner->totalZombiesList.back().Get();
    }

    static ZombieAttackingState* Attacking(Zombie& z) {
        return static_cast<ZombieAttackingState*>(z.zombieFSM->fsm.Current());
    }

    LevelManager* levels = nullptr;
    ZombieSpawner* spawner = nullptr;
    ResourceData* resources = nullptr;
    SynthesisEquipmentManager* battle = nullptr;
};

}  // namespace gg::testbattle
