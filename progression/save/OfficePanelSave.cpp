/*
 * Builds and applies the save record of an office panel for the save components that call it.
 * Generate wraps the panel's SaveData under a key from GUID, and Restore looks up that same key.
 */
#include "progression/save/OfficePanelSave.h"

#include "data/save/DataGUID.h"
#include "data/save/ISaveable.h"
#include "engine/core/Component.h"
#include "progression/OfficePanelBase.h"

namespace gg::OfficePanelSave {

std::string GUID(const engine::Component& save) {
    const DataGUID* guid = save.GetComponent<DataGUID>();
    return ISaveable::SceneGUID(guid ? guid->guid : std::string());
}

GameSaveData Generate(OfficePanelBase* panel, const std::string& guid) {
    GameSaveData data;
    data.StaffPanelManagerDataDict.emplace();
    // A missing panel still writes an entry, filled with the record's default values.
    data.StaffPanelManagerDataDict->emplace(guid,
                                            panel ? panel->SaveData() : DataCollection::StaffPanelManagerDataDetails{});
    return data;
}

void Restore(OfficePanelBase* panel, const GameSaveData& saveData, const std::string& guid) {
    if (!panel || !saveData.StaffPanelManagerDataDict) return;
    auto it = saveData.StaffPanelManagerDataDict->find(guid);
    if (it == saveData.StaffPanelManagerDataDict->end()) return;
    panel->LoadData(it->second);
    // Set after LoadData so that the stored flag has the last word.
    panel->isFirst = it->second.isFirst;
}

}  // namespace gg::OfficePanelSave
