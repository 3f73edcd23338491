#pragma once
// STAND-IN for the main-button save: only its two global steps and the button row it reaches. Replace with the full
// class.
#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "flow/BtnManager.h"

namespace gg {

class UIBtnManagerSave : public Singleton<UIBtnManagerSave> {
public:
    engine::Ref<BtnManager> btnManager;

    /// Restores the global button flags (the full class does the work).
    void LoadGlobalData() {}
    /// Writes the global button flags (the full class does the work).
    void SaveGlobalData() {}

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
