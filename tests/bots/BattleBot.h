#pragma once
// BattleBot: a test-side player of the battles that uses only pointer input, decided frame by frame from what the
// running game shows and recorded through a ScriptRecorder. From a restaurant whose Battle button is open it taps
// that button, carries the strongest pieces on the deployment panel, starts, and plays the battle: the free and the
// bought grid items, merges of equal items by drags, loading and raising the guns by drags onto the field, the
// speed-up; it collects on the defeat panel and battles again, and leaves a won map's clearance panel (or, after
// its last battle, the deployment panel's back button) for the restaurant.
#include <functional>
#include <string>
#include <vector>

#include "bots/ScriptRecorder.h"

namespace gg::bots {

/// Runs one engine frame. The bot feeds the recorder's events itself, once before each call.
using Stepper = std::function<void()>;

struct BattleOptions {
    /// Stop once this level is won (the stored progress level has passed it).
    int untilLevel = 30020;
    int maxBattles = 10;
    /// Game seconds (unscaled frame time) the whole call may take.
    float maxGameSeconds = 3600;
    /// Money the bot leaves in the purse when it buys grid items.
    int keepMoney = 0;
    /// A frame's pointer events go to the engine after `FeedNextFrame`; the drags last this many frames.
    int dragFrames = 6;
};

struct BattleRecord {
    int fromLevel = 0;
    /// The stored progress level after the battle.
    int toLevel = 0;
    bool won = false;
    float gameSeconds = 0;
    int itemsAdded = 0;
    int merges = 0;
    int gunFeeds = 0;
    /// Institute nodes bought at the battle's start.
    int instituteNodes = 0;
};

struct BattleResult {
    std::vector<BattleRecord> battles;
    /// The stored progress level at the end.
    int level = 0;
    bool reachedUntilLevel = false;
    /// Back in a playable restaurant at the end.
    bool backInRestaurant = false;
    float gameSeconds = 0;
    /// Why the bot stopped short, when it did.
    std::string stoppedBecause;
};

BattleResult PlayBattles(ScriptRecorder& recorder, const Stepper& step, const BattleOptions& options = {});

/// From a playable restaurant to restaurant `item` (0 hospital, 1 burger bar, 2 factory) through the scene map, by
/// taps: an unlock announcement over the map closed, the HUD's map button, the entry, its Enter button. True once
/// that restaurant is loaded.
bool TravelByMap(ScriptRecorder& recorder, const Stepper& step, int item, float maxGameSeconds = 60);

}  // namespace gg::bots
