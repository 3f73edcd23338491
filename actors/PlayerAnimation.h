#pragma once
// STAND-IN for the player's animation component: only the animation layer that the special-vehicle restore reads and
// switches. Replace with the full class.
#include "engine/core/Component.h"

namespace gg {

class PlayerAnimation : public engine::Behaviour {
public:
    /// The active animation layer; 4 is the special vehicle.
    int animLayerIndex = 0;

    void ChangeAnimLayer(int layer) { animLayerIndex = layer; }
};

}  // namespace gg
