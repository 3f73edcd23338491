#include "rewards/SignInManager.h"

#include "data/config/SevenDayRewardConfig.h"

#include "engine/platform/Log.h"

namespace gg {

void SignInManager::Awake() {
    SevenDayRewardConfig::WhenLoaded(this, [this] { ReadData(SevenDayRewardConfig::StoredRows()); });
}

void SignInManager::ReadData(const std::vector<std::shared_ptr<SevenDayReward>>& dataList) {
    if (dataList.size() > signInItemList.size())
        engine::Log::Warn("SignInManager: {} sign-in rows but {} gifts on the board; the extra rows are not shown",
                          dataList.size(), signInItemList.size());
    for (std::size_t i = 0; i < dataList.size() && i < signInItemList.size(); ++i) {
        SignInItem* item = signInItemList[i].Get();
        if (!item || !dataList[i]) continue;
        item->id = dataList[i]->ID;
        item->canGetNeedDay = dataList[i]->Condition;
        item->reward = dataList[i]->Reward;
    }
}

}  // namespace gg
