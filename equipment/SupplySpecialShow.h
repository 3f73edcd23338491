#pragma once
// The full-screen show of a high-quality blueprint drawn for the first time; its Continue brings the result's cell
// back and, in a ten-draw, lets the reveal go on.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "equipment/SupplyItem.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace gg {

class SupplyDetails;

class SupplySpecialShow : public engine::Behaviour {
public:
    engine::Ref<SupplyItem> supplyItem;
    /// Shown for quality 2104, 2105 and 2106, in this order.
    std::vector<engine::Ref<engine::GameObject>> supplyQualityList;
    engine::Ref<engine::Button> btn_Continue;

    void OpenSpecialShow(const SupplyResult& result, SupplyItem* item, SupplyDetails* supplyDetails = nullptr);
    void NormalShow(const SupplyResult& result);
    void CloseSupplyQualityList();
};

}  // namespace gg
