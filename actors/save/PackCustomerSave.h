#pragma once
// STAND-IN for the pack-customer save: the manager it is linked to and the re-link step. Replace with the full class.
#include "actors/PackCustomerManager.h"
#include "core/Singleton.h"
#include "engine/core/ObjectOps.h"
#include "engine/core/Ref.h"

namespace gg {

class PackCustomerSave : public Singleton<PackCustomerSave> {
public:
    engine::Ref<PackCustomerManager> packCustomerManager;

    /// The scene's pack-customer manager, or none.
    void GetSceneComponent() { packCustomerManager = engine::FindObjectOfType<PackCustomerManager>(); }
};

}  // namespace gg
