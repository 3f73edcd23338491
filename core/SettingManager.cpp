/*
 * Links the settings controls to the audio manager and the privacy page, and runs a timed fade.
 * Start subscribes the handlers, which pass each toggle change on to the AudioManager.
 * OpenSettingPanel goes the other way, copying the manager's switches into the toggles before the
 * panel appears. Unset controls and an absent audio manager are skipped.
 */
#include "core/SettingManager.h"

#include "core/AudioManager.h"
#include "engine/action/ActionKit.h"
#include "engine/platform/Application.h"

namespace gg {

void SettingManager::Start() {
    if (engine::Toggle* music = musicToggle.Get())
        music->onValueChanged.AddListener([this](bool isOpen) { OnMusicToggleValueChanged(isOpen); });
    if (engine::Toggle* sound = soundEffectsToggle.Get())
        sound->onValueChanged.AddListener([this](bool isOpen) { OnSoundEffectsToggleValueChanged(isOpen); });
    if (engine::Button* privacy = privacyPolicyButton.Get())
        privacy->onClick.AddListener([this] { BtnPrivacyPolicyClick(); });
}

void SettingManager::OpenSettingPanel() {
    if (const AudioManager* audio = AudioManager::Instance()) {
        // If the toggle differs from the switch, its handler runs here and hands the manager the
        // value it already holds.
        if (engine::Toggle* music = musicToggle.Get()) music->SetIsOn(audio->isOpenMusic);
        if (engine::Toggle* sound = soundEffectsToggle.Get()) sound->SetIsOn(audio->isOpenSoundEffects);
    }
    if (engine::GameObject* panel = obj_SettingPanel.Get()) panel->SetActive(true);
}

void SettingManager::OnMusicToggleValueChanged(bool isOpen) {
    if (AudioManager* audio = AudioManager::Instance()) audio->ControlMusic(isOpen);
}

void SettingManager::OnSoundEffectsToggleValueChanged(bool isOpen) {
    if (AudioManager* audio = AudioManager::Instance()) audio->ControlSound(isOpen);
}

void SettingManager::BtnPrivacyPolicyClick() {
    engine::Application::OpenURL(privacyPolicyURL);
}

void SettingManager::PlayFadeAnim() {
    engine::GameObject* fade = fadeAnim.Get();
    if (!fade) return;
    fade->SetActive(true);
    // The fade object may be destroyed during the delay, so the action keeps a Ref and looks it up
    // again at the end.
    engine::Ref<engine::GameObject> fadeRef = fade;
    engine::ActionKit::Delay(kFadeSeconds, [fadeRef] {
        if (engine::GameObject* f = fadeRef.Get()) f->SetActive(false);
    }).Start(this);
}

}  // namespace gg
