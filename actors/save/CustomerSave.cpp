/*
 * Moves three flags of a customer spawner between the scene and GameSaveData, and on restore sets
 * the spawner working again. The restore has an order: the desk is assigned first, then spawning
 * starts if that desk is active, then the take-away timer and the special-status timer follow if
 * their flags were stored as on. Burger and ice-cream instances share this code and differ in the
 * object names searched for and in the desk index.
 */
#include "actors/save/CustomerSave.h"

#include "core/SceneIds.h"
#include "engine/core/ObjectOps.h"

#include "actors/TakeAwayCustomerSpawner.h"
#include "data/save/DataGUID.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/save/CashSaveData.h"

namespace gg {

namespace {
constexpr int kBattleScene = BuildIndex(SceneId::Battle);
}

CustomerSave* CustomerSave::Find(bool isIceCream) {
    engine::GameObject* holder = engine::GameObject::Find(isIceCream ? "IceCustomerSave" : "CustomerSave");
    return holder ? holder->GetComponent<CustomerSave>() : nullptr;
}

void CustomerSave::GetSceneComponent(bool isIceScene) {
    // In the battle scene the earlier reference is left untouched instead of being searched for
    // again; GenerateSaveData tests the scene itself and so writes nothing from it.
    if (engine::SceneManager::GetActiveScene().buildIndex() == kBattleScene) return;
    customerSpawner = CustomerSpawner::Find(isIceScene);
}

std::string CustomerSave::GUID() const {
    const DataGUID* id = GetComponent<DataGUID>();
    return SceneGUID(id ? id->guid : std::string());
}

GameSaveData CustomerSave::GenerateSaveData() {
    GameSaveData data;
    const CustomerSpawner* spawner = customerSpawner.Get();
    if (engine::SceneManager::GetActiveScene().buildIndex() == kBattleScene || !spawner) return data;
    DataCollection::CustomerSpawnerDataDetails details;
    details.isFirst = spawner->isFirst;
    details.isOpenCustomerSpecialStatus = spawner->isOpenCustomerSpecialStatus;
    details.isOpenSpecialCustomer = spawner->isOpenSpecialCustomer;
    data.CustomerSpawnerDataDict.emplace();
    (*data.CustomerSpawnerDataDict)[GUID()] = details;
    return data;
}

void CustomerSave::RestoreData(const GameSaveData& saveData) {
    CustomerSpawner* spawner = customerSpawner.Get();
    if (!spawner || !saveData.CustomerSpawnerDataDict) return;
    const auto found = saveData.CustomerSpawnerDataDict->find(GUID());
    if (found == saveData.CustomerSpawnerDataDict->end()) return;
    const DataCollection::CustomerSpawnerDataDetails& stored = found->second;
    spawner->isFirst = stored.isFirst;
    // Any link of this chain may be missing. The count is then 0 and the spawner keeps the desk it
    // already had.
    const CashSaveData* cashData = CashSaveData::Instance();
    const CashSave* desks = cashData ? cashData->cashSave.Get() : nullptr;
    const int count = desks ? static_cast<int>(desks->cashDeskSaveList.size()) : 0;
    if (!spawner->isIceCream && count > 0) spawner->cashDesk = desks->DeskAt(0);
    // With a single desk the ice-cream spawner keeps the desk it had.
    if (spawner->isIceCream && count >= 2) spawner->cashDesk = desks->DeskAt(1);
    // Has to follow the desk assignment, because the test reads the spawner's own desk. An
    // inactive desk starts no customers.
    if (CashDesk* desk = spawner->cashDesk.Get(); desk && desk->gameObject()->activeSelf()) spawner->SpawnCustomer();
    spawner->isOpenSpecialCustomer = stored.isOpenSpecialCustomer;
    if (stored.isOpenSpecialCustomer) {
        if (auto* takeAway = engine::FindObjectOfType<TakeAwayCustomerSpawner>())
            takeAway->isStartCreateTakeAwayCustomerTimeCounter = true;
    }
    spawner->isOpenCustomerSpecialStatus = stored.isOpenCustomerSpecialStatus;
    if (stored.isOpenCustomerSpecialStatus) spawner->FirstCalculateSpecialStatusTime();
}

}  // namespace gg
