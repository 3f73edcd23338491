#pragma once
// Time as game code sees it. Scaled values follow timeScale; unscaled and real values do not. Inside a fixed step,
// deltaTime answers the fixed step, so code called from both Update and FixedUpdate moves by the right amount.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float s) { fixedDeltaTime_ = s > 0 ? s : fixedDeltaTime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    /// Scaled seconds since start.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    /// Unscaled seconds since start.
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    /// Seconds since start by the wall of the runner: equals unscaledTime in headless runs.
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static std::int64_t frameCount() { return frameCount_; }
    /// The longest frame time deltaTime counts (before the scale), and the most scaled time the fixed steps of one
    /// frame may cover (seconds).
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    static bool inFixedTimeStep() { return inFixedStep_; }

private:
    friend class Engine;
    static void Reset();
    inline static float deltaTime_ = 0;
    inline static float unscaledDeltaTime_ = 0;
    inline static float fixedDeltaTime_ = 0.02f;
    inline static float timeScale_ = 1;
    inline static float maximumDeltaTime_ = 0.3333f;
    inline static double time_ = 0;
    inline static double unscaledTime_ = 0;
    inline static double realtime_ = 0;
    inline static double fixedTime_ = 0;
    inline static std::int64_t frameCount_ = 0;
    inline static bool inFixedStep_ = false;
};

}  // namespace engine
