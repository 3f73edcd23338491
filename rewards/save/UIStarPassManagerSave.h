#pragma once
// The star pass's global save.
//
// Only what the star-pass table's delayed step and the save manager need for now: the manager it holds, the load
// entry point (which only counts its calls until the saved pass state is applied) and the save step.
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

    /// Fills the held manager's columns when the star-pass rows are in, and builds its panel and applies the saved
    /// pass state when the table allows it.
    void Awake() override;
    /// Applies the saved pass state to the pass panel.
    void LoadGlobalData() { ++loadGlobalDataCount; }
    /// Writes the star-pass records (the rewards subsystem gives it its work).
    void SaveGlobalData() {}

    int loadGlobalDataCount = 0;
};

}  // namespace gg
