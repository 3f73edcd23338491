// The zombie spawner: spawn timing and placement, values from the monster tables, the nearest zombie, pause and
// resume, drops, and leaving the battle.
#include <gtest/gtest.h>

#include <vector>

#include "battle/EnemiesWorld.h"
#include "core/PoolTool.h"
#include "engine/core/ObjectOps.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "equipment/SynthesisEquipmentPools.h"

namespace gg::testbattle {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Tests the spawner by stepping time or by calling Spawn directly, then reading its list of living
// zombies, its flags and the level's remaining count. ActiveZombies looks at the scene instead of
// that list and keeps only active objects, so a zombie dropped from the list but left walking
// would still be found. Enter loads the level and comes first, since values a test overrides, such
// as the spawn count or the drops, belong to the level entered.
std::vector<Zombie*> ActiveZombies() {
    std::vector<Zombie*> out;
    for (Zombie* z : engine::FindObjectsOfType<Zombie>())
        if (z->gameObject()->activeInHierarchy()) out.push_back(z);
    return out;
}

TEST_F(EnemiesWorld, ZombiesComeOneEveryCreateTimeAtTheTopOnEitherSide) {
    Enter(30001);
    spawner->isCreateZombie = true;
    const int total = spawner->needCreateZombieCount;
    // With two or fewer zombies to create, the spawner would stop within the time tested here.
    ASSERT_GT(total, 2);
    StepSeconds(spawner->createTime - 0.1f);
    EXPECT_TRUE(spawner->totalZombiesList.empty()) << "the first comes createTime after the level starts";
    // The steps end 0.1 s before and 0.1 s after createTime, which pins the first spawn between
    // them. One more full createTime then brings exactly the second.
    StepSeconds(0.2f);
    ASSERT_EQ(spawner->totalZombiesList.size(), 1u);
    StepSeconds(spawner->createTime);
    EXPECT_EQ(spawner->totalZombiesList.size(), 2u);

    for (const auto& ref : spawner->totalZombiesList) {
        Zombie* z = ref.Get();
        const float x = z->transform()->position().x;
        // The two sides are not mirror images: the strip between 0 and 0.3 stays free.
        EXPECT_TRUE((x >= -1.75f && x <= 0) || (x >= 0.3f && x <= 1.75f)) << x;
        EXPECT_EQ(z->currentLevel, 30001);
    }
    EXPECT_NEAR(spawner->createPosition.y, 5.0f, 1e-3f) << "the top of the view";
    EXPECT_FLOAT_EQ(spawner->directionY, spawner->createPosition.y - spawner->targetPosition.y);
    EXPECT_EQ(levels->ZombieSchemeList.front().Count, 2);
}

TEST_F(EnemiesWorld, TheLastOrdinaryZombieStopsSpawningAndItsArrivalInViewCallsTheBoss) {
    Enter(30020);  // a level with a boss
    // With a count of one, the next zombie is also the last ordinary one.
    spawner->needCreateZombieCount = 1;
    spawner->isCreateZombie = true;
    Zombie* last = Spawn();
    EXPECT_TRUE(last->isFinalZombie);
    EXPECT_FALSE(spawner->isCreateZombie);
    ASSERT_TRUE(StepUntil([&] { return spawner->isCreateBoss; }, 5));
    EXPECT_LE(last->transform()->position().y, Zombie::kInViewY);
    // The mark is taken off once the boss has been called, so the same zombie does not call it
    // again on later frames.
    EXPECT_FALSE(last->isFinalZombie);
    // 2.9 s and then 0.2 s more put the 3 s delay between two checks: still one zombie at 2.9, two
    // at 3.1.
    StepSeconds(2.9f);
    EXPECT_EQ(spawner->totalZombiesList.size(), 1u) << "the boss comes 3 s later";
    StepSeconds(0.2f);
    ASSERT_EQ(spawner->totalZombiesList.size(), 2u);
    Zombie* boss = spawner->totalZombiesList.back().Get();
    EXPECT_TRUE(boss->isBoss);
    EXPECT_EQ(boss->monsterID, 111002);
    EXPECT_TRUE(spawner->bossBanner->activeSelf());
    StepSeconds(4.1f);
    EXPECT_FALSE(spawner->bossBanner->activeSelf());
}

TEST_F(EnemiesWorld, LeavingTheBattleCancelsTheBossCountdown) {
    Enter(30020);
    // Sets the countdown going by hand, without waiting for a last zombie to come into view. The 4
    // s stepped after leaving are longer than the whole 3 s delay.
    spawner->isCreateBoss = true;
    spawner->bossTimeCounter = 1;
    spawner->ExitBattle();
    StepSeconds(4);
    EXPECT_TRUE(ActiveZombies().empty()) << "no boss walks after the battle";
    EXPECT_TRUE(spawner->isHadBoss);
}

TEST_F(EnemiesWorld, LeavingTheBattleReturnsEveryLivingZombie) {
    Enter(30001);
    Spawn();
    Spawn();
    StepFrame();
    spawner->ExitBattle();
    EXPECT_TRUE(spawner->totalZombiesList.empty());
    EXPECT_TRUE(ActiveZombies().empty());
    EXPECT_FALSE(spawner->isCreateZombie);
}

TEST_F(EnemiesWorld, ValuesComeFromTheMonsterGrowthAndDifficultyRows) {
    Enter(30001);  // level 1, difficulty row 1 (all factors 1)
    Zombie* z = Spawn();
    ASSERT_EQ(z->monsterID, 110001);  // attack 10, health 100, defence 5, crit 0.05, crit damage 1.5
    // Growth counts from level 1 on, so the values already differ from the monster's base: attack
    // 10 becomes 11 and health 100 becomes 112. Attack, defence and critical attack are cut to
    // whole numbers, while the two crit factors keep their fractions.
    const ZombieAttribute& a = z->zombieAttribute;
    EXPECT_EQ(a.level, 1);
    EXPECT_EQ(a.attack, 11);
    EXPECT_EQ(a.health, 112);
    EXPECT_EQ(a.defence, 5) << "5.5 truncated";
    EXPECT_NEAR(a.crit, 0.051f, 1e-6f);
    EXPECT_NEAR(a.critDamage, 1.505f, 1e-6f);
    EXPECT_EQ(a.critAttack, 16) << "11 x 1.505 truncated";
    EXPECT_FLOAT_EQ(z->currentHp, 112);
}

TEST_F(EnemiesWorld, TheNearestZombieIsTheLowestAndTheEarlierOnATie) {
    Enter(30001);
    // With nobody on the field the answer is null, which a caller has to expect.
    EXPECT_EQ(spawner->ObtainTheNearestZombie(), nullptr);
    Zombie* first = Spawn();
    Zombie* second = Spawn();
    // The positions are set without stepping a frame, so nobody walks on and the two heights stay
    // exactly equal.
    first->transform()->SetPosition({-1, 2, 0});
    second->transform()->SetPosition({1, 2, 0});
    EXPECT_EQ(spawner->ObtainTheNearestZombie(), first);
    Zombie* third = Spawn();
    third->transform()->SetPosition({0, 1.5f, 0});
    EXPECT_EQ(spawner->ObtainTheNearestZombie(), third);
    // Damage equal to the hit points left kills, and the choice falls back to the earlier of the
    // tied pair.
    third->Hurt(2201, false, third->currentHp);
    EXPECT_EQ(spawner->ObtainTheNearestZombie(), first) << "a dead zombie is no target";
}

TEST_F(EnemiesWorld, ResumeGivesTheAttackBackOnlyToZombiesThatWereAttacking) {
    Enter(30001);
    Zombie* attacker = Spawn();
    Zombie* walker = Spawn();
    StepFrame();
    attacker->zombieFSM->ChangeFSMStatus(ZombieStatus::Attacking);
    ASSERT_TRUE(attacker->isAttack);

    spawner->PauseZombie();
    EXPECT_FALSE(spawner->isCreateZombie);
    for (Zombie* z : {attacker, walker}) EXPECT_FALSE(z->isCanMove);
    EXPECT_FALSE(attacker->isAttack);
    // During the pause isAttack is false for both zombies, so this second flag is the only thing
    // that tells Resume which one to set attacking again.
    EXPECT_TRUE(attacker->isPauseAttack);
    EXPECT_FALSE(walker->isPauseAttack);
    const float y = walker->transform()->position().y;
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(walker->transform()->position().y, y) << "a paused walker stands";

    spawner->ResumeZombie();
    EXPECT_TRUE(spawner->isCreateZombie);
    EXPECT_TRUE(attacker->isAttack);
    EXPECT_FALSE(attacker->isPauseAttack);
    EXPECT_FALSE(walker->isAttack);
    StepSeconds(0.2f);
    EXPECT_LT(walker->transform()->position().y, y) << "a walker walks on";
}

TEST_F(EnemiesWorld, ADropOfChanceOneAlwaysComesAndOfChanceZeroNever) {
    Enter(30001);
    for (float r : {0.0f, 0.5f, 0.999f}) {
        // A roll of 0 must fail at chance 0 and a roll of 0.999 must succeed at chance 1, which
        // fits a strict comparison of roll below chance. With "less or equal" a chance of 0 could
        // still drop.
        EXPECT_TRUE(ZombieSpawner::Drops(1.0f, r)) << r;
        EXPECT_FALSE(ZombieSpawner::Drops(0.0f, r)) << r;
    }
    const std::vector<DataCollection::KillDrop> drops{{40003, 2, 1.0f}, {40004, 5, 0.0f}};
    constexpr int kKills = 25;
    for (int i = 0; i < kKills; ++i) {
        spawner->killDropList = drops;  // each kill clears the level, whose successor has drops of its own
        Zombie* z = Spawn();
        z->Hurt(2201, false, z->currentHp);
    }
    // 25 kills at 2 apiece give 50, gathered in one tally entry instead of 25.
    EXPECT_EQ(resources->GetRewardDataCount(40003), 2 * kKills);
    EXPECT_EQ(resources->GetRewardDataCount(40004), 0);
    ASSERT_EQ(battle->totalReward.size(), 1u) << "no tally entry for what did not drop";
    EXPECT_EQ(battle->totalReward[0].rewardID, 40003);
    EXPECT_EQ(battle->totalReward[0].rewardCount, 2 * kKills);
    StepSeconds(ZombieSpawner::kDropIconSeconds + 0.1f);
    SynthesisEquipmentPools* pools = spawner->zombiePools.Get();
    EXPECT_GE(pools->poolTools[ZombieSpawner::kDropIconPool]->CountInactive(), 1u) << "the icons went back";
}

TEST_F(EnemiesWorld, AMonsterWithoutAPoolSpawnsNothing) {
    Enter(30001);
    // No pool exists for this id. The spawner must log it and add nothing to its list, as an empty
    // entry there would be met by later walks over the zombies.
    spawner->needCreateZombieTypeList = {999999};
    LogCapture log;
    spawner->CreateZombie();
    EXPECT_TRUE(spawner->totalZombiesList.empty());
    EXPECT_TRUE(log.Contains("999999", LogLevel::Error));
}

}  // namespace
}  // namespace gg::testbattle
