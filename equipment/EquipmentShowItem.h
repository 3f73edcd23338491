#pragma once
// One piece in a selection row's strip. The row's current piece is marked and cannot be tapped; tapping another
// switches the row to it and puts a carried row back, so the player carries it again knowingly.
#include "data/config/EquipmentRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace gg {

class EquipmentShow;

class EquipmentShowItem : public engine::Behaviour {
public:
    engine::Ref<EquipmentShow> equipmentShow;
    int equipmentID = 0;
    engine::Ref<engine::Button> btnEquipment;
    engine::Ref<engine::Image> selectedImg;
    engine::Ref<engine::Image> equipmentImg;
    engine::Ref<engine::Image> equipmentQualityImg;

    /// Shows `equipment`, marked when it is `thisEquipmentID`, and binds the picture's button to the switch.
    void Init(const Equipment& equipment, int thisEquipmentID);
    void BtnEquipmentOnClick();
    /// Mark shown and button disabled exactly when `selected`.
    void SetSelected(bool selected);
};

}  // namespace gg
