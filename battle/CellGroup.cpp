/*
 * Runs the merge grid as a small state machine driven by Update. New items enter through
 * SetBattleItem; while the automatic merge is on, Update starts scans that look for two items of
 * equal id and level, wait a moment, slide one onto the other and raise the level of the one that
 * stays. Two shared flags keep this to one pair at a time: isMovingItem is held from the finding
 * of a pair until its merge ends, and isCheckingCells stops repeated scans of an unchanged grid.
 * EnterBattle has to run before the merge button can work, as it binds the button.
 */
#include "battle/CellGroup.h"

#include "battle/BattleFreeze.h"
#include "battle/EquipmentDeployment.h"
#include "core/AudioManager.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentSpriteConfig.h"
#include "engine/action/ActionKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "equipment/ResourceData.h"
#include "equipment/SynthesisEquipmentManager.h"

namespace gg {

namespace {

constexpr float kPopInScale = 0.8f;
constexpr float kPopInSeconds = 0.2f;

// An empty cell counts as not dragged, so callers test for an item separately.
bool Dragged(const BattleCell& cell) {
    const BattleItem* held = cell.item.Get();
    return held && held->isDragging;
}

}  // namespace

void CellGroup::Start() {
    CollectCells();
}

void CellGroup::CollectCells() {
    // Both Start and EnterBattle come here; the flag keeps the later call from rebuilding the
    // list.
    if (cellsCollected_) return;
    cellsCollected_ = true;
    cells.clear();
    for (BattleCell* cell : gameObject()->GetComponentsInChildren<BattleCell>(true)) {
        cells.emplace_back(cell);
        // Read after the append, so ids start at 1: the first cell gets 1, the tenth 10.
        // SetBattleItem names an item after this id.
        cell->cellId = static_cast<int>(cells.size());
    }
    CheckCellInAwake();
}

void CellGroup::CheckCellInAwake() {
    for (const auto& ref : cells) {
        BattleCell* cell = ref.Get();
        if (!cell) continue;
        if (const BattleItem* held = cell->item.Get())
            cell->SetID(held->equipmentId);
        else
            cell->ReSetId();
    }
}

void CellGroup::SetControlSprite(int index) {
    engine::Image* image = img_AutoSynthesisControl.Get();
    if (!image || index < 0 || static_cast<std::size_t>(index) >= Btn_AutoSynthesisList.size()) return;
    // Sizes stay the scene's: the sprite table gives world units, not the pixels a native size needs.
    image->sprite = Btn_AutoSynthesisList[static_cast<std::size_t>(index)];
}

void CellGroup::BindAutoMoveButton() {
    engine::Button* button = btn_AutoSynthesis.Get();
    if (!button) return;
    // Binding happens at each battle start and again when the merge time runs out; clearing first
    // keeps one press from calling ControlAutoMove twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { ControlAutoMove(); });
}

void CellGroup::EnterBattle() {
    CollectCells();
    BindAutoMoveButton();
}

void CellGroup::ExitBattle() {
    for (const auto& ref : cells)
        if (BattleCell* cell = ref.Get()) cell->ClearCell();
    // The used seconds go back to 0 as well, so a merge cut short here leaves the next one its
    // full time. StartAutoMove may have removed the button's listener; EnterBattle binds it again.
    isOpenAutoMove = false;
    timeCounter = 0;
    SetControlSprite(0);
}

// Goes by the cell's itemId, while GetFreeCell goes by its item reference, so code that fills a
// cell must set both, as SetBattleItem does with SetID and SetItem.
bool CellGroup::CheckCellIsFree() const {
    for (const auto& ref : cells)
        if (const BattleCell* cell = ref.Get(); cell && cell->itemId == BattleCell::kEmpty) return true;
    return false;
}

BattleCell* CellGroup::GetFreeCell() const {
    for (const auto& ref : cells)
        if (BattleCell* cell = ref.Get(); cell && !cell->item) return cell;
    return nullptr;
}

void CellGroup::SetBattleItem(BattleItem* battleItem) {
    BattleCell* cell = GetFreeCell();
    // An item that finds no room is not kept waiting: ReSetItem is called on it at once. A null
    // item ends here too.
    if (!battleItem || !cell) {
        engine::Log::Warn("merge grid: no free cell for a new item");
        if (battleItem) battleItem->ReSetItem();
        return;
    }
    battleItem->gameObject()->SetName(std::to_string(cell->cellId));
    battleItem->PlaceIn(cell);
    const ResourceData* resources = ResourceData::Instance();
    // An enhancement level of 4 gives a merge level of 5; without resource data the item starts at
    // 1.
    battleItem->level =
        (resources ? resources->GetAlreadyOwnedEquipmentEnhancementLevel(battleItem->equipmentId) : 0) + 1;
    battleItem->SetLevelText();
    const EquipmentConfig* table = EquipmentConfig::Instance();
    const EquipmentSpriteConfig* sprites = EquipmentSpriteConfig::Instance();
    if (const auto equipment = table ? table->GetEquipment(battleItem->equipmentId) : nullptr; equipment && sprites) {
        // The template's sizes: the sprite table gives world units, not the pixels a native size needs.
        if (engine::Image* icon = battleItem->equipmentIcon.Get())
            icon->sprite = sprites->GetEquipmentSprite(*equipment);
        if (engine::Image* quality = battleItem->equipmentQualityIcon.Get())
            quality->sprite = sprites->GetEquipmentQualitySmallSprite(*equipment);
    }
    cell->SetID(battleItem->equipmentId);
    cell->SetItem(battleItem);
    // The new item may complete a pair, so the next Update is allowed to scan again.
    isCheckingCells = false;
    engine::Transform* t = battleItem->transform();
    // Stops a tween still running on this transform, which would otherwise keep writing the scale
    // against the pop-in from 0.8 to 1.
    engine::DOKill(t);
    t->SetLocalScale({kPopInScale, kPopInScale, kPopInScale});
    engine::DOScale(t, 1.0f, kPopInSeconds);
}

void CellGroup::ControlAutoMove() {
    SynthesisEquipmentManager* run = SynthesisEquipmentManager::Instance();
    // Nothing to merge for once the refuge has fallen or the map is cleared.
    if (run && (run->isDefend || run->isVictory)) return;
    // StartAutoMove is only handed over as a callback; the merge state does not change until it is
    // called.
    BattleFreeze::FreezeForAdvert(btn_AutoSynthesis.Get(), this, [this] { StartAutoMove(); });
}

void CellGroup::StartAutoMove() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
    isOpenAutoMove = true;
    isCheckingCells = false;
    SetControlSprite(1);
    // Without a listener the button does nothing while the merge runs, so it cannot ask for a
    // second advert. Update binds it again when the time is up.
    if (engine::Button* button = btn_AutoSynthesis.Get()) button->onClick.RemoveAllListeners();
    SynthesisEquipmentManager::SetTip("1092");
}

void CellGroup::Update() {
    if (!isOpenAutoMove) return;
    if (!isMovingItem && !isCheckingCells) ReCheckCellAutoSynthesis();
    if (timeCounter < time) {
        timeCounter += engine::Time::deltaTime();
        return;
    }
    timeCounter = 0;
    // A pair already on its way is not cancelled: the callbacks do not look at isOpenAutoMove and
    // finish the merge.
    isOpenAutoMove = false;
    BindAutoMoveButton();
    SetControlSprite(0);
    SynthesisEquipmentManager::SetTip("1093");
}

void CellGroup::ReCheckCellAutoSynthesis() {
    // Set before the loop because a pair found inside clears it again; set afterwards, it would
    // block the scan needed once that merge is done.
    isCheckingCells = true;
    // Walks from the last cell down to index 1: with 3 cells it checks 2, then 1. Index 0 needs no
    // turn of its own, as a pair it belongs to is found from the other cell. An empty list fails
    // the first test, so the wrapped index is not used.
    for (std::size_t index = cells.size(); index-- > 1;) CheckCellIsCanSynthesis(cells[index].Get());
}

void CellGroup::CheckCellIsCanSynthesis(BattleCell* checkedCell) {
    if (!checkedCell || !checkedCell->item || Dragged(*checkedCell)) return;
    const BattleItem* checked = checkedCell->item.Get();
    for (const auto& ref : cells) {
        // The scan loop still visits the remaining cells after a pair is found; this keeps them
        // from starting a second move.
        if (isMovingItem) return;
        BattleCell* partner = ref.Get();
        if (!partner || partner == checkedCell || !partner->item || Dragged(*partner)) continue;
        // Partners are tried from the front: with equal items at indices 2, 5 and 7, the one at 7
        // goes to 2. The one at 5 stays behind, because the level at 2 has then risen.
        if (partner->itemId != checkedCell->itemId || partner->item->level != checked->level) continue;
        isMovingItem = true;
        isCheckingCells = false;
        // Held as references and looked up again later, since either object may be gone when the
        // delay ends.
        engine::Ref<BattleItem> moving(checkedCell->item.Get());
        engine::Ref<BattleCell> target(partner);
        engine::ActionKit::Delay(kScanDelay, [this, moving, target] {
            BattleItem* item = moving.Get();
            BattleCell* cell = target.Get();
            // Taken meanwhile (a drag, a sale, the end of the battle): nothing moves, and scans go on.
            if (!item || !cell || !cell->item || item->isDragging || Dragged(*cell) || !item->battleCell ||
                item->battleCell->item.Get() != item) {
                isMovingItem = false;
                return;
            }
            AutoSynthesis(item, cell);
        }).Start(this);
        return;
    }
}

void CellGroup::AutoSynthesis(BattleItem* battleItem, BattleCell* battleCell) {
    if (!battleItem || !battleCell || !battleCell->item) {
        isMovingItem = false;
        return;
    }
    battleItem->gameObject()->SetName("EquipmentItem");
    if (BattleCell* old = battleItem->battleCell.Get()) old->ReSet();
    battleItem->transform()->SetParent(transform(), true);
    engine::Ref<BattleItem> moving(battleItem);
    engine::Ref<BattleCell> target(battleCell);
    engine::DOMove(battleItem->transform(), battleCell->item->transform()->position(), kMoveSeconds)
        .OnComplete([this, moving, target] {
            BattleItem* item = moving.Get();
            BattleCell* cell = target.Get();
            // Looked up at landing, because the item may have left the cell during the slide.
            BattleItem* partner = cell ? cell->item.Get() : nullptr;
            if (EquipmentDeploymentManager* arms = EquipmentDeploymentManager::Instance(); arms && cell)
                arms->CreateSynthesisEquipmentEffect(cell->transform());
            PlayMergeSound();
            if (item) item->ReSetItem();
            // Nothing is left to take the level. The flag is freed here because Anim, whose
            // callback frees it otherwise, does not run.
            if (!partner) {
                isMovingItem = false;
                return;
            }
            partner->level += 1;
            partner->SetLevelText();
            // Two items of level 3 have become one of level 4. The flag stays set until the
            // animation reports its end, and only then can Update scan again.
            partner->Anim([this] { isMovingItem = false; });
        });
}

void CellGroup::PlayMergeSound() {
    const AudioManager* audio = AudioManager::Instance();
    // A missing audio manager does not mute the sound; only a setting that is present and off
    // does.
    if (audio && !audio->isOpenSoundEffects) return;
    if (engine::AudioSource* source = audioAutoSynthesisAudioSource.Get()) source->Play();
}

}  // namespace gg
