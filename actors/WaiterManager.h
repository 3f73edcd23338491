#pragma once
// STAND-IN: only the spawn point that the save controller hands to the object pools after a scene load. Replace with
// the full class.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gg {

class WaiterManager : public engine::Behaviour {
public:
    /// Where the waiters are created under.
    engine::Ref<engine::Transform> createWaiterTran;

    /// Resets the waiter count before another scene is loaded (the full class does the work).
    void LoadScene() {}
};

}  // namespace gg
