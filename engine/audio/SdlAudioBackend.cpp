/*
 * Plays clips through an SDL device whose callback thread pulls samples from mixer_. The control
 * methods change that same mixer under the device lock, while converted_ stays out of the callback
 * and needs no lock. A clip goes through Converted first, so the mixer only ever gets samples at
 * its own rate and channel count. Positions come in as seconds and are passed on as device frames.
 */
#include "engine/audio/SdlAudioBackend.h"

#include "engine/platform/MediaLibraries.h"

#include <cstring>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

namespace {
// Holds the device lock for a scope: the mixer is shared with the audio thread.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID d) : device_(d) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // No format changes are allowed, so SDL converts to whatever the hardware takes and the mixer's format is exact.
    constexpr int kFrequency = 48000;
    constexpr int kChannels = 2;
    // Built before the device opens because the callback needs its address as userdata. From here
    // on the destructor balances SDL_InitSubSystem, on failure too; the return above has no
    // successful init to undo.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(kFrequency, kChannels));
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = kFrequency;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    // Counted in frames: 1024 / 48000 is about 21 ms of sound per callback.
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = backend.get();
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        if (error) *error = SDL_GetError();
        backend.reset();  // its destructor leaves the subsystem again
        return nullptr;
    }
    backend->device_ = device;
    SDL_PauseAudioDevice(device, 0);  // the device starts paused; the callback runs from here on
    return backend;
}

SdlAudioBackend::SdlAudioBackend(int frequency, int channels) : mixer_(frequency, channels) {}

SdlAudioBackend::~SdlAudioBackend() {
    // The device must close before the mixer goes: closing ends the callback, and mixer_ is
    // destroyed only after this body. device_ is still 0 when opening failed, and then there is
    // nothing to close.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The audio thread: it touches nothing but the mixer, and only while SDL holds the device lock for it.
void SdlAudioBackend::Callback(void* self, unsigned char* stream, int length) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // SDL gives the length in bytes and the mixer wants frames. A stereo float frame is 4 * 2 = 8
    // bytes, so 8192 bytes make 1024 frames.
    const int frameBytes = static_cast<int>(sizeof(float)) * backend->mixer_.channels();
    backend->mixer_.Mix(reinterpret_cast<float*>(stream), length / frameBytes);
}

AudioMixer::Pcm SdlAudioBackend::Converted(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return nullptr;
    // The map is keyed by address, and a new clip can be allocated where a dead one was. Expired
    // entries must go before the lookup, or the new clip could get the old one's samples.
    std::erase_if(converted_, [](const auto& entry) { return entry.second.clip.expired(); });
    if (auto it = converted_.find(clip.get()); it != converted_.end()) return it->second.pcm;
    SDL_AudioCVT cvt;
    // Negative means an error, 0 that the formats already match, and 1 that a conversion has to
    // run.
    const int built = SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->channels()), clip->frequency(),
                                        AUDIO_F32SYS, static_cast<Uint8>(mixer_.channels()), mixer_.frequency());
    if (built < 0) {
        Log::Error("audio: cannot convert clip '{}': {}", clip->name(), SDL_GetError());
        return nullptr;
    }
    const std::vector<float>& src = clip->data();
    const std::size_t bytes = src.size() * sizeof(float);
    // SDL converts in place, so the buffer needs room for the largest stage, not just the source.
    // One second of mono at 24 kHz is 96000 bytes and grows to 384000 as 48 kHz stereo.
    std::vector<Uint8> work(bytes * static_cast<std::size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
    if (bytes > 0) std::memcpy(work.data(), src.data(), bytes);
    std::size_t outBytes = bytes;
    if (built == 1 && bytes > 0) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::Error("audio: cannot convert clip '{}': {}", clip->name(), SDL_GetError());
            return nullptr;
        }
        // len_cvt is the size really produced, which can be smaller than the work buffer. Without
        // a conversion outBytes stays at the source size.
        outBytes = static_cast<std::size_t>(cvt.len_cvt);
    }
    auto pcm = std::make_shared<std::vector<float>>(outBytes / sizeof(float));
    if (!pcm->empty()) std::memcpy(pcm->data(), work.data(), pcm->size() * sizeof(float));
    // The clip is stored as a weak_ptr, so the cache does not keep it alive. Failed conversions
    // are not stored and are tried again at the next Start.
    converted_[clip.get()] = {clip, pcm};
    return pcm;
}

void SdlAudioBackend::Start(AudioVoiceId voice, std::string_view /*source*/, const std::shared_ptr<AudioClip>& clip,
                            double fromSeconds, const AudioVoiceParams& params, bool /*oneShot*/) {
    // Converted before the lock is taken, since a long clip would otherwise hold up the audio
    // thread.
    AudioMixer::Pcm pcm = Converted(clip);
    if (!pcm) return;
    DeviceLock lock(device_);
    // The samples are already at the device rate, so the mixer's frequency applies whatever the
    // clip's own was: 1.5 s is frame 72000.
    mixer_.Start(voice, std::move(pcm), fromSeconds * mixer_.frequency(), params.volume, params.pitch, params.loop);
}

void SdlAudioBackend::Stop(AudioVoiceId voice) {
    DeviceLock lock(device_);
    mixer_.Stop(voice);
}

void SdlAudioBackend::Pause(AudioVoiceId voice) {
    DeviceLock lock(device_);
    mixer_.SetPaused(voice, true);
}

void SdlAudioBackend::Resume(AudioVoiceId voice) {
    DeviceLock lock(device_);
    mixer_.SetPaused(voice, false);
}

void SdlAudioBackend::Seek(AudioVoiceId voice, double seconds) {
    DeviceLock lock(device_);
    mixer_.Seek(voice, seconds * mixer_.frequency());
}

void SdlAudioBackend::SetParams(AudioVoiceId voice, const AudioVoiceParams& params) {
    DeviceLock lock(device_);
    mixer_.SetParams(voice, params.volume, params.pitch, params.loop);
}

}  // namespace engine
