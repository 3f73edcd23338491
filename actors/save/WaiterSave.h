#pragma once
// STAND-IN for the waiter save: the waiter manager the save controller links it to and its scene-leave step.
// Replace with the full class.
#include "actors/WaiterManager.h"
#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace gg {

class WaiterSave : public Singleton<WaiterSave> {
public:
    engine::Ref<WaiterManager> waiterManager;

    /// Stops re-creating waiters and removes the scene's waiters (the full class does the work).
    void BeforeSceneLoad() {}
};

}  // namespace gg
