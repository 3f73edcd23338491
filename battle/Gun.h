#pragma once
// A gun mounted on a character slot of the deployment field, and the slot itself.
//
// A gun aims at the lowest zombie once it is at or below the gun's range line (an absolute world height), fires on a
// fixed interval, counts down its magazine and reloads; battle time (`isAccumulateBattleTime`), not the time scale,
// runs it. Its equipment can be dragged off onto the merge grid, through a drag proxy (`equipmentBattleItem`) that
// the gun owns; an emptied gun keeps counting shots and reloading, but fires nothing, until a grid item loads it.
//
// The seven kinds (battle/GunKinds.h) differ only in the pools and the range marker each takes when it is activated.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"
#include "equipment/SmallItem.h"

namespace engine {
class Animator;
class AudioSource;
class BoneFollower;
class Image;
class SkeletonRenderer;
class Text;
}  // namespace engine

namespace gg {

class BattleItem;
class Gun;
class GunBullet;
class PoolTool;
class Zombie;
struct Equipment;
struct EquipmentAttribute;
struct EquipmentGrowth;
struct EquipmentQuality;

/// One character slot of the deployment field.
class EquipmentDeploymentItem : public engine::Behaviour {
public:
    int index = 0;
    /// The slot character's skeleton; its object carries the animator the gun triggers.
    engine::Ref<engine::SkeletonRenderer> skeletonRenderer;
    engine::Ref<Gun> gun;
    /// Shown for a moment when a merge raises the gun's grade.
    engine::Ref<engine::Text> textUp;
    engine::Ref<engine::GameObject> upParticle;

    /// The grade-up particle and the "up" text in white, hidden again `seconds` later.
    void ShowGradeUp(float seconds);
};

class Gun : public engine::Behaviour,
            public engine::IBeginDragHandler,
            public engine::IDragHandler,
            public engine::IEndDragHandler {
public:
    /// The gun holds its equipment and can fire.
    bool isEquipmentLoaded = false;
    /// Shown while the gun is empty.
    engine::Ref<engine::GameObject> equipmentLoadedPoint;
    /// Rotated to aim and mirrored to face the target.
    engine::Ref<engine::Image> gunIcon;
    engine::Vector3 gunIconScale{1, 1, 1};
    /// The drag proxy: a grid item the gun owns.
    engine::Ref<BattleItem> equipmentBattleItem;
    /// Quality band: (q - 1) / 2 for quality 2100 + q.
    int poolIndex = 0;
    engine::Ref<PoolTool> bulletShootingPool;
    engine::Ref<PoolTool> bulletPool;
    /// The kind id this gun object serves, set with the scene.
    int equipmentTypeId = 0;
    /// `ID` of the mounted equipment.
    int equipmentId = 0;
    /// Battle grade.
    int level = 1;
    std::shared_ptr<Equipment> equipment;
    std::shared_ptr<EquipmentAttribute> equipmentAttribute;
    std::shared_ptr<EquipmentGrowth> equipmentGrowth;
    std::shared_ptr<EquipmentQuality> equipmentQuality;
    engine::Ref<engine::Transform> shootingTran;
    engine::Ref<engine::Transform> bulletTran;
    engine::Ref<engine::AudioSource> bulletShootingAudioSource;
    engine::Ref<engine::AudioSource> bulletSupplyAudioSource;
    /// Seconds between shots, and the clock towards the next.
    float shootingInterval = 0;
    float shootingTimer = 0;
    /// The range line, a world height (world units).
    float realShootingDistance = 0;
    /// Magazine size, and the bullets left in it.
    int realBulletCount = 0;
    int bulletCount = 0;
    /// Seconds of one reload, and the clock of the reload under way.
    float bulletSupplyTime = 0;
    float bulletSupplyTimer = 0;
    engine::Ref<SmallItem> smallItem;
    engine::Ref<engine::Transform> self;
    /// Carries the drag proxy while it is dragged (a world-space layer: positions there are world positions).
    engine::Ref<engine::Transform> canvas4;
    engine::Vector3 originScale{1, 1, 1};
    engine::Ref<engine::BoneFollower> boneFollower;
    /// The kind's range marker.
    engine::Ref<engine::GameObject> areaTrigger;
    engine::Ref<EquipmentDeploymentItem> deploymentItem;
    engine::Ref<Zombie> nearestZombie;

    static int Attack();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The fire cycle.
    void Update() override;

    /// Set-up after mounting, at battle grade `currentLevel`.
    void Init(int currentLevel);
    /// Recomputes the derived values after `level` changed; the bullets left change only at the next reload.
    void Refresh();
    /// Fires once at `shootingZombie` (nothing while the gun is empty).
    virtual void Shot(Zombie* shootingZombie);
    /// A grid item was dropped on the gun while it was empty: the gun takes its grade, not its equipment.
    void EquipmentLoaded(BattleItem& battleItem);
    /// The drag proxy goes back onto the gun, hidden.
    void ReSet();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    /// The drag end's outcome for the object under the pointer (null for nothing).
    void DropOn(engine::GameObject* target);

    /// The bullets this gun fired that are still in flight; the battle's end takes them back.
    std::vector<engine::Ref<GunBullet>> liveBullets;
    /// Spends every bullet of this gun still in flight.
    void ReturnLiveBullets();

    /// Degrees of the shot at `target` (the aim point lies a little above its feet, higher for a boss).
    float AimAngle(const Zombie& target) const;

protected:
    /// Each kind takes its pools and range marker here, every time the gun object is activated.
    virtual void ChoosePools() {}

private:
    bool LookUpRecords();
    void ComputeSupplyTime();
    void ComputeBulletCount();
    void ComputeShootingDistance();
    void FaceTarget(bool right);
    void FireMuzzleAndBullet(float angle);
    bool dragging_ = false;
};

}  // namespace gg
