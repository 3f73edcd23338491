#pragma once
// STAND-IN for the main-button save: only its two global steps. Replace with the full class.
#include "core/Singleton.h"

namespace gg {

class UIBtnManagerSave : public Singleton<UIBtnManagerSave> {
public:
    /// Restores the global button flags (the full class does the work).
    void LoadGlobalData() {}
    /// Writes the global button flags (the full class does the work).
    void SaveGlobalData() {}
};

}  // namespace gg
