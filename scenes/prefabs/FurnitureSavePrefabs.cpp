#include "scenes/prefabs/FurnitureSavePrefabs.h"

#include "data/save/BurgerMachineSaveData.h"
#include "data/save/CashSaveData.h"
#include "data/save/DataGUID.h"
#include "data/save/GarbageBinSave.h"
#include "data/save/TableSaveData.h"
#include "scenes/prefabs/RestaurantPrefabs.h"

namespace gg {

namespace {

template <class T>
T* Holder(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
}

template <class T>
void PersistentHalf(engine::GameObject* saveRoot, const char* name, const char* guid) {
    engine::GameObject* go = engine::GameObject::Create(name, saveRoot ? saveRoot->transform() : nullptr);
    go->AddComponent<DataGUID>(guid);
    go->AddComponent<T>();
}

}  // namespace

FurnitureSaves BuildFurnitureSaves() {
    FurnitureSaves saves;
    saves.machines = BuildBurgerMachineSave();
    saves.desks = Holder<CashSave>("CashSave");
    saves.tables = Holder<TableSave>("TableSave");
    saves.bins = Holder<GarbageBinSave>("GarbageBinSave");
    return saves;
}

void BuildFurnitureSaveData(engine::GameObject* saveRoot) {
    PersistentHalf<BurgerMachineSaveData>(saveRoot, "BurgerMachineSaveData", kBurgerMachineSaveGuid);
    PersistentHalf<CashSaveData>(saveRoot, "CashSaveData", kCashSaveGuid);
    PersistentHalf<TableSaveData>(saveRoot, "TableSaveData", kTableSaveGuid);
}

}  // namespace gg
