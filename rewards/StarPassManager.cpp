#include "rewards/StarPassManager.h"

#include "data/config/StarPassConfig.h"

namespace gg {

void StarPassManager::ReadStarPassRows(const RecordList<StarPassConfigData>& rows) {
    starPassLeftDataList.clear();
    starPassMiddleDataList.clear();
    starPassRightDataList.clear();
    for (const auto& row : rows) {
        starPassLeftDataList.push_back(StarPassConfig::MakeInfoData(row->FreeReward));
        starPassMiddleDataList.push_back(StarPassConfig::MakeInfoData(row->PayReward));
        starPassRightDataList.push_back(StarPassConfig::MakeInfoData(row->SuperReward));
    }
}

void StarPassManager::InitStarPassList() {
    ++initStarPassListCount;
    entriesAtLastInit = starPassLeftDataList.size();
}

}  // namespace gg
