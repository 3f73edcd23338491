#pragma once
// The upgrade office's panel: three rows that sell the player more money per sale (row 0), a larger carrying limit
// (row 1) and faster walking (row 2). The bonuses bought live here; the player, the carried stack and the money piles
// read them (through HudLink::OfficeUpgradeBonuses). On a fresh map the capacity row's first level is free.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "progression/OfficePanelBase.h"

namespace gg {

class UpgradeOfficePanelManager : public OfficePanelBase {
public:
    /// The row whose first level is free on a fresh map.
    static constexpr int kFirstRow = 1;

    engine::Ref<engine::GameObject> upgradeOfficePanel;
    float cumulative_MoneyValue = 0;
    float cumulative_MoveSpeed = 0;
    int cumulative_Capacity = 0;

    void Start() override;
    void ApplyUpgrade(int index) override;

    void OpenUpgradeOfficePanel();
    void CloseUpgradeOfficePanel();
    /// The close button: as CloseUpgradeOfficePanel; the first close also sends the camera to the cash desk's
    /// upgrade panel and ends first-use mode.
    void OnCloseButton();
    /// Before another scene is loaded: every row back to level 0, no bonuses, first-use mode.
    void LoadScene() override;
    DataCollection::StaffPanelManagerDataDetails SaveData() override;
    void LoadData(const DataCollection::StaffPanelManagerDataDetails& saveData) override;
};

}  // namespace gg
