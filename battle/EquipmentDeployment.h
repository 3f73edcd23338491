#pragma once
// The deployment field (its guns and slots) and its manager (the bullet and effect pools by quality band, the
// per-kind placement lists and range markers).
//
// The pause flags do not stop the guns (battle time does); they hide and hold the bullets in flight.
#include <vector>

#include "battle/Gun.h"
#include "core/PoolTool.h"
#include "core/Singleton.h"
#include "data/config/EquipmentRecords.h"
#include "engine/core/Math.h"
#include "equipment/SynthesisEquipmentPools.h"

namespace engine {
class SkeletonRenderer;
}  // namespace engine

namespace gg {

class EquipmentDeployment : public engine::Behaviour {
public:
    /// Holds the unmounted guns.
    engine::Ref<engine::GameObject> equipmentObj;
    /// One gun object per kind.
    std::vector<engine::Ref<Gun>> gunItems;
    /// The guns mounted in this battle, in slot order.
    std::vector<engine::Ref<Gun>> currentGunItems;
    /// Pause flags read by the bullets.
    bool isPause = false;
    bool isResume = false;
    /// The skeleton unmounted guns follow.
    engine::Ref<engine::SkeletonRenderer> skeletonRenderer;
    engine::Ref<SmallItemContent> smallItemContent;
    std::vector<engine::Ref<EquipmentDeploymentItem>> equipmentDeploymentItems;

    /// Mounts `equipment` on slot `index` at battle grade `level`.
    void SetGunItem(const Equipment& equipment, int level, int index);
    /// Unmounts every gun and takes back the bullets still in flight.
    void ResetGun();
    void PauseGun() {
        isPause = true;
        isResume = false;
    }
    void ResumeGun() {
        isPause = false;
        isResume = true;
    }
};

class EquipmentDeploymentManager : public Singleton<EquipmentDeploymentManager> {
public:
    engine::Ref<EquipmentDeployment> equipmentDeployment;
    engine::Ref<SynthesisEquipmentPools> bazookaBulletShootingExplosionPools;
    engine::Ref<SynthesisEquipmentPools> normalShootingPools;
    engine::Ref<SynthesisEquipmentPools> bazookaBulletShootingPools;
    engine::Ref<SynthesisEquipmentPools> pistolBulletPools;
    engine::Ref<SynthesisEquipmentPools> rifleBulletPools;
    engine::Ref<SynthesisEquipmentPools> shotgunBulletPools;
    engine::Ref<SynthesisEquipmentPools> bazookaBulletPools;
    engine::Ref<SynthesisEquipmentPools> sniperRifleBulletPools;
    engine::Ref<SynthesisEquipmentPools> machineGunBulletPools;
    engine::Ref<SynthesisEquipmentPools> subMachineBulletPools;
    /// The merge effect.
    engine::Ref<PoolTool> synthesisEquipmentPool;
    /// The vertical scale that turns attack distances into world units.
    float directionY = 0;

    using Points = std::vector<engine::Vector3>;
    // Per kind, one entry per quality (q - 1): the muzzle-effect point and the bullet spawn point, gun-local.
    Points pistolShootingPoints, pistolBulletPoints;
    Points rifleShootingPoints, rifleBulletPoints;
    Points shotGunShootingPoints, shotGunBulletPoints;
    Points bazookaShootingPoints, bazookaBulletPoints;
    Points sniperRifleShootingPoints, sniperRifleBulletPoints;
    Points subMachineShootingPoints, subMachineBulletPoints;
    Points machineGunShootingPoints, machineGunBulletPoints;
    /// The range markers, indexed as the kinds say.
    std::vector<engine::Ref<engine::GameObject>> gunAreaTriggerList;

    /// Builds every pool.
    void Awake() override;

    /// Mounts the carried equipment at battle start, slot by slot, at the slots' saved grades.
    void EnterBattle(const std::vector<Equipment>& equipmentsList);
    /// attackDistance / 100 x directionY / 3 (world units).
    float GetEquipmentAttackDistance(float attackDistance) const;
    /// The kind's muzzle or bullet point for a quality; the zero vector for an unknown kind or quality.
    engine::Vector3 GetShootingPoints(int typeId, int quality) const;
    engine::Vector3 GetBulletPoints(int typeId, int quality) const;
    /// The merge effect at `target`'s position for half a second.
    void CreateSynthesisEquipmentEffect(engine::Transform* target);

    /// The pools in their fixed order.
    std::vector<SynthesisEquipmentPools*> AllPools() const;

    static constexpr float kSynthesisEffectSeconds = 0.5f;
};

/// (q - 1) / 2 for quality 2100 + q.
int QualityBand(int quality);

}  // namespace gg
