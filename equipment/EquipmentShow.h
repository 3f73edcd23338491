#pragma once
// The strip under a selection row: every owned piece of the row's kind, highest id first; tapping one switches the
// row to it. It holds items only while it is open.
#include <functional>
#include <vector>

#include "data/config/EquipmentRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace gg {

class EquipSelectItem;
class EquipmentShowItem;

class EquipmentShow : public engine::Behaviour {
public:
    engine::Ref<EquipSelectItem> equipSelectItem;
    /// The item template: builds one inactive item, with its EquipmentShowItem, under the given parent.
    std::function<engine::GameObject*(engine::Transform*)> itemTemplate;
    /// The items' parent.
    engine::Ref<engine::Transform> content;
    std::vector<engine::Ref<EquipmentShowItem>> equipmentShowItemList;
    std::vector<Equipment> equipmentList;
    std::vector<int> equipmentIDList;
    std::vector<Equipment> sortEquipmentList;

    /// Fills the strip with the owned pieces of `typeID`; the piece `equipmentID` is marked as the row's.
    void InitItem(int equipmentID, int typeID);
    /// Empties the strip.
    void ResetItem();
    /// Clears every mark, then switches the row to `equipmentId`.
    void RefreshItem(int equipmentId);
};

}  // namespace gg
