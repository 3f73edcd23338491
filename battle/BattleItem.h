#pragma once
// A cell of the merge grid and the item it holds. An item copies one carried piece of equipment at a battle level;
// the player drags it onto another item (merge or swap), an empty cell (move), the recycle area (sale) or a gun (load
// or grade up). The drop rules live here; the grid (CellGroup) places new items and merges equal ones by itself.
//
// The cell's object name mirrors its `itemId` as decimal text ("-1" when empty): other parts find cells by name.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace gg {

class BattleItem;
class Gun;

class BattleCell : public engine::Behaviour {
public:
    static constexpr int kEmpty = -1;

    /// The item the cell holds; null when the cell is free.
    engine::Ref<BattleItem> item;
    /// `equipmentId` of the held item, -1 when empty.
    int itemId = kEmpty;
    /// 1-based position in the grid's cell list.
    int cellId = 0;

    void SetItem(BattleItem* battleItem) { item = battleItem; }
    BattleItem* GetItem() const { return item.Get(); }
    void ReSetItem() { item.Reset(); }
    int GetID() const { return itemId; }
    /// Sets `itemId` and the object name.
    void SetID(int id);
    void ReSetId() { SetID(kEmpty); }
    /// Empty again.
    void ReSet() {
        ReSetId();
        item.Reset();
    }
    /// Takes the first active item among its descendants, or empties itself when there is none.
    void RefreshCell();
    /// Sells the held item for (int)(2^(level - 1) x V x 0.7) money and empties the cell.
    void ClearCell();
};

class BattleItem : public engine::Behaviour,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    /// Not used by the grid.
    engine::Ref<Gun> gun;
    /// Battle level.
    int level = 1;
    /// `Equipment.ID` of the carried equipment it copies.
    int equipmentId = 0;
    /// That equipment's `Type`: the gun kind it can load.
    int equipmentTypeId = 0;
    engine::Ref<engine::Image> equipmentIcon;
    engine::Ref<engine::Image> equipmentQualityIcon;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<BattleCell> battleCell;
    /// Its own group, whose ray blocking is off while the item is dragged.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// The part that pops at a merge.
    engine::Ref<engine::Transform> popupRect;
    /// A drag of this item began and has not ended.
    bool isDragging = false;

    /// Back to the pool, at level 1.
    void ReSetItem();
    /// Back into its cell.
    void ReSet();
    /// Shows `level`.
    void SetLevelText();
    /// The pop of a merge: from scale 0.1 to 1 in 0.2 s with a small overshoot, then `finish`.
    void Anim(std::function<void()> finish);
    /// Moves into the empty cell that holds `surface` (the object under the pointer).
    void ExChangeNullItem(engine::GameObject* surface);
    /// A child of `cell` at its centre, scale one, blocking rays again.
    void PlaceIn(BattleCell* cell);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    /// Applies the drop rules as if the item had been released at world height `y` over `surface`.
    void Drop(float y, engine::GameObject* surface);

    /// (int)(2^exponent x V x 0.7), truncated, kept within the int range.
    static int SalePrice(int exponent, float value);
    /// V: the `Value` of the Synthesis row 49012 + the restaurant the battle was entered from ("sceneIndex").
    static float SynthesisValue();

private:
    static bool DraggingRefused();
    void FollowPointer(const engine::PointerEventData& eventData);
    void BlockRays(bool block);
    /// The gun row: true when the item was used up.
    bool OfferToGuns();
    /// A drop on one gun: loads an empty gun of its kind, exchanges levels with a lower one of its equipment, or
    /// merges into an equal one; `show` runs the grade-up show on the gun's slot.
    enum class GunOutcome { Refused, Exchanged, UsedUp };
    GunOutcome OfferTo(Gun& target, bool show);
    void UseUp();
    void EndGuide();
    static void GradeUpShow(Gun& target);
};

}  // namespace gg
