/*
 * Decides at each press whether the joystick may steer, by comparing the topmost interface hit
 * with its own object.
 */
#include "actors/JoystickTouchArea.h"

#include "actors/Joystick.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace gg {

void JoystickTouchArea::Update() {
    Joystick* stick = joystick.Get();
    if (!stick) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::EventSystem* events = engine::EventSystem::current();
        if (!events) return;
        const engine::Vector3 pointer = engine::Input::mousePosition();
        const auto hits = events->RaycastAll({pointer.x, pointer.y});
        // Passing false matters too: a press on a button clears a permission left from an earlier
        // touch.
        stick->OnPanel(!hits.empty() && hits.front().gameObject.Get() == gameObject());
    } else if (engine::Input::GetMouseButtonUp(0)) {
        stick->Close();
    }
}

}  // namespace gg
