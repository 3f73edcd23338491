/*
 * Plays effect sounds and background music through AudioResources according to two switches held
 * as fields and mirrored in preferences. Start loads the stored values and applies them through
 * the same control methods the settings use, so loading also writes the preferences back. The
 * effect methods read only the field, while a track change reads the music preference again. On
 * quit both values are written once more and their keys are registered with AppConfig.
 */
#include "core/AudioManager.h"

#include "data/AppConfig.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/action/ActionKit.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gg {

namespace {
void RegisterKey(std::string_view key) {
    if (AppConfig* config = AppConfig::Instance()) config->AddKeyInPlayerPrefsList(key);
}
}  // namespace

// A duplicate of the singleton takes no quit subscription, so only the real instance writes the
// preferences on quit. The callback holds a Ref rather than a bare `this` and looks the manager up
// again when the quit event comes.
void AudioManager::OnEnable() {
    if (isDuplicate()) return;
    engine::Ref<AudioManager> self(this);
    quitToken_ = engine::Application::quitting().Subscribe([self] {
        if (AudioManager* manager = self.Get()) manager->SaveGlobalData();
    });
}

void AudioManager::OnDisable() {
    // Token 0 means not subscribed, as for a duplicate or after an earlier disable, so a repeated
    // call does nothing.
    if (quitToken_) engine::Application::quitting().Unsubscribe(quitToken_);
    quitToken_ = 0;
}

void AudioManager::Start() {
    LoadGlobalData();
}

void AudioManager::PlayClickSound() {
    if (isOpenSoundEffects && audioResources) audioResources->PlayClickSound();
}

void AudioManager::PlayMoneySound() {
    if (isOpenSoundEffects && audioResources) audioResources->PlayMoneySound();
}

void AudioManager::PlayUpgradeSound() {
    if (isOpenSoundEffects && audioResources) audioResources->PlayUpgradeSound();
}

void AudioManager::PlayTakeSound() {
    if (isOpenSoundEffects && audioResources) audioResources->PlayTakeSound();
}

void AudioManager::PlayCreateFurnitureSound() {
    if (isOpenSoundEffects && audioResources) audioResources->PlayCreateFurnitureSound();
}

void AudioManager::WriteSwitches() {
    engine::PlayerPrefs::SetInt(PlayerPrefsKeys::isOpenMusic, isOpenMusic ? 1 : 0);
    engine::PlayerPrefs::SetInt(PlayerPrefsKeys::isOpenMusicEffect, isOpenSoundEffects ? 1 : 0);
}

void AudioManager::ControlMusic(bool isOpen) {
    isOpenMusic = isOpen;
    // Stored before the check for audio sources, so the choice is kept even when there is nothing
    // to play it.
    WriteSwitches();
    if (!audioResources) return;
    if (isOpen)
        audioResources->PlayBgm(kRestaurantTrack, kRestaurantVolume);
    else
        audioResources->StopBgm();
}

void AudioManager::ControlSound(bool isOpen) {
    isOpenSoundEffects = isOpen;
    WriteSwitches();
    if (!isOpen && audioResources) audioResources->StopEffectSound();
}

void AudioManager::ChangeMusic(int index, float newVolume) {
    // A missing key counts as on, so a first visit has music: no key or a stored 1 plays the
    // track, a stored 0 stops it.
    const bool on = !engine::PlayerPrefs::HasKey(PlayerPrefsKeys::isOpenMusic) ||
                    engine::PlayerPrefs::GetInt(PlayerPrefsKeys::isOpenMusic) == 1;
    isOpenMusic = on;
    if (!audioResources) return;
    if (on)
        audioResources->PlayBgm(index, newVolume);
    else
        audioResources->StopBgm();
}

void AudioManager::LoadGlobalData() {
    if (engine::PlayerPrefs::HasKey(PlayerPrefsKeys::isOpenMusic)) {
        isOpenMusic = engine::PlayerPrefs::GetInt(PlayerPrefsKeys::isOpenMusic) == 1;
        // The switch as it stands then: the player may have changed it in the meantime.
        engine::ActionKit::Delay(kMusicStartDelay, [this] { ControlMusic(isOpenMusic); }).Start(this);
    } else {
        // ControlMusic also writes the key, so the next start finds a stored value and takes the
        // branch above.
        engine::ActionKit::Delay(kMusicStartDelay, [this] { ControlMusic(true); }).Start(this);
    }
    if (engine::PlayerPrefs::HasKey(PlayerPrefsKeys::isOpenMusicEffect)) {
        isOpenSoundEffects = engine::PlayerPrefs::GetInt(PlayerPrefsKeys::isOpenMusicEffect) == 1;
        // ControlSound writes both preferences, so the music switch has to be read before this. In
        // the other order a stored music 0 would be overwritten by the field's default of 1 before
        // anyone read it.
        ControlSound(isOpenSoundEffects);
    }
}

void AudioManager::SaveGlobalData() {
    WriteSwitches();
    RegisterKey(PlayerPrefsKeys::isOpenMusic);
    RegisterKey(PlayerPrefsKeys::isOpenMusicEffect);
}

}  // namespace gg
