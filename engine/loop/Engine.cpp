#include "engine/loop/Engine.h"

#include <cxxabi.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

namespace engine {

Engine& Engine::Current() {
    if (!current_) throw std::logic_error("no engine is running");
    return *current_;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    if (current_) Log::Warn("a second engine replaces the current one");
    current_ = this;
    Time::Reset();
    std::uint64_t seed = config_.seed;
    if (seed == 0) seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::InitState(seed);
    Application::Reset();
    Input::Reset();
    if (config_.dataDir.empty()) config_.dataDir = Application::DefaultDataDir();
    if (config_.assetsDir.empty()) config_.assetsDir = std::filesystem::current_path() / "assets";
    Application::SetPersistentDataPath(config_.dataDir);
    Resources::Reset();
    Resources::SetRoot(config_.assetsDir);
    PlayerPrefs::Open(config_.dataDir);
    scenes_ = std::make_unique<SceneManager>();
    // The pointer falls through the UI to world objects with colliders under it, topmost first.
    EventSystem::Ensure();
    EventSystem::worldPicker = [](Vector2 worldPoint) {
        std::vector<GameObject*> hits;
        for (Collider2D* c : Physics2D::OverlapPointAll(worldPoint)) hits.push_back(c->gameObject());
        return hits;
    };
}

Engine::~Engine() {
    ForEachSystem("OnShutdown", [](EngineSystem& s) { s.OnShutdown(); });
    scenes_->UnloadAll();
    routines_.StopEverything();
    lifecycle_.FlushDestroys();
    scenes_.reset();
    found_.clear();
    systems_.clear();
    Resources::Reset();
    PlayerPrefs::Close();
    if (current_ == this) current_ = nullptr;
}

void Engine::Frame(float unscaledDt) {
    if (unscaledDt < 0) unscaledDt = 0;
    Time::frameCount_++;
    Time::unscaledDeltaTime_ = unscaledDt;
    // A stall is not a jump: the frame counts at most maximumDeltaTime before the scale.
    Time::deltaTime_ = std::min(unscaledDt, Time::maximumDeltaTime_) * Time::timeScale_;
    Time::time_ += Time::deltaTime_;
    Time::unscaledTime_ += unscaledDt;
    Time::realtime_ = realtimeOverride_ >= 0 ? realtimeOverride_ : Time::unscaledTime_;

    // 1. Input.
    Input::BeginFrame();
    ForEachSystem("OnInput", [&](EngineSystem& s) { s.OnInput(); });

    // 2. Fixed steps, accumulated from scaled time; at most maximumDeltaTime of it per frame, whatever the scale,
    // so a slow frame in fast play cannot snowball into a long run of steps.
    fixedAccumulator_ += std::min(Time::deltaTime_, Time::maximumDeltaTime_);
    const double fixed = Time::fixedDeltaTime_;
    while (fixedAccumulator_ + 1e-7 >= fixed) {
        fixedAccumulator_ -= fixed;
        Time::fixedTime_ += fixed;
        Time::inFixedStep_ = true;
        lifecycle_.RunFixedUpdates();
        ForEachSystem("OnFixedStep", [&](EngineSystem& s) { s.OnFixedStep(static_cast<float>(fixed)); });
        routines_.RunFixedWaits();
        routines_.fixedStepIndex++;
        Time::inFixedStep_ = false;
    }

    // 3. Start of new components.  4. Update.
    lifecycle_.RunStarts();
    lifecycle_.RunUpdates();

    // 5. Routines, delayed actions and timers.
    routines_.RunFrameWaits();
    Resources::Tick();
    lifecycle_.RunDelayedDestroys(Time::time_);
    ForEachSystem("OnTimers", [&](EngineSystem& s) { s.OnTimers(); });

    // 6. Navigation.  7. Tweens.  8. LateUpdate.
    ForEachSystem("OnNavigation", [&](EngineSystem& s) { s.OnNavigation(Time::deltaTime_); });
    ForEachSystem("OnTweens", [&](EngineSystem& s) { s.OnTweens(); });
    lifecycle_.RunLateUpdates();

    // 9. UI events.  10. Rendering.
    ForEachSystem("OnUIEvents", [&](EngineSystem& s) { s.OnUIEvents(); });
    ForEachSystem("OnRender", [&](EngineSystem& s) { s.OnRender(); });

    // 11. End of frame.  12. Deferred destroys.  13. A requested scene load.
    routines_.RunEndOfFrame();
    ForEachSystem("OnEndOfFrame", [&](EngineSystem& s) { s.OnEndOfFrame(); });
    lifecycle_.FlushDestroys();
    scenes_->AdvanceAsync();
    scenes_->ApplyPendingLoad();
}

std::string Engine::SystemName(const EngineSystem& system) {
    const char* mangled = typeid(system).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

template <class F>
void Engine::ForEachSystem(const char* phase, F&& f) {
    // By index: a phase may create a system (the first agent of a scene, say), which appends to the list.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        EngineSystem& s = *systems_[i];
        auto name = [&s] { return SystemName(s); };
        Lifecycle::GuardNamed(phase, name, [&] { f(s); });
    }
}

void Engine::NotifySceneUnloading(Scene& scene) {
    ForEachSystem("OnSceneUnloading", [&](EngineSystem& s) { s.OnSceneUnloading(scene); });
}

namespace {
std::vector<GameObject*> Roots(SceneManager& sm) {
    std::vector<GameObject*> out;
    for (Scene* s : sm.LoadedScenes()) {
        auto r = s->GetRootGameObjects();
        out.insert(out.end(), r.begin(), r.end());
    }
    return out;
}
}  // namespace

void Engine::SendApplicationPause(bool paused) {
    lifecycle_.Broadcast(Roots(*scenes_), "OnApplicationPause", [&](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    lifecycle_.Broadcast(Roots(*scenes_), "OnApplicationFocus", [&](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void Engine::SendApplicationQuit() {
    lifecycle_.Broadcast(Roots(*scenes_), "OnApplicationQuit", [](Behaviour& b) { b.OnApplicationQuit(); });
    // Quitting is the last moment the player's progress can be written, so the preferences are saved here.
    PlayerPrefs::Save();
}

void HeadlessRunner::StepSeconds(float seconds) {
    int frames = static_cast<int>(std::ceil(seconds / frameTime_ - 1e-4));
    StepFrames(frames);
}

}  // namespace engine
