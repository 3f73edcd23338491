/*
 * Saves and restores the toilets' dirty flags as one list per GUID. GetSceneComponent must have
 * found the scene half first, because without it saving returns empty data and restoring does
 * nothing. Flags have no index of their own and are matched to toilets purely by position.
 */
#include "restaurant/save/ToiletSaveData.h"

#include <algorithm>

#include "core/SceneIds.h"
#include "data/save/DataGUID.h"
#include "engine/core/ObjectOps.h"
#include "engine/scene/SceneManager.h"
#include "restaurant/furniture/Toilet.h"

namespace gg {

void ToiletSaveData::GetSceneComponent() {
    toiletSave = engine::FindObjectOfType<ToiletSave>(true);
}

std::string ToiletSaveData::GUID() const {
    const DataGUID* id = GetComponent<DataGUID>();
    return SceneGUID(id ? id->guid : std::string());
}

GameSaveData ToiletSaveData::GenerateSaveData() {
    GameSaveData data;
    ToiletSave* save = toiletSave.Get();
    // In the battle scene the result carries no toilet dictionary, and RestoreData returns early
    // on such data.
    if (!save || engine::SceneManager::GetActiveScene().buildIndex() == BuildIndex(SceneId::Battle)) return data;
    // Refreshes toiletsDataDetails, which is copied below.
    save->SaveData();
    data.ToiletsDataDict.emplace();
    (*data.ToiletsDataDict)[GUID()] = save->toiletsDataDetails;
    return data;
}

void ToiletSaveData::RestoreData(const GameSaveData& saveData) {
    ToiletSave* save = toiletSave.Get();
    if (!save || !saveData.ToiletsDataDict) return;
    const auto found = saveData.ToiletsDataDict->find(GUID());
    if (found == saveData.ToiletsDataDict->end()) return;
    const std::vector<bool>& flags = found->second.isDirtyList;
    const std::vector<Toilet*> toilets = save->Toilets();
    if (toilets.empty()) return;
    // The shorter list sets the limit: 5 flags for 3 toilets restore 3, and 2 flags for 3 toilets
    // leave the third unchanged.
    const std::size_t n = std::min(flags.size(), toilets.size());
    for (std::size_t i = 0; i < n; ++i) {
        Toilet* toilet = toilets[i];
        // A destroyed toilet uses up its flag, so the later ones still reach their own toilets.
        if (!toilet) continue;
        toilet->isDirty = flags[i];
        toilet->SetDirty(flags[i]);
    }
    save->UpdateStatus();
}

}  // namespace gg
