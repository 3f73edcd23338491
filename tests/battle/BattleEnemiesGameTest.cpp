// The enemy side inside the game's own battle scene: entered from the hospital as a player does, the spawner sends
// zombies down to the defence line, where they attack.
#include <gtest/gtest.h>

#include "battle/LevelManager.h"
#include "battle/Zombie.h"
#include "battle/ZombieSpawner.h"
#include "data/config/LevelConifg.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "equipment/ResourceData.h"
#include "game/GameWorld.h"

namespace gg {
namespace {

// Drives the enemy side by direct calls instead of the deployment panel, then follows one zombie
// from its spawn to its first attack by polling live state under time limits.
class BattleEnemiesGameTest : public testworld::GameWorldTest {};

TEST_F(BattleEnemiesGameTest, SpawnedZombiesWalkDownToTheDefenceLineAndAttack) {
    ASSERT_TRUE(StartGame(scenes::kHospitalScene));
    Loader()->LoadBattleScene();
    ASSERT_TRUE(StepUntil([] { return ActiveIndex() == scenes::kBattleScene && LevelManager::Instance(); }, 5));
    StepFrames(2);
    ZombieDeploymentManager* deployment = ZombieDeploymentManager::Instance();
    ASSERT_TRUE(deployment);
    ZombieSpawner* spawner = deployment->zombieSpawner.Get();
    ASSERT_TRUE(spawner);
    // The level table must be loaded before the battle is entered, since the level ID is compared
    // right afterwards.
    ASSERT_TRUE(StepUntil([] { return LevelConifg::LoadState() == ConfigLoadState::Loaded; }, 3));

    spawner->EnterBattle();
    LevelManager::Instance()->EnterBattle();
    EXPECT_EQ(LevelManager::Instance()->currentLevel, ResourceData::Instance()->currentZombieLevelID);
    // Set by hand because the start button is never pressed here.
    spawner->isCreateZombie = true;

    // The limit follows the spawner's own interval, with half a second to spare.
    ASSERT_TRUE(StepUntil([&] { return !spawner->totalZombiesList.empty(); }, spawner->createTime + 0.5f));
    Zombie* first = spawner->totalZombiesList.front().Get();
    const float startY = first->transform()->position().y;
    // With the line at y 0, a start above 3 and a stop within 0.6 prove a walk of over 2.4 units.
    EXPECT_GT(startY, spawner->targetPosition.y + 3);
    ASSERT_TRUE(StepUntil([&] { return first->zombieStatus == ZombieStatus::Attacking; }, 20));
    EXPECT_LT(first->transform()->position().y, startY);
    EXPECT_NEAR(first->transform()->position().y, spawner->targetPosition.y, 0.6f) << "stopped at the line";
    // The status can change before the animation trigger fires, so the trigger gets its own
    // second.
    ASSERT_TRUE(StepUntil([&] { return first->anim->TriggerCount("Attack") > 0; }, 1));
    StepSeconds(spawner->createTime);
    EXPECT_GE(spawner->totalZombiesList.size(), 2u) << "spawning goes on";
}

}  // namespace
}  // namespace gg
