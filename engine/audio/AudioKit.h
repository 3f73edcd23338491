#pragma once
// AudioKit: the audio facade of game code. Three channels, each with an on/off switch and a volume:
//  - music: one track at a time, looping by default (PlayMusic replaces the track);
//  - sound: short effects, any number at once, each on a pooled source;
//  - voice: one spoken line at a time (PlayVoice replaces it).
// The sources live on a hidden object "[AudioKit]" kept across scene loads (made again if something destroys it).
// Settings are in memory (they start on, at volume 1, with each engine) and apply at once to what plays: a channel
// switched off stops; music switched on again replays the last track. A volume is the channel's setting times the
// scale given when playing.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

class AudioSource;

/// A value that tells when it changes.
template <class T>
class AudioKitSetting {
public:
    explicit AudioKitSetting(T initial) : value_(initial) {}
    T Value() const { return value_; }
    void SetValue(T v) {
        if (v == value_) return;
        value_ = v;
        Changed.Invoke(v);
    }
    AudioKitSetting& operator=(T v) {
        SetValue(v);
        return *this;
    }
    Event<T> Changed;

private:
    T value_;
};

struct AudioKitSettings {
    AudioKitSetting<bool> IsMusicOn{true};
    AudioKitSetting<float> MusicVolume{1.0f};
    AudioKitSetting<bool> IsSoundOn{true};
    AudioKitSetting<float> SoundVolume{1.0f};
    AudioKitSetting<bool> IsVoiceOn{true};
    AudioKitSetting<float> VoiceVolume{1.0f};
};

class AudioKit {
public:
    /// The current engine's settings.
    static AudioKitSettings& Settings();

    static void PlayMusic(std::string_view name, bool loop = true, float volumeScale = 1);
    static void StopMusic();
    static void PauseMusic();
    static void ResumeMusic();
    /// The track last asked for ("" after StopMusic).
    static const std::string& musicName();

    static void PlaySound(std::string_view name, float volumeScale = 1);
    static void StopAllSound();

    static void PlayVoice(std::string_view name, bool loop = false, float volumeScale = 1);
    static void StopVoice();

    /// The sources, for tests and for code that needs the raw source (null before first use).
    static AudioSource* musicSource();
    static AudioSource* voiceSource();
    /// Sound sources that are playing now.
    static int playingSoundCount();
};

}  // namespace engine
