#pragma once
// The one number the selection list shows for a piece of equipment: a weighted sum of its effective attributes, of
// its growth per enhancement level and of the institute's bonuses. The weights are the attribute-name table's
// `FightingPower`; a name missing from the table weighs 0.
//
// Each sum is single precision, added left to right in the order below, and rounded to the nearest integer with
// halves to even.
#include <string>

#include "data/SharedRecords.h"
#include "data/config/EquipmentRecords.h"

namespace gg {

class CombatPowerCalculation {
public:
    /// Raises `critDamageValue` to 1.2 in the caller's record when it is below, then weighs the seven values; only
    /// the critical-chance term is divided by 100.
    int CalculationBasePower(AttributeRealValue& attributeRealValue) const;
    /// Every growth term weighed and multiplied by `level`.
    int CalculationGrowthPower(const EquipmentGrowth& equipmentGrowth, int level) const;
    /// The institute's critical chance, critical damage, distance and reload bonuses, weighed.
    int CalculationTechnologyTreePower() const;

    /// `FightingPower` of the attribute-name row named `attribute`, 0 when there is none.
    static float Weight(const std::string& attribute);

    static constexpr float kMinCritDamage = 1.2f;
};

}  // namespace gg
