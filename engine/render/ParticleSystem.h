#pragma once
// ParticleSystem: the timing of a particle effect without its visuals. It tracks playback (play, pause, stop,
// clear, simulate) and how many particles are alive, from a steady emission rate and a fixed lifetime, so game code
// can start, stop and fast-forward effects and ask about them. Nothing is drawn.
//
// Particles are emitted `emission.rateOverTime` per second, the first one interval after playback starts, for
// `main.duration` seconds (forever when looping); each lives `main.startLifetime` seconds; at most
// `main.maxParticles` are counted. Stop(StopEmitting) ends emission and lets the living particles age out; the system
// reports isStopped once none is left. A non-looping system stops by itself when its last particle dies.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 5.0f;  // seconds of one cycle
        bool loop = true;
        bool playOnAwake = true;
        float startLifetime = 5.0f;  // seconds
        float startSpeed = 5.0f;     // world units per second; kept for game code
        float startSize = 1.0f;      // world units; kept for game code
        Color startColor = Color::white();
        int maxParticles = 1000;
        float simulationSpeed = 1.0f;  // scales the frame time of automatic updates
        bool useUnscaledTime = false;  // automatic updates follow unscaled time (they go on at time scale 0)
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
    };

    ParticleSystem() = default;
    explicit ParticleSystem(const MainModule& settings) : main(settings) {}

    MainModule main;
    EmissionModule emission;

    // Read-only shortcuts for code that reads these on the system itself: one place, `main`, sets them.
    float duration() const { return main.duration; }
    bool loop() const { return main.loop; }
    bool playOnAwake() const { return main.playOnAwake; }

    /// Starts playback from the beginning, or resumes a paused system. Living particles are kept.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    /// Removes every living particle; playback goes on.
    void Clear(bool withChildren = true);
    /// Fast-forwards by `t` seconds (from the beginning when `restart`), then pauses, so a still effect can show a
    /// chosen moment.
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    /// Not playing or paused, and no particle alive.
    bool isStopped() const { return state_ == State::Stopped && particleCount() == 0; }
    bool isEmitting() const;
    bool IsAlive() const { return isPlaying() || isPaused() || particleCount() > 0; }
    int particleCount() const;
    /// Seconds into the current cycle.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    struct Segment {
        double start;  // clock time emission began
        double end;    // clock time emission ends (exclusive); infinity while looping
    };
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void ResetSelf();
    void Advance(double dt);
    bool HasOpenSegment() const;

    State state_ = State::Stopped;
    double clock_ = 0;  // simulated seconds since the last reset
    double playbackStart_ = 0;
    double clearedAt_ = -1;  // particles emitted at or before this clock time are gone
    std::vector<Segment> segments_;
};

}  // namespace engine
