/*
 * Adds up the bonuses bought in the upgrade office's rows and keeps them with the panel's record.
 * ApplyUpgrade() raises the sums, SaveData() and LoadData() carry them alongside the row levels,
 * and LoadScene() sets them back to zero together with the rows.
 */
#include "progression/UpgradeOfficePanelManager.h"

#include <cmath>

#include "actors/PlayerController.h"
#include "data/AppConfig.h"
#include "engine/platform/Log.h"
#include "progression/CameraLookAtManager.h"
#include "progression/OffIceItem.h"
#include "progression/OfficePanelView.h"

namespace gg {

namespace {

// NaN, infinity and negative values come back as 0. A NaN let through would stay in the sum for
// good, since NaN plus 0.1 is still NaN.
float StoredBonus(float value, const char* what) {
    if (std::isfinite(value) && value >= 0) return value;
    engine::Log::Warn("UpgradeOfficePanelManager: stored {} bonus {} is read as 0", what, value);
    return 0;
}

}  // namespace

void UpgradeOfficePanelManager::Start() {
    if (isFirst) Init();
    if (engine::Button* close = closeButton.Get()) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([this] { OnCloseButton(); });
    }
}

void UpgradeOfficePanelManager::ApplyUpgrade(int index) {
    switch (index) {
        case 0:
            cumulative_MoneyValue += 1.0f;
            break;
        case 1:
            cumulative_Capacity += 1;
            break;
        case 2: {
            const AppConfig* config = AppConfig::Instance();
            // Three levels add up to about 0.45 on the hamburger map and 0.3 on the others; a
            // missing config counts as another map.
            cumulative_MoveSpeed += config && config->isMap_Hamburger ? 0.15f : 0.1f;
            break;
        }
        default:
            engine::Log::Warn("UpgradeOfficePanelManager: row index {} upgrades nothing", index);
    }
}

void UpgradeOfficePanelManager::OpenUpgradeOfficePanel() {
    OpenRows(upgradeOfficePanel.Get(), kFirstRow);
}

void UpgradeOfficePanelManager::CloseUpgradeOfficePanel() {
    office::HidePanel(upgradeOfficePanel.Get());
}

void UpgradeOfficePanelManager::OnCloseButton() {
    if (isFirst) {
        if (CameraLookAtManager* camera = CameraLookAtManager::Instance())
            camera->LookAtObj("Panel-Upgrade-Cash-2", nullptr, nullptr);
        // Ended right away and not when the visit ends, so it also holds without a camera manager.
        isFirst = false;
    }
    office::HidePanel(upgradeOfficePanel.Get());
}

void UpgradeOfficePanelManager::LoadScene() {
    ResetRows();
    cumulative_MoneyValue = 0;
    cumulative_MoveSpeed = 0;
    cumulative_Capacity = 0;
}

DataCollection::StaffPanelManagerDataDetails UpgradeOfficePanelManager::SaveData() {
    // RowsRecord() replaces the whole record, so the three sums have to be written after it.
    staffPanelManagerSaveData = RowsRecord(kFirstRow);
    staffPanelManagerSaveData.cumulative_MoneyValue = cumulative_MoneyValue;
    staffPanelManagerSaveData.cumulative_MoveSpeed = cumulative_MoveSpeed;
    staffPanelManagerSaveData.cumulative_Capacity = cumulative_Capacity;
    return staffPanelManagerSaveData;
}

void UpgradeOfficePanelManager::LoadData(const DataCollection::StaffPanelManagerDataDetails& saveData) {
    LoadRows(saveData, kFirstRow);
    cumulative_MoneyValue = StoredBonus(saveData.cumulative_MoneyValue, "money");
    cumulative_MoveSpeed = StoredBonus(saveData.cumulative_MoveSpeed, "speed");
    cumulative_Capacity = saveData.cumulative_Capacity >= 0 ? saveData.cumulative_Capacity : 0;
    // Passes the loaded speed on to the player, since the sum above is only this panel's own copy.
    if (PlayerController* player = PlayerController::Instance()) player->upgradeCumulativeSpeed = cumulative_MoveSpeed;
}

}  // namespace gg
