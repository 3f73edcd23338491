#pragma once
// AudioMixer: adds voices of float PCM (already in the output's rate and channel count) into an output buffer. It
// knows nothing of SDL, so it can be tested without a device; SdlAudioBackend runs it on the audio thread under the
// device lock.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioMixer {
public:
    using Pcm = std::shared_ptr<const std::vector<float>>;

    AudioMixer(int frequency, int channels);

    int frequency() const { return frequency_; }
    int channels() const { return channels_; }

    /// `pcm` interleaved with channels(); `fromFrame` the start position.
    void Start(std::uint64_t id, Pcm pcm, double fromFrame, float volume, float pitch, bool loop);
    void Stop(std::uint64_t id);
    void SetPaused(std::uint64_t id, bool paused);
    void Seek(std::uint64_t id, double frame);
    void SetParams(std::uint64_t id, float volume, float pitch, bool loop);
    void Clear() { voices_.clear(); }
    std::size_t voiceCount() const { return voices_.size(); }

    /// Writes `frames` frames into `out` (overwriting it): the sum of the voices, clamped to -1..1. Voices that run
    /// out without looping are dropped.
    void Mix(float* out, int frames);

private:
    struct Voice {
        std::uint64_t id;
        Pcm pcm;
        double position;  // frames, fractional while the pitch is not 1
        float volume;
        float pitch;
        bool loop;
        bool paused;
    };
    Voice* Find(std::uint64_t id);
    int frequency_;
    int channels_;
    std::vector<Voice> voices_;
};

}  // namespace engine
