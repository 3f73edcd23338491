#include "rewards/StarPassManager.h"

namespace gg {

void StarPassManager::InitStarPassList() {
    ++initStarPassListCount;
    entriesAtLastInit = starPassLeftDataList.size();
}

}  // namespace gg
