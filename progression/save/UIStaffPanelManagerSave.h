#pragma once
// STAND-IN for the staff panel's save: only the scene-leave reset and the panel it reaches. Replace with the full
// class.
#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "progression/StaffPanelManager.h"

namespace gg {

class UIStaffPanelManagerSave : public Singleton<UIStaffPanelManagerSave> {
public:
    engine::Ref<StaffPanelManager> staffPanelManager;

    /// Resets the staff panel before another scene is loaded (the full class does the work).
    void LoadScene() {}
};

}  // namespace gg
