#pragma once
// JoystickTouchArea: the screen area that steers the player. A press whose topmost interface target is this area
// (not a button above it) gives the joystick its touch in the same frame, before the joystick reads the pointer;
// releasing the pointer ends it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

class Joystick;

class JoystickTouchArea : public engine::Behaviour {
public:
    engine::Ref<Joystick> joystick;

    void Update() override;
};

}  // namespace gg
