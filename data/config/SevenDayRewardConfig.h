/*
 * Holds the sign-in rewards, listed whole or found by ID.
 */
#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/RewardRecords.h"
#include "engine/core/Ref.h"

namespace gg {

class SevenDayRewardConfig : public ConfigTable<SevenDayRewardConfig, SevenDayReward, &SevenDayReward::ID> {
public:
    SevenDayRewardConfig() : ConfigTable("SevenDayRewardConfig") {}

    const RecordList<SevenDayReward>& sevenDayRewardList = StoredRows();

    // `id` matches the ID column; the sign-in day is in Condition, which is not a key here.
    std::shared_ptr<SevenDayReward> GetSevenDayReward(int id) const { return FindBy<&SevenDayReward::ID>(id); }
};

}  // namespace gg
