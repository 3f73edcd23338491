/*
 * Turns weapon attributes, growth per level and technology bonuses into whole power numbers. Each
 * calculation multiplies its values by weights from the attribute table, adds the products as
 * floats and rounds once at the end, so small terms are not lost: 0.4 + 0.4 + 0.4 gives 1, not 0.
 * A missing table or row weighs 0, which drops the term instead of failing.
 */
#include "battle/CombatPowerCalculation.h"

#include <algorithm>
#include <cmath>

#include "data/config/AttributeNameConfig.h"
#include "engine/core/Math.h"
#include "equipment/ResourceData.h"

namespace gg {

namespace {

/// Halves to even; a sum beyond the int range (absurd table values) is held at its end rather than overflowing.
int Round(float power) {
    // clamp would let NaN through, and converting NaN to int is undefined.
    if (std::isnan(power)) return 0;
    // 2147483520 is the largest float below 2^31; the next one up no longer fits an int.
    return engine::Mathf::RoundToInt(std::clamp(power, -2147483520.0f, 2147483520.0f));
}

float Bonus(int id) {
    const ResourceData* resources = ResourceData::Instance();
    return resources ? resources->totalInstituteAttributeList.GetAddAttribute(id) : 0.0f;
}

}  // namespace

float CombatPowerCalculation::Weight(const std::string& attribute) {
    const AttributeNameConfig* table = AttributeNameConfig::Instance();
    const auto row = table ? table->GetAttributeNameWithAttribute(attribute) : nullptr;
    return row ? static_cast<float>(row->FightingPower) : 0.0f;
}

int CombatPowerCalculation::CalculationBasePower(AttributeRealValue& value) const {
    // `value` is a reference, so the raised crit damage stays in the caller's record after the
    // call.
    if (value.critDamageValue < kMinCritDamage) value.critDamageValue = kMinCritDamage;
    float power = value.attackValue * Weight("AttackValue");
    // A crit value of 50 with a weight of 10 adds 5.
    power += (value.critValue * Weight("CritPercentage")) / 100.0f;
    power += value.critDamageValue * Weight("CritDamagePercentage");
    power += value.attackDistanceValue * Weight("AttackDistance");
    power += value.magazineCapacityValue * Weight("MagazineCapacity");
    power += value.reloadSpeedValue * Weight("SpeedReload");
    power += value.attackSpeedValue * Weight("AttackSpeed");
    return Round(power);
}

int CombatPowerCalculation::CalculationGrowthPower(const EquipmentGrowth& g, int level) const {
    const auto L = static_cast<float>(level);
    float power = (g.AttackGrowth * Weight("AttackValue")) * L;
    power += (g.CritGrowth * Weight("CritPercentage")) * L;
    power += (g.CritDamageGrowth * Weight("CritDamagePercentage")) * L;
    power += (g.AttackDistanceGrowth * Weight("AttackDistance")) * L;
    power += (g.MagazineCapacityGrowth * Weight("MagazineCapacity")) * L;
    power += (g.SpeedReloadGrowth * Weight("SpeedReload")) * L;
    power += (g.AttackSpeedGrowth * Weight("AttackSpeed")) * L;
    return Round(power);
}

int CombatPowerCalculation::CalculationTechnologyTreePower() const {
    // Without resource data each bonus is 0, and so is the result.
    float power = Bonus(1007) * Weight("CritPercentage");
    power += Bonus(1008) * Weight("CritDamagePercentage");
    power += Bonus(1010) * Weight("AttackDistance");
    power += Bonus(1013) * Weight("SpeedReload");
    return Round(power);
}

}  // namespace gg
