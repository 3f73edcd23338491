#include "restaurant/save/BurgerMachineSaveData.h"

#include <algorithm>

#include "engine/core/ObjectOps.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/save/FurnitureRecords.h"

namespace gg {

namespace {

void Restore(HamburgerMachine& machine, const DataCollection::HamburgerMachineDataDetails& stored) {
    machine.currentCount = std::clamp(stored.currentCount, 0, 50);
    if (machine.arrow) machine.arrow->SetActive(stored.arrowIsActive);
    machine.isCreating = stored.isCreating;
    machine.isFirstTip = stored.isFirstTip;
    machine.isSecondTip = stored.isSecondTip;
    if (machine.counterCollider) machine.counterCollider->isOpenCounter = stored.isOpenCounter;
    machine.furnitureLevel = stored.furnitureLevel;
    machine.isMost = stored.isMost;
    machine.spriteIndex = stored.spriteIndex;
    machine.speed = machine.GetSpeed(machine.furnitureName, machine.furnitureLevel, machine.isMost);
    machine.capacity = machine.GetCapacity(machine.furnitureName, machine.furnitureLevel, machine.isMost);
    machine.RebuildHamburger(machine.currentCount);
    machine.RebuildSprite();
    machine.GetFurnitureStatusAndWaiter();
}

}  // namespace

void BurgerMachineSaveData::GetSceneComponent() {
    burgerMachineSave = engine::FindObjectOfType<BurgerMachineSave>(true);
}

std::string BurgerMachineSaveData::GUID() const {
    return FurnitureGUID(*this);
}

GameSaveData BurgerMachineSaveData::GenerateSaveData() {
    GameSaveData data;
    BurgerMachineSave* save = burgerMachineSave.Get();
    if (!save || !WritesFurnitureRecords()) return data;
    save->SaveBurgerMachineData();
    PutRecords(data.hamburgerMachineDataDict, GUID(), save->burgerMachineDataDetails);
    return data;
}

void BurgerMachineSaveData::RestoreData(const GameSaveData& saveData) {
    if (const BurgerMachineSave* save = burgerMachineSave.Get())
        RestoreByIndex(saveData.hamburgerMachineDataDict, GUID(), save->burgerMachineSaveList,
                       &DataCollection::HamburgerMachineSave::hamburgerMachine, Restore, [] {});
}

}  // namespace gg
