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

    /// Fills the held manager's columns, builds its panel and applies the saved pass state when the star-pass rows
    /// are in.
    void Awake() override;
    /// Applies the saved pass state to the pass panel; nothing when none is stored or it does not read.
    void LoadGlobalData();
    /// Writes the pass state and flushes the preferences; nothing before the stored pass was applied.
    void SaveGlobalData();
    /// True once the stored pass was applied to the built panel.
    bool passLoaded() const { return passLoaded_; }

private:
    bool passLoaded_ = false;
};

}  // namespace gg
