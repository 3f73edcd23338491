#pragma once
// AudioSystem: the frame's sound service. It owns the backend, keeps the enabled sources and advances their clocks
// at the start of each frame (unscaled time: sound is not slowed by timeScale).
//
// The backend: the null recorder in headless runs (and whenever GG_AUDIO=null); the SDL device in windowed runs (or
// with GG_AUDIO=sdl). When the device cannot open, that is logged once and the null backend takes over.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Ref.h"
#include "engine/loop/Engine.h"

namespace engine {

class AudioSource;

class AudioSystem final : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    /// The current engine's audio system (made on first use).
    static AudioSystem& Get();

    AudioBackend& backend() { return *backend_; }
    /// The recorder when the null backend is in use, else null.
    NullAudioBackend* recorder() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }
    /// Swaps the backend; what plays now is not carried over (call it before anything plays).
    void UseBackend(std::unique_ptr<AudioBackend> backend);
    /// Tries the SDL device; true when it opened, else the null backend stays (logged once per process).
    bool OpenDevice();
    /// Lets the next failure to open be logged again (tests).
    static void ResetDeviceReport();

    AudioVoiceId NewVoiceId() { return ++lastVoice_; }
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    std::size_t sourceCount() const { return sources_.size(); }

    void OnInput() override;
    void OnShutdown() override;

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> sources_;
    AudioVoiceId lastVoice_ = 0;
};

}  // namespace engine
