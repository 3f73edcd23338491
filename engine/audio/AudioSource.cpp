/*
 * Tracks what each source plays with its own clocks and mirrors every change to the audio backend.
 * Play and PlayOneShot build a voice and hand it to StartVoice, which registers the source, gets
 * an id and tells the backend; from then on AdvanceAudio moves the clock, ends or wraps the voice
 * and sends changed settings. The main clip has a single slot, while one-shots collect in a list.
 * Paths that may run during teardown look the system up with a null check rather than through
 * AudioSystem::Get.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Clocks add up frame times in double; this keeps 60 frames of 1/60 s from falling a hair short of one second.
constexpr double kEndTolerance = 1e-6;

bool SameParams(const AudioVoiceParams& a, const AudioVoiceParams& b) {
    return a.volume == b.volume && a.pitch == b.pitch && a.loop == b.loop;
}
}  // namespace

// The voices and the pending start time are left out, so two sources never hold the same voice id.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake) {}

AudioVoiceParams AudioSource::ParamsFor(const Voice& v) const {
    AudioVoiceParams p;
    // The source volume is clamped before the one-shot scale is applied, and the product again
    // below: volume 2 with scale 0.5 gives 0.5, not 1.
    float vol = std::clamp(volume, 0.0f, 1.0f) * (v.oneShot ? std::max(v.volumeScale, 0.0f) : 1.0f);
    p.volume = mute ? 0.0f : std::clamp(vol, 0.0f, 1.0f);
    p.pitch = std::clamp(pitch, -3.0f, 3.0f);
    p.loop = v.oneShot ? false : loop;
    return p;
}

void AudioSource::StartVoice(Voice v) {
    AudioSystem& system = AudioSystem::Get();
    system.Register(this);
    v.id = system.NewVoiceId();
    // sent records what the backend was started with, so AdvanceAudio has to send only later
    // differences.
    v.sent = ParamsFor(v);
    system.backend().Start(v.id, name(), v.clip, v.time, v.sent, v.oneShot);
    if (v.oneShot)
        oneShots_.push_back(std::move(v));
    else
        main_ = std::move(v);
}

// Tells the backend only, with End for a voice that ran out and Stop for one that was cut off. The
// caller must still remove the voice from main_ or oneShots_.
void AudioSource::StopVoice(Voice& v, bool ended) {
    // During engine teardown the system may already be gone; then there is nothing left to tell.
    Engine* engine = Engine::CurrentOrNull();
    AudioSystem* system = engine ? engine->FindSystem<AudioSystem>() : nullptr;
    if (!system) return;
    if (ended)
        system->backend().End(v.id);
    else
        system->backend().Stop(v.id);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warn("AudioSource '{}': can not play a disabled audio source", name());
        return;
    }
    if (main_) {
        StopVoice(*main_, false);
        main_.reset();
    }
    if (!clip) return;
    Voice v;
    v.clip = clip;
    // Clamped again because clip may have changed since SetTime: a start at 8 s with a clip of 3 s
    // becomes 3. The start time is then reset, so it serves one Play.
    v.time = std::clamp(startTime_, 0.0, static_cast<double>(clip->length()));
    startTime_ = 0;
    StartVoice(std::move(v));
}

void AudioSource::Stop() {
    if (main_) StopVoice(*main_, false);
    main_.reset();
    for (auto& v : oneShots_) StopVoice(v, false);
    oneShots_.clear();
    startTime_ = 0;
}

// The flag is what freezes the clock in AdvanceAudio; voices already paused are skipped, so the
// backend hears of each pause once.
void AudioSource::Pause() {
    auto pause = [](Voice& v) {
        if (v.paused) return;
        v.paused = true;
        AudioSystem::Get().backend().Pause(v.id);
    };
    if (main_) pause(*main_);
    for (auto& v : oneShots_) pause(v);
}

void AudioSource::UnPause() {
    auto resume = [](Voice& v) {
        if (!v.paused) return;
        v.paused = false;
        AudioSystem::Get().backend().Resume(v.id);
    };
    if (main_) resume(*main_);
    for (auto& v : oneShots_) resume(v);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        Log::Warn("AudioSource '{}': PlayOneShot was called with a null clip", name());
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warn("AudioSource '{}': can not play a disabled audio source", name());
        return;
    }
    Voice v;
    v.clip = oneShotClip;
    v.volumeScale = volumeScale;
    v.oneShot = true;
    StartVoice(std::move(v));
}

bool AudioSource::isPlaying() const {
    if (main_ && !main_->paused) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return !v.paused; });
}

float AudioSource::time() const {
    return static_cast<float>(main_ ? main_->time : startTime_);
}

void AudioSource::SetTime(float seconds) {
    // While playing, the limit comes from the voice's own clip, which can differ from clip until
    // the next AdvanceAudio.
    const std::shared_ptr<AudioClip>& c = main_ ? main_->clip : clip;
    const double limit = c ? static_cast<double>(c->length()) : 0.0;
    const double t = std::clamp(static_cast<double>(seconds), 0.0, limit);
    if (main_) {
        main_->time = t;
        AudioSystem::Get().backend().Seek(main_->id, t);
    } else {
        startTime_ = t;
    }
}

void AudioSource::OnEnable() {
    AudioSystem::Get().Register(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    Engine* engine = Engine::CurrentOrNull();
    if (AudioSystem* system = engine ? engine->FindSystem<AudioSystem>() : nullptr) system->Unregister(this);
}

void AudioSource::AdvanceAudio(float unscaledDt) {
    // Runs before the clocks move, so the old clip gets no more time. The new one is not started
    // here; that takes a call to Play.
    if (main_ && main_->clip != clip) {
        StopVoice(*main_, false);
        main_.reset();
    }
    const double rate = std::fabs(static_cast<double>(std::clamp(pitch, -3.0f, 3.0f)));
    // A negative frame time counts as 0, and the sign of the pitch is dropped: 0.1 s at pitch -2
    // advances the clock by 0.2 s.
    const double dt = static_cast<double>(std::max(unscaledDt, 0.0f)) * rate;
    // True when the voice ran out and was ended.
    auto advance = [&](Voice& v) {
        if (v.paused) return false;
        const double length = v.clip ? static_cast<double>(v.clip->length()) : 0.0;
        v.time += dt;
        const bool loops = !v.oneShot && loop;
        if (v.time + kEndTolerance < length) return false;
        if (loops && length > 0) {
            // Keeps the overshoot: 2.3 s in a clip of 1 s becomes 0.3. A time let through by the
            // tolerance just short of the end, such as 0.9999995, is left alone by fmod, so the
            // next line sets it to 0.
            v.time = std::fmod(v.time, length);
            if (length - v.time < kEndTolerance) v.time = 0;
            return false;
        }
        // A clip of zero length also ends here, even when looping, since there is nothing to wrap
        // around.
        StopVoice(v, true);
        return true;
    };
    if (main_ && advance(*main_)) main_.reset();
    std::erase_if(oneShots_, advance);

    Engine* engine = Engine::CurrentOrNull();
    AudioSystem* system = engine ? engine->FindSystem<AudioSystem>() : nullptr;
    if (!system) return;
    // Runs after finished voices are removed, so settings go only to voices still held, and only
    // when they differ from the last ones sent.
    auto sync = [&](Voice& v) {
        const AudioVoiceParams p = ParamsFor(v);
        if (SameParams(p, v.sent)) return;
        v.sent = p;
        system->backend().SetParams(v.id, p);
    };
    if (main_) sync(*main_);
    for (auto& v : oneShots_) sync(v);
}

}  // namespace engine
