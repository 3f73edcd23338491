/*
 * Turns bought staff rows into waiter upgrades and runs the staff panel's opening, closing and
 * saving on top of the shared row code. Start() wires the close button to OnCloseButton(), which
 * also ends first-use mode, while CloseStaffPanel() hides the panel and leaves that mode alone.
 */
#include "progression/StaffPanelManager.h"

#include "actors/WaiterManager.h"
#include "actors/save/WaiterSave.h"
#include "core/HudLink.h"
#include "engine/platform/Log.h"
#include "progression/AllObjectManager.h"
#include "progression/CameraLookAtManager.h"
#include "progression/OfficePanelView.h"

namespace gg {

namespace {

constexpr const char* kNextPanel = "Panel-CreateUpgradeOffice";

// Null both without the waiter save and with an empty reference in it, so ApplyUpgrade() needs
// only one check.
WaiterManager* Waiters() {
    const WaiterSave* save = WaiterSave::Instance();
    return save ? save->waiterManager.Get() : nullptr;
}

}  // namespace

void StaffPanelManager::Start() {
    if (engine::Button* close = closeButton.Get()) {
        // Cleared first, so that one click runs OnCloseButton() once even if Start() ran before.
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([this] { OnCloseButton(); });
    }
}

void StaffPanelManager::ApplyUpgrade(int index) {
    WaiterManager* waiters = Waiters();
    if (!waiters) {
        engine::Log::Warn("StaffPanelManager: no waiter manager for row {}", index);
        return;
    }
    switch (index) {
        case 0:
            waiters->ChangeWaiterCount(1);
            break;
        case 1:
            waiters->ChangeWaiterCapacity(1);
            break;
        case 2:
            waiters->ChangeWaiterSpeed(0.2f);
            break;
        default:
            engine::Log::Warn("StaffPanelManager: row index {} upgrades nothing", index);
    }
}

void StaffPanelManager::OpenStaffPanel() {
    OpenRows(staffPanel.Get(), kFirstRow);
}

void StaffPanelManager::CloseStaffPanel() {
    office::HidePanel(staffPanel.Get());
}

void StaffPanelManager::OnCloseButton() {
    if (isFirst) {
        // The visit may end after this panel is gone, so the callback holds a Ref and checks it
        // instead of capturing `this`. The tip is updated either way.
        engine::Ref<StaffPanelManager> self(this);
        auto finished = [self] {
            HudLink::UpdateTip("0006");
            if (StaffPanelManager* panel = self.Get()) panel->isFirst = false;
        };
        // Without the build panel to visit (the upgrade office already stands) no visit starts and none ends:
        // first-use mode ends now, or every later opening would offer the free hire again.
        CameraLookAtManager* camera = CameraLookAtManager::Instance();
        const AllObjectManager* objects = AllObjectManager::Instance();
        if (camera && objects && objects->ReturnNowObjActiveWithName(kNextPanel))
            camera->LookAtObj(kNextPanel, nullptr, finished);
        else
            finished();
    }
    // Hidden at once, without waiting for the visit; `isFirst` may still be true at this point.
    office::HidePanel(staffPanel.Get());
}

void StaffPanelManager::LoadScene() {
    ResetRows();
}

DataCollection::StaffPanelManagerDataDetails StaffPanelManager::SaveData() {
    // A copy stays in the member; only the levels and the first-use flags are filled in here.
    staffPanelManagerSaveData = RowsRecord(kFirstRow);
    return staffPanelManagerSaveData;
}

void StaffPanelManager::LoadData(const DataCollection::StaffPanelManagerDataDetails& saveData) {
    LoadRows(saveData, kFirstRow);
}

}  // namespace gg
