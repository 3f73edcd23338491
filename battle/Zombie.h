#pragma once
// A zombie of the battle: walks down to the defence line, is hurt by bullets and explosions, attacks the refuge and
// dies. Zombies are pooled: one object lives through many spawn-death cycles, and its behaviour is the state machine
// beside it (ZombieFSM). The spawner resets the per-life values at each spawn.
#include <memory>
#include <vector>

#include "data/DataRows.h"
#include "data/SharedRecords.h"
#include "data/config/MonsterRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Collider2D;
class Image;
class SkeletonRenderer;
}  // namespace engine

namespace gg {

class PoolTool;
class ZombieFSM;
class ZombieSpawner;

enum class ZombieStatus { Waiting = 0, GoingToHomeBase = 1, Attacking = 2, Dead = 3, Hurt = 4, Repel = 5 };
enum class ZombieSpecialStatus { Normal = 0, Moderate = 1 };

class Zombie : public engine::Behaviour {
public:
    /// The y at which a walking zombie has come into view: the final zombie of a level starts the boss countdown.
    static constexpr float kInViewY = 4.3f;
    /// Walking is this share of `moveSpeed`, downwards.
    static constexpr float kWalkFactor = -0.3f;

    engine::Ref<engine::SkeletonRenderer> skeletonRenderer;
    engine::Ref<engine::Animator> anim;
    /// The hit area the bullets aim at; off while dead.
    engine::Ref<engine::Collider2D> coll;
    /// Level id of the wave the zombie belongs to.
    int currentLevel = 0;
    engine::Color hurtColor{1, 0.35f, 0.35f, 1};
    engine::Color originalColor = engine::Color::white();
    engine::Ref<ZombieFSM> zombieFSM;
    engine::Ref<ZombieSpawner> zombieSpawner;
    bool isBoss = false;
    /// The last ordinary zombie of its level.
    bool isFinalZombie = false;
    /// Has come into view once in this life.
    bool isAddInSpawnerList = false;
    int monsterID = 0;
    std::shared_ptr<Monster> monster;
    std::shared_ptr<MonsterGrowth> monsterGrowth;
    /// Only y is used: the distance from the spawn line to the defence line.
    engine::Vector3 direction;
    ZombieStatus zombieStatus = ZombieStatus::Waiting;
    ZombieSpecialStatus zombieSpecialStatus = ZombieSpecialStatus::Normal;
    bool isCanMove = false;
    bool isModerate = false;
    /// The attack timer runs.
    bool isAttack = false;
    /// The attack was suspended by a pause and comes back with the resume.
    bool isPauseAttack = false;
    /// A knock-back request, read while walking.
    bool isRepel = false;
    float moderatePercent = 1;
    float moveSpeed = 0;
    float reachTime = 0;
    ZombieAttribute zombieAttribute;
    float currentHp = 0;
    std::vector<DataCollection::KillDrop> killDropList;
    /// The hurt flash runs.
    bool isHurt = false;
    engine::Ref<PoolTool> hurtEffectPoolTool;
    engine::Ref<PoolTool> bloodPoolTool;
    /// Boss HP bar: trailing and current fill.
    engine::Ref<engine::Image> hpSlider_DelayRed;
    engine::Ref<engine::Image> hpSlider_Red;
    engine::Ref<engine::AudioSource> talkAudioSource;
    std::vector<std::shared_ptr<engine::AudioClip>> talkAudioClipList;

    /// Builds the splash and damage-number pools, once per object.
    void Awake() override;
    /// Walking speed and the growl, once per object, when it first runs: the spawner has set `direction` and
    /// `monster` by then.
    void Start() override;

    /// Alive: spawned, not dead, hit points left. Only a living zombie can be hurt or targeted.
    bool IsAlive() const;
    /// One walking step of the physics step time.
    void Move();
    /// A hit by equipment `equipmentId`; a zombie that is not alive ignores it, so two hits in one step kill once.
    void Hurt(int equipmentId, bool isCriticDamage, float damage);
    engine::Routine FlashRed();
    void ChangeHpSlider();
    void HurtTextShow(bool isCritic, float damage);
    /// Walking speed and reach time as at creation.
    void GetStartDirection();
    engine::Routine Growl();

private:
    void SetTint(const engine::Color& color);
};

}  // namespace gg
