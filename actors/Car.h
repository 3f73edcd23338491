#pragma once
// STAND-IN for a car of the drive-through: only what the pack cash desk reads while serving it. Replace with the full
// class.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gg {

class Car : public engine::Behaviour {
public:
    /// Where handed boxes fly to.
    engine::Ref<engine::Transform> point;
    /// Boxes the car still wants.
    int packageCount = 0;
};

}  // namespace gg
