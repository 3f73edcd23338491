#pragma once
// The treasure-hunt panel's manager.
//
// Only the three steps that take the treasure tables' rows once those are in; until the wheel, the chests and the shop
// exist they only count their calls.
#include <vector>
#include "data/config/TreasureHuntConfig.h"
#include "data/config/TreasureHuntGiftConfig.h"
#include "data/config/TreasureHuntShopConfig.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "rewards/TreasureChest.h"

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

    /// Seconds until the weekly reset, the value the timer restarts from, and whether it runs.
    float remainingResetTime = 0;
    float rebuildTime = 0;
    bool isStartTiming = false;
    /// Starts a fresh week's timer (the full panel also refreshes the chests).
    void ResetRemainingResetTime() {
        remainingResetTime = kWeekSeconds;
        rebuildTime = kWeekSeconds;
        ++resetCount;
    }
    /// Runs or holds the timer.
    void SetRemaining(bool started) { isStartTiming = started; }
    static constexpr float kWeekSeconds = 7.0f * 24 * 3600;
    int resetCount = 0;

    /// The weekly chests in order, the draws this week and the draws since the last top prize.
    std::vector<engine::Ref<TreasureChest>> treasureChestItemList;
    int guaranteeWeekCount = 0;
    int guaranteeCount = 0;

    int initTreasureItemCount = 0;
    int initTreasureChestCount = 0;
    int initTreasureShopItemCount = 0;
};

}  // namespace gg
