#pragma once
// STAND-IN: only the spawn point that the save controller hands to the object pools after a scene load. Replace with
// the full class.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gg {

class PackCustomerManager : public engine::Behaviour {
public:
    /// Where pack customers are created under.
    engine::Ref<engine::Transform> createTran;
    /// Pack customers start coming once the self-service shelf is built.
    bool isCreatePackCustomer = false;
};

}  // namespace gg
