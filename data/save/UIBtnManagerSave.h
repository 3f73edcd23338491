#pragma once
// STAND-IN for the main-button save: only its two global steps. Replace with the full class.
#include "core/BtnManager.h"
#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace gg {

class UIBtnManagerSave : public Singleton<UIBtnManagerSave> {
public:
    engine::Ref<BtnManager> btnManager;

    /// Restores the global button flags (the full class does the work).
    void LoadGlobalData() {}
    /// Writes the global button flags (the full class does the work).
    void SaveGlobalData() {}
};

}  // namespace gg
