#pragma once
// The sound output behind AudioSource. Sources keep the truth about what plays (their own clocks decide when a clip
// ends, so headless runs are deterministic); a backend is only told what to make audible. Every playing instance of a
// clip is a voice with an id of its own: a source's main clip is one voice, each PlayOneShot another.
//
// NullAudioBackend records every call for tests and headless runs; SdlAudioBackend (SdlAudioBackend.h) mixes for the
// windowed game.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

using AudioVoiceId = std::uint64_t;

struct AudioVoiceParams {
    float volume = 1;  // effective: the source's volume times any one-shot scale, 0 when muted; 0..1
    float pitch = 1;   // playback rate; 0 holds the voice silent in place
    bool loop = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view backendName() const = 0;

    /// Starts `clip` on a new voice from `fromSeconds`. `source` names the source for logs and records.
    virtual void Start(AudioVoiceId voice, std::string_view source, const std::shared_ptr<AudioClip>& clip,
                       double fromSeconds, const AudioVoiceParams& params, bool oneShot) = 0;
    /// Stop: by a call. End: the clip ran out. Both free the voice; unknown voices are ignored.
    virtual void Stop(AudioVoiceId voice) = 0;
    virtual void End(AudioVoiceId voice) { Stop(voice); }
    virtual void Pause(AudioVoiceId voice) = 0;
    virtual void Resume(AudioVoiceId voice) = 0;
    virtual void Seek(AudioVoiceId voice, double seconds) = 0;
    virtual void SetParams(AudioVoiceId voice, const AudioVoiceParams& params) = 0;
};

enum class AudioAction { Play, PlayOneShot, Stop, End, Pause, UnPause, Seek, Update };
const char* ToString(AudioAction action);

/// One recorded backend call.
struct AudioCall {
    std::string source;
    std::string clip;
    AudioAction action;
    float volume;  // effective volume at the call (for Stop/End/Pause: the voice's last one)
    float pitch;
    bool loop;
};

/// Plays nothing and records everything.
class NullAudioBackend final : public AudioBackend {
public:
    std::string_view backendName() const override { return "null"; }
    void Start(AudioVoiceId voice, std::string_view source, const std::shared_ptr<AudioClip>& clip, double fromSeconds,
               const AudioVoiceParams& params, bool oneShot) override;
    void Stop(AudioVoiceId voice) override { Finish(voice, AudioAction::Stop); }
    void End(AudioVoiceId voice) override { Finish(voice, AudioAction::End); }
    void Pause(AudioVoiceId voice) override { Note(voice, AudioAction::Pause); }
    void Resume(AudioVoiceId voice) override { Note(voice, AudioAction::UnPause); }
    void Seek(AudioVoiceId voice, double seconds) override;
    void SetParams(AudioVoiceId voice, const AudioVoiceParams& params) override;

    const std::vector<AudioCall>& calls() const { return calls_; }
    /// Calls of that source (and action, when given).
    std::vector<AudioCall> CallsOf(std::string_view source) const;
    int Count(std::string_view source, AudioAction action) const;
    std::size_t activeVoices() const { return voices_.size(); }
    void Clear() { calls_.clear(); }

private:
    struct Voice {
        std::string source;
        std::string clip;
        AudioVoiceParams params;
    };
    void Note(AudioVoiceId voice, AudioAction action);
    void Finish(AudioVoiceId voice, AudioAction action);
    std::map<AudioVoiceId, Voice> voices_;
    std::vector<AudioCall> calls_;
};

}  // namespace engine
