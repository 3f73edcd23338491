#pragma once
// STAND-IN for the cashier save: only the re-link step the save controller calls after each scene load. Replace with
// the full class.
#include "actors/CasherManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

class CasherSave : public engine::Behaviour {
public:
    engine::Ref<CasherManager> casherManager;

    /// Finds the scene's cashier manager (the full class does the work).
    void GetSceneComponent() {}
};

}  // namespace gg
