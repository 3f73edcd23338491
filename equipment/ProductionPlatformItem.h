#pragma once
// One entry of a production page: one equipment, its cost lines and a make or an enhance button, and an attribute
// preview that folds open. Making and enhancing change the owned resources at once; the entry rebuilds everything
// it shows from them on every refresh.
//
// Both buttons look at the costs again when they are pressed, and a press whose costs are no longer covered changes
// nothing but the entry's display. Making pays every entry of the recipe (money and any material it names) and the
// blueprint.
#include <functional>
#include <memory>
#include <vector>

#include "data/config/EquipmentRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace gg {

class Consume;
class MultilingualConfig;
class ProductionSelectItemContent;

class ProductionPlatformItem : public engine::Behaviour {
public:
    static constexpr int kMaxEnhancementLevel = 10;

    int index = 0;
    int equipmentID = 0;
    std::shared_ptr<EquipmentBlueprint> blueprint;
    engine::Ref<ProductionSelectItemContent> content;
    /// The list's normalised scroll position that shows this entry: x the small step, y the big one.
    engine::Vector2 scrollPosition{1, 1};
    std::shared_ptr<Equipment> equipment;
    engine::Ref<engine::Image> equipmentBigQualityImage;
    engine::Ref<engine::Image> equipmentSmallQualityImage;
    engine::Ref<engine::Image> equipmentImage;
    engine::Ref<engine::Image> equipmentGradeImage;
    engine::Ref<engine::RectTransform> equipmentObj;
    /// The list whose vertical layout places the entries.
    engine::Ref<engine::RectTransform> verticalLayoutGroup;
    /// Frame position (x) and height (y) folded and open.
    engine::Vector2 initialGun;
    engine::Vector2 changeGun;
    engine::Ref<engine::RectTransform> itemObj;
    float initialItemHeight = 0;
    float changeItemHeight = 0;
    /// The attribute preview's object; its values come from `showAttributes`.
    engine::Ref<engine::Transform> attributeShow;
    /// Fills the preview with the equipment's attributes at a level (the attribute views give it).
    std::function<void(const Equipment&, int level)> showAttributes;
    engine::Ref<engine::GameObject> selectImage;
    engine::Ref<engine::Button> btn_OpenAttributePanel;
    bool isOpenAttributePanel = false;
    engine::Ref<engine::Button> btn_Make;
    engine::Ref<engine::Button> btn_Enhancement;
    engine::Ref<MultilingualConfig> mult_Name;
    engine::Ref<engine::GameObject> text_Consume;
    engine::Ref<engine::GameObject> text_Enhancement;
    bool isMade = false;
    int enhancementLevel = 1;
    engine::Ref<engine::Text> Text_EnhancementLevel;
    engine::Ref<engine::GameObject> Text_EnhancementMax;
    engine::Ref<engine::Transform> consumeTran;
    /// Makes a fresh, active cost line under the given parent.
    std::function<Consume*(engine::Transform*)> consumeObj;
    std::vector<engine::Ref<Consume>> consumeList;

    void Init();
    void RefreshItem();
    void IsMadeEvent();
    void Btn_MakeEvent();
    void Btn_EnhancementEvent();
    void InitBlueprint();
    void Btn_OpenAttributePanelOnClick(bool isOpen);
    void AttributeShowMoveAnimation(bool isOpen);
    void RefreshLayout();
    bool CheckIsCanMake() const;
    bool CheckIsCanEnhancement() const;
    Consume* GetMoneyConsume() const;
    Consume* GetBluePrintFragmentConsume() const;
    Consume* GetBluePrintConsume() const;
    Consume* GetMaterialConsume() const;

    /// The make button's action: pays the recipe and the blueprint and adds the equipment at level 1.
    void MakeAction();
    /// The enhance button's action: pays money, fragments and material and raises the level by one.
    void EnhanceAction();

private:
    Consume* NewLine();
    Consume* Find(bool Consume::*flag) const;
    void ShowLevel();
    void RefreshPlatform();
    void ShowPreview();
};

}  // namespace gg
