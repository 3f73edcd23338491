#pragma once
// The treasure-hunt panel's manager.
//
// Only the three entry points that the treasure tables call once their rows are in; until the wheel, the chests and
// the shop exist they only count their calls.
#include "engine/core/Component.h"

namespace gg {

class TreasureManager : public engine::Behaviour {
public:
    /// The wheel's slots take the rows of the treasure-hunt table.
    void InitTreasureItem() { ++initTreasureItemCount; }
    /// The weekly chests take the rows of the gift table.
    void InitTreasureChest() { ++initTreasureChestCount; }
    /// The shop's offers are rebuilt from the shop table.
    void InitTreasureShopItem() { ++initTreasureShopItemCount; }

    int initTreasureItemCount = 0;
    int initTreasureChestCount = 0;
    int initTreasureShopItemCount = 0;
};

}  // namespace gg
