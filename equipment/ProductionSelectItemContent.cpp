/*
 * Keeps at most one entry of a page open by folding the others, and moves the scroll view. Entries
 * call in with their own index when their toggle is pressed, and the platform folds everything
 * when a page is left.
 */
#include "equipment/ProductionSelectItemContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "equipment/ProductionPlatformItem.h"

namespace gg {

void ProductionSelectItemContent::Fold(ProductionPlatformItem& item) {
    if (engine::GameObject* mark = item.selectImage.Get()) mark->SetActive(false);
    // Cleared so that the entry's next press opens it, as the toggle flips this flag. The
    // animation is called directly, because the entry's click handler would lead back into
    // SetSelectItemClose.
    item.isOpenAttributePanel = false;
    item.AttributeShowMoveAnimation(false);
}

void ProductionSelectItemContent::SetSelectItemClose(int index) {
    // Saved before being overwritten, since the scroll choice below depends on the previous index.
    lastOpenItemIndex = currentOpenItemIndex;
    currentOpenItemIndex = static_cast<float>(index);
    if (index == kLastEntry && index < static_cast<int>(productionPlatformItemList.size()))
        if (ProductionPlatformItem* last = productionPlatformItemList[index].Get())
            if (engine::ScrollRect* scroll = scrollToPosition.Get())
                scroll->SetVerticalNormalizedPosition(lastOpenItemIndex > kLastEntry ? last->scrollPosition.x
                                                                                     : last->scrollPosition.y);
    // Compares list positions; an index outside the list folds every entry.
    for (std::size_t i = 0; i < productionPlatformItemList.size(); ++i)
        if (ProductionPlatformItem* item = productionPlatformItemList[i].Get(); item && static_cast<int>(i) != index)
            Fold(*item);
}

void ProductionSelectItemContent::SetSelectItemClose() {
    for (const auto& ref : productionPlatformItemList)
        if (ProductionPlatformItem* item = ref.Get()) Fold(*item);
}

void ProductionSelectItemContent::ScrollToTop() {
    if (engine::ScrollRect* scroll = scrollToPosition.Get()) scroll->SetVerticalNormalizedPosition(1);
}

}  // namespace gg
