/*
 * Looks up the kind, quality and strengthen rows of a piece of equipment, scales the base
 * attributes by their coefficients and writes the results into the bound texts. Show finishes all
 * lookups before it changes a value, so a failed one leaves the previous numbers in place.
 * RealValue computes nothing: it packs what the last successful Show stored, so Show has to run
 * first. The virtual StrengthenId lets a subclass count levels differently with the same
 * arithmetic.
 */
#include "equipment/AttributeShow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/StringUtils.h"
#include "data/config/EquipmentAttributeConfig.h"
#include "data/config/EquipmentQualityConfig.h"
#include "data/config/EquipmentStrengthenConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

namespace gg {

namespace {

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

/// Each text sits in its own row object, its parent.
void ShowRow(const engine::Ref<engine::Text>& text, bool shown) {
    engine::Text* t = text.Get();
    engine::Transform* row = t ? t->transform()->parent() : nullptr;
    if (row) row->gameObject()->SetActive(shown);
}

}  // namespace

// Rounds before printing because printf alone may round an exact tie to even: 2.25 at one decimal
// becomes 22.5, then 23, then "2.3", where printf may give "2.2".
std::string AttributeShow::Fixed(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(static_cast<double>(value) * scale) / scale;
    char buffer[64];
    // Negative zero also equals 0, so -0.04 at one decimal prints "0.0" and not "-0.0".
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded == 0 ? 0.0 : rounded);
    return buffer;
}

void AttributeShow::Show(const Equipment& equipment, int level) {
    // Activation comes before the lookups, so the object is visible even when a row is lacking and
    // the old texts remain.
    gameObject()->SetActive(true);
    const EquipmentAttributeConfig* attributes = EquipmentAttributeConfig::Instance();
    const EquipmentQualityConfig* qualities = EquipmentQualityConfig::Instance();
    const EquipmentStrengthenConfig* strengthens = EquipmentStrengthenConfig::Instance();
    const auto kind = attributes ? attributes->GetEquipmentAttribute(equipment.Type) : nullptr;
    const auto quality = qualities ? qualities->GetEquipmentQuality(equipment.Quality) : nullptr;
    const auto strengthen = strengthens ? strengthens->GetEquipmentStrengthen(StrengthenId(level)) : nullptr;
    if (!kind || !quality || !strengthen) {
        engine::Log::Error("attribute sheet: equipment {} lacks its kind {}, quality {} or strengthen row {}",
                           equipment.ID, equipment.Type, equipment.Quality, StrengthenId(level));
        return;
    }
    attribute = *kind;
    const float Q = quality->EquipmentQualityCoefficient;
    const float E = strengthen->EnhancementCoefficient;

    attackValue = E * (Q * static_cast<float>(attribute.AttackValue));
    attackDistanceValue = E * (Q * static_cast<float>(attribute.AttackDistance));
    // E multiplies this time as well, after Q has shortened it: base 1.0 with Q 1.2 and E 1.1
    // gives 1.1 * 0.8 = 0.88, shown as "0.9S". The result stays positive only while Q is below 2.
    attackSpeedValue = E * (attribute.AttackSpeed * (2 - Q));
    knockbackValue = E * (Q * static_cast<float>(attribute.Knockback));
    // Stored in percent, unlike critDamageValue on the next line, which stays a fraction: 0.05
    // with Q 1.2 and E 1 gives 6, shown as "6.0%".
    critValue = E * (attribute.CritPercentage * 100 * Q);
    critDamageValue = E * (attribute.CritDamagePercentage * Q);
    magazineCapacityValue = engine::Mathf::RoundToInt(E * (Q * static_cast<float>(attribute.MagazineCapacity)));
    reloadSpeedValue = E * (attribute.SpeedReload * (2 - Q));

    Write(text_Attack, Fixed(attackValue, 1));
    Write(text_AttackDistance, DataCollection::StringUtils::PlainFloat(attackDistanceValue));
    Write(text_AttackSpeed, Fixed(attackSpeedValue, 1) + "S");
    Write(text_Knockback, DataCollection::StringUtils::PlainFloat(knockbackValue));
    // The row is hidden for every kind, yet the value is still computed, as RealValue passes it
    // on.
    ShowRow(text_Knockback, false);
    Write(text_Crit, Fixed(critValue, 1) + "%");
    // The floor applies to the text alone: a fraction of 1.1 is 110, shown as "120%".
    Write(text_CritDamage, Fixed(std::max(100 * critDamageValue, 120.0f), 0) + "%");
    Write(text_MagazineCapacity, std::to_string(magazineCapacityValue));
    Write(text_SpeedReload, Fixed(reloadSpeedValue, 1) + "S");

    const bool bazooka = equipment.Type == kBazooka;
    if (bazooka) {
        explosionRangeValue = E * (Q * static_cast<float>(attribute.AreaEffect));
        Write(text_AreaEffect, DataCollection::StringUtils::PlainFloat(explosionRangeValue) + "m");
    }
    // Called for every kind, so a sheet reused after a bazooka hides the row again.
    ShowRow(text_AreaEffect, bazooka);
    const bool shotgun = equipment.Type == kShotgun;
    if (shotgun) {
        // Taken straight from the base attributes; neither Q nor E scales it.
        penetrationValue = static_cast<float>(attribute.PenetrationPercentage);
        Write(text_Penetration, DataCollection::StringUtils::PlainFloat(penetrationValue));
    }
    ShowRow(text_Penetration, shotgun);
}

AttributeRealValue AttributeShow::RealValue() const {
    return AttributeRealValue{.attackValue = attackValue,
                              .attackDistanceValue = attackDistanceValue,
                              .attackSpeedValue = attackSpeedValue,
                              .knockbackValue = knockbackValue,
                              .critValue = critValue,
                              .critDamageValue = critDamageValue,
                              .magazineCapacityValue = static_cast<float>(magazineCapacityValue),
                              .reloadSpeedValue = reloadSpeedValue,
                              .explosionRangeValue = explosionRangeValue,
                              .penetrationValue = penetrationValue};
}

}  // namespace gg
