#pragma once
// BurgerMachineSaveData: the persistent half of the machines' save. After every scene load it finds the scene's
// BurgerMachineSave; it writes one record per registered machine that still exists under its GUID, and on restore
// writes the stored values back into every machine registered with the same index and has it rebuild itself.
// Stored numbers are outside input: a machine never rebuilds more items than its limit of 50.
#include <string>

#include "engine/core/Ref.h"
#include "restaurant/save/BurgerMachineSave.h"
#include "restaurant/save/FurnitureRecords.h"

namespace gg {

class BurgerMachineSaveData : public FurnitureSaveData<BurgerMachineSaveData, BurgerMachineSave> {
public:
    engine::Ref<BurgerMachineSave> burgerMachineSave;

    static constexpr auto kSceneHalf = &BurgerMachineSaveData::burgerMachineSave;
    static constexpr auto kDict = &GameSaveData::hamburgerMachineDataDict;
    static constexpr auto kWrite = &BurgerMachineSave::SaveBurgerMachineData;
    /// The items on the machine, up to its limit.
    static const StoredNumbers<DataCollection::HamburgerMachineDataDetails> kStored;

    GameSaveData GenerateSaveData() override;
    void RestoreData(const GameSaveData& saveData) override;

    /// One machine from its clamped record.
    static void Restore(HamburgerMachine& machine, const DataCollection::HamburgerMachineDataDetails& stored);
};

}  // namespace gg
