#pragma once
// The state that spans the three restaurants and the days of play: the maps, the moment the player last left, the
// unpaid offline time, the day's online rewards, the treasure timer and the day's kill-streak rewards. It is saved
// with the global data, and it works out the offline time on every load and whenever the game comes back.
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "data/config/RewardRecords.h"
#include "data/save/SaveRecords.h"
#include "engine/core/Ref.h"
#include "progression/MapManager.h"
#include "rewards/OfflineRewards.h"
#include "rewards/OnLineRewardsManager.h"

namespace gg {

class UIMapManagerSave : public Singleton<UIMapManagerSave> {
public:
    engine::Ref<MapManager> mapManager;
    engine::Ref<OfflineRewards> offlineRewards;
    engine::Ref<OnLineRewardsManager> onLineRewardsManager;
    DataCollection::mapManagerGlobalDataDetails mapManagerGlobalDataDetails;
    /// The day's kill-streak steps; see KillStreakRewards().
    std::vector<std::shared_ptr<KillStreakRewardsData>> killStreakRewardsDataList;
    /// Kill-streak rewards still to be had today.
    int canGetRewardAmount = kDailyKillStreakRewards;

    static constexpr int kDailyKillStreakRewards = 5;
    static constexpr int kBattleBuildIndex = 4;

    /// Fills a new `mapManagerGlobalDataDetails` (written by the global save right after) and writes the other keys.
    void SaveGlobalData();
    /// Restores the map state from the stored record and keys and works out the offline time; the caller checks
    /// that a record is stored.
    void LoadGlobalData();
    /// Works out the offline time again when the game comes back.
    void LoadOfflineTime();

    /// The day's kill-streak steps; on a new day, once the kill-streak table is in, fresh steps none of which is
    /// taken.
    std::vector<std::shared_ptr<KillStreakRewardsData>>& KillStreakRewards();

private:
    /// Reads the stored record, sets the exit moment and the time away; false when it does not read.
    bool ReadExitTime();
    void ApplyOfflineTime(bool logOffline);
    void FillNewDayKillStreak();

    bool newDayKillStreakPending_ = false;
};

}  // namespace gg
