/*
 * Registers a zombie's five states with its machine and carries out what happens in each. Waiting
 * passes straight to walking; walking moves the zombie in fixed updates and hands over to Repel
 * when `isRepel` is set, and the knock-back's tween leads back to walking. The defence line's
 * trigger switches the machine to Attacking, which goes to Dead once health runs out. The states
 * work through the shared Zombie: its `isCanMove`, `isRepel`, `isAttack` and `moveSpeed` are set
 * in one state and read or restored in another.
 */
#include "battle/ZombieStates.h"

#include <memory>

#include "battle/BattleMainManager.h"
#include "battle/LevelManager.h"
#include "battle/ZombieFSM.h"
#include "battle/ZombieSpawner.h"
#include "core/AudioManager.h"
#include "data/RemoveCloneString.h"
#include "engine/action/ActionKit.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"
#include "equipment/ResourceData.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "equipment/SynthesisEquipmentPools.h"

namespace gg {

namespace {
constexpr float kDeathEffectSeconds = 3;
constexpr int kBossDiamonds = 2;
constexpr int kDiamondGoodsId = 40002;
constexpr float kRepelSeconds = 0.2f;
}  // namespace

// The states are registered before the start because Waiting switches to GoingToHomeBase from its
// own OnEnter, so starting it needs more than itself in place.
void ZombieFSM::Awake() {
    zombie = GetComponent<Zombie>();
    if (Zombie* z = zombie.Get()) z->zombieFSM = this;
    FSMAddStatus();
    fsm.StartState(ZombieStatus::Waiting);
}

// Ownership of each state passes to `fsm`, while the state keeps a plain reference to this
// component and reaches the zombie through it.
void ZombieFSM::FSMAddStatus() {
    fsm.AddState(ZombieStatus::Waiting, std::make_unique<ZombieWaitingState>(*this));
    fsm.AddState(ZombieStatus::GoingToHomeBase, std::make_unique<ZombieGoingToHomeBaseState>(*this));
    fsm.AddState(ZombieStatus::Attacking, std::make_unique<ZombieAttackingState>(*this));
    fsm.AddState(ZombieStatus::Dead, std::make_unique<ZombieDeadState>(*this));
    fsm.AddState(ZombieStatus::Repel, std::make_unique<ZombieRepelState>(*this));
}

Zombie* ZombieState::zombie() const {
    return machine_.zombie.Get();
}

void ZombieState::Change(ZombieStatus status) const {
    machine_.ChangeFSMStatus(status);
}

void ZombieWaitingState::OnEnter() {
    Zombie* z = zombie();
    if (!z) return;
    z->zombieStatus = ZombieStatus::Waiting;
    z->gameObject()->SetName(DataCollection::RemoveCloneString::RemoveWithName(z->gameObject()->name()));
    Change(ZombieStatus::GoingToHomeBase);
}

void ZombieGoingToHomeBaseState::OnEnter() {
    Zombie* z = zombie();
    if (!z) return;
    z->zombieStatus = ZombieStatus::GoingToHomeBase;
    // Attacking, Repel and Dead clear this flag, so walking has to set it again on each entry.
    z->isCanMove = true;
}

void ZombieGoingToHomeBaseState::OnFixedUpdate() {
    Zombie* z = zombie();
    if (!z) return;
    if (z->isCanMove) z->Move();
    if (z->isRepel) {
        // Move has already run for this step, so the knock-back begins after it. The zeroed speed
        // is worked out again when Repel's tween completes.
        z->moveSpeed = 0;
        Change(ZombieStatus::Repel);
        return;
    }
    // Runs once for each walk down the field, the first time y has dropped to kInViewY;
    // `isAddInSpawnerList` blocks repeats until death clears it. The final zombie coming into view
    // is what asks the spawner for the boss, and clearing `isFinalZombie` keeps that to one
    // request.
    if (z->transform()->position().y <= Zombie::kInViewY && !z->isAddInSpawnerList) {
        z->isAddInSpawnerList = true;
        ZombieSpawner* spawner = z->zombieSpawner.Get();
        if (z->isFinalZombie && spawner && spawner->isHadBoss) {
            spawner->isCreateBoss = true;
            z->isFinalZombie = false;
        }
    }
}

void ZombieAttackingState::OnEnter() {
    Zombie* z = zombie();
    if (!z) return;
    z->isCanMove = false;
    z->zombieStatus = ZombieStatus::Attacking;
    z->isAttack = true;
    // Starting with a full timer makes the first attack come almost at once: 2.5 <= 2.5 still adds
    // one dt, and the next update triggers it. Later attacks wait the whole interval.
    attackTimer = attackInterval;
}

void ZombieAttackingState::OnUpdate() {
    Zombie* z = zombie();
    if (!z) return;
    // Checked before the defeat test, so a zombie without health still dies after the level is
    // lost, while the living ones stop attacking.
    if (z->currentHp <= 0) {
        Change(ZombieStatus::Dead);
        z->isAttack = false;
        return;
    }
    LevelManager* levels = LevelManager::Instance();
    if (levels && levels->isDefeat) return;
    const float dt = engine::Time::deltaTime();
    if (z->isAttack) {
        if (attackTimer <= attackInterval) {
            attackTimer += dt;
        } else {
            attackTimer = 0;
            if (engine::Animator* anim = z->anim.Get()) anim->SetTrigger("Attack");
            IsStartAnim = true;
        }
    }
    if (IsStartAnim) {
        // Counting starts in the same update as the trigger. With dt 0.2, AnimTime goes to 0.2,
        // 0.4 and 0.6, and the hit lands on the fourth update, counting the trigger's own.
        if (AnimTime <= AnimTimer) {
            AnimTime += dt;
        } else {
            AnimTime = 0;
            IsStartAnim = false;
            ZombieDeploymentManager* manager = ZombieDeploymentManager::Instance();
            // Damage is worked out when the hit lands, not when the animation starts; without a
            // manager the zombie's own attack value is used.
            const int damage = manager ? manager->GetZombieAttack(*z) : z->zombieAttribute.attack;
            if (SynthesisEquipmentManager* battle = SynthesisEquipmentManager::Instance())
                battle->ZombieAttack(static_cast<float>(damage));
        }
    }
}

void ZombieDeadState::OnEnter() {
    Zombie* z = zombie();
    if (!z) return;
    z->zombieStatus = ZombieStatus::Dead;
    if (engine::Collider2D* coll = z->coll.Get()) coll->SetEnabled(false);
    ZombieSpawner* spawner = z->zombieSpawner.Get();
    LevelManager* levels = LevelManager::Instance();

    if (levels) {
        // The count is lowered before the scheme check below, so that check already sees this
        // zombie as gone.
        levels->AddZombieInScheme(z->currentLevel, -1);
        levels->RefreshLevel(z->currentLevel);
        // Boss diamonds collect here until the scheme check lets them out in one sum: two bosses
        // killed before that pay 4 together. The sum is zeroed after the payout so that later
        // deaths don't pay it again.
        if (z->isBoss) levels->bossDiamond += kBossDiamonds;
        if (levels->CheckZombieSchemeForwardCount(z->currentLevel) && levels->bossDiamond != 0) {
            if (SynthesisEquipmentManager* battle = SynthesisEquipmentManager::Instance())
                battle->AddInTotalReward(kDiamondGoodsId, levels->bossDiamond);
            if (BattleMainManager* screen = BattleMainManager::Instance())
                screen->UpdateDiamondText(levels->bossDiamond);
            levels->bossDiamond = 0;
        }
    }

    // Copied now, since the effect is placed from it and the zombie goes back to its pool further
    // down.
    const engine::Vector3 at = z->transform()->position();
    if (spawner) {
        SynthesisEquipmentPools* pools = spawner->zombiePools.Get();
        if (engine::GameObject* effect =
                pools ? pools->GetObjectFromPoolWithIndex(ZombieSpawner::kDeathEffectPool) : nullptr) {
            // A boss gets the effect at twice the scale and twice the height: 0.3 and 1.35 against
            // 0.15 and 0.675.
            const float scale = z->isBoss ? 0.3f : 0.15f;
            effect->transform()->SetLocalScale({scale, scale, scale});
            effect->transform()->SetPosition({at.x, at.y + (z->isBoss ? 1.35f : 0.675f), at.z});
            effect->SetActive(true);
            effect->SetName("ZombieDead");
            // The callback runs three seconds later, so it holds Refs and checks that the spawner
            // is still there before returning the effect.
            engine::Ref<ZombieSpawner> owner(spawner);
            engine::Ref<engine::GameObject> held(effect);
            engine::ActionKit::Delay(kDeathEffectSeconds, [owner, held] {
                if (ZombieSpawner* s = owner.Get()) s->ReturnObjectToPool(held.Get());
            }).Start(spawner);
        }
        spawner->CreateDropItem(*z);
        spawner->RemoveZombie(*z);
    }
    // Cleared so that the in-view step runs again when this object is reused.
    z->isAddInSpawnerList = false;
    Change(ZombieStatus::GoingToHomeBase);
    if (spawner) spawner->ReturnObjectToPool(z->gameObject());
    // Has to follow the change to GoingToHomeBase, whose OnEnter turns movement on; set earlier,
    // it would be overwritten.
    z->isCanMove = false;

    if (levels) {
        // Zero leaves the stored level ID as it was.
        const int reached = levels->GetZombieSchemeCurrentLevel();
        if (reached != 0)
            if (ResourceData* data = ResourceData::Instance()) data->currentZombieLevelID = reached;
    }
    // Called after the counts, drops and spawner list are settled, so a handler sees the field
    // without this zombie.
    if (spawner && spawner->killEnemy) spawner->killEnemy();
    AudioManager* audio = AudioManager::Instance();
    if (engine::AudioSource* sound = spawner ? spawner->deadAudioSource.Get() : nullptr;
        sound && audio && audio->isOpenSoundEffects)
        sound->Play();
}

void ZombieRepelState::OnEnter() {
    Zombie* z = zombie();
    if (!z) return;
    z->isCanMove = false;
    z->zombieStatus = ZombieStatus::Repel;
    z->isRepel = false;
    // The hop is a twentieth of `direction.y`: a value of 8 lifts the zombie by 0.4 over 0.2
    // seconds.
    const float hop = z->direction.y / 20;
    engine::Ref<Zombie> held(z);
    engine::DOMoveY(z->transform(), z->transform()->position().y + hop, kRepelSeconds).OnComplete([this, held] {
        Zombie* back = held.Get();
        if (!back) return;
        // Restores the walking speed that was zeroed before the hop: `direction.y` 8 over
        // `reachTime` 4 gives 2. A `reachTime` of zero gives speed 0 instead of a division by
        // zero.
        back->moveSpeed = back->reachTime > 0 ? back->direction.y / back->reachTime : 0;
        Change(ZombieStatus::GoingToHomeBase);
    });
}

}  // namespace gg
