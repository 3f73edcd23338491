/*
 * Attaches the components that keep furniture records to scene objects, in two separate passes.
 * BuildFurnitureSaves gets the seven scene halves through Holder and hands their pointers back to
 * the caller, while BuildFurnitureSaveData creates six persistent halves through PersistentHalf
 * and returns nothing. GarbageBinSave has no partner in the second pass.
 */
#include "scenes/prefabs/FurnitureSavePrefabs.h"

#include "data/save/DataGUID.h"
#include "restaurant/save/BurgerMachineSaveData.h"
#include "restaurant/save/CashSaveData.h"
#include "restaurant/save/GarbageBinSave.h"
#include "restaurant/save/PackSaveData.h"
#include "restaurant/save/SelfPackSaveData.h"
#include "restaurant/save/TableSaveData.h"
#include "restaurant/save/ToiletSaveData.h"

namespace gg {

namespace {

// A T already on the holder is returned instead of a second one, so a repeated call with the same
// holder yields the same pointer. Without a holder nothing is searched for, and each call creates
// a new object.
template <class T>
T* Holder(engine::GameObject* holder, const char* name) {
    if (!holder) return engine::GameObject::Create(name)->AddComponent<T>();
    T* existing = holder->GetComponent<T>();
    return existing ? existing : holder->AddComponent<T>();
}

// Unlike Holder, this does not look for an existing T: a second call for the same root would add
// another object with the same GUID.
template <class T>
void PersistentHalf(engine::GameObject* saveRoot, const char* name, const char* guid) {
    engine::GameObject* go = engine::GameObject::Create(name, saveRoot ? saveRoot->transform() : nullptr);
    go->AddComponent<DataGUID>(guid);
    go->AddComponent<T>();
}

}  // namespace

FurnitureSaves BuildFurnitureSaves(engine::GameObject* holder) {
    FurnitureSaves saves;
    saves.machines = Holder<BurgerMachineSave>(holder, "BurgerMachineSave");
    saves.desks = Holder<CashSave>(holder, "CashSave");
    saves.tables = Holder<TableSave>(holder, "TableSave");
    saves.bins = Holder<GarbageBinSave>(holder, "GarbageBinSave");
    saves.toilets = Holder<ToiletSave>(holder, "ToiletSave");
    saves.packs = Holder<PackSave>(holder, "PackSave");
    saves.shelves = Holder<SelfPackSave>(holder, "SelfPackSave");
    return saves;
}

void BuildFurnitureSaveData(engine::GameObject* saveRoot) {
    PersistentHalf<BurgerMachineSaveData>(saveRoot, "BurgerMachineSaveData", kBurgerMachineSaveGuid);
    PersistentHalf<CashSaveData>(saveRoot, "CashSaveData", kCashSaveGuid);
    PersistentHalf<TableSaveData>(saveRoot, "TableSaveData", kTableSaveGuid);
    PersistentHalf<ToiletSaveData>(saveRoot, "ToiletSaveData", kToiletSaveGuid);
    PersistentHalf<PackSaveData>(saveRoot, "PackSaveData", kPackSaveGuid);
    PersistentHalf<SelfPackSaveData>(saveRoot, "SelfPackSaveData", kSelfPackSaveGuid);
}

}  // namespace gg
