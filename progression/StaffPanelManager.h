#pragma once
// STAND-IN for the staff office's panel: only opening and closing it (no rows, no save record). Replace with the full
// class.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "progression/OfficePanelView.h"

namespace gg {

class StaffPanelManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> staffPanel;
    bool isFirst = true;

    /// Shows the panel; the player stands still while it is open.
    void OpenStaffPanel() { office::ShowPanel(staffPanel.Get()); }
    void CloseStaffPanel() { office::HidePanel(staffPanel.Get()); }
};

}  // namespace gg
