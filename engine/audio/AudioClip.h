#pragma once
// AudioClip: decoded sound data (interleaved 32-bit float samples at the clip's own rate), shared by every source that
// plays it. Clips are immutable once made, so one clip may sit in many sources and in the mixer at once.
//
// AudioClips is the registry game code asks by name: "Coin" is `<assets dir>/Audio/Coin.wav`, loaded on first use and
// kept. Names follow the asset rules (letters, digits, "_", "-", "/", "."; no "..", not absolute).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    /// `samples` interleaved, `channels` per frame; a trailing partial frame is dropped.
    AudioClip(std::string name, int frequency, int channels, std::vector<float> samples);

    /// A silent clip of `lengthSamples` frames, for code that fills or only times a clip.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    /// A silent clip lasting `seconds` at 44100 Hz mono: what tests and placeholders need.
    static std::shared_ptr<AudioClip> CreateSilent(std::string name, float seconds);
    /// Decodes a WAV file; null (with the reason logged) when it cannot be read.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file, std::string name);

    const std::string& name() const { return name_; }
    /// Seconds.
    float length() const { return frequency_ > 0 ? static_cast<float>(frames_) / static_cast<float>(frequency_) : 0; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    /// Frames (one sample per channel each), so a length in samples does not depend on the channel count.
    int samples() const { return frames_; }
    const std::vector<float>& data() const { return data_; }

private:
    std::string name_;
    int frequency_;
    int channels_;
    int frames_;
    std::vector<float> data_;
};

namespace detail {
/// The decode through the audio library, which reads every WAV form it knows (LoadWav reads plain 16-bit PCM itself).
std::shared_ptr<AudioClip> LoadWavWithSdl(const std::filesystem::path& file, std::string name);
}  // namespace detail

class AudioClips {
public:
    /// The clip of that name: a registered one, else `<assets dir>/Audio/<name>.wav`. Null when the name is refused or
    /// the file is missing or unreadable; each such name is logged once.
    static std::shared_ptr<AudioClip> Get(std::string_view name);
    /// Makes `clip` the answer for its name (code-made clips; replaces a loaded one).
    static void Register(std::shared_ptr<AudioClip> clip);
    /// Forgets every loaded and registered clip (sources keep the ones they hold).
    static void Clear();
    static bool IsValidName(std::string_view name);
};

}  // namespace engine
