#pragma once
// STAND-IN for the player's guidance arrow: only the two switches other parts set. Replace with the full class.
#include "engine/core/Component.h"

namespace gg {

class ArrowRotation : public engine::Behaviour {
public:
    /// The arrow is shown for a limited time.
    bool isOpenArrow = false;
    /// The arrow points at the guided target.
    bool isOpenArrowPointing = false;
};

}  // namespace gg
