/*
 * Hands a gun the pools and the range marker that belong to its kind. Each ChoosePools passes its
 * choice of manager fields to Take, which uses Band to pick one pool from each set by the gun's
 * poolIndex. That index must therefore be set before ChoosePools runs.
 */
#include "battle/GunKinds.h"

#include <cstddef>

#include "battle/EquipmentDeployment.h"
#include "engine/platform/Log.h"

namespace gg {
namespace {

using PoolsField = engine::Ref<SynthesisEquipmentPools> EquipmentDeploymentManager::*;

// The band indexes the set directly: quality 2105 has band (5 - 1) / 2 = 2 and takes the third
// pool. A missing set or a band outside it is logged and gives null.
PoolTool* Band(const EquipmentDeploymentManager& manager, PoolsField field, int band) {
    SynthesisEquipmentPools* pools = (manager.*field).Get();
    if (!pools || band < 0 || static_cast<std::size_t>(band) >= pools->poolTools.size()) {
        engine::Log::Error("gun pools: no pool for band {}", band);
        return nullptr;
    }
    return pools->poolTools[static_cast<std::size_t>(band)].Get();
}

// Without a manager the gun keeps what it had. Otherwise both pools are overwritten, with null if
// the band has none, while a marker outside the list leaves the old one in place.
void Take(Gun& gun, PoolsField bullets, PoolsField muzzles, int marker, engine::Ref<PoolTool>& bulletPool,
          engine::Ref<PoolTool>& shootingPool, engine::Ref<engine::GameObject>& areaTrigger) {
    const EquipmentDeploymentManager* manager = EquipmentDeploymentManager::Instance();
    if (!manager) return;
    bulletPool = Band(*manager, bullets, gun.poolIndex);
    shootingPool = Band(*manager, muzzles, gun.poolIndex);
    if (marker >= 0 && static_cast<std::size_t>(marker) < manager->gunAreaTriggerList.size())
        areaTrigger = manager->gunAreaTriggerList[static_cast<std::size_t>(marker)];
}

using M = EquipmentDeploymentManager;

}  // namespace

// The marker numbers here and below are positions in gunAreaTriggerList and do not follow the kind
// ids: type 2201 uses entry 2, type 2204 entry 0. Reordering that list means changing them.
void Pistol::ChoosePools() {
    Take(*this, &M::pistolBulletPools, &M::normalShootingPools, 2, bulletPool, bulletShootingPool, areaTrigger);
}
void Rifle::ChoosePools() {
    Take(*this, &M::rifleBulletPools, &M::normalShootingPools, 3, bulletPool, bulletShootingPool, areaTrigger);
}
void Shotgun::ChoosePools() {
    Take(*this, &M::shotgunBulletPools, &M::normalShootingPools, 5, bulletPool, bulletShootingPool, areaTrigger);
}
// The one kind with muzzle pools of its own. GunBullet finds its explosions through the manager,
// not through shootingExplosionPool, so both must use the same set and band.
void Bazooka::ChoosePools() {
    Take(*this, &M::bazookaBulletPools, &M::bazookaBulletShootingPools, 0, bulletPool, bulletShootingPool, areaTrigger);
    if (const M* manager = M::Instance())
        shootingExplosionPool = Band(*manager, &M::bazookaBulletShootingExplosionPools, poolIndex);
}
void SniperRifle::ChoosePools() {
    Take(*this, &M::sniperRifleBulletPools, &M::normalShootingPools, 4, bulletPool, bulletShootingPool, areaTrigger);
}
void SubMachine::ChoosePools() {
    Take(*this, &M::subMachineBulletPools, &M::normalShootingPools, 6, bulletPool, bulletShootingPool, areaTrigger);
}
void MachineGun::ChoosePools() {
    Take(*this, &M::machineGunBulletPools, &M::normalShootingPools, 1, bulletPool, bulletShootingPool, areaTrigger);
}

}  // namespace gg
