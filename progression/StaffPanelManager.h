#pragma once
// STAND-IN for the staff office's panel: only opening and closing it (no rows, no save record). Replace with the full
// class.
#include "actors/Joystick.h"
#include "data/save/UIBtnManagerSave.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gg {

class StaffPanelManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> staffPanel;
    bool isFirst = true;

    /// Shows the panel; the player stands still while it is open.
    void OpenStaffPanel() {
        if (engine::GameObject* panel = staffPanel.Get()) panel->SetActive(true);
        if (Joystick* joystick = Joystick::Instance()) joystick->OnJoystickInput(false);
    }
    void CloseStaffPanel() {
        if (engine::GameObject* panel = staffPanel.Get()) panel->SetActive(false);
        UIBtnManagerSave::SetTipButtonActive(true);
        if (Joystick* joystick = Joystick::Instance()) joystick->OnJoystickInput(true);
    }
};

}  // namespace gg
