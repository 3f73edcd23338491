#pragma once
// One page of the production platform: the six qualities of one gun kind, the best first.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace gg {

class ProductionPlatformItem;
class ProductionSelectItemContent;

class ProductionEquipmentShow : public engine::Behaviour {
public:
    static constexpr int kEntries = 6;
    static constexpr int kQualityStep = 100;

    int index = 0;
    engine::Ref<engine::Button> btn_Open;
    engine::Ref<ProductionSelectItemContent> productionSelectItemContent;
    engine::Ref<engine::Transform> productionEquipmentItemContent;
    /// Makes one entry (with its parts wired) under the given parent.
    std::function<ProductionPlatformItem*(engine::Transform*)> productionEquipmentItemPre;
    /// Equipment id of the best quality of the page's kind.
    int gunTypeID = 0;
    float bigCoefficient = 0.2f;
    float smallCoefficient = 0.1f;
    std::vector<engine::Ref<ProductionPlatformItem>> productionPlatformItemList;

    void InitProductionEquipmentItem();
    void RefreshItem();
};

}  // namespace gg
