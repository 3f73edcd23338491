/*
 * Gives the machines' scene half its entry points by forwarding to the shared template, which
 * keeps the registrations and walks them. The one part specific to machines is the copy of a
 * machine's state into a record, which the template calls for each machine that still exists.
 */
#include "restaurant/save/BurgerMachineSave.h"

#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/save/FurnitureRecords.h"

namespace gg {

void BurgerMachineSave::Start() {
    UpdateStatus();
}

void BurgerMachineSave::AddInBurgerSave(const DataCollection::HamburgerMachineSave& record) {
    AddRecord(record);
}

void BurgerMachineSave::SaveBurgerMachineData() {
    WriteRecords();
}

HamburgerMachine* BurgerMachineSave::MachineAt(int index) const {
    return At(index);
}

// The index stays unset here; WriteRecords fills it from the registration record, which is what a
// restore matches on.
DataCollection::HamburgerMachineDataDetails BurgerMachineSave::Write(const HamburgerMachine& machine) {
    DataCollection::HamburgerMachineDataDetails details;
    details.currentCount = machine.currentCount;
    details.isCreating = machine.isCreating;
    // A machine without an arrow is stored as having it hidden.
    details.arrowIsActive = machine.arrow && machine.arrow->activeSelf();
    details.isFirstTip = machine.isFirstTip;
    details.isSecondTip = machine.isSecondTip;
    details.furnitureLevel = machine.furnitureLevel;
    details.isMost = machine.isMost;
    details.spriteIndex = machine.spriteIndex;
    details.isOpenCounter = machine.counterCollider && machine.counterCollider->isOpenCounter;
    return details;
}

}  // namespace gg
