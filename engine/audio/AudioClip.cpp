#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>
#include <map>
#include <set>
#include <utility>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      frequency_(frequency > 0 ? frequency : 44100),
      channels_(channels > 0 ? channels : 1),
      frames_(static_cast<int>(samples.size() / static_cast<std::size_t>(channels_))),
      data_(std::move(samples)) {
    data_.resize(static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    if (lengthSamples < 0) lengthSamples = 0;
    if (channels <= 0) channels = 1;
    std::vector<float> silence(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0.0f);
    return std::make_shared<AudioClip>(std::move(name), frequency, channels, std::move(silence));
}

std::shared_ptr<AudioClip> AudioClip::CreateSilent(std::string name, float seconds) {
    constexpr int kRate = 44100;
    const int frames = seconds > 0 ? static_cast<int>(seconds * kRate + 0.5f) : 0;
    return Create(std::move(name), frames, 1, kRate);
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file, std::string name) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) {
        Log::Error("AudioClip: cannot read '{}': {}", file.string(), SDL_GetError());
        return nullptr;
    }
    // Decode once to float at the file's own rate and channel count; the device backend resamples for its format.
    SDL_AudioCVT cvt;
    const int built =
        SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq);
    if (built < 0) {
        Log::Error("AudioClip: unsupported format in '{}': {}", file.string(), SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    std::vector<Uint8> work(static_cast<std::size_t>(length) *
                            static_cast<std::size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
    if (length > 0) std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    std::size_t bytes = length;
    if (built == 1) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::Error("AudioClip: cannot convert '{}': {}", file.string(), SDL_GetError());
            return nullptr;
        }
        bytes = static_cast<std::size_t>(cvt.len_cvt);
    }
    std::vector<float> samples(bytes / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return std::make_shared<AudioClip>(std::move(name), spec.freq, spec.channels, std::move(samples));
}

namespace {

struct Registry {
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> registered;
    // Loaded clips by full file path, so two engines with different asset folders do not mix their clips.
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> loaded;
    std::set<std::string, std::less<>> reported;
};

Registry& R() {
    static Registry r;
    return r;
}

bool AllowedChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '/' || c == '.';
}

void ReportOnce(const std::string& key, const std::string& message) {
    if (R().reported.insert(key).second) Log::Warn("{}", message);
}

}  // namespace

bool AudioClips::IsValidName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    for (char c : name)
        if (!AllowedChar(c)) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::shared_ptr<AudioClip> AudioClips::Get(std::string_view name) {
    Registry& r = R();
    if (auto it = r.registered.find(name); it != r.registered.end()) return it->second;
    if (!IsValidName(name)) {
        ReportOnce("refused:" + std::string(name), "AudioClips: refused clip name '" + std::string(name) + "'");
        return nullptr;
    }
    Engine* engine = Engine::CurrentOrNull();
    const std::filesystem::path root = engine ? engine->config().assetsDir : std::filesystem::path("assets");
    std::filesystem::path file = root / "Audio" / std::filesystem::path(name);
    file += ".wav";
    const std::string key = file.string();
    if (auto it = r.loaded.find(key); it != r.loaded.end()) return it->second;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        ReportOnce(key, "AudioClips: no clip '" + std::string(name) + "' at " + key);
        return nullptr;
    }
    // A failed load is remembered too: its error was logged once, and later asks stay quiet and cheap.
    auto clip = AudioClip::LoadWav(file, std::string(name));
    r.loaded.emplace(key, clip);
    return clip;
}

void AudioClips::Register(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    R().registered[clip->name()] = std::move(clip);
}

void AudioClips::Clear() {
    R().registered.clear();
    R().loaded.clear();
    R().reported.clear();
}

}  // namespace engine
