#pragma once
// BurgerMachineSaveData: the persistent half of the machines' save. After every scene load it finds the scene's
// BurgerMachineSave; it writes one record per registered machine that still exists under its GUID, and on restore
// writes the stored values back into every machine registered with the same index and has it rebuild itself.
// Stored counts are outside input: a machine never rebuilds more items than its limit of 50.
#include <string>

#include "core/Singleton.h"
#include "data/save/ISaveable.h"
#include "engine/core/Ref.h"
#include "restaurant/save/BurgerMachineSave.h"

namespace gg {

class BurgerMachineSaveData : public Singleton<BurgerMachineSaveData>, public ISaveable {
public:
    engine::Ref<BurgerMachineSave> burgerMachineSave;

    void Start() override { RegisterSaveable(); }

    /// Finds this save's scene half in the new scene (null in a scene without machines).
    void GetSceneComponent();
    std::string GUID() const override;
    GameSaveData GenerateSaveData() override;
    void RestoreData(const GameSaveData& saveData) override;
};

}  // namespace gg
