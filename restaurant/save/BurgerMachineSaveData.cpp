/*
 * Puts stored machine records back into live machines, while the shared template does the lookup,
 * the clamping and the matching by index. Speed and capacity are not in the record: they are
 * worked out again from the restored level.
 */
#include "restaurant/save/BurgerMachineSaveData.h"

#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/save/FurnitureRecords.h"

namespace gg {

// No money member is named, so ClampedRecord leaves money alone and limits just the level and this
// count; a stored count of -4 becomes 0.
const StoredNumbers<DataCollection::HamburgerMachineDataDetails> BurgerMachineSaveData::kStored{
    .count = &DataCollection::HamburgerMachineDataDetails::currentCount, .maxCount = HamburgerMachine::kMaxItems};

GameSaveData BurgerMachineSaveData::GenerateSaveData() {
    return GenerateRecords();
}

void BurgerMachineSaveData::RestoreData(const GameSaveData& saveData) {
    RestoreRecords(saveData);
}

void BurgerMachineSaveData::Restore(HamburgerMachine& machine,
                                    const DataCollection::HamburgerMachineDataDetails& stored) {
    machine.currentCount = stored.currentCount;
    if (machine.arrow) machine.arrow->SetActive(stored.arrowIsActive);
    machine.isCreating = stored.isCreating;
    machine.isFirstTip = stored.isFirstTip;
    machine.isSecondTip = stored.isSecondTip;
    if (machine.counterCollider) machine.counterCollider->isOpenCounter = stored.isOpenCounter;
    machine.furnitureLevel = stored.furnitureLevel;
    machine.isMost = stored.isMost;
    machine.spriteIndex = stored.spriteIndex;
    // Needs furnitureLevel and isMost from the record, so both are assigned before this and the
    // capacity.
    machine.speed = machine.GetSpeed(machine.furnitureName, machine.furnitureLevel, machine.isMost);
    machine.capacity = machine.GetCapacity(machine.furnitureName, machine.furnitureLevel, machine.isMost);
    machine.RebuildHamburger(machine.currentCount);
    machine.RebuildSprite();
    // Comes last so that the list membership is recomputed with the restored state in place.
    machine.GetFurnitureStatusAndWaiter();
}

}  // namespace gg
