#pragma once
// The deployment panel's selection list: one row per gun kind (pistol, submachine gun, shotgun, rifle, sniper rifle,
// bazooka, machine gun), each showing the best owned piece of its kind (the highest equipment id). A kind with no
// owned equipment gets no row (logged). At most one row has its sheet or strip open.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class ScrollRect;
class Transform;
}  // namespace engine

namespace gg {

class EquipSelectItem;

class EquipSelectItemContent : public engine::Behaviour {
public:
    /// Kind ids in row order.
    static constexpr std::array<int, 7> kRowKinds{2201, 2206, 2203, 2202, 2205, 2204, 2207};
    static constexpr int kLastRow = 6;

    /// The row template: builds one inactive row, with its EquipSelectItem, under the given parent.
    std::function<engine::GameObject*(engine::Transform*)> itemTemplate;
    /// Where the rows go (the scroll list's content); this object when unset.
    engine::Ref<engine::Transform> itemParent;
    engine::Ref<engine::ScrollRect> scrollToPosition;
    std::vector<engine::Ref<EquipSelectItem>> equipSelectItemList;
    float lastOpenItemIndex = 0;
    float currentOpenItemIndex = 0;
    float bigCoefficient = 0.2f;
    float smallCoefficient = 0.1f;

    void CreateEquipSelectItem();
    /// The highest owned id of `typeID`; logged and no row when none is owned.
    void EquipmentCreate(int typeID, int index);
    void NormalCreate(int index, int id);
    /// Closes every row but `index`, and scrolls to the last row when it is the one opened.
    void SetSelectItemClose(int index);
    /// Closes every row's sheet and strip.
    void EnterBattle();
    void RefreshEquipSelectItem();
    /// The list scrolled to `position` (1 the top).
    void ScrollTo(float position);

    /// The row scroll targets: (1 - small x index, 1 - big x index), each at least 0.
    engine::Vector2 ScrollPositionOf(int index) const;

private:
    /// Both flags off and both views folded on every row but `index`.
    void CloseRowsExcept(int index);
};

}  // namespace gg
