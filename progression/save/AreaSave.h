#pragma once
// AreaSave: keeps the open area stage of each restaurant map. After every scene load it finds that scene's area
// controller; it saves the controller's stage as `areaActiveIndex` and, on restore, applies the stored stage.
// A stored stage is outside input: one outside 0 to 9 is logged and ignored.
#include <array>
#include <string>

#include "core/Singleton.h"
#include "data/save/ISaveable.h"
#include "engine/core/Ref.h"
#include "progression/CreateAreaManager.h"
#include "progression/FactoryArea.h"
#include "progression/HospitalArea.h"

namespace gg {

class AreaSave : public Singleton<AreaSave>, public ISaveable {
public:
    engine::Ref<CreateAreaManager> hamburgerAera;
    engine::Ref<HospitalArea> hospitalArea;
    engine::Ref<FactoryArea> factoryArea;

    void Start() override { RegisterSaveable(); }

    /// Finds the area controller of the active scene (1 hospital, 2 hamburger, 3 factory); other scenes change
    /// nothing.
    void GetSceneComponent();
    /// The active scene's area controller, or null.
    AreaManagerBase* CurrentArea() const;
    /// Switches on fire `hamburgerIndex` of the hamburger area's effects or `hospitalIndex` of the hospital's,
    /// whichever map is active; an index outside the list (-1: none) lights nothing.
    void ActivateFire(int hamburgerIndex, int hospitalIndex) const;
    std::string GUID() const override;
    GameSaveData GenerateSaveData() override;
    void RestoreData(const GameSaveData& saveData) override;

private:
    /// The area controller of restaurant scene `buildIndex`, or null.
    AreaManagerBase* AreaOf(int buildIndex) const;
    // Per build index, the last stage read or written, so a save from a scene whose controller is missing keeps it.
    std::array<int, 4> knownStage_{};
};

}  // namespace gg
