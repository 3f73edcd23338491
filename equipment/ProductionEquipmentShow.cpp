/*
 * Builds the entries of one page through the entry factory and later passes refreshes on to them.
 * Each entry is put both in this page's list, which refreshes use, and in the scroll content's
 * list, which folds and scrolls.
 */
#include "equipment/ProductionEquipmentShow.h"

#include <algorithm>

#include "data/config/EquipmentSpriteConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "equipment/PanelImages.h"
#include "equipment/ProductionPlatformItem.h"
#include "equipment/ProductionSelectItemContent.h"

namespace gg {

void ProductionEquipmentShow::InitProductionEquipmentItem() {
    ProductionSelectItemContent* list = productionSelectItemContent.Get();
    if (list) list->productionPlatformItemList.clear();
    engine::Transform* parent = productionEquipmentItemContent.Get();
    if (!parent || !productionEquipmentItemPre) return;
    for (int k = 0; k < kEntries; ++k) {
        ProductionPlatformItem* item = productionEquipmentItemPre(parent);
        if (!item) continue;
        item->gameObject()->SetActive(true);
        item->index = k;
        // Ids fall by one quality step per entry: a gunTypeID of 612 gives 612, 512, 412 and so
        // on. The grade sprite index below falls too, from 5 at k = 0 to 0 at k = 5.
        item->equipmentID = gunTypeID - kQualityStep * k;
        if (const EquipmentSpriteConfig* sprites = EquipmentSpriteConfig::Instance())
            if (engine::Image* grade = item->equipmentGradeImage.Get()) {
                grade->sprite = sprites->GetEquipmentGradeSprite(kEntries - 1 - k);
                SetPanelImageNativeSize(*grade);
            }
        item->content = list;
        // With the default coefficients k = 2 gives {0.8, 0.6} and k = 5 gives {0.5, 0}; the clamp
        // keeps larger steps from going below 0.
        item->scrollPosition = {std::max(0.0f, 1 - smallCoefficient * k), std::max(0.0f, 1 - bigCoefficient * k)};
        item->verticalLayoutGroup = dynamic_cast<engine::RectTransform*>(parent);
        if (list) list->productionPlatformItemList.emplace_back(item);
        // Init reads index and equipmentID, so it has to follow the assignments above.
        item->Init();
        productionPlatformItemList.emplace_back(item);
    }
}

void ProductionEquipmentShow::RefreshItem() {
    for (const auto& ref : productionPlatformItemList)
        if (ProductionPlatformItem* item = ref.Get()) item->RefreshItem();
}

}  // namespace gg
