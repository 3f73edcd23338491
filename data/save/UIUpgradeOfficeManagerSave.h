#pragma once
// STAND-IN for the upgrade office panel's save: only the scene-leave reset. Replace with the full class.
#include "core/Singleton.h"

namespace gg {

class UIUpgradeOfficeManagerSave : public Singleton<UIUpgradeOfficeManagerSave> {
public:
    /// Resets the upgrade office panel before another scene is loaded (the full class does the work).
    void LoadScene() {}
};

}  // namespace gg
