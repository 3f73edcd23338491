/*
 * Moves the hamburger machines' state between the live scene and a save container. Saving lets the
 * linked BurgerMachineSave update its rows first, then stores them under this component's GUID;
 * restoring looks up the same GUID and matches stored rows to registered machines by index. Both
 * directions depend on the link GetSceneComponent sets, and skip their work while it is empty.
 */
#include "data/save/BurgerMachineSaveData.h"

#include "data/save/DataGUID.h"
#include "engine/core/ObjectOps.h"
#include "engine/scene/SceneManager.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/HamburgerMachine.h"

namespace gg {

void BurgerMachineSaveData::GetSceneComponent() {
    burgerMachineSave = engine::FindObjectOfType<BurgerMachineSave>(true);
}

std::string BurgerMachineSaveData::GUID() const {
    const DataGUID* id = GetComponent<DataGUID>();
    // Without a DataGUID the key is the build index alone, for example "2".
    return SceneGUID(id ? id->guid : std::string());
}

GameSaveData BurgerMachineSaveData::GenerateSaveData() {
    GameSaveData data;
    // The battle scene (build index 4) yields an empty container: its dictionary stays null, and
    // RestoreData returns early on null.
    if (engine::SceneManager::GetActiveScene().buildIndex() == 4) return data;
    BurgerMachineSave* save = burgerMachineSave.Get();
    if (!save) return data;
    save->SaveBurgerMachineData();
    data.hamburgerMachineDataDict.emplace();
    (*data.hamburgerMachineDataDict)[GUID()] = save->burgerMachineDataDetails;
    return data;
}

void BurgerMachineSaveData::RestoreData(const GameSaveData& saveData) {
    BurgerMachineSave* save = burgerMachineSave.Get();
    if (!save || !saveData.hamburgerMachineDataDict) return;
    const auto found = saveData.hamburgerMachineDataDict->find(GUID());
    if (found == saveData.hamburgerMachineDataDict->end()) return;
    for (const DataCollection::HamburgerMachineDataDetails& stored : found->second) {
        for (const DataCollection::HamburgerMachineSave& record : save->burgerMachineSaveList) {
            HamburgerMachine* machine = record.hamburgerMachine.Get();
            // The index is the registration position, so a row reaches the machine registered at
            // that position; a row without a counterpart is dropped.
            if (!machine || record.index != stored.index) continue;
            // A stored 70 becomes 50 and a stored -3 becomes 0.
            machine->currentCount = std::clamp(stored.currentCount, 0, 50);
            if (machine->arrow) machine->arrow->SetActive(stored.arrowIsActive);
            machine->isCreating = stored.isCreating;
            machine->isFirstTip = stored.isFirstTip;
            machine->isSecondTip = stored.isSecondTip;
            if (machine->counterCollider) machine->counterCollider->isOpenCounter = stored.isOpenCounter;
            machine->furnitureLevel = stored.furnitureLevel;
            machine->isMost = stored.isMost;
            machine->spriteIndex = stored.spriteIndex;
            // Speed and capacity are not taken from the row but derived from the level and isMost,
            // so both must be set first.
            machine->speed = machine->GetSpeed(machine->furnitureName, machine->furnitureLevel, machine->isMost);
            machine->capacity = machine->GetCapacity(machine->furnitureName, machine->furnitureLevel, machine->isMost);
            machine->RebuildHamburger(machine->currentCount);
            machine->RebuildSprite();
            machine->GetFurnitureStatusAndWaiter();
        }
    }
}

}  // namespace gg
