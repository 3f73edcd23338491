#pragma once
// The merge grid: its cells in hierarchy order, the placing of new items into the first free cell, and the automatic
// merge that a rewarded advert switches on for `time` seconds of battle-scaled frame time. The automatic merge moves
// an item from the end of the list onto the first equal item before it, one pair at a time; an item being dragged
// takes no part.
#include <string>
#include <vector>

#include "battle/BattleItem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Button;
class Image;
}  // namespace engine

namespace gg {

class CellGroup : public engine::Behaviour {
public:
    /// In hierarchy order: the order of the free-cell search and of the automatic merge.
    std::vector<engine::Ref<BattleCell>> cells;
    engine::Ref<engine::AudioSource> audioAutoSynthesisAudioSource;
    /// An automatic merge is moving an item; dragging is refused meanwhile.
    bool isMovingItem = false;
    /// A scan found no pair and nothing changed since; no new scan starts while set.
    bool isCheckingCells = false;
    engine::Ref<engine::Button> btn_AutoSynthesis;
    engine::Ref<engine::Image> img_AutoSynthesisControl;
    bool isOpenAutoMove = false;
    /// Seconds of automatic merging used, and its duration.
    float timeCounter = 0;
    float time = 180;
    /// 0 off, 1 on.
    std::vector<std::string> Btn_AutoSynthesisList;

    static constexpr float kScanDelay = 0.1f;
    static constexpr float kMoveSeconds = 0.3f;

    /// Collects the cells and mirrors what they hold into their names.
    void Start() override;
    void Update() override;

    void EnterBattle();
    /// Sells every item left, and ends the automatic merge.
    void ExitBattle();
    bool CheckCellIsFree() const;
    /// The first cell without an item; null when the grid is full.
    BattleCell* GetFreeCell() const;
    /// Places a new item (its equipment already set) into the first free cell, at the equipment's enhancement
    /// level + 1.
    void SetBattleItem(BattleItem* battleItem);
    /// The automatic-merge button: freezes the battle and asks for a rewarded advert.
    void ControlAutoMove();
    void ReCheckCellAutoSynthesis();
    void CheckCellIsCanSynthesis(BattleCell* checkedCell);
    void AutoSynthesis(BattleItem* battleItem, BattleCell* battleCell);
    void CheckCellInAwake();
    /// The merge sound, when sound effects are on.
    void PlayMergeSound();

private:
    void CollectCells();
    void SetControlSprite(int index);
    void BindAutoMoveButton();
    void StartAutoMove();
    bool cellsCollected_ = false;
};

}  // namespace gg
