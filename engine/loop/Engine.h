#pragma once
// Engine: owns the object world and runs the frame. One Engine is current at a time (tests make their own).
// The frame runs these phases in order (see Engine::Frame):
//   1 input  2 fixed steps (FixedUpdate, physics and triggers, fixed-step routines)  3 Start  4 Update
//   5 routines, delayed actions, timers  6 navigation  7 tweens  8 LateUpdate  9 UI events  10 rendering
//   11 end-of-frame routines  12 deferred destroys  13 a requested scene load
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class Scene;

/// A service that joins the frame: override the phases it takes part in.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnInput() {}
    /// Inside each fixed step, after FixedUpdate: physics and trigger callbacks.
    virtual void OnFixedStep(float /*fixedDt*/) {}
    /// After Update and the routines: delayed actions and timers.
    virtual void OnTimers() {}
    virtual void OnNavigation(float /*dt*/) {}
    virtual void OnTweens() {}
    virtual void OnUIEvents() {}
    virtual void OnRender() {}
    virtual void OnEndOfFrame() {}
    /// Before a scene's objects are destroyed by a load.
    virtual void OnSceneUnloading(Scene& /*scene*/) {}
    virtual void OnShutdown() {}
};

struct EngineConfig {
    std::filesystem::path dataDir;    // empty: the platform default
    std::filesystem::path assetsDir;  // empty: ./assets
    std::uint64_t seed = 0;           // 0: seeded from the wall clock
    bool headless = true;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull() { return current_; }

    /// One frame of `unscaledDt` seconds.
    void Frame(float unscaledDt);

    Lifecycle& lifecycle() { return lifecycle_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return routines_; }
    const EngineConfig& config() const { return config_; }

    /// The system of type T, created on first use; it joins the frame phases from then on.
    template <class T>
    T& System() {
        if (T* found = FindSystem<T>()) return *found;
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        systems_.push_back(std::move(owned));
        return ref;
    }
    /// The first system that is a T. Hot paths ask every frame and systems are only ever added, so a found system
    /// is kept and a miss only looks at the systems added since.
    template <class T>
    T* FindSystem() const {
        const std::size_t slot = SystemSlot<T>();
        if (slot >= found_.size()) found_.resize(slot + 1);
        FoundSystem& f = found_[slot];
        for (; !f.system && f.checked < systems_.size(); ++f.checked)
            if (T* t = dynamic_cast<T*>(systems_[f.checked].get())) f.system = t;
        return static_cast<T*>(f.system);
    }
    const std::vector<std::unique_ptr<EngineSystem>>& systems() const { return systems_; }

    // Application events, in the order the platform sends them.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    /// OnApplicationQuit to every behaviour, then the preferences are saved.
    void SendApplicationQuit();

    int targetFrameRate = -1;
    /// Wall-clock seconds for realtimeSinceStartup; headless runs leave it to follow unscaled time.
    void SetRealtime(double seconds) { realtimeOverride_ = seconds; }

    void NotifySceneUnloading(Scene& scene);

private:
    /// Runs `f` on every system, each inside its own guard.
    template <class F>
    void ForEachSystem(const char* phase, F&& f);
    static std::string SystemName(const EngineSystem& system);
    static inline Engine* current_ = nullptr;
    EngineConfig config_;
    Lifecycle lifecycle_;
    RoutineScheduler routines_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    struct FoundSystem {
        void* system = nullptr;   // the T* found, as that type
        std::size_t checked = 0;  // systems_ looked at so far
    };
    mutable std::vector<FoundSystem> found_;
    static std::size_t NextSystemSlot() {
        static std::atomic<std::size_t> next{0};
        return next++;
    }
    template <class T>
    static std::size_t SystemSlot() {
        static const std::size_t slot = NextSystemSlot();
        return slot;
    }
    double fixedAccumulator_ = 0;
    double realtimeOverride_ = -1;
};

/// Steps an engine with a fixed frame time: the deterministic loop of headless runs and tests.
class HeadlessRunner {
public:
    explicit HeadlessRunner(Engine& engine, float frameTime = 1.0f / 60.0f) : engine_(engine), frameTime_(frameTime) {}
    void StepFrame() { engine_.Frame(frameTime_); }
    void StepFrames(int n) {
        for (int i = 0; i < n; ++i) StepFrame();
    }
    /// Steps whole frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(float seconds);
    /// Steps until `done` holds or `maxSeconds` pass; true when it held.
    template <class F>
    bool StepUntil(F&& done, float maxSeconds) {
        double limit = maxSeconds;
        for (double t = 0; t <= limit; t += frameTime_) {
            if (done()) return true;
            StepFrame();
        }
        return done();
    }
    float frameTime() const { return frameTime_; }

private:
    Engine& engine_;
    float frameTime_;
};

}  // namespace engine
