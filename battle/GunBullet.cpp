/*
 * Carries a pooled bullet through one use, from Arm to its return to the pool. FixedUpdate moves
 * it, while Update keeps the lifetime clock and follows the field's pause and resume;
 * OnTriggerEnter2D turns entries into damage or an explosion. A use can end by timeout, by spent
 * penetration or by deactivation in flight, and these three ends meet in ReturnToPool. The flag
 * isActive is cleared before that call, so an OnDisable that follows from the return itself does
 * not hand the bullet back twice.
 */
#include "battle/GunBullet.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "battle/EquipmentDeployment.h"
#include "battle/Gun.h"
#include "battle/GunBulletExplosion.h"
#include "battle/GunKinds.h"
#include "battle/Zombie.h"
#include "core/PoolTool.h"
#include "data/config/EquipmentRecords.h"
#include "engine/action/ActionKit.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "equipment/RealAttributeConfig.h"
#include "equipment/SynthesisEquipmentManager.h"

namespace gg {
namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kExplosionSeconds = 0.1f;

bool BattleTimeRuns() {
    const SynthesisEquipmentManager* run = SynthesisEquipmentManager::Instance();
    return run && run->isAccumulateBattleTime;
}

// Null without a manager or a field; Update then skips the pause check and just runs the lifetime
// clock.
const EquipmentDeployment* Field() {
    const EquipmentDeploymentManager* manager = EquipmentDeploymentManager::Instance();
    return manager ? manager->equipmentDeployment.Get() : nullptr;
}

}  // namespace

// A difference in either direction counts, so a real value below the base is critical too. The
// tolerance is a millionth of the larger value: 150 against 100 differs by 50, far above 0.00015,
// and is critical. The tiny floor keeps the tolerance above zero when both values are 0; without
// it 0 >= 0 would make that hit critical.
bool GunBullet::IsCritical(float real, float base) {
    const float larger = std::max(std::fabs(real), std::fabs(base));
    const float tolerance = std::max(1e-6f * larger, 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(real - base) >= tolerance;
}

// The first child is what gets hidden and shown. The bullet's own object stays active during a
// pause, because its Update has to keep running to notice the resume.
engine::GameObject* GunBullet::Look() const {
    return transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
}

// Objects are reused, so the state left by the last use must be overwritten here:
// StopDelayReturnPool leaves the look and the collider's object switched off, the flags cleared
// and the penetration at 0. The lifetime clock is started last, once the bullet is in place.
void GunBullet::Arm(Gun& firing, float shotAngle, const engine::Vector3& position) {
    if (engine::GameObject* look = Look()) look->SetActive(true);
    if (engine::Collider2D* c = coll.Get()) c->gameObject()->SetActive(true);
    isActive = true;
    isDelay = false;
    isCanMove = true;
    isEnd = false;
    time = 0;
    delayTime = kLifetime;
    equipmentID = firing.equipmentId;
    gun = &firing;
    // The firing gun's records, not those of the first gun that used this pooled object.
    equipment = firing.equipment;
    equipmentAttribute = firing.equipmentAttribute;
    equipmentGrowth = firing.equipmentGrowth;
    equipmentQuality = firing.equipmentQuality;
    // Without attributes the budget is 0, and OnTriggerEnter2D then ignores every entry: the
    // bullet flies its lifetime out without hitting.
    penetrationAmount = equipmentAttribute ? equipmentAttribute->PenetrationPercentage : 0;
    level = firing.level;
    angle = shotAngle;
    // Turns the object's local up axis along the shot: a shot at 90 degrees gives rotation 0, a
    // shot at 0 degrees gives -90.
    transform()->SetRotation(engine::Quaternion::Euler(0, 0, shotAngle - 90));
    transform()->SetLocalScale({1, 1, 1});
    transform()->SetPosition(position);
    initPosition = position;
    time = 0;
    StartDelayReturnPool();
}

// The step comes from the angle fixed at arming, so the bullet does not follow a moving target. At
// 90 degrees and a step of 0.02 s it is about (0, 0.08).
void GunBullet::Move() {
    const float a = angle * kDegToRad;
    const float dt = engine::Time::deltaTime();
    transform()->Translate({std::cos(a) * dt * kSpeed, std::sin(a) * dt * kSpeed, 0});
}

// Flight depends on battle time, not on the pause flags: Stop and Resume leave isCanMove alone.
void GunBullet::FixedUpdate() {
    if (isCanMove && BattleTimeRuns()) Move();
}

// Zeroing the clock here is what gives the bullet its full lifetime after the resume.
void GunBullet::Stop() {
    isDelay = false;
    time = 0;
    if (engine::GameObject* look = Look()) look->SetActive(false);
}

void GunBullet::Resume() {
    isDelay = true;
    if (engine::GameObject* look = Look(); look && !isEnd) look->SetActive(true);
}

void GunBullet::Update() {
    if (const EquipmentDeployment* field = Field()) {
        // isDelay tells a running bullet from a paused one, so Stop and Resume act once per change
        // although the field's flags may stay set for many frames.
        if (field->isPause && isDelay)
            Stop();
        else if (field->isResume && !isDelay)
            Resume();
    }
    if (!isDelay) {
        time = 0;
        return;
    }
    // The clock is compared before it is advanced, so the return comes one frame after the limit
    // is reached: with frames of 0.5 s and a limit of 5 s, the tenth frame brings the clock to 5
    // and the eleventh returns the bullet.
    if (time < delayTime) {
        time += engine::Time::deltaTime();
        return;
    }
    time = 0;
    isDelay = false;
    isActive = false;
    isCanMove = false;
    isEnd = true;
    ReturnToPool();
}

// The bullet keeps no pool of its own; it goes to the bulletPool its gun holds at this moment.
void GunBullet::ReturnToPool() {
    Gun* owner = gun.Get();
    PoolTool* pool = owner ? owner->bulletPool.Get() : nullptr;
    if (!pool) {
        // Only when the battle is torn down around it.
        engine::Log::Debug("GunBullet {}: its gun or pool is gone; the bullet is hidden", name());
        gameObject()->SetActive(false);
        return;
    }
    pool->ReturnObjectToPool(gameObject());
}

// The flags go first, so that nothing switched off below can trigger a second return through
// OnDisable. The object is handed over last, already hidden and back at its starting position.
void GunBullet::StopDelayReturnPool() {
    isEnd = true;
    isActive = false;
    isDelay = false;
    isCanMove = false;
    time = 0;
    if (engine::Collider2D* c = coll.Get()) c->gameObject()->SetActive(false);
    transform()->SetPosition(initPosition);
    transform()->SetLocalScale({1, 1, 1});
    if (engine::GameObject* look = Look()) look->SetActive(false);
    ReturnToPool();
}

void GunBullet::OnDisable() {
    if (!isActive) return;
    // Deactivated in flight (its pools' parent hidden at the battle's end): it takes itself back.
    isActive = false;
    isCanMove = false;
    isDelay = false;
    time = 0;
    ReturnToPool();
}

void GunBullet::OnTriggerEnter2D(engine::Collider2D* other) {
    // The penetration check also covers several entries in one physics step: with 1 left, the
    // first zombie takes it to 0 and the next entry is refused, even if the collider's object is
    // already being switched off.
    if (!other || !other->CompareTag("ZombieBulletTarget") || penetrationAmount < 1) return;
    Zombie* zombie = other->gameObject()->GetComponentInParent<Zombie>();
    // Incomplete records end the hit before penetration is charged, so the bullet flies on
    // unchanged.
    if (!zombie || !equipment || !equipmentAttribute || !equipmentGrowth || !equipmentQuality) return;
    penetrationAmount -= 1;
    RealAttributeConfig* damage = RealAttributeConfig::Instance();
    if (damage) {
        realDamage = damage->GetRealDamage(*equipmentAttribute, *equipmentGrowth, *equipmentQuality, level,
                                           zombie->zombieAttribute);
        baseDamage = damage->GetBaseDamage(*equipmentAttribute, *equipmentGrowth, *equipmentQuality, level,
                                           zombie->zombieAttribute);
    } else {
        engine::Log::Error("GunBullet {}: no damage configuration; the hit does nothing", name());
        realDamage = baseDamage = 0;
    }
    // Only the real value is dealt as damage; the base value serves to tell whether the hit was
    // critical.
    const bool critical = IsCritical(realDamage, baseDamage);

    if (equipment->Type == kBazookaType) {
        EquipmentDeploymentManager* manager = EquipmentDeploymentManager::Instance();
        SynthesisEquipmentPools* pools = manager ? manager->bazookaBulletShootingExplosionPools.Get() : nullptr;
        const Gun* owner = gun.Get();
        // The explosion pool is picked by the gun's quality band; if the gun is gone, band 0 is
        // used.
        const int band = owner ? owner->poolIndex : 0;
        PoolTool* pool = pools && band >= 0 && static_cast<std::size_t>(band) < pools->poolTools.size()
                             ? pools->poolTools[static_cast<std::size_t>(band)].Get()
                             : nullptr;
        engine::GameObject* obj = pool ? pool->GetObjectFromPool() : nullptr;
        if (auto* explosion = obj ? obj->GetComponent<GunBulletExplosion>() : nullptr) {
            obj->transform()->SetPosition(transform()->position());
            // The explosion switches its collider off after its hits, so a reused one must have it
            // switched on again or it would meet nobody.
            if (auto* c = obj->GetComponent<engine::Collider2D>()) c->SetEnabled(true);
            if (critical) explosion->isCriticDamage = true;
            explosion->realDamage = realDamage;
            explosion->equipmentID = equipmentID;
            engine::Ref<PoolTool> back(pool);
            engine::Ref<engine::GameObject> ref(obj);
            // Bound to the manager: the return must come even if the shell's gun is unmounted meanwhile.
            engine::Component* keeper = manager ? static_cast<engine::Component*>(manager) : explosion;
            // The callback holds Refs, not raw pointers, because the pool may be destroyed during
            // the 0.1 s wait.
            engine::ActionKit::Delay(kExplosionSeconds, [back, ref] {
                if (PoolTool* p = back.Get()) p->ReturnObjectToPool(ref.Get());
            }).Start(keeper);
        } else {
            engine::Log::Error("GunBullet {}: no explosion for band {}", name(), band);
            if (obj) pool->ReturnObjectToPool(obj);
        }
    } else {
        zombie->Hurt(equipmentID, critical, realDamage);
    }
    // This must stay after the explosion is placed: StopDelayReturnPool moves the bullet back to
    // where it was fired from, and the explosion would appear there. Testing for exactly 0 is
    // enough, since the guard above lets in values of at least 1 and one is taken per hit.
    if (penetrationAmount == 0) StopDelayReturnPool();
}

}  // namespace gg
