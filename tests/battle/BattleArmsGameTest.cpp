// The arms in the game's own battle scene: the scene the game registers brings the deployment field and its pools
// under the pools' root, and a gun mounted there fires at a zombie that walks into its range.
#include <gtest/gtest.h>

#include "battle/BattleItem.h"
#include "battle/CombatDeploymentManager.h"
#include "battle/EquipmentDeployment.h"
#include "battle/Zombie.h"
#include "battle/ZombieSpawner.h"
#include "core/SceneIds.h"
#include "data/config/EquipmentConfig.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "game/GameWorld.h"

namespace gg {
namespace {

class BattleArmsGameTest : public testworld::GameWorldTest {};

TEST_F(BattleArmsGameTest, AGunMountedInTheBattleSceneFiresAtAZombieInRange) {
    ASSERT_TRUE(StartGame(BuildIndex(SceneId::Hospital)));
    Loader()->LoadBattleScene();
    ASSERT_TRUE(StepUntil([] { return ActiveIndex() == BuildIndex(SceneId::Battle) && !OverlayShown(); }, 10));

    EquipmentDeploymentManager* manager = EquipmentDeploymentManager::Instance();
    ASSERT_TRUE(manager) << "the battle scene builds the deployment field";
    EquipmentDeployment* field = manager->equipmentDeployment.Get();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->gunItems.size(), 7u);
    EXPECT_EQ(field->equipmentDeploymentItems.size(), 3u);
    EXPECT_EQ(manager->gunAreaTriggerList.size(), 7u);
    engine::GameObject* pools = engine::GameObject::Find("BattlePools");
    ASSERT_TRUE(pools);
    for (SynthesisEquipmentPools* group : manager->AllPools()) {
        ASSERT_TRUE(group);
        EXPECT_EQ(group->poolTools.size(), 3u);
        EXPECT_TRUE(group->transform()->IsChildOf(pools->transform())) << group->name() << " hides with the pools";
    }

    // The sides that start the fight: battle time and a zombie the spawner lists (their own parts when present).
    SynthesisEquipmentManager* run = SynthesisEquipmentManager::Instance();
    if (!run) run = engine::GameObject::Create("SynthesisEquipmentManager")->AddComponent<SynthesisEquipmentManager>();
    ZombieDeploymentManager* zombies = ZombieDeploymentManager::Instance();
    if (!zombies)
        zombies = engine::GameObject::Create("ZombieDeploymentManager")->AddComponent<ZombieDeploymentManager>();
    if (!zombies->zombieSpawner)
        zombies->zombieSpawner = engine::GameObject::Create("ZombieSpawner")->AddComponent<ZombieSpawner>();

    // The battle is entered here without the start button, so the preparation area it would hide is put away.
    if (CombatDeploymentManager* deployment = CombatDeploymentManager::Instance()) {
        deployment->downObj->SetActive(false);
        deployment->combatDeploymentPanel->SetActive(false);
    }
    manager->EnterBattle({*EquipmentConfig::Instance()->GetEquipment(21100)});
    ASSERT_EQ(field->currentGunItems.size(), 1u);
    Gun* gun = field->currentGunItems[0].Get();
    ASSERT_TRUE(gun && gun->isEquipmentLoaded);
    StepFrame();  // on its slot's bone

    // A drag begun on the gun carries its proxy on the layer above the field; released over nothing, it goes back.
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    const engine::Vector3 onGun = camera->WorldToScreenPoint(gun->transform()->position());
    const engine::Vector2 press{onGun.x, onGun.y};
    const engine::Vector2 moved{press.x + 40, press.y + 60};
    engine::Input::FeedPointerDown(press);
    StepFrame();
    engine::Input::FeedPointer(moved);
    StepFrame();
    BattleItem* proxy = gun->equipmentBattleItem.Get();
    ASSERT_TRUE(proxy);
    EXPECT_TRUE(proxy->gameObject()->activeInHierarchy()) << "the drag reached the gun through its hit area";
    EXPECT_EQ(proxy->transform()->parent(), gun->canvas4.Get());
    engine::Vector3 expected = camera->ScreenToWorldPoint({moved.x, moved.y, 0});
    EXPECT_NEAR(proxy->transform()->position().x, expected.x, 1e-3f);
    EXPECT_NEAR(proxy->transform()->position().y, expected.y, 1e-3f);
    engine::Input::FeedPointerUp(moved);
    StepFrame();
    EXPECT_FALSE(proxy->gameObject()->activeSelf());
    EXPECT_EQ(proxy->transform()->parent(), gun->transform());
    EXPECT_TRUE(gun->isEquipmentLoaded);

    // A zombie of the game's own template (its body and hit area on the zombies' physics layers), held in range.
    engine::GameObject* go = zombies->zombieSpawner->SwitchZombiePool(110001);
    ASSERT_TRUE(go);
    go->transform()->SetPosition({gun->transform()->position().x + 0.3f, 1.5f, 0});
    auto* zombie = go->GetComponent<Zombie>();
    ASSERT_TRUE(zombie);
    zombie->isCanMove = false;
    zombie->currentHp = 1000;
    zombies->zombieSpawner->totalZombiesList.emplace_back(zombie);
    run->isAccumulateBattleTime = true;

    ASSERT_TRUE(StepUntil([zombie] { return zombie->currentHp < 1000; }, 5)) << "a bullet reached the zombie";
    EXPECT_LT(gun->bulletCount, gun->realBulletCount);
    EXPECT_GT(gun->realShootingDistance, 1.5f) << "the zombie was inside the range line";
}

}  // namespace
}  // namespace gg
