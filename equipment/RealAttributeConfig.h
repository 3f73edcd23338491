#pragma once
// The damage one bullet of a gun deals to one zombie: the gun's tables, its level, the institute bonuses, the airdrop
// bonuses and the zombie's defence and immunity, with a random critical hit on top.
#include "core/Singleton.h"
#include "data/SharedRecords.h"
#include "data/config/EquipmentRecords.h"

namespace gg {

class RealAttributeConfig : public Singleton<RealAttributeConfig> {
public:
    /// The result of the last GetRealDamage.
    float realDamage = 0;
    /// Bonuses of the active airdrops (crit chance, crit damage, defence ignored); 0 when none is active.
    float airDropEffectCritical = 0;
    float airDropEffectCriticalDamage = 0;
    float airDropEffectArmor = 0;

    /// The damage before a critical hit; never below 0.
    float GetBaseDamage(const EquipmentAttribute& attribute, const EquipmentGrowth& growth,
                        const EquipmentQuality& quality, int level, const ZombieAttribute& zombie) const;
    /// The damage with a critical hit drawn from the game's random source; also kept in `realDamage`.
    float GetRealDamage(const EquipmentAttribute& attribute, const EquipmentGrowth& growth,
                        const EquipmentQuality& quality, int level, const ZombieAttribute& zombie);
    /// The same with the draw `r` in [0, 1] given.
    float GetRealDamage(const EquipmentAttribute& attribute, const EquipmentGrowth& growth,
                        const EquipmentQuality& quality, int level, const ZombieAttribute& zombie, float r);

    /// The smallest multiplier a critical hit deals.
    static constexpr float kMinCritMultiplier = 1.2f;
};

}  // namespace gg
