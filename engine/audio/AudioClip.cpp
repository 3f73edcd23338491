/*
 * Turns WAV files or plain sample vectors into shared clips and keeps them in a table that game
 * code asks by name. A lookup tries the clips registered from code, then checks the name, then
 * tries the clips loaded earlier from the same path, and only then goes to the disk. Reading
 * starts with a strict parser for the simplest PCM layout and falls back to SDL for whatever that
 * parser turns down; both ways end in interleaved float samples handed to the same constructor.
 * The table is one static object, so its contents outlast an engine unless Clear is called.
 */
#include "engine/audio/AudioClip.h"

#include "engine/platform/MediaLibraries.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <utility>

#include "engine/loop/Engine.h"
#include "engine/platform/FileRead.h"
#include "engine/platform/Log.h"

namespace engine {

// Members are initialised in declaration order, so frames_ divides by the corrected channels_ and
// reads samples before data_ takes them over. 7 samples on 2 channels give 3 frames, and the
// resize then cuts data_ to 6.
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
    // Both factors are widened before multiplying, so a long clip with many channels does not
    // overflow int.
    std::vector<float> silence(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0.0f);
    return std::make_shared<AudioClip>(std::move(name), frequency, channels, std::move(silence));
}

std::shared_ptr<AudioClip> AudioClip::CreateSilent(std::string name, float seconds) {
    constexpr int kRate = 44100;
    // Adding 0.5 rounds to the nearest frame: 0.5 s gives 22050 frames. Zero, negative and NaN
    // lengths all fail the comparison and give an empty clip.
    const int frames = seconds > 0 ? static_cast<int>(seconds * kRate + 0.5f) : 0;
    return Create(std::move(name), frames, 1, kRate);
}

namespace {

// Reads four bytes, lowest first, whatever the byte order of the machine: 44 AC 00 00 (hex) gives
// 44100. The casts through unsigned char keep bytes from 0x80 up from spreading their sign bit
// over the higher ones. The caller must make sure that at + 3 lies inside the string.
std::uint32_t U32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t U16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// The game's sounds are plain 16-bit PCM: a header, its format and its samples, nothing else. Those are read here, so
// a run without a sound device needs no audio library; any other file goes to the full decoder.
std::shared_ptr<AudioClip> ReadPlainPcm16(const std::filesystem::path& file, std::string& name) {
    const std::optional<std::string> read = ReadWholeFile(file);
    if (!read) return nullptr;
    const std::string& b = *read;
    // The size test comes first because every fixed offset read below lies in the first 44 bytes.
    // A format block of exactly 16 bytes is what puts the data tag at offset 36.
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0 ||
        b.compare(12, 4, "fmt ") != 0 || U32(b, 16) != 16 || b.compare(36, 4, "data") != 0)
        return nullptr;
    const std::uint16_t format = U16(b, 20), channels = U16(b, 22), blockAlign = U16(b, 32), bits = U16(b, 34);
    const std::uint32_t rate = U32(b, 24), byteRate = U32(b, 28), riffSize = U32(b, 4), dataSize = U32(b, 40);
    // At least one channel means blockAlign is at least 2, so the remainder taken below never
    // divides by zero, and whole frames also mean an even byte count.
    if (format != 1 || bits != 16 || channels < 1 || channels > 8 || blockAlign != channels * 2u || rate < 1 ||
        rate > 384000 || byteRate != rate * blockAlign)
        return nullptr;
    // The data runs exactly to the end of the file, in whole frames, and the file's own size agrees.
    if (static_cast<std::size_t>(riffSize) + 8 != b.size() || 44 + static_cast<std::size_t>(dataSize) != b.size() ||
        dataSize % blockAlign != 0)
        return nullptr;
    std::vector<float> samples(dataSize / 2);
    // Dividing by 32768 maps the 16-bit range onto -1 up to just under 1: -32768 becomes -1 and
    // 16384 becomes 0.5.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(static_cast<std::int16_t>(U16(b, 44 + 2 * i))) * (1.0f / 32768.0f);
    // The name is moved out only here, on success. After a null return the caller still has it to
    // pass to the SDL decoder.
    return std::make_shared<AudioClip>(std::move(name), static_cast<int>(rate), channels, std::move(samples));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file, std::string name) {
    if (auto clip = ReadPlainPcm16(file, name)) return clip;
    return detail::LoadWavWithSdl(file, std::move(name));
}

std::shared_ptr<AudioClip> detail::LoadWavWithSdl(const std::filesystem::path& file, std::string name) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) {
        Log::Error("AudioClip: cannot read '{}': {}", file.string(), SDL_GetError());
        return nullptr;
    }
    // Decode once to float at the file's own rate and channel count; the device backend resamples for its format.
    SDL_AudioCVT cvt;
    // Rate and channel count are the same on both sides, so only the sample format can change. The
    // result is negative on failure, 0 when the data is already in the wanted format and 1 when a
    // conversion must run.
    const int built =
        SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq);
    if (built < 0) {
        Log::Error("AudioClip: unsupported format in '{}': {}", file.string(), SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer must hold the data at its largest stage: 1000 bytes
    // with a len_mult of 2 need 2000.
    std::vector<Uint8> work(static_cast<std::size_t>(length) *
                            static_cast<std::size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
    if (length > 0) std::memcpy(work.data(), buffer, length);
    // The bytes are copied by now, so SDL's buffer is released here and the later returns need not
    // care about it.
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
    // Keyed by the clip's own name; std::less<> lets Get search with a string_view without
    // building a string.
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> registered;
    // Loaded clips by full file path, so two engines with different asset folders do not mix their clips.
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> loaded;
    // Keys already complained about: a file path, or "refused:" plus the name.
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

// insert reports true only for a key that was not there yet, so the message is logged the first
// time and then held back until Clear empties the set.
void ReportOnce(const std::string& key, const std::string& message) {
    if (R().reported.insert(key).second) Log::Warn("{}", message);
}

}  // namespace

bool AudioClips::IsValidName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    for (char c : name)
        if (!AllowedChar(c)) return false;
    std::size_t start = 0;
    // Walks the parts between slashes. Only a part that is exactly ".." is refused, so "a..b"
    // passes and "a/../b" does not. The last part sets start to size + 1, which ends the loop
    // before substr could be given a start past the end.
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
    // Registered clips come before the name check, so a clip made in code may have a name that
    // would be refused as a file.
    if (auto it = r.registered.find(name); it != r.registered.end()) return it->second;
    if (!IsValidName(name)) {
        ReportOnce("refused:" + std::string(name), "AudioClips: refused clip name '" + std::string(name) + "'");
        return nullptr;
    }
    Engine* engine = Engine::CurrentOrNull();
    const std::filesystem::path root = engine ? engine->config().assetsDir : std::filesystem::path("assets");
    std::filesystem::path file = root / "Audio" / std::filesystem::path(name);
    // Appending keeps dots that belong to the name: "v1.2" becomes "v1.2.wav", where replacing the
    // extension would lose the ".2".
    file += ".wav";
    const std::string key = file.string();
    if (auto it = r.loaded.find(key); it != r.loaded.end()) return it->second;
    std::error_code ec;
    // The error_code form does not throw; a path that cannot be examined counts as missing.
    // Missing files are not stored, so one that appears later is found by the next call.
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
    // std::move is only a cast here; the name is read for the key before the assignment empties
    // the pointer. A loaded clip of the same name stays in its own map, hidden because Get looks
    // here first.
    R().registered[clip->name()] = std::move(clip);
}

// Emptying the reported set as well lets old complaints be logged again, and dropping remembered
// failures makes Get try those files anew.
void AudioClips::Clear() {
    R().registered.clear();
    R().loaded.clear();
    R().reported.clear();
}

}  // namespace engine
