#pragma once
// SdlAudioBackend: the windowed game's sound. One SDL audio device (float stereo at 48 kHz, SDL converting to the
// hardware as needed) and an AudioMixer run by the device's callback. Clips are converted to the device format once,
// with SDL_AudioCVT, the first time they play, and kept while the clip lives.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    /// Opens the default output device; null with `error` set when SDL has none to give.
    static std::unique_ptr<SdlAudioBackend> Open(std::string* error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::string_view backendName() const override { return "sdl"; }
    void Start(AudioVoiceId voice, std::string_view source, const std::shared_ptr<AudioClip>& clip, double fromSeconds,
               const AudioVoiceParams& params, bool oneShot) override;
    void Stop(AudioVoiceId voice) override;
    void Pause(AudioVoiceId voice) override;
    void Resume(AudioVoiceId voice) override;
    void Seek(AudioVoiceId voice, double seconds) override;
    void SetParams(AudioVoiceId voice, const AudioVoiceParams& params) override;

    int deviceFrequency() const { return mixer_.frequency(); }
    int deviceChannels() const { return mixer_.channels(); }
    /// The clip in the device format (converted on first use); null when SDL cannot convert it.
    AudioMixer::Pcm Converted(const std::shared_ptr<AudioClip>& clip);

private:
    SdlAudioBackend(int frequency, int channels);
    static void Callback(void* self, unsigned char* stream, int length);
    unsigned device_ = 0;
    AudioMixer mixer_;
    struct Cached {
        std::weak_ptr<AudioClip> clip;
        AudioMixer::Pcm pcm;
    };
    std::map<const AudioClip*, Cached> converted_;
};

}  // namespace engine
