#pragma once
// Saves the staff panel's record (first-use flags and row levels) in the scene's save slot
// and puts it back when the scene is restored; before another scene is loaded the panel starts over. Other code
// reaches the panel through it.
#include <string>

#include "core/Singleton.h"
#include "data/save/ISaveable.h"
#include "engine/core/Ref.h"
#include "progression/StaffPanelManager.h"

namespace gg {

class UIStaffPanelManagerSave : public Singleton<UIStaffPanelManagerSave>, public ISaveable {
public:
    engine::Ref<StaffPanelManager> staffPanelManager;

    void Start() override;

    /// The DataGUID text of this object followed by the active build index.
    std::string GUID() const override;
    GameSaveData GenerateSaveData() override;
    /// The panel's LoadData with the stored record, then its first-use flag from the record.
    void RestoreData(const GameSaveData& saveData) override;
    /// Resets the panel before another scene is loaded.
    void LoadScene();
};

}  // namespace gg
