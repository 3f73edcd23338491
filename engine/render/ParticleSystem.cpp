/*
 * Simulates no individual particles: it keeps a clock and the time spans in which emission ran,
 * and computes the living count from them on demand. Play opens a span, Stop closes it, Clear
 * moves a cutoff, and Advance moves the clock and drops spans whose particles have all died.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr double kForever = std::numeric_limits<double>::infinity();
}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    std::vector<ParticleSystem*> out{this};
    // The search can return this system too; skipping it avoids applying an operation twice.
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>())
        if (p != this) out.push_back(p);
    return out;
}

bool ParticleSystem::HasOpenSegment() const {
    for (const Segment& s : segments_)
        if (s.end > clock_) return true;
    return false;
}

bool ParticleSystem::isEmitting() const {
    return state_ == State::Playing && emission.enabled && HasOpenSegment();
}

int ParticleSystem::particleCount() const {
    double rate = emission.rateOverTime, life = main.startLifetime;
    if (!(rate > 0) || !(life > 0) || !std::isfinite(rate)) return 0;
    // Particles emitted at or before this time are gone, through age or through Clear, whichever
    // reaches later.
    double lo = std::max(clock_ - life, clearedAt_);
    double total = 0;
    for (const Segment& s : segments_) {
        // Emissions at start + (k + 1) / rate for k >= 0, before `end`, not after now, and after `lo`.
        double last = std::floor((clock_ - s.start) * rate) - 1;
        if (std::isfinite(s.end)) last = std::min(last, std::ceil((s.end - s.start) * rate) - 2);
        // At rate 2, life 1, start 0 and clock 2, emissions fall at 0.5, 1, 1.5 and 2. `last` is 3
        // and `first` is 2, so the two at 1.5 and 2 are alive.
        double first = lo < s.start ? 0 : std::floor((lo - s.start) * rate);
        if (last >= first) total += last - first + 1;
    }
    double cap = std::max(0, main.maxParticles);
    return static_cast<int>(std::min(total, cap));
}

float ParticleSystem::time() const {
    if (state_ == State::Stopped) return 0;
    double t = clock_ - playbackStart_;
    // Looping wraps the time: 12 s into a 5 s cycle reads as 2.
    if (main.loop && main.duration > 0) t = std::fmod(t, static_cast<double>(main.duration));
    return static_cast<float>(std::min(t, static_cast<double>(std::max(main.duration, 0.0f))));
}

void ParticleSystem::PlaySelf() {
    // Resuming adds no span: the clock stood still during the pause, so the open one still fits.
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    if (state_ == State::Playing) return;
    state_ = State::Playing;
    playbackStart_ = clock_;
    double end = main.loop ? kForever : clock_ + std::max(0.0f, main.duration);
    // Earlier spans stay in the list, so particles from a previous playback go on ageing beside
    // the new ones.
    segments_.push_back({clock_, end});
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    for (Segment& s : segments_) s.end = std::min(s.end, clock_);
    state_ = State::Stopped;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) clearedAt_ = clock_;
}

void ParticleSystem::ResetSelf() {
    state_ = State::Stopped;
    clock_ = 0;
    playbackStart_ = 0;
    clearedAt_ = -1;
    segments_.clear();
}

void ParticleSystem::Advance(double dt) {
    if (!(dt > 0) || !std::isfinite(dt)) return;
    clock_ += dt;
    double life = std::max(0.0f, main.startLifetime);
    // The span's last possible particle is dead by end + life. An endless span has an infinite end
    // and stays.
    std::erase_if(segments_, [&](const Segment& s) { return s.end + life <= clock_; });
    if (state_ == State::Playing && !HasOpenSegment() && particleCount() == 0) state_ = State::Stopped;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) p->PlaySelf();
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren))
        if (p->state_ == State::Playing) p->state_ = State::Paused;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    for (ParticleSystem* p : Targets(withChildren)) p->StopSelf(stopBehavior);
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) p->clearedAt_ = p->clock_;
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool /*fixedTimeStep*/) {
    // Counts follow from the clock alone, so one step of `t` gives what many small steps would.
    for (ParticleSystem* p : Targets(withChildren)) {
        // The order matters: reset first, then play so that a span is open, then advance through
        // it.
        if (restart) p->ResetSelf();
        p->PlaySelf();  // resumes a paused playback, starts a stopped one
        p->Advance(std::isfinite(t) ? std::max(0.0f, t) : 0.0);
        if (p->state_ == State::Playing) p->state_ = State::Paused;
    }
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    // Clears clock and spans, so enabling again starts from nothing.
    ResetSelf();
}

void ParticleSystem::Update() {
    if (state_ == State::Paused) return;
    // A stopped system keeps advancing while spans remain, or its living particles would never age
    // out.
    if (state_ == State::Stopped && segments_.empty()) return;
    float dt = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Advance(static_cast<double>(dt) * std::max(0.0f, main.simulationSpeed));
}

}  // namespace engine
