/*
 * Moves equipment items between the cells of the merge grid and the guns, and prices the ones that
 * are sold. A drag lifts an item out of its cell, follows the pointer and ends in Drop, which
 * picks the outcome. Item and cell point at each other, so a change of place must update both
 * sides: the item's battleCell, and the cell's item and itemId. An item consumed by a drop leaves
 * through UseUp, which resets its level to 1, so whatever depends on that level must be read
 * first.
 */
#include "battle/BattleItem.h"

#include <climits>
#include <cmath>
#include <string>
#include <utility>

#include "battle/BattleMainManager.h"
#include "battle/CellGroup.h"
#include "battle/EquipmentDeployment.h"
#include "battle/Gun.h"
#include "core/AudioManager.h"
#include "data/PlayerPrefsKeys.h"
#include "data/config/SynthesisConfig.h"
#include "engine/action/ActionKit.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "equipment/ResourceData.h"
#include "equipment/SynthesisEquipmentManager.h"

namespace gg {

namespace {

constexpr int kSynthesisPriceBase = 49012;
constexpr float kSaleShare = 0.7f;
constexpr float kGradeUpShowSeconds = 1;

SynthesisEquipmentManager* Run() {
    return SynthesisEquipmentManager::Instance();
}
CellGroup* Grid() {
    SynthesisEquipmentManager* run = Run();
    return run ? run->cellGroup.Get() : nullptr;
}
bool FirstEnter() {
    const ResourceData* resources = ResourceData::Instance();
    return resources && resources->isFirstEnter;
}
int EnhancementLevel(int equipmentId) {
    const ResourceData* resources = ResourceData::Instance();
    return resources ? resources->GetAlreadyOwnedEquipmentEnhancementLevel(equipmentId) : 0;
}

}  // namespace

// --- BattleCell ---

void BattleCell::SetID(int id) {
    itemId = id;
    gameObject()->SetName(std::to_string(id));
}

// Rebuilds the cell's record from the object tree. Inactive items are passed over, so a
// switched-off child does not count as held. Only the cell's side is written; the item's
// battleCell stays as it was.
void BattleCell::RefreshCell() {
    for (BattleItem* held : gameObject()->GetComponentsInChildren<BattleItem>()) {
        if (!held->isActiveAndEnabled()) continue;
        item = held;
        SetID(held->equipmentId);
        return;
    }
    ReSet();
}

void BattleCell::ClearCell() {
    BattleItem* held = item.Get();
    if (!held) return;
    // Priced before ReSetItem puts the level back to 1. Level 3 gives exponent 2.
    const int price = BattleItem::SalePrice(held->level - 1, BattleItem::SynthesisValue());
    if (BattleMainManager* screen = BattleMainManager::Instance()) screen->UpdateEndMoney(price);
    ReSetId();
    held->ReSetItem();
    item.Reset();
}

// --- BattleItem ---

int BattleItem::SalePrice(int exponent, float value) {
    // ldexp gives 2^exponent, so one more level doubles the price. Exponent 2 and value 9 make 4 x
    // 9 x 0.7 = 25.2, which the final cast truncates to 25.
    const float price = std::ldexp(1.0f, exponent) * value * kSaleShare;
    if (!(price > 0)) return 0;  // also NaN
    // As a float, INT_MAX rounds up to 2147483648, so a float below it fits an int; casting a
    // larger one would be undefined.
    if (price >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(price);
}

float BattleItem::SynthesisValue() {
    const int scene = engine::PlayerPrefs::GetInt(PlayerPrefsKeys::sceneIndex, 0);
    const SynthesisConfig* table = SynthesisConfig::Instance();
    // Scene 0, also the default when nothing is stored, reads row 49012; scene 2 reads row 49014.
    const auto row = table ? table->GetSynthesis(kSynthesisPriceBase + scene) : nullptr;
    if (!row) {
        engine::Log::Warn("merge grid: no Synthesis row {}; items sell for nothing", kSynthesisPriceBase + scene);
        return 0;
    }
    return row->Value;
}

void BattleItem::SetLevelText() {
    if (engine::Text* text = text_Level.Get()) text->text = std::to_string(level);
}

void BattleItem::BlockRays(bool block) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = block;
}

// Touches only the item. The caller must empty the cell that held it, as UseUp and ClearCell do,
// or the cell would go on pointing at a pooled object.
void BattleItem::ReSetItem() {
    level = 1;
    SetLevelText();
    gameObject()->SetName("EquipmentItem");
    BlockRays(true);
    isDragging = false;
    SynthesisEquipmentManager* run = Run();
    if (SynthesisEquipmentPools* pools = run ? run->battlePools.Get() : nullptr)
        pools->ReturnObjectToPool(gameObject());
    else
        gameObject()->SetActive(false);
}

// Writes the item's side of the link only; the cell still needs SetItem and SetID, as in
// ExChangeNullItem. A null cell clears the link and leaves the transform alone.
void BattleItem::PlaceIn(BattleCell* cell) {
    battleCell = cell;
    if (!cell) return;
    transform()->SetParent(cell->transform(), false);
    transform()->SetLocalPosition(engine::Vector3::zero());
    transform()->SetLocalScale(engine::Vector3::one());
    BlockRays(true);
}

// The cell keeps its item and itemId during a drag, so only parent, position and ray blocking need
// restoring here.
void BattleItem::ReSet() {
    isDragging = false;
    if (BattleCell* cell = battleCell.Get()) {
        transform()->SetParent(cell->transform(), false);
        transform()->SetLocalPosition(engine::Vector3::zero());
    }
    BlockRays(true);
}

void BattleItem::Anim(std::function<void()> finish) {
    engine::Transform* pop = popupRect ? popupRect.Get() : transform();
    // Stops a pop still running on this part, so that two tweens do not write the same scale.
    engine::DOKill(pop);
    pop->SetLocalScale({0.1f, 0.1f, 1});
    engine::DOScale(pop, 1.0f, 0.2f).SetEase(engine::Ease::OutBack).OnComplete([finish = std::move(finish)] {
        if (finish) finish();
    });
}

void BattleItem::ExChangeNullItem(engine::GameObject* surface) {
    BattleCell* target = surface ? surface->GetComponentInParent<BattleCell>() : nullptr;
    if (!target) return;
    if (BattleCell* old = battleCell.Get()) old->ReSet();
    PlaceIn(target);
    Anim({});
    target->SetItem(this);
    target->SetID(equipmentId);
}

// The three drag handlers each ask this, because the answer can change in the middle of a drag.
bool BattleItem::DraggingRefused() {
    const CellGroup* grid = Grid();
    if (grid && grid->isMovingItem) return true;
    const BattleMainManager* screen = BattleMainManager::Instance();
    return FirstEnter() && screen && screen->cannotMove;
}

void BattleItem::FollowPointer(const engine::PointerEventData& eventData) {
    engine::Transform* parent = transform()->parent();
    auto* rect = parent ? dynamic_cast<engine::RectTransform*>(parent) : nullptr;
    engine::Vector3 world{eventData.position.x, eventData.position.y, 0};
    if (rect)
        engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, eventData.position,
                                                                         eventData.pressEventCamera(), world);
    world.z = 0;
    transform()->SetPosition(world);
}

void BattleItem::OnBeginDrag(engine::PointerEventData& eventData) {
    if (DraggingRefused() || !battleCell) return;
    isDragging = true;
    // Moved to the last place under the cell's parent, the item is drawn over the cells.
    // battleCell is left alone, which is how ReSet finds the way back.
    transform()->SetParent(battleCell->transform()->parent(), true);
    transform()->SetAsLastSibling();
    FollowPointer(eventData);
    // With ray blocking off, the pointer's raycast reaches what lies under the item, and OnEndDrag
    // hands that object to Drop.
    BlockRays(false);
}

void BattleItem::OnDrag(engine::PointerEventData& eventData) {
    if (!isDragging || DraggingRefused()) return;
    FollowPointer(eventData);
}

void BattleItem::OnEndDrag(engine::PointerEventData& eventData) {
    // An end without a begin taken (refused, or the item was taken meanwhile) leaves the item where it is.
    if (!isDragging) return;
    if (DraggingRefused()) {
        ReSet();
        return;
    }
    Drop(transform()->position().y, eventData.pointerCurrentRaycast.gameObject.Get());
}

void BattleItem::UseUp() {
    isDragging = false;
    if (BattleCell* cell = battleCell.Get()) cell->ReSet();
    ReSetItem();
}

void BattleItem::EndGuide() {
    ResourceData* resources = ResourceData::Instance();
    if (!resources || !resources->isFirstEnter) return;
    SynthesisEquipmentManager* run = Run();
    if (engine::Button* accelerate = run ? run->btn_Accelerate.Get() : nullptr)
        if (engine::GameObject* bar = accelerate->gameObject()->parentObject()) bar->SetActive(true);
    // From here on cannotMove no longer blocks a drag, since DraggingRefused needs both flags.
    resources->isFirstEnter = false;
    if (BattleMainManager* screen = BattleMainManager::Instance()) screen->CloseTip();
}

void BattleItem::GradeUpShow(Gun& target) {
    EquipmentDeploymentItem* slot = target.deploymentItem.Get();
    if (!slot) return;
    slot->ShowGradeUp(kGradeUpShowSeconds);
    if (CellGroup* grid = Grid()) grid->PlayMergeSound();
}

// An empty gun takes any level of its kind; a loaded one needs the same equipmentId and a level
// not above the item's. Gun 2 against item 5 becomes gun 5 and item 2, while 3 against 3 leaves
// the gun at 4 and uses the item up.
BattleItem::GunOutcome BattleItem::OfferTo(Gun& target, bool show) {
    // A gun keeps its own equipment, records and bullets: it only takes items of its kind.
    if (target.equipmentTypeId != equipmentTypeId) return GunOutcome::Refused;
    if (!target.isEquipmentLoaded) {
        // EquipmentLoaded has to see the item before UseUp resets its level.
        target.EquipmentLoaded(*this);
        UseUp();
        return GunOutcome::UsedUp;
    }
    if (target.equipmentId != equipmentId || target.level > level) return GunOutcome::Refused;
    CellGroup* grid = Grid();
    GunOutcome outcome = GunOutcome::UsedUp;
    if (target.level < level) {
        std::swap(target.level, level);
        SetLevelText();
        ReSet();
        Anim({});
        outcome = GunOutcome::Exchanged;
    } else {
        UseUp();
        target.level += 1;
    }
    if (SmallItem* small = target.smallItem.Get()) small->SetLevelAmount(target.level);
    target.Refresh();
    if (grid) grid->isCheckingCells = false;
    if (show) GradeUpShow(target);
    return outcome;
}

// An exchange does not end the walk: the item goes on to the next guns with the lower level it
// received. An item at 3 offered to two guns of its equipment, both at 1, raises the first to 3,
// drops to 1 itself and merges into the second, making it 2.
bool BattleItem::OfferToGuns() {
    EquipmentDeploymentManager* arms = EquipmentDeploymentManager::Instance();
    EquipmentDeployment* deployment = arms ? arms->equipmentDeployment.Get() : nullptr;
    if (!deployment) return false;
    const auto guns = deployment->currentGunItems;  // a load may change the list
    for (const auto& ref : guns) {
        Gun* target = ref.Get();
        if (target && OfferTo(*target, true) == GunOutcome::UsedUp) return true;
    }
    return false;
}

// Height outranks the surface: above img_Hp the item is offered to the guns whatever lies under
// the pointer. Otherwise the tag decides, and a surface with no rule sends the item back to its
// cell.
void BattleItem::Drop(float y, engine::GameObject* surface) {
    SynthesisEquipmentManager* run = Run();
    const engine::Image* hpBar = run ? run->img_Hp.Get() : nullptr;
    if (hpBar && y > hpBar->transform()->position().y) {
        const bool usedUp = OfferToGuns();
        if (!usedUp) ReSet();
        if (FirstEnter())
            if (BattleMainManager* screen = BattleMainManager::Instance()) screen->Tip04();
        return;
    }
    if (!surface) {
        ReSet();
        return;
    }
    if (surface->CompareTag("Cell")) {
        BattleCell* target = surface->GetComponentInParent<BattleCell>();
        // The item's own cell still counts as occupied during the drag, so a drop there ends in
        // ReSet.
        if (target && !target->item)
            ExChangeNullItem(surface);
        else
            ReSet();
        return;
    }
    if (surface->CompareTag("Recycle")) {
        // Priced before UseUp resets the level. Battle level 5 with enhancement level 2 gives
        // exponent 3 - 1 = 2.
        const int price = SalePrice(std::abs(level - EnhancementLevel(equipmentId)) - 1, SynthesisValue());
        if (BattleMainManager* screen = BattleMainManager::Instance()) screen->UpdateEndMoney(price);
        UseUp();
        return;
    }
    if (surface->CompareTag("BattleItem")) {
        BattleItem* other = surface->GetComponentInParent<BattleItem>();
        if (!other || other == this || !other->battleCell) {
            ReSet();
            return;
        }
        // Only the dropped item is used up; the one in the cell grows, so 3 on 3 leaves a single
        // 4.
        if (other->equipmentId == equipmentId && other->level == level) {
            UseUp();
            EquipmentDeploymentManager* arms = EquipmentDeploymentManager::Instance();
            if (arms) arms->CreateSynthesisEquipmentEffect(other->battleCell->transform());
            other->level += 1;
            other->SetLevelText();
            other->Anim({});
            if (CellGroup* grid = Grid()) grid->PlayMergeSound();
        } else if (run) {
            run->ExchangeBattleItem(this, other);
        } else {
            ReSet();
        }
        EndGuide();
        return;
    }
    if (surface->CompareTag("EquipmentGun")) {
        Gun* target = surface->GetComponentInParent<Gun>();
        if (!target || OfferTo(*target, false) == GunOutcome::Refused) ReSet();
        return;
    }
    ReSet();
}

}  // namespace gg
