#pragma once
// The star pass's global save.
//
// Only what the star-pass table's delayed step needs for now: the manager it holds and the load entry point, which
// until the saved pass state is applied only counts its calls.
#include <string>

#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "rewards/StarPassManager.h"

namespace gg {

class UIStarPassManagerSave : public Singleton<UIStarPassManagerSave> {
public:
    engine::Ref<StarPassManager> starPassManager;
    std::string dataDetailsKey = "StarPassDataDetails";
    std::string splitLine = "|";

    /// Applies the saved pass state to the pass panel.
    void LoadGlobalData() { ++loadGlobalDataCount; }

    int loadGlobalDataCount = 0;
};

}  // namespace gg
