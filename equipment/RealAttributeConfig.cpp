/*
 * Works out one hit from a gun's table rows, its level and the zombie's defence. GetBaseDamage
 * does the arithmetic without any random draw, and GetRealDamage adds the critical roll and leaves
 * the result in realDamage. Institute bonuses are read from ResourceData on each call, while the
 * airdrop bonuses are fields of this object, so both can change between two hits.
 */
#include "equipment/RealAttributeConfig.h"

#include <algorithm>

#include "data/config/EquipmentStrengthenConfig.h"
#include "engine/platform/Log.h"
#include "engine/time/Random.h"
#include "equipment/ResourceData.h"

namespace gg {
namespace {

constexpr int kAttackBonus = 1001;
constexpr int kCritChanceBonus = 1007;
constexpr int kCritDamageBonus = 1008;
constexpr int kDefenceIgnoredBonus = 1019;
constexpr int kFirstStrengthenId = 2299;  // + level: level 1 reads row 2300

// Without a resource store the bonus reads as 0, so the gun's own figures and the airdrop fields
// still count.
float InstituteBonus(int id) {
    const ResourceData* resources = ResourceData::Instance();
    return resources ? resources->totalInstituteAttributeList.GetAddAttribute(id) : 0.0f;
}

// A missing table or row gives 0, and as the coefficient is a factor of the base damage, the whole
// hit then deals 0.
float EnhancementCoefficient(int level) {
    const EquipmentStrengthenConfig* table = EquipmentStrengthenConfig::Instance();
    const auto row = table ? table->GetEquipmentStrengthen(level + kFirstStrengthenId) : nullptr;
    if (!row) {
        engine::Log::Error("[RealAttributeConfig] no enhancement row {} for level {}", level + kFirstStrengthenId,
                           level);
        return 0.0f;
    }
    return row->EnhancementCoefficient;
}

}  // namespace

float RealAttributeConfig::GetBaseDamage(const EquipmentAttribute& attribute, const EquipmentGrowth& growth,
                                         const EquipmentQuality& quality, int level,
                                         const ZombieAttribute& zombie) const {
    const float q = quality.EquipmentQualityCoefficient;
    // Level 1 gets no growth. With growth 5, attack value 20, quality 1.5 and level 3 this is (5 *
    // 2 + 20) * 1.5 = 45.
    const float attack =
        (growth.AttackGrowth * static_cast<float>(level - 1) + static_cast<float>(attribute.AttackValue)) * q;
    // Bought nodes and an airdrop together can ignore more than the whole defence; a negative defence would divide by
    // zero at -50 and heal the zombie below it.
    const float ignored = std::min(1.0f, InstituteBonus(kDefenceIgnoredBonus) + airDropEffectArmor);
    // The defence left after the ignored share. Defence 50 with nothing ignored gives d = 50 and a
    // factor of 1 - 50/100 = 0.5; with half ignored, d = 25 and the factor is about 0.67.
    const float d = (1.0f - ignored) * static_cast<float>(zombie.defence);
    const float base = (InstituteBonus(kAttackBonus) + 1.0f) * EnhancementCoefficient(level) * attack *
                       (1.0f - d / (d + 50.0f)) * (1.0f - zombie.immune);
    // An immunity above 1 would turn the product negative, so the result stops at 0.
    return std::max(0.0f, base);
}

float RealAttributeConfig::GetRealDamage(const EquipmentAttribute& attribute, const EquipmentGrowth& growth,
                                         const EquipmentQuality& quality, int level, const ZombieAttribute& zombie) {
    return GetRealDamage(attribute, growth, quality, level, zombie, engine::Random::value());
}

float RealAttributeConfig::GetRealDamage(const EquipmentAttribute& attribute, const EquipmentGrowth& growth,
                                         const EquipmentQuality& quality, int level, const ZombieAttribute& zombie,
                                         float r) {
    const float base = GetBaseDamage(attribute, growth, quality, level, zombie);
    const float lvl = static_cast<float>(level);
    // Quality scales only the gun's own part of the chance; the airdrop and institute parts are
    // added unscaled.
    const float chance = airDropEffectCritical + InstituteBonus(kCritChanceBonus) +
                         quality.EquipmentQualityCoefficient * (attribute.CritPercentage + growth.CritGrowth * lvl);
    float real = base;
    // The comparison is strict, so a chance of 0 never crits, even on a draw of 0.
    if (r < chance) {
        const float multiplier = airDropEffectCriticalDamage + InstituteBonus(kCritDamageBonus) +
                                 attribute.CritDamagePercentage + growth.CritDamageGrowth * lvl;
        // A summed multiplier of 0.9 is raised to 1.2, so a base of 40 deals 48; a multiplier of
        // 1.5 is used as it is and deals 60.
        real = base * std::max(kMinCritMultiplier, multiplier);
    }
    realDamage = real;
    return real;
}

}  // namespace gg
