#pragma once
// The game's two sound switches, music and effects, kept in the preferences "isOpenMusic" and "isOpenMusicEffect"
// (1 on, 0 off), and the entry point of every other part for sound: an effect plays only while effects are on.
//
// At start both switches are on. The music follows the stored switch 2 s after the first frame (or starts when none
// is stored); the effects switch follows its stored value at once.
#include "core/AudioResources.h"
#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace gg {

class AudioManager : public Singleton<AudioManager> {
public:
    bool isOpenMusic = true;
    bool isOpenSoundEffects = true;
    engine::Ref<AudioResources> audioResources;

    /// Seconds after the first frame at which the stored music switch is applied.
    static constexpr float kMusicStartDelay = 2.0f;
    /// The restaurant track and its volume.
    static constexpr int kRestaurantTrack = 0;
    static constexpr float kRestaurantVolume = 0.3f;

    void PlayClickSound();
    void PlayMoneySound();
    void PlayUpgradeSound();
    void PlayTakeSound();
    void PlayCreateFurnitureSound();

    /// The settings switches: store both preferences, then start or stop the restaurant music / stop the effects.
    void ControlMusic(bool isOpen);
    void ControlSound(bool isOpen);
    /// Track `index` at `newVolume` when the stored music switch is on (or none is stored), else the music stops.
    void ChangeMusic(int index, float newVolume);

    void LoadGlobalData();
    /// Writes both switches and registers their keys (on quit).
    void SaveGlobalData();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void WriteSwitches();
    engine::EventToken quitToken_ = 0;
};

}  // namespace gg
