#pragma once
// The damage each carried equipment dealt in this battle, on the pause, game-over and clearance panels: the total
// and the damage per second of battle time.
#include <string>
#include <vector>

#include "data/SharedRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace gg {

class EquipmentRankingItem : public engine::Behaviour {
public:
    int equipmentId = 0;
    engine::Ref<engine::Image> equipmentIcon;
    engine::Ref<engine::Text> text_TotalDamage;
    engine::Ref<engine::Text> text_AverageDamage;
    float totalDamage = 0;

    /// The total rounded half to even, and the total over the battle time so far ("0" before any is counted).
    void SetItem(const EquipmentRankingData& data);

    static std::string AverageText(float totalDamage, float battleSeconds);
};

class EquipmentRanking : public engine::Behaviour {
public:
    /// One row per equipment that can be carried.
    std::vector<engine::Ref<EquipmentRankingItem>> equipmentRankingItemList;

    /// Row i shows entry i; rows beyond the entries keep what they showed.
    void SetEquipmentRankingItem(const std::vector<EquipmentRankingData>& equipments);
};

}  // namespace gg
