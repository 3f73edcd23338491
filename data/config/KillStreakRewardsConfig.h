#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/RewardRecords.h"

namespace gg {

/// The kill-streak steps. The table is read once, so its rows carry the `IsGet` marks of the day they were taken
/// on; a new day starts from NewDayRecords().
class KillStreakRewardsConfig
    : public ConfigTable<KillStreakRewardsConfig, KillStreakRewardsData, &KillStreakRewardsData::ID> {
public:
    KillStreakRewardsConfig() : ConfigTable("KillStreakRewardsConfig") {}

    const RecordList<KillStreakRewardsData>& killStreakRewardsDataList = StoredRows();

    std::shared_ptr<KillStreakRewardsData> GetKillStreakRewardsData(int id) const {
        return FindBy<&KillStreakRewardsData::ID>(id);
    }

    /// New record objects with the table's steps, none of them taken.
    RecordList<KillStreakRewardsData> NewDayRecords() const {
        RecordList<KillStreakRewardsData> fresh;
        fresh.reserve(killStreakRewardsDataList.size());
        for (const auto& row : killStreakRewardsDataList) {
            auto copy = std::make_shared<KillStreakRewardsData>(*row);
            copy->IsGet = 0;
            fresh.push_back(std::move(copy));
        }
        return fresh;
    }
};

}  // namespace gg
