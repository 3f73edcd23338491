#pragma once
// STAND-IN for the props panel and timers: only the HUD buttons of the duck and wheel vehicles, which the battle
// hides. Replace with the full class.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gg {

class RandomPropsManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> btn_Duck;
    engine::Ref<engine::GameObject> btn_Wheel;

    void HideVehicleButtons() {
        if (engine::GameObject* b = btn_Duck.Get()) b->SetActive(false);
        if (engine::GameObject* b = btn_Wheel.Get()) b->SetActive(false);
    }
};

}  // namespace gg
