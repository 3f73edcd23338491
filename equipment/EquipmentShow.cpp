/*
 * Fills and empties a row's strip of owned pieces, and passes a chosen piece on to the row.
 * InitItem filters the owned list by kind, sorts it and builds one item per record; ResetItem must
 * run before the next fill, because InitItem adds to the item list without clearing it.
 */
#include "equipment/EquipmentShow.h"

#include <algorithm>
#include <functional>

#include "data/config/EquipmentConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/core/Transform.h"
#include "equipment/EquipSelectItem.h"
#include "equipment/EquipmentShowItem.h"
#include "equipment/ResourceData.h"

namespace gg {

void EquipmentShow::InitItem(int equipmentID, int typeID) {
    equipmentList.clear();
    equipmentIDList.clear();
    const ResourceData* resources = ResourceData::Instance();
    const EquipmentConfig* table = EquipmentConfig::Instance();
    if (resources && table)
        for (const auto& owned : resources->alreadyOwnedEquipmentList) {
            const auto record = owned ? table->GetEquipment(owned->equipmentID) : nullptr;
            // An owned id with no record in the table is left out, just like a piece of another
            // kind.
            if (!record || record->Type != typeID) continue;
            equipmentList.push_back(*record);
            equipmentIDList.push_back(record->ID);
        }
    sortEquipmentList.clear();
    // The ids are sorted alone and the records then picked in that order: owned ids 3, 7 and 5
    // give the records 7, 5, 3.
    std::sort(equipmentIDList.begin(), equipmentIDList.end(), std::greater<>());
    for (int id : equipmentIDList)
        for (const Equipment& record : equipmentList)
            if (record.ID == id) sortEquipmentList.push_back(record);

    engine::Transform* parent = content ? content.Get() : transform();
    for (const Equipment& record : sortEquipmentList) {
        engine::GameObject* copy = itemTemplate ? itemTemplate(parent) : nullptr;
        auto* item = copy ? copy->GetComponent<EquipmentShowItem>() : nullptr;
        if (!item) continue;
        copy->SetActive(true);
        item->equipmentShow = this;
        item->Init(record, equipmentID);
        equipmentShowItemList.emplace_back(item);
    }
}

void EquipmentShow::ResetItem() {
    equipmentShowItemList.clear();
    engine::Transform* parent = content ? content.Get() : transform();
    // Destroys every child of the parent, not only listed items, so nothing else should be placed
    // there. Counting down keeps the remaining indexes valid even if a child leaves at once.
    for (int i = parent->childCount() - 1; i >= 0; --i) engine::Destroy(parent->GetChild(i)->gameObject());
}

void EquipmentShow::RefreshItem(int equipmentId) {
    for (const auto& ref : equipmentShowItemList)
        if (EquipmentShowItem* item = ref.Get()) item->SetSelected(false);
    // Passing false keeps the row on the tapped piece; true could move it to the best one owned.
    if (EquipSelectItem* row = equipSelectItem.Get()) row->RefreshItem(equipmentId, false);
}

}  // namespace gg
