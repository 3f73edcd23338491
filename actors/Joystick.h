#pragma once
// STAND-IN for the on-screen joystick: only the input switch that other parts set. Replace with the full class.
#include "core/Singleton.h"

namespace gg {

class Joystick : public Singleton<Joystick> {
public:
    /// False while panels, camera moves or loading keep the player's touches from steering.
    bool isInput = true;
};

}  // namespace gg
