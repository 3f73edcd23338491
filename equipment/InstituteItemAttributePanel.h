#pragma once
// The pop-up of one institute node: the attribute's name and value, the price and the buy button.
//
// A buy looks at the price and the holding again when it is pressed; a payment that falls short (or a node that is
// locked or already bought) changes nothing but the pop-up's display.
#include <memory>

#include "data/config/EquipmentRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace gg {

class BattleInstituteItem;
class MultilingualConfig;

class InstituteItemAttributePanel : public engine::Behaviour {
public:
    /// Technology points pay normal nodes; diamonds pay special ones.
    static constexpr int kTechnologyPoints = 40007;

    engine::Ref<BattleInstituteItem> battleInstituteItem;
    std::shared_ptr<TechnologyTree> technologyTree;
    engine::Ref<engine::GameObject> attributePanel;
    engine::Ref<MultilingualConfig> multilingualConfig;
    engine::Ref<engine::Image> image_Attribute;
    engine::Ref<engine::Text> text_AttributeValue;
    /// The price read at the last refresh.
    int prize = 0;
    engine::Ref<engine::Button> btn_AttributeActive;
    engine::Ref<engine::Image> image_AttributeActive;
    engine::Ref<engine::Text> text_ActivePrice;

    void Init(std::shared_ptr<TechnologyTree> item);
    /// Attribute ids 1001 to 1019 name themselves with "BattleNormalTable" keys 1031 to 1049.
    void ChangeName(int id);
    void RefreshItemPanel();
    void Open();
    void ButtonAttributeActiveOnClick(bool isSpecial);

    /// "+5%", "0.5S" for the reload time, "+20" for the rest.
    static std::string ValueText(const TechnologyTree& node, const AttributeName* attribute);

private:
    void SetBuySprite(int normalIndex, bool isSpecial);
};

}  // namespace gg
