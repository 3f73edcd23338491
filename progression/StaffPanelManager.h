#pragma once
// The staff office's panel: three rows that hire a waiter (row 0), let every waiter carry one more (row 1) and make
// them faster (row 2). On a fresh map the first hire is free, and the first close points the player at the upgrade
// office's build panel.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "progression/OfficePanelBase.h"

namespace gg {

class StaffPanelManager : public OfficePanelBase {
public:
    /// The row whose first level is free on a fresh map.
    static constexpr int kFirstRow = 0;

    engine::Ref<engine::GameObject> staffPanel;

    void Start() override;
    void ApplyUpgrade(int index) override;

    void OpenStaffPanel();
    void CloseStaffPanel();
    /// The close button: hides the panel; the first close sends the camera to the upgrade office's build panel and
    /// ends first-use mode when that visit has finished, with tip "0006".
    void OnCloseButton();
    void LoadScene() override;
    DataCollection::StaffPanelManagerDataDetails SaveData() override;
    void LoadData(const DataCollection::StaffPanelManagerDataDetails& saveData) override;
};

}  // namespace gg
