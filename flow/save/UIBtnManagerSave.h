#pragma once
// UIBtnManagerSave: keeps which of the HUD's main buttons are revealed. Per scene it saves the row's flags in the
// scene's slot; a restore applies the skin and battle flags at once and, one second later (when the HUD's star level
// and the map state are back), the rest by map: the hospital follows the record until star level 4, the other maps
// show their buttons, and the battle button shows from star level 6 while the map's battle is not cleared. The first
// package and the treasure buttons are saved with the global data.
#include <string>

#include "core/Singleton.h"
#include "data/save/ISaveable.h"
#include "data/save/SaveRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "flow/BtnManager.h"

namespace gg {

class UIBtnManagerSave : public Singleton<UIBtnManagerSave>, public ISaveable {
public:
    engine::Ref<BtnManager> btnManager;

    static constexpr float kLateRestoreDelay = 1.0f;

    void Start() override;

    /// The DataGUID text of this object followed by the active build index.
    std::string GUID() const override;
    GameSaveData GenerateSaveData() override;
    void RestoreData(const GameSaveData& saveData) override;
    /// The second stage of a restore, with the record restored (run 1 s after RestoreData).
    void LateRestore(const DataCollection::BtnManagerDataDetails& record);

    /// Restores the first-package and treasure buttons from the preferences.
    void LoadGlobalData();
    /// Writes the first-package and treasure flags to the preferences.
    void SaveGlobalData();

    /// The HUD's tip button; null without a button row.
    static engine::Button* TipButton() {
        const UIBtnManagerSave* save = Instance();
        const BtnManager* row = save ? save->btnManager.Get() : nullptr;
        return row ? row->btn_Tip.Get() : nullptr;
    }
    static void SetTipButtonActive(bool active) {
        if (engine::Button* tip = TipButton()) tip->gameObject()->SetActive(active);
    }
};

}  // namespace gg
