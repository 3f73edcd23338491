#pragma once
// Joystick: the floating on-screen stick. A touch that begins on its area shows it where the touch began; dragging
// moves the knob within `range` × the base's width and gives `direction`, a unit vector or zero. Releasing the
// pointer hides it and zeroes the direction, also for a touch that began elsewhere.
#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace gg {

class Joystick : public Singleton<Joystick> {
public:
    engine::Ref<engine::GameObject> playerSkeleton;
    engine::Vector3 playerScale{};
    engine::Ref<engine::RectTransform> center;
    engine::Ref<engine::RectTransform> knob;
    /// Knob travel limit as a fraction of the base's width.
    float range = 0.5f;
    bool fixedJoystick = true;
    engine::Vector2 direction{};
    engine::Vector2 start{};
    bool isOnPanel = false;
    bool isInput = true;

    void Start() override;
    void Update() override;

    void OnJoystickInput(bool obj) { isInput = obj; }
    void OnPanel(bool isTrue) { isOnPanel = isTrue; }
    void Close() { isOnPanel = false; }
    /// A ray from the main camera through the pointer: a hit on the default layer means the touch is on the panel.
    void CheckPanel();
    void ShowHide(bool state);

private:
    engine::Vector3 cameraAtPress_{};
};

}  // namespace gg
