#pragma once
// STAND-IN for a customer save: the spawner it is linked to and the re-link step. Replace with the full class.
#include "actors/CustomerSpawner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"

namespace gg {

class CustomerSave : public engine::Behaviour {
public:
    engine::Ref<CustomerSpawner> customerSpawner;

    /// Outside the battle scene: the spawner of the object "IceCustomerSpawner" (ice-cream customers) or
    /// "CustomerSpawner", none when it is missing.
    void GetSceneComponent(bool isIceScene) {
        if (engine::SceneManager::GetActiveScene().buildIndex() == 4) return;
        engine::GameObject* holder = engine::GameObject::Find(isIceScene ? "IceCustomerSpawner" : "CustomerSpawner");
        customerSpawner = holder ? holder->GetComponent<CustomerSpawner>() : nullptr;
    }
};

}  // namespace gg
