#pragma once
// STAND-IN for the upgrade office's panel: only opening and closing it (no rows, bonuses or save record). Replace with
// the full class.
#include "actors/Joystick.h"
#include "data/save/UIBtnManagerSave.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gg {

class UpgradeOfficePanelManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> upgradeOfficePanel;
    bool isFirst = true;

    /// Shows the panel; the player stands still while it is open.
    void OpenUpgradeOfficePanel() {
        if (engine::GameObject* panel = upgradeOfficePanel.Get()) panel->SetActive(true);
        if (Joystick* joystick = Joystick::Instance()) joystick->OnJoystickInput(false);
    }
    void CloseUpgradeOfficePanel() {
        if (engine::GameObject* panel = upgradeOfficePanel.Get()) panel->SetActive(false);
        UIBtnManagerSave::SetTipButtonActive(true);
        if (Joystick* joystick = Joystick::Instance()) joystick->OnJoystickInput(true);
    }
};

}  // namespace gg
