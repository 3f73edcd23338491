#pragma once
// STAND-IN: only the spawn point that the save controller hands to the object pools after a scene load. Replace with
// the full class.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gg {

class TakeAwayCustomerSpawner : public engine::Behaviour {
public:
    /// Where take-away customers are created under.
    engine::Ref<engine::Transform> createTran;
    /// Take-away customers start coming once special customers are open.
    bool isStartCreateTakeAwayCustomerTimeCounter = false;
};

}  // namespace gg
