#pragma once
// The treasure-hunt panel's manager.
//
// Only the three steps that take the treasure tables' rows once those are in; until the wheel, the chests and the shop
// exist they only count their calls.
#include "data/config/TreasureHuntConfig.h"
#include "data/config/TreasureHuntGiftConfig.h"
#include "data/config/TreasureHuntShopConfig.h"
#include "engine/core/Component.h"

namespace gg {

class TreasureManager : public engine::Behaviour {
public:
    void Awake() override {
        TreasureHuntConfig::WhenLoaded(this, [this] { InitTreasureItem(); });
        TreasureHuntGiftConfig::WhenLoaded(this, [this] { InitTreasureChest(); });
        TreasureHuntShopConfig::WhenLoaded(this, [this] { InitTreasureShopItem(); });
    }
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
