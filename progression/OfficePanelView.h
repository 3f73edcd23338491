#pragma once
// What opening and closing an office panel does to the rest of the HUD: the player stands still while one is open,
// and closing it brings the tip button back.
#include "actors/Joystick.h"
#include "core/HudLink.h"
#include "engine/core/GameObject.h"

namespace gg::office {

inline void HoldPlayer() {
    if (Joystick* joystick = Joystick::Instance()) joystick->OnJoystickInput(false);
}

inline void HidePanel(engine::GameObject* panel) {
    if (panel) panel->SetActive(false);
    HudLink::SetTipButtonActive(true);
    if (Joystick* joystick = Joystick::Instance()) joystick->OnJoystickInput(true);
}

}  // namespace gg::office
