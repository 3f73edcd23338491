#pragma once
// BurgerMachineSave: the scene half of the machines' save. Machines register here when they are created (their
// index is their registration position, which other pieces rely on: the guided start switches on machines 0 to 3,
// the shelf watches machine 2, the pack table restore machine 1), and the two interactive lists hold the machines
// that offer a waiter a job. A listed machine appears once.
#include <vector>

#include "data/save/RegistrationRecords.h"
#include "data/save/SaveRecords.h"
#include "engine/core/Ref.h"
#include "restaurant/save/FurnitureRecords.h"

namespace gg {

class HamburgerMachine;

class BurgerMachineSave
    : public FurnitureSave<BurgerMachineSave, &DataCollection::HamburgerMachineSave::hamburgerMachine,
                           DataCollection::HamburgerMachineDataDetails> {
public:
    std::vector<DataCollection::HamburgerMachineSave> burgerMachineSaveList;
    std::vector<DataCollection::HamburgerMachineDataDetails> burgerMachineDataDetails;
    std::vector<engine::Ref<HamburgerMachine>> InteractiveHamburgerMachineList;
    std::vector<engine::Ref<HamburgerMachine>> InteractiveIceCreamMachineList;

    static constexpr auto kRegistrations = &BurgerMachineSave::burgerMachineSaveList;
    static constexpr auto kDetails = &BurgerMachineSave::burgerMachineDataDetails;

    void Start() override;

    /// Appends the record; a record without a machine is ignored.
    void AddInBurgerSave(const DataCollection::HamburgerMachineSave& record);
    /// Replaces `burgerMachineDataDetails` by records of the registered machines that still exist.
    void SaveBurgerMachineData();
    /// The machine registered at `index`, or null.
    HamburgerMachine* MachineAt(int index) const;

    /// One machine's record.
    static DataCollection::HamburgerMachineDataDetails Write(const HamburgerMachine& machine);
};

}  // namespace gg
