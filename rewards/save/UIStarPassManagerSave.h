#pragma once
// The star pass's global save: the three column records and the three maps' star levels in one "|"-separated
// value. A value that is not exactly six readable parts is logged and leaves the pass as it is.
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
    /// Applies the saved pass state to the pass panel; nothing when none is stored or it does not read.
    void LoadGlobalData();
    /// Writes the pass state and flushes the preferences.
    void SaveGlobalData();

    /// How often a load was asked for (the star-pass table asks once, 3.1 s after its request).
    int loadGlobalDataCount = 0;
};

}  // namespace gg
