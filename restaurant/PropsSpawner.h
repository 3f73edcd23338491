#pragma once
// STAND-IN for the random props spawner: only the start step the HUD runs when a scene becomes playable. Replace
// with the full class.
#include "engine/core/Component.h"

namespace gg {

class PropsSpawner : public engine::Behaviour {
public:
    bool isHadVehicle = false;
    int vehicleIndex = 0;

    /// Prepares the props of the scene's open floor areas (the full class does the work).
    void Init() {}
};

}  // namespace gg
