#include "restaurant/save/BurgerMachineSave.h"

#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/save/FurnitureRecords.h"

namespace gg {

void BurgerMachineSave::AddInBurgerSave(const DataCollection::HamburgerMachineSave& record) {
    if (!record.hamburgerMachine) return;
    burgerMachineSaveList.push_back(record);
}

void BurgerMachineSave::UpdateStatus() {
    ForEachRegistered(burgerMachineSaveList, &DataCollection::HamburgerMachineSave::hamburgerMachine,
                      [](HamburgerMachine& machine, const auto&) { machine.GetFurnitureStatusAndWaiter(); });
}

void BurgerMachineSave::SaveBurgerMachineData() {
    burgerMachineDataDetails.clear();
    for (const auto& record : burgerMachineSaveList) {
        const HamburgerMachine* machine = record.hamburgerMachine.Get();
        if (!machine) continue;
        DataCollection::HamburgerMachineDataDetails details;
        details.index = record.index;
        details.currentCount = machine->currentCount;
        details.isCreating = machine->isCreating;
        details.arrowIsActive = machine->arrow && machine->arrow->activeSelf();
        details.isFirstTip = machine->isFirstTip;
        details.isSecondTip = machine->isSecondTip;
        details.furnitureLevel = machine->furnitureLevel;
        details.isMost = machine->isMost;
        details.spriteIndex = machine->spriteIndex;
        details.isOpenCounter = machine->counterCollider && machine->counterCollider->isOpenCounter;
        burgerMachineDataDetails.push_back(details);
    }
}

HamburgerMachine* BurgerMachineSave::MachineAt(int index) const {
    return RegisteredAt(burgerMachineSaveList, index, &DataCollection::HamburgerMachineSave::hamburgerMachine);
}

}  // namespace gg
