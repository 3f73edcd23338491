/*
 * Copies the hired count and the second-skin flag between the linked CasherManager and
 * GameSaveData, keyed by this object's scene GUID. GetSceneComponent supplies the manager; without
 * it, or without a matching entry, restoring changes nothing.
 */
#include "actors/save/CasherSave.h"

#include <algorithm>

#include "core/SceneIds.h"
#include "data/save/DataGUID.h"
#include "engine/core/ObjectOps.h"
#include "engine/scene/SceneManager.h"

namespace gg {

void CasherSave::GetSceneComponent() {
    casherManager = engine::FindObjectOfType<CasherManager>(true);
}

std::string CasherSave::GUID() const {
    const DataGUID* id = GetComponent<DataGUID>();
    return SceneGUID(id ? id->guid : std::string());
}

GameSaveData CasherSave::GenerateSaveData() {
    GameSaveData data;
    const CasherManager* cashiers = casherManager.Get();
    if (engine::SceneManager::GetActiveScene().buildIndex() == BuildIndex(SceneId::Battle) || !cashiers) return data;
    DataCollection::CasherManagerDataDetails details;
    details.casherAllCount = cashiers->allCasherCount;
    details.isOpenSecondSkin = cashiers->isOpenSecondSkin;
    // Created only once there is something to store, so RestoreData sees no dictionary at all
    // after a save in the battle scene.
    data.CasherManagerDataDict.emplace();
    (*data.CasherManagerDataDict)[GUID()] = details;
    return data;
}

void CasherSave::RestoreData(const GameSaveData& saveData) {
    CasherManager* cashiers = casherManager.Get();
    if (!cashiers || !saveData.CasherManagerDataDict) return;
    const auto found = saveData.CasherManagerDataDict->find(GUID());
    if (found == saveData.CasherManagerDataDict->end()) return;
    cashiers->allCasherCount = std::clamp(found->second.casherAllCount, 0, CasherManager::kSlots);
    cashiers->isOpenSecondSkin = found->second.isOpenSecondSkin;
    // Called after both fields are set, so the rebuild works from the restored count and skin.
    cashiers->RebuildCasher();
}

}  // namespace gg
