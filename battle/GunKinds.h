#pragma once
// The seven gun kinds. Each takes, whenever its object is activated, the bullet and muzzle-effect pools of its kind
// for the gun's quality band and its range marker; firing, aiming and dragging are the base gun's.
#include "battle/Gun.h"
#include "core/PoolTool.h"

namespace gg {

class Pistol : public Gun {
protected:
    void ChoosePools() override;
};
class Rifle : public Gun {
protected:
    void ChoosePools() override;
};
class Shotgun : public Gun {
protected:
    void ChoosePools() override;
};
class Bazooka : public Gun {
public:
    /// The explosions of this gun's band.
    engine::Ref<PoolTool> shootingExplosionPool;

protected:
    void ChoosePools() override;
};
class SniperRifle : public Gun {
protected:
    void ChoosePools() override;
};
class SubMachine : public Gun {
protected:
    void ChoosePools() override;
};
class MachineGun : public Gun {
protected:
    void ChoosePools() override;
};

/// Kind ids of the seven kinds (the `Type` of their equipment).
inline constexpr int kPistolType = 2201;
inline constexpr int kRifleType = 2202;
inline constexpr int kShotgunType = 2203;
inline constexpr int kBazookaType = 2204;
inline constexpr int kSniperRifleType = 2205;
inline constexpr int kSubMachineType = 2206;
inline constexpr int kMachineGunType = 2207;

}  // namespace gg
