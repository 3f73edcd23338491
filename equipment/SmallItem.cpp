/*
 * Writes a deployment slot's gun, magazine, reload progress and grade into its HUD widgets.
 * InitSmallItem only shows a grade, while SetLevelAmount also stores it in ResourceData under this
 * entry's index. Each widget is checked before use, so an entry with some of them unset still
 * updates the others.
 */
#include "equipment/SmallItem.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "equipment/ResourceData.h"

namespace gg {

// 7 of 30 gives 7/30; at 0 only the current count is coloured, not the capacity.
std::string SmallItem::MagazineText(int current, int magazineCapacity) {
    const std::string shown = current == 0 ? "<color=red>0</color>" : std::to_string(current);
    return shown + "/" + std::to_string(magazineCapacity);
}

void SmallItem::InitSmallItem(int equipmentId, const std::string& iconSprite, int magazineCapacity, int levelAmount) {
    gameObject()->SetName("SmallItem_" + std::to_string(equipmentId));
    equipmentID = equipmentId;
    if (engine::Image* bar = img_Slider.Get()) bar->fillAmount = 0;
    if (engine::Image* icon = img_Icon.Get()) {
        icon->sprite = iconSprite;
        // Called after the sprite is assigned, so that the size follows the new icon.
        icon->SetNativeSize();
    }
    if (engine::Text* magazine = text_MagazineCapacity.Get())
        magazine->text = std::to_string(magazineCapacity) + "/" + std::to_string(magazineCapacity);
    if (engine::Text* grade = text_LevelAmount.Get()) grade->text = std::to_string(levelAmount);
}

void SmallItem::SetMagazineCapacity(int current, int magazineCapacity) {
    if (engine::Text* magazine = text_MagazineCapacity.Get()) magazine->text = MagazineText(current, magazineCapacity);
}

void SmallItem::SetSupplement(float time) {
    engine::Image* bar = img_Slider.Get();
    if (!bar) return;
    bar->gameObject()->SetActive(true);
    // The target is relative to the fill at the time of the call: a fill of 1 with a time of 0.25
    // aims at 0.75.
    bar->SetTweenFill(bar->fillAmount - time);
}

void SmallItem::SetLevelAmount(int levelAmount) {
    if (ResourceData* resources = ResourceData::Instance()) {
        std::vector<int>& grades = resources->currentGunGradesList;
        // The sign is tested before the cast, because a negative index would turn into a huge
        // unsigned one.
        if (index >= 0 && static_cast<std::size_t>(index) < grades.size())
            grades[static_cast<std::size_t>(index)] = levelAmount;
        else
            engine::Log::Error("SmallItem: slot {} has no saved grade ({} slots)", index, grades.size());
    }
    // The label changes even when no grade could be saved.
    if (engine::Text* grade = text_LevelAmount.Get()) grade->text = std::to_string(levelAmount);
}

}  // namespace gg
