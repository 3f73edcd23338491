/*
 * Passes the staff panel and this object's key to the shared OfficePanelSave steps, which handle a
 * missing panel themselves.
 */
#include "progression/save/UIStaffPanelManagerSave.h"

#include "progression/save/OfficePanelSave.h"

namespace gg {

void UIStaffPanelManagerSave::Start() {
    RegisterSaveable();
}

std::string UIStaffPanelManagerSave::GUID() const {
    return OfficePanelSave::GUID(*this);
}

GameSaveData UIStaffPanelManagerSave::GenerateSaveData() {
    return OfficePanelSave::Generate(staffPanelManager.Get(), GUID());
}

void UIStaffPanelManagerSave::RestoreData(const GameSaveData& saveData) {
    OfficePanelSave::Restore(staffPanelManager.Get(), saveData, GUID());
}

// Goes straight to the panel, so the null check has to be made here.
void UIStaffPanelManagerSave::LoadScene() {
    if (StaffPanelManager* panel = staffPanelManager.Get()) panel->LoadScene();
}

}  // namespace gg
