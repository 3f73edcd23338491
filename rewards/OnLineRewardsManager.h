#pragma once
// STAND-IN for the online-reward panel: the day's items and timer that the map state saves and restores, and the two
// rebuild steps it calls. Replace with the full class.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

class OnLineRewardsItem : public engine::Behaviour {
public:
    bool isGet = false;
};

class OnLineRewardsManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<OnLineRewardsItem>> onLineRewardsItemList;  // in panel order
    float timeCounter = 0;
    bool isOpenTimer = false;
    /// A new day: the items start over.
    bool isRefresh = false;

    /// Shows the items as restored (the full panel redraws them).
    void RebuildOnLineRewardsItem() { ++rebuildCount; }
    /// Starts the day's items afresh.
    void InitOnLineRewardsItem() {
        for (auto& item : onLineRewardsItemList)
            if (item) item->isGet = false;
        timeCounter = 0;
        ++initCount;
    }
    int rebuildCount = 0;
    int initCount = 0;
};

}  // namespace gg
