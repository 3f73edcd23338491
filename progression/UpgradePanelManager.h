#pragma once
// STAND-IN for the star level-up panel: only the call that opens it for a level. Replace with the full class.
#include "core/Singleton.h"
#include "engine/platform/Log.h"

namespace gg {

class UpgradePanelManager : public Singleton<UpgradePanelManager> {
public:
    /// The level the panel was last opened for (0: never).
    int shownLevel = 0;

    /// Opens the level-up panel for `level` (the full class fills it with the level's reward).
    void UpdatePanel(int level, bool /*isDiamond*/, int /*reword*/) {
        shownLevel = level;
        engine::Log::Info("UpgradePanelManager: level-up panel for star level {}", level);
    }
};

}  // namespace gg
