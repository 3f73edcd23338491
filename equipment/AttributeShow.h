#pragma once
// The attribute sheet of one piece of equipment at an enhancement level: computes the ten effective values from the
// kind's base attributes, the quality coefficient Q and the enhancement coefficient E, and writes them into its texts.
// The values are also what the selection list scores as combat power.
//
// Attack speed and reload time fall as Q rises (the factor 2 - Q). The shown critical damage never goes below 120 %,
// while `critDamageValue` keeps the computed fraction. The area row shows for the bazooka alone, the penetration row
// for the shotgun alone; for other kinds those two values keep what they held.
#include <string>

#include "data/SharedRecords.h"
#include "data/config/EquipmentRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace gg {

class AttributeShow : public engine::Behaviour {
public:
    static constexpr int kShotgun = 2203;
    static constexpr int kBazooka = 2204;

    EquipmentAttribute attribute;
    engine::Ref<engine::Text> text_Attack;
    engine::Ref<engine::Text> text_AttackDistance;
    engine::Ref<engine::Text> text_AttackSpeed;
    engine::Ref<engine::Text> text_Knockback;
    engine::Ref<engine::Text> text_Crit;
    engine::Ref<engine::Text> text_CritDamage;
    engine::Ref<engine::Text> text_MagazineCapacity;
    engine::Ref<engine::Text> text_SpeedReload;
    engine::Ref<engine::Text> text_AreaEffect;
    engine::Ref<engine::Text> text_Penetration;

    float attackValue = 0;
    float attackDistanceValue = 0;
    float attackSpeedValue = 0;
    float knockbackValue = 0;
    float critValue = 0;
    float critDamageValue = 0;
    int magazineCapacityValue = 0;
    float reloadSpeedValue = 0;
    float explosionRangeValue = 0;
    float penetrationValue = 0;

    /// Shows the sheet for `equipment` at enhancement `level` (0 = not enhanced: strengthen row 2300 + level). A
    /// missing kind, quality or strengthen row is logged and leaves the values as they were.
    void Show(const Equipment& equipment, int level);

    /// The ten values as the combat power reads them.
    AttributeRealValue RealValue() const;

    /// "F1"/"F0": a fixed number of decimals, halves away from zero.
    static std::string Fixed(float value, int decimals);

protected:
    /// The strengthen row for `level`.
    virtual int StrengthenId(int level) const { return 2300 + level; }
};

}  // namespace gg
