#pragma once
// The save steps both office panels' saves share: one record under the save's GUID in the staff-panel dictionary.
#include <string>

#include "data/save/GameSaveData.h"
#include "engine/core/Component.h"

namespace gg {

class OfficePanelBase;

namespace OfficePanelSave {

/// The DataGUID text of `save`'s object followed by the active build index.
std::string GUID(const engine::Component& save);
GameSaveData Generate(OfficePanelBase* panel, const std::string& guid);
/// The panel's LoadData with the stored record, then its first-use flag from the record; nothing without an entry.
void Restore(OfficePanelBase* panel, const GameSaveData& saveData, const std::string& guid);

}  // namespace OfficePanelSave

}  // namespace gg
