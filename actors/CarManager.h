#pragma once
// STAND-IN: only the spawn point that the save controller hands to the object pools after a scene load. Replace with
// the full class.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gg {

class CarManager : public engine::Behaviour {
public:
    /// Where the cars are created under.
    engine::Ref<engine::Transform> createTran;
    /// Cars start coming once the pack cash desk is built.
    bool isCreateCar = false;
};

}  // namespace gg
