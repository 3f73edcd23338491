#pragma once
// STAND-IN for the upgrade office panel's save: only the scene-leave reset and the panel it reaches. Replace with the
// full class.
#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "progression/UpgradeOfficePanelManager.h"

namespace gg {

class UIUpgradeOfficeManagerSave : public Singleton<UIUpgradeOfficeManagerSave> {
public:
    engine::Ref<UpgradeOfficePanelManager> upgradeOfficePanelManager;

    /// Resets the upgrade office panel before another scene is loaded (the full class does the work).
    void LoadScene() {}
};

}  // namespace gg
