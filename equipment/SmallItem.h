#pragma once
// The battle HUD's status entry of one deployment slot: the magazine, the reload bar and the slot's battle grade.
// The slot's gun and the merge rules drive it; a grade set here is the one the next battle of the slot starts with.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace gg {

class SmallItem : public engine::Behaviour {
public:
    /// The deployment slot shown: the position in SmallItemContent's list.
    int index = 0;
    int equipmentID = 0;
    engine::Ref<engine::Image> img_Slider;  // the reload bar
    engine::Ref<engine::Image> img_Icon;
    engine::Ref<engine::Text> text_MagazineCapacity;
    engine::Ref<engine::Text> text_LevelAmount;

    /// Names the object "SmallItem_<id>", empties the reload bar and shows a full magazine and the grade.
    void InitSmallItem(int equipmentId, const std::string& iconSprite, int magazineCapacity, int levelAmount);
    /// "current/capacity", the 0 of an empty magazine in red.
    void SetMagazineCapacity(int current, int magazineCapacity);
    /// Shows the reload bar and lowers its fill by `time` (a share of one reload).
    void SetSupplement(float time);
    /// Keeps the grade as the slot's saved battle grade and shows it.
    void SetLevelAmount(int levelAmount);

    static std::string MagazineText(int current, int magazineCapacity);
};

/// The entries, one per deployment slot.
class SmallItemContent : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> itemTemplate;
    std::vector<engine::Ref<SmallItem>> smallItemList;
};

}  // namespace gg
