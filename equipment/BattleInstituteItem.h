#pragma once
// One node of an institute list: its icon, the bar to the next node and its details button, coloured by whether it
// is locked, available or bought.
#include <memory>

#include "data/config/EquipmentRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace gg {

class InstituteItemAttributePanel;

class BattleInstituteItem : public engine::Behaviour {
public:
    int id = 0;
    bool isSpecial = false;
    bool isUnlock = false;
    int unlockNeedGrade = 0;
    bool isActivated = false;
    engine::Ref<engine::Image> image_AttributeIcon;
    engine::Ref<engine::Image> image_Slider;
    engine::Ref<engine::RectTransform> rect_Attribute;
    engine::Ref<engine::Button> btn_AttributeDetails;
    engine::Color lockColor{0.4f, 0.4f, 0.4f, 1};
    engine::Color unlockColor = engine::Color::white();
    engine::Ref<engine::Image> image_Grade;
    engine::Ref<engine::Text> text_Grade;
    engine::Ref<engine::Text> text_GradeName;
    engine::Ref<InstituteItemAttributePanel> attributePanelScript;

    void Init(std::shared_ptr<TechnologyTree> item);
    void Open();
    void Close();
    void RefreshItem();
};

}  // namespace gg
