/*
 * Fills the damage rows from a list of entries, matched by position. Each row looks up its icon in
 * the config tables, rounds the total and divides it by the battle time counted by
 * SynthesisEquipmentManager. Missing tables, texts or rows are passed over, so the rest is still
 * shown.
 */
#include "equipment/EquipmentRanking.h"

#include <cmath>

#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentSpriteConfig.h"
#include "engine/core/Math.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "equipment/SynthesisEquipmentManager.h"

namespace gg {

std::string EquipmentRankingItem::AverageText(float totalDamage, float battleSeconds) {
    // The pause panel can open during the opening banner, before any battle time is counted.
    if (!(battleSeconds > 0)) return "0";
    // The division uses the unrounded total: 1000 damage over 30 seconds is 33.3 and shows "33".
    return std::to_string(engine::Mathf::RoundToInt(totalDamage / battleSeconds));
}

void EquipmentRankingItem::SetItem(const EquipmentRankingData& data) {
    equipmentId = data.equipmentID;
    if (engine::Image* icon = equipmentIcon.Get()) {
        const EquipmentSpriteConfig* sprites = EquipmentSpriteConfig::Instance();
        const EquipmentConfig* equipment = EquipmentConfig::Instance();
        const auto row = equipment ? equipment->GetEquipment(equipmentId) : nullptr;
        if (sprites && row) {
            icon->sprite = sprites->GetEquipmentSprite(*row);
            // The native size comes from the sprite, so the sprite has to be set first.
            icon->SetNativeSize();
        } else {
            // The old picture stays in this case, while the two numbers below are still updated.
            engine::Log::Warn("EquipmentRankingItem: no icon for equipment {}", equipmentId);
        }
    }
    totalDamage = data.damage;
    if (engine::Text* total = text_TotalDamage.Get())
        total->text = std::to_string(engine::Mathf::RoundToInt(totalDamage));
    // Without a manager the time counts as 0, which AverageText turns into "0".
    const SynthesisEquipmentManager* run = SynthesisEquipmentManager::Instance();
    if (engine::Text* average = text_AverageDamage.Get())
        average->text = AverageText(totalDamage, run ? run->accumulateBattleTime : 0.0f);
}

void EquipmentRanking::SetEquipmentRankingItem(const std::vector<EquipmentRankingData>& equipments) {
    for (std::size_t i = 0; i < equipments.size(); ++i) {
        if (i >= equipmentRankingItemList.size()) {
            engine::Log::Warn("EquipmentRanking: {} entries for {} rows", equipments.size(),
                              equipmentRankingItemList.size());
            // Later entries have no row either, so the first one too many ends the loop; the rows
            // before it are already filled.
            return;
        }
        if (EquipmentRankingItem* row = equipmentRankingItemList[i].Get()) row->SetItem(equipments[i]);
    }
}

}  // namespace gg
