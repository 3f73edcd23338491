#pragma once
// STAND-IN for the settings panel manager: opening the panel and the screen fade. Replace with the full class.
#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gg {

class SettingManager : public Singleton<SettingManager> {
public:
    engine::Ref<engine::GameObject> obj_SettingPanel;

    void OpenSettingPanel() {
        if (engine::GameObject* panel = obj_SettingPanel.Get()) panel->SetActive(true);
    }
    /// Plays the short full-screen fade (the full class animates it).
    void PlayFadeAnim() {}
};

}  // namespace gg
