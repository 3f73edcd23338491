// Bullets and explosions: penetration, lifetime, pause, the records of the firing gun, the explosion that hurts every
// zombie it overlaps, and the bullets taken back when the battle ends.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "battle/ArmsWorld.h"
#include "battle/GunBulletExplosion.h"
#include "engine/core/ObjectOps.h"
#include "engine/physics/Collider2D.h"
#include "support/CaseName.h"

namespace gg {
namespace {

using testarms::ArmsWorld;

class BulletWorld : public ArmsWorld {
protected:
    /// Arms one bullet of `gun` flying straight up from `from`.
    GunBullet* Fire(Gun& gun, engine::Vector3 from, float angle = 90) {
        engine::GameObject* obj = gun.bulletPool->GetObjectFromPool();
        EXPECT_TRUE(obj);
        auto* bullet = obj ? obj->GetComponent<GunBullet>() : nullptr;
        if (bullet) bullet->Arm(gun, angle, from);
        return bullet;
    }
    /// The gun's kind records with `penetration`.
    static void SetPenetration(Gun& gun, int penetration) {
        auto copy = std::make_shared<EquipmentAttribute>(*gun.equipmentAttribute);
        copy->PenetrationPercentage = penetration;
        gun.equipmentAttribute = copy;
    }
};

// ---- Penetration and lifetime ----

struct PenetrationCase {
    std::string name;
    int penetration;
    int hits;  // of the four zombies in its path
    bool spentOnTheLastHit;
};
void PrintTo(const PenetrationCase& c, std::ostream* os) {
    *os << c.name;
}

class PenetrationTest : public BulletWorld, public ::testing::WithParamInterface<PenetrationCase> {};

TEST_P(PenetrationTest, ABulletHitsAsManyZombiesAsItsPenetrationAndIsThenSpent) {
    const PenetrationCase& c = GetParam();
    Gun* gun = Mount(25100);  // the sniper rifle
    ASSERT_TRUE(gun);
    SetPenetration(*gun, c.penetration);
    std::vector<Zombie*> path;
    for (int i = 1; i <= 4; ++i) path.push_back(AddZombie({3, static_cast<float>(i), 0}, false));
    GunBullet* bullet = Fire(*gun, {3, -1, 0});
    ASSERT_TRUE(bullet);

    StepSeconds(1.6f);  // 4 units a second: past the fourth zombie at 1.25 s
    int hurt = 0;
    for (Zombie* z : path) hurt += z->currentHp < 100000 ? 1 : 0;
    EXPECT_EQ(hurt, c.hits);
    for (int i = 0; i < c.hits; ++i) EXPECT_LT(path[static_cast<std::size_t>(i)]->currentHp, 100000) << "in order";
    if (c.spentOnTheLastHit) {
        EXPECT_FALSE(bullet->isActive);
        EXPECT_TRUE(bullet->isEnd);
        EXPECT_TRUE(gun->bulletPool->Keeps(bullet->gameObject()));
        EXPECT_EQ(bullet->transform()->position(), (engine::Vector3{3, -1, 0})) << "back where it was fired from";
        return;
    }
    // It flies on until its 5 s lifetime ends, counted from the arming.
    EXPECT_TRUE(bullet->isActive);
    StepSeconds(5 - 1.6f - 0.1f);
    EXPECT_TRUE(bullet->isActive);
    StepSeconds(0.2f);
    EXPECT_FALSE(bullet->isActive);
    EXPECT_TRUE(gun->bulletPool->Keeps(bullet->gameObject()));
}

INSTANTIATE_TEST_SUITE_P(Cases, PenetrationTest,
                         ::testing::Values(PenetrationCase{"Three", 3, 3, true}, PenetrationCase{"One", 1, 1, true},
                                           PenetrationCase{"None", 0, 0, false}),
                         testsupport::CaseName{});

using BulletTest = BulletWorld;

TEST_F(BulletTest, APauseHidesAFlyingBulletAndTheResumeGivesItAFullLifetime) {
    Gun* gun = Mount(21100);
    ASSERT_TRUE(gun);
    GunBullet* bullet = Fire(*gun, {-2, -4, 0}, 180);  // away from everything
    ASSERT_TRUE(bullet);
    engine::GameObject* look = bullet->transform()->GetChild(0)->gameObject();
    StepSeconds(3);
    field->PauseGun();
    StepFrame();
    EXPECT_FALSE(look->activeSelf());
    EXPECT_FALSE(bullet->isDelay);
    StepSeconds(10);
    EXPECT_TRUE(bullet->isActive) << "a paused bullet does not expire";
    field->ResumeGun();
    StepFrame();
    EXPECT_TRUE(look->activeSelf());
    StepSeconds(4.8f);
    EXPECT_TRUE(bullet->isActive) << "the lifetime starts again from 0 at the resume";
    StepSeconds(0.3f);
    EXPECT_FALSE(bullet->isActive);
}

TEST_F(BulletTest, ABulletTakesTheRecordsOfTheGunThatFiresItEachTime) {
    Gun* gun = Mount(21100);
    ASSERT_TRUE(gun);
    GunBullet* first = Fire(*gun, {0, -4, 0}, 180);
    ASSERT_TRUE(first);
    first->StopDelayReturnPool();
    field->ResetGun();

    // The next battle carries the better pistol of the same band: the same pooled bullet serves it.
    gun = Mount(21200);
    ASSERT_EQ(gun->poolIndex, 0);
    GunBullet* again = Fire(*gun, {0, -4, 0}, 180);
    ASSERT_EQ(again, first);
    EXPECT_EQ(again->equipmentID, 21200);
    EXPECT_EQ(again->equipment->ID, 21200);
    EXPECT_EQ(again->equipmentQuality->ID, 2102);
}

TEST_F(BulletTest, BulletsInFlightGoBackWhenTheBattleEndsOrThePoolsAreHidden) {
    Gun* gun = Mount(21100);
    ASSERT_TRUE(gun);
    AddZombie({gun->transform()->position().x, 0, 0});
    ASSERT_TRUE(StepUntil([gun] { return !gun->liveBullets.empty(); }, 2));
    GunBullet* flying = gun->liveBullets.front().Get();
    ASSERT_TRUE(flying && flying->isActive);
    field->PauseGun();
    field->ResetGun();
    EXPECT_FALSE(flying->isActive);
    EXPECT_TRUE(gun->bulletPool->Keeps(flying->gameObject()));
    EXPECT_FALSE(field->isPause);

    gun = Mount(21100);
    GunBullet* other = Fire(*gun, {0, -4, 0}, 180);
    ASSERT_TRUE(other);
    engine::GameObject::Find("BattlePools")->SetActive(false);
    EXPECT_FALSE(other->isActive);
    EXPECT_TRUE(gun->bulletPool->Keeps(other->gameObject())) << "a bullet deactivated in flight takes itself back";
}

TEST_F(BulletTest, AGunUnmountedDuringItsTurnToTheTargetFiresNothingAfterTheBattle) {
    Gun* gun = Mount(21100);
    ASSERT_TRUE(gun);
    AddZombie({gun->transform()->position().x, 0, 0});
    const int full = gun->realBulletCount;
    ASSERT_TRUE(StepUntil([gun, full] { return gun->bulletCount < full; }, 2));  // the icon turns for 0.1 s first
    PoolTool* bullets = gun->bulletPool.Get();
    const std::size_t kept = bullets->CountInactive();
    field->ResetGun();
    StepSeconds(0.3f);
    EXPECT_EQ(bullets->CountInactive(), kept);
    EXPECT_TRUE(gun->liveBullets.empty());
}

// ---- The bazooka's explosion ----

TEST_F(BulletTest, ACriticalShellHurtsEveryOverlappingZombieCriticallyAndTheFlagClearsInThePool) {
    Gun* gun = Mount(24100);
    ASSERT_TRUE(gun);
    auto* bazooka = dynamic_cast<Bazooka*>(gun);
    ASSERT_TRUE(bazooka && bazooka->shootingExplosionPool);
    RealAttributeConfig::Instance()->airDropEffectCritical = 2;  // every hit is critical
    // Three zombies on one spot: the shell meets them in one step, and the explosion overlaps all three.
    std::vector<Zombie*> pack;
    for (int i = 0; i < 3; ++i) pack.push_back(AddZombie({1.0f + 0.05f * i, 2, 0}, false));
    GunBullet* shell = Fire(*gun, {1, 0, 0});
    ASSERT_TRUE(shell);
    PoolTool* explosions = manager->bazookaBulletShootingExplosionPools->poolTools[0].Get();
    ASSERT_TRUE(StepUntil([shell] { return !shell->isActive; }, 2));
    ASSERT_GT(shell->realDamage, shell->baseDamage) << "a critical hit";
    for (Zombie* z : pack) EXPECT_EQ(z->currentHp, 100000) << "the shell itself hurts nobody";

    ASSERT_EQ(explosions->CountInactive(), 0u) << "the explosion is out";
    GunBulletExplosion* explosion = nullptr;
    for (auto* e : engine::FindObjectsOfType<GunBulletExplosion>(true))
        if (e->gameObject()->activeInHierarchy()) explosion = e;
    ASSERT_TRUE(explosion);
    EXPECT_TRUE(explosion->isCriticDamage);
    StepFrames(2);  // a physics step: its collider finds the three bodies
    for (Zombie* z : pack) EXPECT_NEAR(100000 - z->currentHp, shell->realDamage, 0.05f) << "every overlapping zombie";
    EXPECT_FALSE(explosion->GetComponent<engine::Collider2D>()->enabled()) << "one blast, then the collider is off";
    ASSERT_TRUE(StepUntil([explosions] { return explosions->CountInactive() == 1; }, 0.5f)) << "back after 0.1 s";
    EXPECT_FALSE(explosion->isCriticDamage);

    // The next shell, not critical, reuses the object and reports no critical damage.
    RealAttributeConfig::Instance()->airDropEffectCritical = -1;
    for (Zombie* z : pack) z->currentHp = 100000;
    GunBullet* next = Fire(*gun, {1, 0, 0});
    ASSERT_TRUE(StepUntil([next] { return !next->isActive; }, 2));
    EXPECT_FLOAT_EQ(next->realDamage, next->baseDamage);
    EXPECT_FALSE(explosion->isCriticDamage);
    StepFrames(2);
    for (Zombie* z : pack) EXPECT_NEAR(100000 - z->currentHp, next->realDamage, 0.05f);
}

}  // namespace
}  // namespace gg
