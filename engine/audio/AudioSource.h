#pragma once
// AudioSource: plays clips on its object. The source's own clock is the truth: a clip that does not loop stops
// "playing" once `length` seconds of unscaled time have passed at pitch 1 (time runs at |pitch|, so a pitch of 0
// holds a sound in place without ending it). The clock advances at the start of each frame by that frame's unscaled
// time, so a sound started during frame N has played one frame's time when frame N+1 begins.
//
// Behaviour at the edges:
//  - Play() restarts the clip from the start (or from a time set with SetTime while stopped); UnPause resumes.
//  - isPlaying() is true while the main clip or any one-shot plays and is not paused. Stop, Pause and UnPause act
//    on one-shots too.
//  - Assigning another `clip` while the source plays stops the old one at the next frame.
//  - volume is clamped to 0..1 and pitch to -3..3 when applied; mute plays on silently.
//  - Disabling the source (or deactivating or destroying its object) stops everything it plays; enabling it plays
//    `clip` again when playOnAwake is set.
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    /// A copy takes the settings, not what the source is playing.
    AudioSource(const AudioSource& other);

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale = 1);

    bool isPlaying() const;
    /// Seconds into the main clip (0 when it is not playing and no start time is set).
    float time() const;
    /// Moves the playing clip to `seconds`, or sets where the next Play starts; clamped to the clip.
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

    /// Called by the audio system once a frame: advances the clocks, ends finished sounds and sends changed settings.
    void AdvanceAudio(float unscaledDt);

private:
    struct Voice {
        AudioVoiceId id = 0;
        std::shared_ptr<AudioClip> clip;
        double time = 0;  // seconds into the clip
        float volumeScale = 1;
        bool oneShot = false;
        bool paused = false;
        AudioVoiceParams sent;
    };
    AudioVoiceParams ParamsFor(const Voice& v) const;
    void StartVoice(Voice v);
    void StopVoice(Voice& v, bool ended);
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    double startTime_ = 0;
};

}  // namespace engine
