/*
 * Forwards the upgrade office panel's save, restore and scene reset; both save directions go
 * through OfficePanelSave with the same GUID call.
 */
#include "progression/save/UIUpgradeOfficeManagerSave.h"

#include "progression/save/OfficePanelSave.h"

namespace gg {

void UIUpgradeOfficeManagerSave::Start() {
    RegisterSaveable();
}

std::string UIUpgradeOfficeManagerSave::GUID() const {
    return OfficePanelSave::GUID(*this);
}

GameSaveData UIUpgradeOfficeManagerSave::GenerateSaveData() {
    return OfficePanelSave::Generate(upgradeOfficePanelManager.Get(), GUID());
}

void UIUpgradeOfficeManagerSave::RestoreData(const GameSaveData& saveData) {
    OfficePanelSave::Restore(upgradeOfficePanelManager.Get(), saveData, GUID());
}

void UIUpgradeOfficeManagerSave::LoadScene() {
    // With no panel attached there is nothing to reset, so the call does nothing.
    if (UpgradeOfficePanelManager* panel = upgradeOfficePanelManager.Get()) panel->LoadScene();
}

}  // namespace gg
