#pragma once
// One row of the selection list: the piece shown (picture, qualities, grade, name, enhancement level, combat power),
// its carry button, and the buttons that open its attribute sheet and its strip of every owned piece of its kind.
// Opening a sheet or strip grows the row (height 260 to 770) and closes those of every other row.
#include "data/config/EquipmentRecords.h"
#include "engine/action/ActionKit.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

namespace gg {

class AttributeShow;
class EquipSelectItemContent;
class EquipmentShow;
class MultilingualConfig;

class EquipSelectItem : public engine::Behaviour {
public:
    static constexpr float kOpenSeconds = 0.3f;

    int index = 0;
    int equipmentID = 0;
    int enhancementLevel = 0;
    engine::Ref<engine::Text> text_EnhancementLevel;
    engine::Ref<EquipSelectItemContent> content;
    /// List scroll targets for this row: x the small step, y the big step.
    engine::Vector2 scrollPosition;
    Equipment equipment;
    engine::Ref<engine::Image> equipmentBigQualityImage;
    engine::Ref<engine::Image> equipmentSmallQualityImage;
    engine::Ref<engine::Image> equipmentImage;
    engine::Ref<engine::Image> equipmentGradeImage;
    engine::Ref<engine::VerticalLayoutGroup> verticalLayoutGroup;
    /// Closed and opened geometry: x the row's anchored y, y its height.
    engine::Vector2 initialGun;
    engine::Vector2 changeGun;
    /// The row's main block and its anchored y closed and opened.
    engine::Ref<engine::GameObject> itemObj;
    float initialItemHeight = 0;
    float changeItemHeight = 255;
    engine::Ref<AttributeShow> attributeShow;
    engine::Ref<EquipmentShow> equipmentShow;
    engine::Ref<MultilingualConfig> multName;
    /// The carried mark.
    engine::Ref<engine::GameObject> selectedImage;
    engine::Ref<engine::Button> btnOpenAttributePanel;
    engine::Ref<engine::Button> btnEquipment;
    engine::Ref<engine::Button> btnCarry;
    engine::Ref<engine::Image> imgCarry;
    engine::Ref<MultilingualConfig> multCarry;
    bool isOpenAttributePanel = false;
    bool isOpenEquipmentShowPanel = false;
    bool isCarry = false;
    engine::Ref<engine::Text> textPower;

    void Init();
    /// Shows `newEquipmentID`; with `refresh` and more than one piece of the kind owned, moves to the best one and
    /// keeps the row carried with it.
    void RefreshItem(int newEquipmentID, bool refresh);
    void Btn_CarryOnClick();
    void Btn_OpenAttributePanelOnClick(bool isOpen);
    void Btn_EquipmentOnClick(bool isOpen);
    void AttributeShowMoveAnimation(bool isOpen);
    void EquipmentShowMoveAnimation(bool isOpen);
    void RefreshLayout();
    /// The row is put back: not carried, carry button and mark reset.
    void SetNotCarried();

    /// The combat power last shown.
    int power = 0;

private:
    void ShowEquipment();
    void SetCarryLook(bool carried);
    void PlaceRow(bool isOpen);
    void CollapseSheet();
    void CollapseStrip();
    engine::ActionController attributeMove_;
    engine::ActionController equipmentMove_;
};

}  // namespace gg
