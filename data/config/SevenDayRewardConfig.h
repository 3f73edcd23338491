#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/RewardRecords.h"
#include "engine/core/Ref.h"
#include "rewards/SignInManager.h"

namespace gg {

class SevenDayRewardConfig : public ConfigTable<SevenDayRewardConfig, SevenDayReward, &SevenDayReward::ID> {
public:
    SevenDayRewardConfig() : ConfigTable("SevenDayRewardConfig") {}

    const RecordList<SevenDayReward>& sevenDayRewardList = StoredRows();
    engine::Ref<SignInManager> signInManager;  // set in the scene

    std::shared_ptr<SevenDayReward> GetSevenDayReward(int id) const { return FindBy<&SevenDayReward::ID>(id); }

protected:
    /// The sign-in board takes the rows, by position.
    void AfterConfigLoaded() override {
        if (signInManager) signInManager->ReadData(sevenDayRewardList);
    }
};

}  // namespace gg
