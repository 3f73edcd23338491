/*
 * Saves and restores two flags of the pack-customer manager through the same
 * CustomerSpawnerDataDict that CustomerSave uses, so the scene GUID has to keep the entries apart.
 * GetSceneComponent must link the manager first; a missing manager, dictionary or entry leaves the
 * scene unchanged on restore.
 */
#include "actors/save/PackCustomerSave.h"

#include "core/SceneIds.h"
#include "data/save/DataGUID.h"
#include "engine/core/ObjectOps.h"
#include "engine/scene/SceneManager.h"

namespace gg {

void PackCustomerSave::GetSceneComponent() {
    packCustomerManager = engine::FindObjectOfType<PackCustomerManager>(true);
}

std::string PackCustomerSave::GUID() const {
    const DataGUID* id = GetComponent<DataGUID>();
    return SceneGUID(id ? id->guid : std::string());
}

GameSaveData PackCustomerSave::GenerateSaveData() {
    GameSaveData data;
    const PackCustomerManager* manager = packCustomerManager.Get();
    if (engine::SceneManager::GetActiveScene().buildIndex() == BuildIndex(SceneId::Battle) || !manager) return data;
    DataCollection::CustomerSpawnerDataDetails details;
    // Only these two fields are filled; the others in the shared struct keep their defaults.
    details.isFirst = manager->isFirst;
    details.isCreatePackCustomer = manager->isCreatePackCustomer;
    data.CustomerSpawnerDataDict.emplace();
    (*data.CustomerSpawnerDataDict)[GUID()] = details;
    return data;
}

void PackCustomerSave::RestoreData(const GameSaveData& saveData) {
    PackCustomerManager* manager = packCustomerManager.Get();
    if (!manager || !saveData.CustomerSpawnerDataDict) return;
    const auto found = saveData.CustomerSpawnerDataDict->find(GUID());
    if (found == saveData.CustomerSpawnerDataDict->end()) return;
    manager->isFirst = found->second.isFirst;
    manager->isCreatePackCustomer = found->second.isCreatePackCustomer;
    // A restored true also starts creation at once, while a restored false just sets the flag.
    if (manager->isCreatePackCustomer) manager->CreatePackCustomer();
}

}  // namespace gg
