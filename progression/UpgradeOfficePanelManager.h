#pragma once
// STAND-IN for the upgrade office's panel: only opening and closing it (no rows, bonuses or save record). Replace with
// the full class.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "progression/OfficePanelView.h"

namespace gg {

class UpgradeOfficePanelManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> upgradeOfficePanel;
    bool isFirst = true;

    /// Shows the panel; the player stands still while it is open.
    void OpenUpgradeOfficePanel() { office::ShowPanel(upgradeOfficePanel.Get()); }
    void CloseUpgradeOfficePanel() { office::HidePanel(upgradeOfficePanel.Get()); }
};

}  // namespace gg
