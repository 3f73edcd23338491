/*
 * Builds a small scene with the battle's managers and the deployment field, so that a test can
 * mount guns and set zombies before them without playing through the game. SetUp registers the
 * grid item's prefab and the scene, loads it, which runs Build, waits for the tables and then
 * takes the manager pointers that the helpers work through. Mount puts equipment on the field and
 * returns its gun, while AddZombie creates a target and can list it with the spawner. Battle time
 * is already on when a test body starts.
 */
#pragma once
// The battle's arms on their own: the deployment field, its guns and pools as the battle scene builds them, on the
// game's own tables, with the other sides' managers as they stand (the grid, the level flow and the spawner's
// zombie list, filled by the test).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleItem.h"
#include "battle/CellGroup.h"
#include "battle/EquipmentDeployment.h"
#include "battle/GunBullet.h"
#include "battle/GunKinds.h"
#include "battle/LevelManager.h"
#include "battle/LoadBattleData.h"
#include "battle/Zombie.h"
#include "battle/ZombieSpawner.h"
#include "core/PoolTool.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentStrengthenConfig.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "equipment/RealAttributeConfig.h"
#include "equipment/ResourceData.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "equipment/SynthesisEquipmentPools.h"
#include "scenes/battle/BattleParts.h"
#include "support/EngineFixture.h"

namespace gg::testarms {

class ArmsWorld : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The grid's pool names this prefab by string, so it is registered before Build runs and
        // before the pools' Init below.
        engine::PrefabRegistry::Register("TestGridItem", [](engine::GameObject& root) {
            auto* item = root.AddComponent<BattleItem>();
            item->canvasGroup =
                engine::GameObject::Create("Group", root.transform(), std::make_unique<engine::RectTransform>())
                    ->AddComponent<engine::CanvasGroup>();
        });
        engine::SceneManager::RegisterScene(0, "ArmsTest", [](engine::Scene&) { Build(); });
        engine::SceneManager::LoadScene(0);
        StepFrames(2);
        // Mount reads rows of the equipment table, so no test may start before the load. If the
        // wait runs out, the fatal assertion leaves SetUp, the pointers below stay null and the
        // test body is not run.
        ASSERT_TRUE(StepUntil(
            [] {
                return EquipmentConfig::LoadState() == ConfigLoadState::Loaded &&
                       EquipmentStrengthenConfig::LoadState() == ConfigLoadState::Loaded;
            },
            5))
            << "the tables were not read";
        manager = EquipmentDeploymentManager::Instance();
        ASSERT_TRUE(manager);
        field = manager->equipmentDeployment.Get();
        run = SynthesisEquipmentManager::Instance();
        spawner = ZombieDeploymentManager::Instance()->zombieSpawner.Get();
        run->isAccumulateBattleTime = true;
        run->battlePools->Init();
    }

    // Static because the scene's builder lambda captures nothing; SetUp finds the objects
    // afterwards through the managers' Instance calls.
    static void Build() {
        engine::GameObject* data = engine::GameObject::Create("Data");
        LoadBattleData::AddConfigTables(*data);
        data->AddComponent<LoadBattleData>();
        data->AddComponent<ResourceData>();
        data->AddComponent<LevelManager>();
        auto* battle = data->AddComponent<SynthesisEquipmentManager>();
        auto* zombies = data->AddComponent<ZombieDeploymentManager>();
        zombies->zombieSpawner = engine::GameObject::Create("Spawner")->AddComponent<ZombieSpawner>();

        engine::GameObject* gridPools = engine::GameObject::Create("GridPools");
        auto* group = gridPools->AddComponent<SynthesisEquipmentPools>();
        auto* pool = engine::GameObject::Create("ItemPool", gridPools->transform())->AddComponent<PoolTool>();
        pool->objTemplate = engine::Prefab{"TestGridItem"};
        group->poolTools.emplace_back(pool);
        battle->battlePools = group;
        battle->cellGroup = engine::GameObject::Create("Grid")->AddComponent<CellGroup>();

        engine::GameObject* canvas =
            engine::GameObject::Create("Canvas", nullptr, std::make_unique<engine::RectTransform>());
        canvas->AddComponent<engine::Canvas>();
        scenes::BuildBattleArms({.world = engine::GameObject::Create("BattleWorld"),
                                 .canvas = canvas->transform(),
                                 .pools = engine::GameObject::Create("BattlePools")});
    }

    // Searches by equipment type and not by slot: the first match wins, empty references are
    // skipped, and null means no gun of that type was found.
    Gun* GunOf(int type) const {
        for (const auto& g : field->gunItems)
            if (g && g->equipmentTypeId == type) return g.Get();
        return nullptr;
    }

    /// Mounts equipment `id` on `slot` at `level` and returns its gun, placed at the slot.
    Gun* Mount(int id, int slot = 0, int level = 1) {
        auto row = EquipmentConfig::Instance()->GetEquipment(id);
        // ASSERT cannot be used in a function that returns a value, so an unknown id is recorded
        // as a failure here and the next line returns null before the row is dereferenced.
        EXPECT_TRUE(row) << "no equipment " << id;
        if (!row) return nullptr;
        // SetGunItem takes the level before the slot, the reverse of Mount's own parameters; both
        // are ints, so a swap would compile.
        field->SetGunItem(*row, level, slot);
        StepFrame();  // the bone follower places the gun on its slot
        return GunOf(row->Type);
    }

    /// A zombie with its body ("Zombie") and hit ("ZombieBulletTarget") colliders; the guns aim at it when it is on
    /// the spawner's list.
    Zombie* AddZombie(engine::Vector3 at, bool listed = true, float hp = 100000) {
        engine::GameObject* go = engine::GameObject::Create("Zombie");
        go->transform()->SetPosition(at);
        auto* zombie = go->AddComponent<Zombie>();
        zombie->currentHp = hp;
        zombie->zombieStatus = ZombieStatus::GoingToHomeBase;
        // An object has a single tag, so each collider gets a child of its own; the child's name
        // and its tag are set separately.
        for (const char* tag : {"Zombie", "ZombieBulletTarget"}) {
            engine::GameObject* part = engine::GameObject::Create(tag, go->transform());
            part->tag = tag;
            auto* c = part->AddComponent<engine::CircleCollider2D>();
            c->isTrigger = true;
            c->radius = 0.3f;
        }
        // An unlisted zombie still stands in the scene with both colliders; only its entry in the
        // list is missing.
        if (listed) spawner->totalZombiesList.emplace_back(zombie);
        return zombie;
    }

    // Borrowed pointers to objects of the loaded scene, null until SetUp has passed the table
    // wait.
    EquipmentDeploymentManager* manager = nullptr;
    EquipmentDeployment* field = nullptr;
    SynthesisEquipmentManager* run = nullptr;
    ZombieSpawner* spawner = nullptr;
};

}  // namespace gg::testarms
