/*
 * Builds the rows of the selection list and folds or refreshes them later through the references
 * it stored. Creation walks the kinds in order, takes the highest owned id of each and fills a
 * copied template before starting it. SetSelectItemClose then takes the index of the row being
 * opened, remembers the one before it and folds the others.
 */
#include "equipment/EquipSelectItemContent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/ScrollRect.h"
#include "equipment/EquipSelectItem.h"
#include "equipment/ResourceData.h"

namespace gg {

void EquipSelectItemContent::CreateEquipSelectItem() {
    equipSelectItemList.clear();
    for (std::size_t i = 0; i < kRowKinds.size(); ++i) EquipmentCreate(kRowKinds[i], static_cast<int>(i));
}

void EquipSelectItemContent::EquipmentCreate(int typeID, int index) {
    const ResourceData* resources = ResourceData::Instance();
    std::vector<int> ids = resources ? resources->GetEquipmentWithTypeID(typeID) : std::vector<int>{};
    if (ids.empty()) {
        engine::Log::Warn("selection list: no equipment of kind {} is owned; its row is left out", typeID);
        return;
    }
    // An empty list has returned above, so max_element has an element to point at; a missing
    // ResourceData leaves by that same exit.
    NormalCreate(index, *std::max_element(ids.begin(), ids.end()));
}

// With the default coefficients row 3 gives (0.7, 0.4). Row 6 gives (0.4, 0), because 1 - 0.2 x 6
// is negative and is raised to 0.
engine::Vector2 EquipSelectItemContent::ScrollPositionOf(int index) const {
    const auto row = static_cast<float>(index);
    return {std::max(0.0f, 1 - smallCoefficient * row), std::max(0.0f, 1 - bigCoefficient * row)};
}

void EquipSelectItemContent::NormalCreate(int index, int id) {
    engine::Transform* parent = itemParent ? itemParent.Get() : transform();
    engine::GameObject* copy = itemTemplate ? itemTemplate(parent) : nullptr;
    auto* item = copy ? copy->GetComponent<EquipSelectItem>() : nullptr;
    if (!item) {
        engine::Log::Error("selection list: no row template for row {}", index);
        return;
    }
    copy->SetActive(true);
    // These fields are filled before Init runs, so that it finds the row's id, owner and scroll
    // targets in place.
    item->index = index;
    item->equipmentID = id;
    item->content = this;
    item->scrollPosition = ScrollPositionOf(index);
    equipSelectItemList.emplace_back(item);
    item->Init();
}

void EquipSelectItemContent::ScrollTo(float position) {
    if (engine::ScrollRect* scroll = scrollToPosition.Get()) scroll->SetVerticalNormalizedPosition(position);
}

void EquipSelectItemContent::SetSelectItemClose(int index) {
    const float previous = currentOpenItemIndex;
    lastOpenItemIndex = currentOpenItemIndex;
    currentOpenItemIndex = static_cast<float>(index);
    if (index == kLastRow) {
        const engine::Vector2 target = ScrollPositionOf(index);
        ScrollTo(previous > kLastRow ? target.x : target.y);
    }
    CloseRowsExcept(index);
}

void EquipSelectItemContent::EnterBattle() {
    // Row indexes start at 0, so -1 spares no row.
    CloseRowsExcept(-1);
}

void EquipSelectItemContent::CloseRowsExcept(int index) {
    for (const auto& ref : equipSelectItemList) {
        EquipSelectItem* item = ref.Get();
        // Compares the row's own index, not its place in the list: when the second kind is not
        // owned, the third kind's row has index 2 but stands at place 1.
        if (!item || item->index == index) continue;
        item->isOpenAttributePanel = false;
        item->isOpenEquipmentShowPanel = false;
        item->AttributeShowMoveAnimation(false);
        item->EquipmentShowMoveAnimation(false);
    }
}

void EquipSelectItemContent::RefreshEquipSelectItem() {
    for (const auto& ref : equipSelectItemList)
        if (EquipSelectItem* item = ref.Get()) item->RefreshItem(item->equipmentID, true);
}

}  // namespace gg
