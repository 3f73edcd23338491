/*
 * Picks a backend once, at construction, and from then on hands each registered source the
 * unscaled frame time in OnInput. The null backend goes in before a device is tried and is
 * replaced only by a non-null one, so backend_ can be used without a check. Sources are held as
 * Ref, and entries that read null are dropped in OnInput and Unregister.
 */
#include "engine/audio/AudioSystem.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {
    bool wantDevice = false;
    if (Engine* engine = Engine::CurrentOrNull()) wantDevice = !engine->config().headless;
    // Read after the config, so the variable wins in both directions: "sdl" tries a device even in
    // a headless run. Unset, empty or unknown values leave the config's choice.
    if (const char* mode = std::getenv("GG_AUDIO"); mode && *mode) {
        const std::string_view m(mode);
        if (m == "null")
            wantDevice = false;
        else if (m == "sdl")
            wantDevice = true;
        else
            Log::Warn("audio: GG_AUDIO='{}' is neither 'null' nor 'sdl'; ignored", m);
    }
    if (wantDevice) OpenDevice();
}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Get() {
    return Engine::Current().System<AudioSystem>();
}

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
    if (backend) backend_ = std::move(backend);
}

namespace {
bool deviceFailureReported = false;
}

void AudioSystem::ResetDeviceReport() {
    deviceFailureReported = false;
}

bool AudioSystem::OpenDevice() {
    std::string error;
    auto device = SdlAudioBackend::Open(&error);
    if (!device) {
        if (!deviceFailureReported) {
            deviceFailureReported = true;
            Log::Warn("audio: no sound device ({}); playing silently", error);
        }
        return false;
    }
    Log::Info("audio: SDL device open, {} Hz, {} channels", device->deviceFrequency(), device->deviceChannels());
    // The assignment destroys the previous backend. lastVoice_ lives in the system, so voice ids
    // keep counting up across the swap.
    backend_ = std::move(device);
    return true;
}

void AudioSystem::Register(AudioSource* source) {
    if (!source) return;
    // A source listed twice would be advanced by dt twice in one frame.
    for (const auto& s : sources_)
        if (s.Get() == source) return;
    sources_.emplace_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase_if(sources_, [source](const Ref<AudioSource>& s) { return !s || s.Get() == source; });
}

void AudioSystem::OnInput() {
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    const float dt = Time::unscaledDeltaTime();
    // A copy: advancing only talks to the backend, but a source list that changed under us must not be walked.
    const std::vector<Ref<AudioSource>> sources = sources_;
    for (const auto& s : sources)
        if (AudioSource* src = s.Get()) src->AdvanceAudio(dt);
}

void AudioSystem::OnShutdown() {
    for (const auto& s : sources_)
        if (AudioSource* src = s.Get()) src->Stop();
    sources_.clear();
}

}  // namespace engine
