#pragma once
// STAND-IN for the main-button save: only its two global steps and the button row it reaches. Replace with the full
// class.
#include "core/BtnManager.h"
#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gg {

class UIBtnManagerSave : public Singleton<UIBtnManagerSave> {
public:
    engine::Ref<BtnManager> btnManager;

    /// Restores the global button flags (the full class does the work).
    void LoadGlobalData() {}
    /// Writes the global button flags (the full class does the work).
    void SaveGlobalData() {}

    /// Shows or hides the HUD's tip button; nothing without a button row.
    static void SetTipButtonActive(bool active) {
        const UIBtnManagerSave* save = Instance();
        BtnManager* row = save ? save->btnManager.Get() : nullptr;
        engine::Button* tip = row ? row->btn_Tip.Get() : nullptr;
        if (tip) tip->gameObject()->SetActive(active);
    }
};

}  // namespace gg
