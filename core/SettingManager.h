#pragma once
// SettingManager: the settings panel (music and sound switches, the privacy policy) and the short full-screen fade
// that covers a panel change or a language switch. The toggles show the audio manager's switches each time the panel
// opens; setting a toggle to the other value runs its handler as a tap would.
#include <string>

#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace gg {

class SettingManager : public Singleton<SettingManager> {
public:
    engine::Ref<engine::GameObject> obj_SettingPanel;
    engine::Ref<engine::Toggle> musicToggle;
    engine::Ref<engine::Toggle> soundEffectsToggle;
    engine::Ref<engine::Button> privacyPolicyButton;
    std::string privacyPolicyURL;
    engine::Ref<engine::GameObject> fadeAnim;

    static constexpr float kFadeSeconds = 0.4f;

    void Start() override;

    void OpenSettingPanel();
    void OnMusicToggleValueChanged(bool isOpen);
    void OnSoundEffectsToggleValueChanged(bool isOpen);
    void BtnPrivacyPolicyClick();
    /// Shows the fade for 0.4 s.
    void PlayFadeAnim();
};

}  // namespace gg
