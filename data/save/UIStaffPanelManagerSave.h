#pragma once
// STAND-IN for the staff panel's save: only the scene-leave reset. Replace with the full class.
#include "core/Singleton.h"

namespace gg {

class UIStaffPanelManagerSave : public Singleton<UIStaffPanelManagerSave> {
public:
    /// Resets the staff panel before another scene is loaded (the full class does the work).
    void LoadScene() {}
};

}  // namespace gg
