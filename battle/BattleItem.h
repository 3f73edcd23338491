#pragma once
// STAND-IN for a merge-grid cell and the item on it: the members the guns reach. Replace with the full classes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace gg {

class BattleItem;

class BattleCell : public engine::Behaviour {
public:
    int cellId = 0;
    /// The item on the cell; null when the cell is free.
    engine::Ref<BattleItem> item;

    /// Mirrors the held item's equipment id (0 for none) into the object's name.
    void SetID(int itemId);
    /// Frees the cell.
    void ReSet() {
        item.Reset();
        SetID(0);
    }
};

class BattleItem : public engine::Behaviour {
public:
    engine::Ref<BattleCell> battleCell;
    int equipmentId = 0;
    /// The equipment's `Type`: the gun kind it can load.
    int equipmentTypeId = 0;
    /// Battle grade.
    int level = 1;
    engine::Ref<engine::Image> equipmentIcon;
    engine::Ref<engine::Image> equipmentQualityIcon;
    /// Shows `level`.
    engine::Ref<engine::Text> text_Level;
    /// Off while the item is dragged, so the pointer sees what lies below.
    engine::Ref<engine::CanvasGroup> canvasGroup;

    /// Back to its cell.
    void ReSet() {}
    /// Used up: back to the pool.
    void ReSetItem() {}
    /// Shows `level`.
    void SetLevelText();
};

}  // namespace gg
