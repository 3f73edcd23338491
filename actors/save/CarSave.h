#pragma once
// CarSave: whether cars come to the pack cash desk. It lives for the whole run, is re-linked to its scene's car
// manager after every load, and stores only that switch; the car queue itself is not kept.
#include <string>

#include "actors/CarManager.h"
#include "data/save/ISaveable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

class CarSave : public engine::Behaviour, public ISaveable {
public:
    engine::Ref<CarManager> carManager;

    void Start() override { RegisterSaveable(); }

    /// The scene's car manager, or none.
    void GetSceneComponent();
    std::string GUID() const override;
    GameSaveData GenerateSaveData() override;
    void RestoreData(const GameSaveData& saveData) override;
};

}  // namespace gg
