#pragma once
// CustomerSave: the saved state of one customer spawner ("CustomerSave" for burger customers, "IceCustomerSave" for
// ice-cream ones). It lives for the whole run, is re-linked to its scene's spawner after every load, and on restore
// gives the spawner its desk and starts the customer stream when that desk stands.
#include <string>

#include "actors/CustomerSpawner.h"
#include "data/save/ISaveable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

class CustomerSave : public engine::Behaviour, public ISaveable {
public:
    engine::Ref<CustomerSpawner> customerSpawner;

    void Start() override { RegisterSaveable(); }

    /// The save on the object named "CustomerSave" (`isIceCream` false) or "IceCustomerSave"; null when missing.
    static CustomerSave* Find(bool isIceCream);

    /// Outside the battle scene: the spawner of the object "IceCustomerSpawner" (ice-cream customers) or
    /// "CustomerSpawner", none when it is missing.
    void GetSceneComponent(bool isIceScene);
    std::string GUID() const override;
    GameSaveData GenerateSaveData() override;
    void RestoreData(const GameSaveData& saveData) override;
};

}  // namespace gg
