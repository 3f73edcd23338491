// A zombie's life: walking, the attack rhythm at the defence line, hits, damage numbers and death.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/EnemiesWorld.h"
#include "battle/HurtTextShow.h"
#include "core/PoolTool.h"
#include "engine/anim/Animator.h"
#include "engine/core/ObjectOps.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "support/CaseName.h"

namespace gg::testbattle {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Takes single zombies through walking, attacking, being hit and dying, with Spawn supplying them
// and StepFrame or StepSeconds moving time. Hurt is the way in for damage: it drives the flash,
// the splash, the number and, at zero hit points, the return to the pool and the level's count.
// Where a zombie dies and the test goes on, a second one is often spawned so that the level does
// not clear. ShownNumbers searches the scene for damage numbers, and an empty result means that
// none is on show.
std::vector<HurtTextShow*> ShownNumbers() {
    return engine::FindObjectsOfType<HurtTextShow>();
}

TEST_F(EnemiesWorld, AttacksStartOnTheSecondFrameHitHalfASecondLaterAndRepeatEveryTwoAndAHalf) {
    Enter(30001);
    Zombie* z = Spawn();
    StepFrame();
    z->zombieFSM->ChangeFSMStatus(ZombieStatus::Attacking);  // the defence line's contact
    ASSERT_EQ(z->zombieFSM->fsm.CurrentStateId(), ZombieStatus::Attacking);
    ZombieAttackingState* state = Attacking(*z);
    engine::Animator* anim = z->anim.Get();
    // Triggers are counted from here, so any fired before the contact do not matter.
    const int before = anim->TriggerCount("Attack");

    std::vector<int> triggers;  // frames, counted from the contact, at which the animation was triggered
    std::vector<int> hits;      // frames at which the hit landed
    bool wasAnimating = false;
    for (int frame = 1; frame <= 330; ++frame) {
        StepFrame();
        if (anim->TriggerCount("Attack") - before > static_cast<int>(triggers.size())) triggers.push_back(frame);
        // The hit has no counter of its own. It is recognised by IsStartAnim falling from true to
        // false, which needs the value of the frame before.
        if (wasAnimating && !state->IsStartAnim) hits.push_back(frame);
        wasAnimating = state->IsStartAnim;
    }
    ASSERT_GE(triggers.size(), 2u);
    ASSERT_GE(hits.size(), 2u);
    EXPECT_EQ(triggers[0], 2);
    const float hitDelay = static_cast<float>(hits[0] - triggers[0]) * kFrame;
    EXPECT_GE(hitDelay, 0.5f - 1e-4f) << "half a second of frame times, summed in floats";
    // Float sums of frame times can reach a limit a frame or so late, so the checks allow up to
    // two and a half frames above the nominal time but none below it.
    EXPECT_LT(hitDelay, 0.5f + 2.5f * kFrame);
    const float interval = static_cast<float>(triggers[1] - triggers[0]) * kFrame;
    EXPECT_GT(interval, 2.5f);
    EXPECT_LT(interval, 2.5f + 2.5f * kFrame);
    // Compared in whole frames: the second attack must take exactly as long from trigger to hit as
    // the first.
    EXPECT_EQ(hits[1] - triggers[1], hits[0] - triggers[0]);
}

TEST_F(EnemiesWorld, ALostBattleStopsTheAttacksButNotTheDying) {
    Enter(30001);
    Zombie* z = Spawn();
    StepFrame();
    z->zombieFSM->ChangeFSMStatus(ZombieStatus::Attacking);
    const int before = z->anim->TriggerCount("Attack");
    levels->isDefeat = true;
    // Longer than the 2.5 s between attacks, so at least one would have been triggered if the
    // defeat did not hold them back.
    StepSeconds(3);
    EXPECT_EQ(z->anim->TriggerCount("Attack"), before);
    z->Hurt(2201, false, z->currentHp);
    EXPECT_FALSE(z->gameObject()->activeSelf());
}

struct HitCase {
    std::string name;
    float shortOfHp;  // the hit's damage is the zombie's hit points minus this
    bool dies;
};

// GoogleTest finds this function by its name and the argument's type, and prints the case's name
// in messages instead of the raw bytes of the struct.
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

class ZombieHitTest : public EnemiesWorld, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ZombieHitTest, AHitOfAtLeastTheHitPointsLeftKills) {
    const HitCase& c = GetParam();
    Enter(30001);
    // Gives the gun an entry with zero damage, so the hit has a place to be credited to and the
    // result is that hit alone.
    battle->equipmentRankingDataList = {{2201, 0}};
    Zombie* z = Spawn();
    StepFrame();
    const float hp = z->currentHp;
    // With 112 hit points, one short means a hit of 111 that leaves 1. Fifty beyond means a hit of
    // 162, of which only the 112 actually taken are credited.
    const float damage = hp - c.shortOfHp;
    z->Hurt(2201, false, damage);
    EXPECT_EQ(z->gameObject()->activeSelf(), !c.dies);
    EXPECT_EQ(spawner->totalZombiesList.empty(), c.dies);
    EXPECT_FLOAT_EQ(z->currentHp, c.dies ? 0 : c.shortOfHp);
    EXPECT_FLOAT_EQ(battle->equipmentRankingDataList[0].damage, c.dies ? hp : damage)
        << "a killing hit credits the hit points it took";
    EXPECT_EQ(levels->ZombieSchemeList.front().Count, c.dies ? 0 : 1);
    // Long enough for the splash to end. It has to find its own way back to the pool even when the
    // zombie it belongs to is already switched off.
    StepSeconds(0.6f);
    EXPECT_EQ(z->bloodPoolTool->CountInactive(), 1u) << "the splash goes back, the zombie dead or alive";
}

INSTANTIATE_TEST_SUITE_P(Hits, ZombieHitTest,
                         ::testing::Values(HitCase{"Exactly", 0, true}, HitCase{"OneShort", 1, false},
                                           HitCase{"Beyond", -50, true}),
                         testsupport::CaseName());

TEST_F(EnemiesWorld, TwoHitsInOneStepGiveOneDeath) {
    Enter(30001);
    spawner->killDropList = {{40003, 1, 1.0f}};
    Zombie* z = Spawn();
    Zombie* other = Spawn();  // a second walker keeps the level from clearing
    z->transform()->SetPosition({-1.5f, 3, 0});
    other->transform()->SetPosition({1.5f, 3, 0});
    StepFrame();
    // Two bullets whose triggers meet the hit area in the same physics step; like an explosion's list of bodies met,
    // they hold on to the zombie even once it is back in its pool.
    for (float dx : {-0.05f, 0.05f}) {
        engine::GameObject* bullet = engine::GameObject::Create("Bullet");
        auto* box = bullet->AddComponent<engine::BoxCollider2D>();
        box->isTrigger = true;
        box->size = {0.1f, 0.1f};
        struct Hit : engine::Behaviour {
            void OnTriggerEnter2D(engine::Collider2D* other) override {
                if (!other->CompareTag("ZombieBulletTarget")) return;
                // The argument true makes the search include inactive objects. Without it the
                // second bullet would not find the dead zombie, Hurt would be called only once,
                // and the test would prove nothing.
                if (auto* target = other->GetComponentInParent<Zombie>(true)) target->Hurt(2201, false, 1e6f);
            }
        };
        bullet->AddComponent<Hit>();
        bullet->transform()->SetPosition(z->coll->transform()->position() + engine::Vector3{dx, 0, 0});
    }
    LogCapture log;
    StepFrame();
    EXPECT_FALSE(z->gameObject()->activeSelf());
    // Two zombies were alive and one died, so 1 remains. Counting the death twice would give 0.
    EXPECT_EQ(levels->ZombieSchemeList.front().Count, 1) << "counted dead once";
    EXPECT_EQ(resources->GetRewardDataCount(40003), 1) << "its drops paid once";
    EXPECT_FALSE(log.Contains("returned again")) << "returned to its pool once";
    // An object returned twice would lie in the pool twice and be handed to both of these calls.
    Zombie* next = Spawn();
    Zombie* after = Spawn();
    EXPECT_NE(next, after) << "the pool hands the object to one user";
}

TEST_F(EnemiesWorld, AZeroDamageHitFlashesAndSplashesWithoutANumber) {
    Enter(30001);
    Zombie* z = Spawn();
    StepFrame();
    const std::size_t splashes = z->bloodPoolTool->CountInactive();
    z->Hurt(2201, false, 0);
    EXPECT_TRUE(z->isHurt);
    // One splash is out of the pool although no hit points were lost. Only the number is left out.
    EXPECT_EQ(z->bloodPoolTool->CountInactive() + 1, splashes);
    EXPECT_TRUE(ShownNumbers().empty());
    StepSeconds(0.6f);
    EXPECT_FALSE(z->isHurt) << "the flash ends";
    EXPECT_EQ(z->bloodPoolTool->CountInactive(), splashes) << "the splash went back";
}

TEST_F(EnemiesWorld, ACriticalNumberIsLargerLandsFartherAndGoesBackAfterItsTime) {
    Enter(30001);
    Zombie* z = Spawn();
    StepFrame();
    z->Hurt(2201, true, 12.5f);
    z->Hurt(2201, false, 3.5f);
    std::vector<HurtTextShow*> shown = ShownNumbers();
    ASSERT_EQ(shown.size(), 2u);
    StepSeconds(1.05f);
    for (HurtTextShow* number : shown) {
        // The search promises no order, so the critical number is told from the other by its font
        // size.
        const bool critical = number->hurtText->fontSize > HurtTextShow::kNormalSize;
        // 12.5 becomes 12 and 3.5 becomes 4. Rounding halves up would show 13 and cutting off
        // would show 3, so the pair rules out both.
        EXPECT_EQ(number->hurtText->text, critical ? "12" : "4") << "halves round to even";
        const engine::Vector3 p = number->transform()->localPosition();
        EXPECT_NEAR(std::hypot(p.x, p.y), number->rangeRadius + (critical ? HurtTextShow::kCriticalExtraRadius : 0),
                    1e-4f);
        EXPECT_TRUE(number->isMoveEnd);
    }
    StepSeconds(1.6f);
    EXPECT_TRUE(ShownNumbers().empty());
}

TEST_F(EnemiesWorld, AHitOnAZombieBackInItsPoolDoesNothing) {
    Enter(30001);
    Zombie* z = Spawn();
    // Keeps the level from clearing when the first zombie dies, which would change the counts
    // compared below.
    Spawn();
    StepFrame();
    z->Hurt(2201, false, z->currentHp);
    ASSERT_FALSE(z->IsAlive());
    // A copy, not a reference, so the count from before the second hit is still there to compare
    // with.
    const auto schemes = levels->ZombieSchemeList;
    const std::size_t splashes = z->bloodPoolTool->CountInactive();
    z->Hurt(2201, false, 10);
    EXPECT_EQ(levels->ZombieSchemeList.front().Count, schemes.front().Count);
    EXPECT_EQ(z->bloodPoolTool->CountInactive(), splashes) << "no splash either";
}

TEST_F(EnemiesWorld, AReusedZombieKeepsTheWalkingSpeedOfItsFirstLife) {
    Enter(30001);
    Zombie* z = Spawn();
    StepFrame();
    const float speed = z->moveSpeed;
    EXPECT_FLOAT_EQ(speed, spawner->directionY / z->monster->Speed);
    const float y = z->transform()->position().y;
    StepSeconds(1);
    // The zombie covers 0.3 x moveSpeed in a second. The tolerance is five per cent of that
    // distance.
    EXPECT_NEAR(y - z->transform()->position().y, speed * 0.3f * 1.0f, speed * 0.3f * 0.05f);

    Spawn();  // a second walker keeps the level, and its kinds, in place
    z->Hurt(2201, false, z->currentHp);
    // If the speed were worked out again for the second life, it would now come out doubled.
    spawner->directionY *= 2;
    // Limits the choice to the dead zombie's kind, so that its pool is the one asked and gives the
    // same object back.
    spawner->needCreateZombieTypeList = {z->monsterID};
    Zombie* again = Spawn();
    ASSERT_EQ(again, z) << "the pool hands the same object back";
    // The frame gives a new calculation the chance to happen before the speed is compared.
    StepFrame();
    EXPECT_FLOAT_EQ(again->moveSpeed, speed);
}

}  // namespace
}  // namespace gg::testbattle
