#pragma once
// STAND-IN for the merge grid: the members the guns and the battle run reach. Replace with the full class.
#include <vector>

#include "battle/BattleItem.h"
#include "engine/core/Component.h"

namespace gg {

class CellGroup : public engine::Behaviour {
public:
    /// A scan found no pair; cleared when the grid or a gun's grade changes.
    bool isCheckingCells = false;
    /// In hierarchy order.
    std::vector<engine::Ref<BattleCell>> cells;

    bool CheckCellIsFree() const {
        for (const auto& c : cells)
            if (c && !c->item) return true;
        return false;
    }
    void EnterBattle() { isCheckingCells = false; }
    void ExitBattle() {}
};

}  // namespace gg
