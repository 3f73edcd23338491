#pragma once
// A bullet: armed by the gun that fires it, it flies straight at 4 world units a second while battle time runs,
// damages the zombie targets it enters until its penetration is used up, and goes back to its gun's pool when spent
// or 5 s after firing. A bazooka shell hurts nobody itself: it sets off an explosion where it hits.
//
// A pause of the field hides a flying bullet and stops its lifetime; the resume shows it again with a full lifetime.
// Its damage records are the firing gun's, taken at each arming: a pool serves two qualities of one kind.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace gg {

class Gun;
struct Equipment;
struct EquipmentAttribute;
struct EquipmentGrowth;
struct EquipmentQuality;

class GunBullet : public engine::Behaviour {
public:
    engine::Ref<Gun> gun;
    int equipmentID = 0;
    std::shared_ptr<Equipment> equipment;
    std::shared_ptr<EquipmentAttribute> equipmentAttribute;
    std::shared_ptr<EquipmentGrowth> equipmentGrowth;
    std::shared_ptr<EquipmentQuality> equipmentQuality;
    int level = 1;
    /// Its object is switched on at arming and off when the bullet is spent.
    engine::Ref<engine::Collider2D> coll;
    engine::Vector3 initPosition;
    bool isActive = false;
    bool isCanMove = false;
    /// Spent: it must not be shown again.
    bool isEnd = false;
    /// Degrees, 0 = +x, counter-clockwise.
    float angle = 0;
    float realDamage = 0;
    float baseDamage = 0;
    /// Zombies it may still hit.
    int penetrationAmount = 0;
    /// The lifetime clock runs.
    bool isDelay = false;
    /// Seconds.
    float time = 0;
    float delayTime = 10;

    static constexpr float kSpeed = 4;
    static constexpr float kLifetime = 5;

    /// Takes the bullet in flight for `firing` at `angle` degrees from `position`.
    void Arm(Gun& firing, float shotAngle, const engine::Vector3& position);
    void StartDelayReturnPool() { isDelay = true; }
    /// Spent now: hidden, back where it was fired from and back in its pool.
    void StopDelayReturnPool();
    void Stop();
    void Resume();
    /// One flight step.
    void Move();

    void FixedUpdate() override;
    /// Lifetime and pause.
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnDisable() override;

    /// Whether a hit of `real` against `base` counts as critical.
    static bool IsCritical(float real, float base);

private:
    engine::GameObject* Look() const;
    void ReturnToPool();
};

}  // namespace gg
