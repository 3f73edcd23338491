/*
 * Mounts the carried equipment on the field's slots, takes it off again, and gives the guns their
 * range and gun-local points. EnterBattle pairs each piece with its saved grade and hands it to
 * SetGunItem, which finds the gun by type, ties it to the slot's skeleton and lets Gun::Init work
 * out its figures; ResetGun undoes this for the whole field. Gun reads the manager back while it
 * sets itself up and while it fires, so the point lists and directionY have to be filled before a
 * battle starts.
 */
#include "battle/EquipmentDeployment.h"

#include <cstddef>

#include "engine/action/ActionKit.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "equipment/ResourceData.h"

namespace gg {
namespace {

constexpr int kGradeBase = 2100;
constexpr const char* kSlotBone = "bone10";

}  // namespace

// Two neighbouring qualities share a band: 2101 and 2102 give 0, 2103 and 2104 give 1. The
// division truncates toward zero, so 2100 gives -1 / 2 = 0 and not a negative index.
int QualityBand(int quality) {
    return (quality % kGradeBase - 1) / 2;
}

// ---- The field ----

void EquipmentDeployment::SetGunItem(const Equipment& equipment, int level, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= equipmentDeploymentItems.size() ||
        !equipmentDeploymentItems[static_cast<std::size_t>(index)]) {
        engine::Log::Error("EquipmentDeployment: no slot {} for equipment {}", index, equipment.ID);
        return;
    }
    EquipmentDeploymentItem* slot = equipmentDeploymentItems[static_cast<std::size_t>(index)].Get();
    for (const auto& ref : gunItems) {
        Gun* gun = ref.Get();
        if (!gun || gun->equipmentTypeId != equipment.Type) continue;
        gun->gameObject()->SetActive(true);

        engine::BoneFollower* follower = gun->boneFollower.Get();
        engine::SkeletonRenderer* skeleton = slot->skeletonRenderer.Get();
        if (follower) follower->skeletonRenderer = skeleton;
        slot->gun = gun;
        gun->deploymentItem = slot;
        if (engine::Text* up = slot->textUp.Get()) up->gameObject()->SetActive(false);
        if (engine::GameObject* particle = slot->upParticle.Get()) particle->SetActive(false);

        engine::Transform* stand = skeleton ? skeleton->transform()->parent() : nullptr;
        // FaceTarget leaves its follower's parent at x = -1 after a shot to the left, so a stand
        // is put back to plain scale before a gun is hung on it.
        if (stand) stand->SetLocalScale({1, 1, 1});
        gun->gameObject()->SetActive(true);
        if (stand) gun->transform()->SetParent(stand, true);
        if (follower) {
            // ResetGun clears the bone name, so it is set on each mount, after the new skeleton is
            // in place and before Initialize.
            follower->SetBone(kSlotBone);
            follower->Initialize();
        }

        // Init looks its records up by equipmentId and fills the HUD entry, so both are assigned
        // before the call.
        gun->equipmentId = equipment.ID;
        SmallItemContent* hud = smallItemContent.Get();
        if (hud && static_cast<std::size_t>(index) < hud->smallItemList.size())
            gun->smallItem = hud->smallItemList[static_cast<std::size_t>(index)];
        gun->Init(level);
        currentGunItems.emplace_back(gun);
        gun->poolIndex = QualityBand(equipment.Quality);
    }
    // Off and on again: each gun takes the pools of its (new) band as it becomes active.
    if (engine::GameObject* holder = equipmentObj.Get()) {
        holder->SetActive(false);
        holder->SetActive(true);
    }
}

// Goes through the whole list of gun objects, not just the mounted ones. Bullets and the drag
// proxy are called back first, then the gun leaves the slot's skeleton and bone. Switching it off
// last also stops a shot still waiting on its turn, because that callback checks
// activeInHierarchy.
void EquipmentDeployment::ResetGun() {
    for (const auto& ref : gunItems) {
        Gun* gun = ref.Get();
        if (!gun) continue;
        gun->ReturnLiveBullets();
        gun->ReSet();
        if (engine::BoneFollower* follower = gun->boneFollower.Get()) {
            follower->skeletonRenderer = skeletonRenderer;
            follower->boneName.clear();
        }
        if (engine::GameObject* holder = equipmentObj.Get()) gun->transform()->SetParent(holder->transform(), true);
        gun->gameObject()->SetActive(false);
    }
    currentGunItems.clear();
    // Both flags down is the neutral state; PauseGun and ResumeGun each leave exactly one of them
    // up.
    isPause = false;
    isResume = false;
}

// ---- The manager ----

void EquipmentDeploymentManager::Awake() {
    Singleton::Awake();
    if (isDuplicate()) return;
    for (SynthesisEquipmentPools* pools : AllPools())
        if (pools) pools->Init();
    if (PoolTool* effect = synthesisEquipmentPool.Get()) effect->ReBuildPools();
}

std::vector<SynthesisEquipmentPools*> EquipmentDeploymentManager::AllPools() const {
    return {bazookaBulletShootingExplosionPools.Get(),
            normalShootingPools.Get(),
            bazookaBulletShootingPools.Get(),
            pistolBulletPools.Get(),
            rifleBulletPools.Get(),
            shotgunBulletPools.Get(),
            bazookaBulletPools.Get(),
            sniperRifleBulletPools.Get(),
            machineGunBulletPools.Get(),
            subMachineBulletPools.Get()};
}

// The position in the list is the slot number and also the index into the saved grades. A piece
// beyond the last slot is logged and skipped by SetGunItem, and a missing grade falls back to 1.
void EquipmentDeploymentManager::EnterBattle(const std::vector<Equipment>& equipmentsList) {
    EquipmentDeployment* field = equipmentDeployment.Get();
    if (!field) {
        engine::Log::Error("EquipmentDeploymentManager: no deployment field; nothing is mounted");
        return;
    }
    field->currentGunItems.clear();
    const ResourceData* resources = ResourceData::Instance();
    for (std::size_t i = 0; i < equipmentsList.size(); ++i) {
        int grade = 1;
        if (resources && i < resources->currentGunGradesList.size())
            grade = resources->currentGunGradesList[i];
        else
            engine::Log::Warn("EquipmentDeploymentManager: no saved grade for slot {}; grade 1", i);
        field->SetGunItem(equipmentsList[i], grade, static_cast<int>(i));
    }
}

// With directionY = 6, a distance of 300 gives 3 x 2 = 6. Gun compares the result with a target's
// world y.
float EquipmentDeploymentManager::GetEquipmentAttackDistance(float attackDistance) const {
    return attackDistance / 100 * (directionY / 3);
}

namespace {
// Quality 2103 reads entry 2. Quality 2100 gives -1, and that or an entry past the end yields the
// zero vector.
engine::Vector3 PointAt(const EquipmentDeploymentManager::Points& points, int quality) {
    const int i = quality % kGradeBase - 1;
    if (i < 0 || static_cast<std::size_t>(i) >= points.size()) return {};
    return points[static_cast<std::size_t>(i)];
}
}  // namespace

engine::Vector3 EquipmentDeploymentManager::GetShootingPoints(int typeId, int quality) const {
    switch (typeId) {
        case 2201:
            return PointAt(pistolShootingPoints, quality);
        case 2202:
            return PointAt(rifleShootingPoints, quality);
        case 2203:
            return PointAt(shotGunShootingPoints, quality);
        case 2204:
            return PointAt(bazookaShootingPoints, quality);
        case 2205:
            return PointAt(sniperRifleShootingPoints, quality);
        case 2206:
            return PointAt(subMachineShootingPoints, quality);
        case 2207:
            return PointAt(machineGunShootingPoints, quality);
        default:
            return {};
    }
}

// Covers the same seven kinds as GetShootingPoints; a new kind needs a case in both, or Init
// places one of its points at the gun's origin.
engine::Vector3 EquipmentDeploymentManager::GetBulletPoints(int typeId, int quality) const {
    switch (typeId) {
        case 2201:
            return PointAt(pistolBulletPoints, quality);
        case 2202:
            return PointAt(rifleBulletPoints, quality);
        case 2203:
            return PointAt(shotGunBulletPoints, quality);
        case 2204:
            return PointAt(bazookaBulletPoints, quality);
        case 2205:
            return PointAt(sniperRifleBulletPoints, quality);
        case 2206:
            return PointAt(subMachineBulletPoints, quality);
        case 2207:
            return PointAt(machineGunBulletPoints, quality);
        default:
            return {};
    }
}

void EquipmentDeploymentManager::CreateSynthesisEquipmentEffect(engine::Transform* target) {
    PoolTool* pool = synthesisEquipmentPool.Get();
    engine::GameObject* effect = pool && target ? pool->GetObjectFromPool() : nullptr;
    if (!effect) return;
    // Switched off while it is moved, so it becomes active at the target and not where it was last
    // used.
    effect->SetActive(false);
    effect->transform()->SetPosition(target->position());
    effect->SetActive(true);
    engine::Ref<PoolTool> back(pool);
    engine::Ref<engine::GameObject> ref(effect);
    engine::ActionKit::Delay(kSynthesisEffectSeconds, [back, ref] {
        if (PoolTool* p = back.Get()) p->ReturnObjectToPool(ref.Get());
    }).Start(this);
}

}  // namespace gg
