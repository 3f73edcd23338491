#pragma once
// STAND-IN: only the spawn point that the save controller hands to the object pools after a scene load. Replace with
// the full class.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gg {

class CustomerSpawner : public engine::Behaviour {
public:
    /// Where the customers are created.
    engine::Ref<engine::GameObject> createPoint;
};

}  // namespace gg
