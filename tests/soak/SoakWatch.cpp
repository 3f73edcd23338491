/*
 * Watches a long run of the game and collects what goes wrong as text instead of stopping. Each
 * Check tests the currencies, the carried stacks and the log, then samples six counts into the
 * stretch opened last by BeginStretch. Once the run is over, FinishGrowthChecks compares the
 * lowest values of those samples over time, within a stretch and between stretches of the same
 * name, to find counts that keep climbing. Findings pass through Fault, which drops repeats.
 */
#include "soak/SoakWatch.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "actors/Waiter.h"
#include "actors/WaiterResource.h"
#include "core/EventBus.h"
#include "core/PoolsManager.h"
#include "data/GlobalData.h"
#include "engine/action/ActionKitSystem.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectOps.h"
#include "engine/l10n/LocalizationSettings.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/DOTween.h"
#include "restaurant/DailyResourceManager.h"
#include "scenes/Scenes.h"

namespace gg::soak {
namespace {

/// Growth under this is noise: an absolute floor per count, or this share of the count's level.
constexpr double kMinimumSlack[Counts::kKinds] = {60, 12, 12, 12, 12, 3};
constexpr double kSlackShare = 0.03;
constexpr std::size_t kMaxWarningKinds = 40;
/// Within a stretch: the first fifth is the restaurant filling up, the rest is cut in four windows.
constexpr double kWarmUp = 0.2;
constexpr int kWindows = 4;
/// A stretch shorter than this (in samples) says nothing about growth, on its own or against other visits.
constexpr std::size_t kShortestStretch = 120;

// For live objects the fixed 60 rules up to a level of 2000; at 5000 the share takes over and
// allows 150.
double Slack(std::size_t kind, double level) {
    return std::max(kMinimumSlack[kind], kSlackShare * level);
}

bool PooledAnywhere(const engine::GameObject* item) {
    const PoolsManager* pools = PoolsManager::Instance();
    if (!pools) return false;
    for (const auto& tool : pools->poolTools)
        if (const PoolTool* t = tool.Get(); t && t->Keeps(item)) return true;
    return false;
}

/// What is wrong with a carried stack whose count is `count`, items under `point`; empty when nothing is.
std::string StackFault(const std::vector<engine::Ref<engine::GameObject>>& stack, int count,
                       const engine::Transform* point) {
    // References whose object is gone are skipped, so count is held against living items: three
    // references with one destroyed and a count of 3 give "counts 3 carried but 2 are stacked".
    int alive = 0;
    for (const auto& ref : stack) {
        const engine::GameObject* item = ref.Get();
        if (!item) continue;
        ++alive;
        if (!item->activeSelf()) return fmt::format("carries the hidden '{}'", item->name());
        if (point && item->transform()->parent() != point)
            return fmt::format("carries '{}' that is not on its carry point", item->name());
        if (PooledAnywhere(item)) return fmt::format("carries '{}' that a pool also keeps", item->name());
    }
    if (count != alive) return fmt::format("counts {} carried but {} are stacked", count, alive);
    return {};
}

}  // namespace

const char* Counts::Name(std::size_t kind) {
    // The order must match the indices Sample fills and the entries of kMinimumSlack.
    static const char* const names[kKinds] = {"live objects", "pooled objects in use", "timers", "tweens",
                                              "routines",     "event listeners"};
    return kind < kKinds ? names[kind] : "?";
}

// Needs at least three floors, each strictly above the last, and a total rise beyond the slack.
// With a slack of 60, floors 100, 130, 170 count as growth; 100, 170, 170 do not, because one
// level step clears the count.
bool SteadyGrowth(const std::vector<double>& floors, double slack) {
    if (floors.size() < 3) return false;
    for (std::size_t i = 1; i < floors.size(); ++i)
        if (floors[i] <= floors[i - 1]) return false;
    return floors.back() - floors.front() > slack;
}

// Takes the minimum of each window, so short spikes drop out while a leak lifts the floor itself.
// With 120 samples, a warm-up of 0.2 and 4 windows, 24 are skipped and each window holds 24.
// Samples left over by the division are ignored at the end, and too few samples give an empty
// result.
std::vector<double> WindowFloors(const std::vector<double>& samples, int windows, double warmUp) {
    std::vector<double> floors;
    if (windows <= 0) return floors;
    const std::size_t skip = static_cast<std::size_t>(static_cast<double>(samples.size()) * warmUp);
    // The min keeps this unsigned subtraction from wrapping when the warm-up share exceeds 1.
    const std::size_t rest = samples.size() - std::min(skip, samples.size());
    const std::size_t width = rest / static_cast<std::size_t>(windows);
    if (width == 0) return floors;
    for (int w = 0; w < windows; ++w) {
        const auto begin = samples.begin() + static_cast<std::ptrdiff_t>(skip + width * static_cast<std::size_t>(w));
        floors.push_back(*std::min_element(begin, begin + static_cast<std::ptrdiff_t>(width)));
    }
    return floors;
}

Counts SoakWatch::Sample() {
    Counts c;
    c.value[0] = static_cast<double>(engine::ObjectTable::LiveCount());
    if (const PoolsManager* pools = PoolsManager::Instance())
        for (const auto& tool : pools->poolTools)
            if (const PoolTool* t = tool.Get()) c.value[1] += static_cast<double>(t->CountInUse());
    if (engine::Engine* e = engine::Engine::CurrentOrNull()) {
        if (const auto* actions = e->FindSystem<engine::ActionKitSystem>()) c.value[2] += actions->RunningCount();
        c.value[2] += static_cast<double>(e->lifecycle().delayedDestroyCount());
        c.value[4] = static_cast<double>(e->routines().count());
    }
    c.value[3] = engine::DOTween::TotalActiveTweens();
    // One sum over the event bus and the engine's own events, so a listener left behind on any of
    // them raises the same count.
    c.value[5] = static_cast<double>(
        EventBus::Instance().ListenerCount() + engine::SceneManager::sceneLoaded().size() +
        engine::SceneManager::sceneUnloaded().size() + engine::Application::focusChanged().size() +
        engine::Application::quitting().size() + engine::LocalizationSettings::SelectedLocaleChanged().size());
    return c;
}

void SoakWatch::BeginStretch(const std::string& name) {
    // A repeated name opens a new entry rather than extending the old one; the comparison between
    // visits depends on that.
    stretches_.push_back({name, {}});
}

void SoakWatch::Fault(double gameTime, const std::string& what) {
    // Compared without the time, so a fault that persists is reported once, at its first sighting.
    // Texts with differing numbers, such as "money is -5" and "money is -6", count as two.
    if (std::find(seen_.begin(), seen_.end(), what) != seen_.end()) return;
    seen_.push_back(what);
    if (faults_.size() < kMaxFaults) faults_.push_back(fmt::format("at {:.0f} s: {}", gameTime, what));
}

void SoakWatch::CheckCurrencies(double gameTime) {
    // The start menu has not loaded the currencies yet, and asking would load them early.
    if (engine::SceneManager::GetActiveScene().buildIndex() == scenes::kStartScene) return;
    GlobalData* global = GlobalData::Instance();
    if (!global) return;
    if (global->GetMoney() < 0) Fault(gameTime, fmt::format("money is {}", global->GetMoney()));
    if (global->GetDiamond() < 0) Fault(gameTime, fmt::format("diamonds are {}", global->GetDiamond()));
}

void SoakWatch::CheckCarried(double gameTime) {
    if (const DailyResourceManager* player = DailyResourceManager::Instance()) {
        if (player->currentResourceCount != player->CarriedCount())
            Fault(gameTime, fmt::format("the player counts {} carried on a stack of {}", player->currentResourceCount,
                                        player->CarriedCount()));
        // Passes CarriedCount and not the player's own counter, whose mismatch is already reported
        // above.
        if (std::string f = StackFault(player->dailyResourcesStack, player->CarriedCount(), player->point.Get());
            !f.empty())
            Fault(gameTime, "the player " + f);
    }
    for (const Waiter* w : engine::FindObjectsOfType<Waiter>()) {
        const WaiterResource* res = w->waiterResource.Get();
        // A waiter at the bin throws its garbage one by one after zeroing its count.
        if (!res || w->waiterState == WaiterState::PuttingDownGarbage) continue;
        if (std::string f = StackFault(res->resourcesStack, res->currentResCount, res->transform()); !f.empty())
            Fault(gameTime, "a waiter " + f);
    }
}

void SoakWatch::CheckLog(double gameTime) {
    for (const engine::LogLine& line : log_.lines()) {
        if (line.level == engine::LogLevel::Warn) {
            ++warnings_;
            std::string kind;
            // Each run of digits becomes one '#', so "took 120 ms" and "took 95 ms" are counted as
            // the same kind.
            for (char ch : line.text) {
                const bool digit = ch >= '0' && ch <= '9';
                if (!digit)
                    kind += ch;
                else if (kind.empty() || kind.back() != '#')
                    kind += '#';
            }
            // Once the table is full a new kind is left out, but known kinds keep counting and
            // warnings_ includes every warning.
            if (warningKinds_.size() < kMaxWarningKinds || warningKinds_.count(kind)) ++warningKinds_[kind];
        }
        if (line.level >= engine::LogLevel::Error) Fault(gameTime, "error logged: " + line.text);
    }
    // Without this the next check would count the same lines again.
    log_.Clear();
}

void SoakWatch::Check(double gameTime) {
    ++checks_;
    CheckCurrencies(gameTime);
    CheckCarried(gameTime);
    CheckLog(gameTime);
    const Counts now = Sample();
    for (std::size_t k = 0; k < Counts::kKinds; ++k) {
        peaks_.value[k] = std::max(peaks_.value[k], now.value[k]);
        // Before the first BeginStretch a sample feeds the peaks alone.
        if (!stretches_.empty()) stretches_.back().samples[k].push_back(now.value[k]);
    }
}

void SoakWatch::FinishGrowthChecks() {
    for (std::size_t k = 0; k < Counts::kKinds; ++k) {
        // Within each long stretch: the floor of the count climbing window after window.
        for (const Stretch& s : stretches_) {
            if (s.samples[k].size() < kShortestStretch) continue;
            const std::vector<double> floors = WindowFloors(s.samples[k], kWindows, kWarmUp);
            // Growth belongs to a whole stretch and not to a moment, so the fault carries time 0.
            if (!floors.empty() && SteadyGrowth(floors, Slack(k, floors.front())))
                Fault(0, fmt::format("{} grow steadily in '{}': window floors {}", Counts::Name(k), s.name,
                                     fmt::join(floors, ", ")));
        }
        // Across visits: the floor of every visit to the same place higher than the visit before.
        std::vector<std::string> names;
        for (const Stretch& s : stretches_)
            if (std::find(names.begin(), names.end(), s.name) == names.end()) names.push_back(s.name);
        for (const std::string& name : names) {
            std::vector<double> visits;
            for (const Stretch& s : stretches_) {
                // A short visit is the restaurant still filling up (its piles are laid again from the save, say).
                if (s.name != name || s.samples[k].size() < kShortestStretch) continue;
                // A single window gives one floor for the whole visit after its warm-up.
                const std::vector<double> floors = WindowFloors(s.samples[k], 1, kWarmUp);
                if (!floors.empty()) visits.push_back(floors.front());
            }
            // SteadyGrowth wants three floors, so a place needs three long visits before it can
            // fail. Live objects at 900, 940 and 990 rise by 90, above the slack of 60, and are
            // reported.
            if (SteadyGrowth(visits, Slack(k, visits.empty() ? 0 : visits.front())))
                Fault(0, fmt::format("{} grow from visit to visit of '{}': floors {}", Counts::Name(k), name,
                                     fmt::join(visits, ", ")));
        }
    }
}

}  // namespace gg::soak
