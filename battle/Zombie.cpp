/*
 * Gives a battle zombie its walk, its reaction to hits and its growls. Start turns the monster's
 * record into a speed that Move applies. Hurt is the one way damage enters: it lowers currentHp,
 * reports the damage, updates the visuals and, at zero, hands the zombie to its ZombieFSM as Dead.
 * Pools supply the splashes and numbers, so Awake builds them before any hit.
 */
#include "battle/Zombie.h"

#include "battle/HurtTextShow.h"
#include "battle/ZombieFSM.h"
#include "battle/ZombieSpawner.h"
#include "core/AudioManager.h"
#include "core/PoolTool.h"
#include "engine/action/ActionKit.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Image.h"
#include "equipment/SynthesisEquipmentManager.h"

namespace gg {

namespace {
constexpr float kFlashSeconds = 0.2f;
constexpr float kBloodSeconds = 0.5f;
constexpr float kHpTrailSeconds = 0.2f;
constexpr float kFirstGrowlSeconds = 5;
}  // namespace

void Zombie::Awake() {
    // At creation, so that a hit before the zombie's first frame already has its splashes and numbers.
    if (PoolTool* blood = bloodPoolTool.Get()) blood->ReBuildPools();
    if (PoolTool* numbers = hurtEffectPoolTool.Get()) numbers->ReBuildPools();
}

void Zombie::Start() {
    GetStartDirection();
    StartCoroutine(Growl());
}

// Speed in the record is a time, so a larger value walks slower: a direction.y of -20 and a Speed
// of 10 give -2 per second before Move's factors. The check above the division also covers a Speed
// of 0.
void Zombie::GetStartDirection() {
    if (!monster || monster->Speed <= 0) {
        engine::Log::Error("Zombie '{}': monster {} has no walking time; it stands still", name(), monsterID);
        moveSpeed = 0;
        reachTime = monster ? monster->Speed : 0;
        return;
    }
    moveSpeed = direction.y / monster->Speed;
    reachTime = monster->Speed;
}

bool Zombie::IsAlive() const {
    return gameObject()->activeInHierarchy() && zombieStatus != ZombieStatus::Dead && currentHp > 0;
}

// Uses the fixed step, so it belongs in the physics update; called once per drawn frame, the pace
// would follow the frame rate. A moderatePercent of 0.5 halves the walk and 0 stops it.
void Zombie::Move() {
    engine::Transform* t = transform();
    engine::Vector3 p = t->position();
    p.y += moveSpeed * engine::Time::fixedDeltaTime() * moderatePercent * kWalkFactor;
    t->SetPosition(p);
}

void Zombie::SetTint(const engine::Color& color) {
    if (engine::SkeletonRenderer* skeleton = skeletonRenderer.Get()) {
        skeleton->SetTweenColor(color);
        // The placeholder look stands in for the skeleton's drawing, so it shows the tint too.
        if (auto* look = skeleton->GetComponent<engine::SpriteRenderer>()) look->color = color;
    }
}

// isHurt is raised for the whole flash, so Hurt starts no second one meanwhile and further hits do
// not lengthen it.
engine::Routine Zombie::FlashRed() {
    isHurt = true;
    SetTint(hurtColor);
    co_await engine::WaitForSeconds{kFlashSeconds};
    SetTint(originalColor);
    isHurt = false;
}

void Zombie::Hurt(int equipmentId, bool isCriticDamage, float damage) {
    // Two hits in one physics step (a shotgun's pellets, a bullet and an explosion) both arrive; only the first of
    // them may kill, or the death would be paid and pooled twice.
    if (!IsAlive()) return;
    if (!isHurt) StartCoroutine(FlashRed());

    if (PoolTool* blood = bloodPoolTool.Get()) {
        if (engine::GameObject* splash = blood->GetObjectFromPool()) {
            splash->transform()->SetEulerAngles({45, -45, 0});
            // The splash goes back half a second later, so both are held as Refs and the pool is
            // checked again at that time.
            engine::Ref<PoolTool> pool(blood);
            engine::Ref<engine::GameObject> held(splash);
            // Bound to the spawner, which stays active, so a splash still out when its zombie dies goes back too.
            engine::Component* owner = zombieSpawner.Get();
            auto action = engine::ActionKit::Delay(kBloodSeconds, [pool, held] {
                if (PoolTool* p = pool.Get()) p->ReturnObjectToPool(held.Get());
            });
            if (owner)
                action.Start(owner);
            else
                action.Start(splash);
        }
    }

    SynthesisEquipmentManager* battle = SynthesisEquipmentManager::Instance();
    // The ranking is credited only with health really taken: a hit of 50 on 30 left counts as 30,
    // though the number shown is 50. It has to be reported before currentHp is cleared. Setting
    // exactly 0 makes the equality test below reliable.
    if (damage >= currentHp) {
        if (battle) battle->SetEquipmentRankingData({equipmentId, currentHp});
        currentHp = 0;
    } else {
        currentHp -= damage;
        if (battle) battle->SetEquipmentRankingData({equipmentId, damage});
    }
    if (isBoss) ChangeHpSlider();
    HurtTextShow(isCriticDamage, damage);
    if (currentHp == 0)
        if (ZombieFSM* machine = zombieFSM.Get()) machine->ChangeFSMStatus(ZombieStatus::Dead);
}

// The red bar jumps to the new share while the trail slides after it, so the loss stays visible
// for a moment: 150 of 200 gives 0.75. A health of 0 gives an empty bar instead of a division by
// zero.
void Zombie::ChangeHpSlider() {
    const float health = static_cast<float>(zombieAttribute.health);
    const float fill = health > 0 ? currentHp / health : 0;
    if (engine::Image* red = hpSlider_Red.Get()) red->fillAmount = fill;
    if (engine::Image* trail = hpSlider_DelayRed.Get())
        engine::DOFillAmount(trail, fill, kHpTrailSeconds, trail).SetEase(engine::Ease::Linear);
}

void Zombie::HurtTextShow(bool isCritic, float damage) {
    if (damage == 0) return;
    PoolTool* pool = hurtEffectPoolTool.Get();
    engine::GameObject* obj = pool ? pool->GetObjectFromPool() : nullptr;
    // The gg:: is needed because this method has the same name as the component class and would
    // hide it here.
    if (auto* number = obj ? obj->GetComponent<gg::HurtTextShow>() : nullptr) number->Show(isCritic, damage, pool);
}

// Has no end of its own and runs as long as its coroutine does. The sound setting is read anew
// each round, so a change takes effect at the next growl.
engine::Routine Zombie::Growl() {
    co_await engine::WaitForSeconds{kFirstGrowlSeconds};
    while (true) {
        // Only the first three clips are ever drawn: a list of five still gives index 0, 1 or 2.
        const int available = static_cast<int>(talkAudioClipList.size() < 3 ? talkAudioClipList.size() : 3);
        engine::AudioSource* source = talkAudioSource.Get();
        AudioManager* audio = AudioManager::Instance();
        if (available > 0 && source && audio && audio->isOpenSoundEffects) {
            source->clip = talkAudioClipList[static_cast<std::size_t>(engine::Random::Range(0, available))];
            source->Play();
        }
        // The upper bound is excluded, so the pause is a whole number of seconds from 15 to 20.
        co_await engine::WaitForSeconds{static_cast<float>(engine::Random::Range(15, 21))};
    }
}

}  // namespace gg
