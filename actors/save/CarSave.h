#pragma once
// STAND-IN for the car save: the car manager it is linked to and the re-link step. Replace with the full class.
#include "actors/CarManager.h"
#include "engine/core/ObjectOps.h"
#include "engine/core/Ref.h"

namespace gg {

class CarSave : public engine::Behaviour {
public:
    engine::Ref<CarManager> carManager;

    /// The scene's car manager, or none.
    void GetSceneComponent() { carManager = engine::FindObjectOfType<CarManager>(); }
};

}  // namespace gg
