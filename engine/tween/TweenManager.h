#pragma once
// TweenManager: owns every tween of the engine and advances them in the frame's tween phase (after navigation, before
// LateUpdate). Each tween advances by Time::deltaTime, or by Time::unscaledDeltaTime with SetUpdate(true).
//
// Binding: a tween may name three objects, each held as a Ref: what it writes to (the transform or component given
// to a shortcut), its target (for DOKill; the written object unless SetTarget says otherwise) and its link (its
// owner: the written object's GameObject unless SetLink says otherwise). When any of them is destroyed the tween stops
// where it is and none of its callbacks runs again, OnKill included. Value tweens and sequences name none of them
// until SetTarget / SetLink bind them; unbound, they play to their end.
//
// Killed tweens are released at the end of the tween phase, so a callback may kill any tween, itself included.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/loop/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {

namespace detail {

struct TweenCore {
    std::uint64_t id = 0;
    bool isSequence = false;
    TweenCore* parent = nullptr;  // the sequence that drives it

    // Settings.
    double duration = 0;  // seconds of one cycle
    double delay = 0;     // seconds before the first cycle
    int loops = 1;        // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseFunction customEase;
    bool relative = false;
    bool from = false;
    bool autoKill = true;
    bool unscaled = false;

    // Binding.
    Ref<Object> written;
    bool hasWritten = false;
    Ref<Object> target;
    bool hasTarget = false;
    std::int64_t targetId = 0;
    Ref<Object> link;
    bool hasLink = false;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::unique_ptr<TweenPlugin> plugin;

    // A sequence's timeline, sorted by start time.
    struct Item {
        double at = 0;
        std::unique_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;  // callback ran in this cycle
    };
    std::vector<Item> items;
    double lastInsertAt = 0;  // where Join places

    // Progress.
    bool started = false;
    bool completed = false;
    bool playing = true;
    bool killed = false;
    bool quiet = false;  // stopped because a bound object died
    double delayElapsed = 0;
    double position = 0;  // seconds played over all cycles, delay excluded
    int cycle = 0;

    // Control calls that arrive while the tween runs its own callbacks wait until it returns.
    int busy = 0;
    bool deferComplete = false;
    bool deferKill = false;
    bool deferRestart = false;
};

}  // namespace detail

class TweenManager final : public EngineSystem {
public:
    TweenManager() = default;
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// The current engine's manager; null without an engine or before the first tween.
    static TweenManager* Find();
    /// The current engine's manager, created on first use; null (with a logged error) without an engine.
    static TweenManager* Get();

    void OnTweens() override;
    /// Drops every tween without callbacks.
    void OnShutdown() override;

    detail::TweenCore& CreateTweener(std::unique_ptr<detail::TweenPlugin> plugin, float duration);
    detail::TweenCore& CreateSequence();
    /// The live (not yet released) tween with this id, killed or not; null when gone.
    detail::TweenCore* Lookup(std::uint64_t id) const;

    void Kill(detail::TweenCore& t, bool complete);
    void Complete(detail::TweenCore& t);
    void Restart(detail::TweenCore& t, bool includeDelay);
    /// Kills every top-level tween whose target is `target`; answers how many.
    int KillTarget(const Object* target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const Object* target) const;
    /// Top-level tweens not yet killed.
    int ActiveCount() const;

    enum class Place { Append, Prepend, Join, Insert };
    void SequenceAdd(std::uint64_t sequenceId, std::uint64_t tweenId, Place place, double at);
    void SequenceInterval(std::uint64_t sequenceId, double seconds, bool prepend);
    void SequenceCallback(std::uint64_t sequenceId, std::function<void()> f, Place place, double at);

    /// Active: not killed, nor is any sequence above it.
    static bool IsLive(const detail::TweenCore& t);

private:
    detail::TweenCore& Register(std::unique_ptr<detail::TweenCore> core);
    void Step(detail::TweenCore& t);
    void Drive(detail::TweenCore& t, double newPosition);
    bool Advance(detail::TweenCore& t, double newPosition);
    void ApplyCycle(detail::TweenCore& t, double local, bool silent);
    void ApplySequence(detail::TweenCore& seq, double s, bool backward, bool silent);
    void Seek(detail::TweenCore& t, double position);
    void BeginCycle(detail::TweenCore& t);
    void ResetProgress(detail::TweenCore& t);
    bool Fire(detail::TweenCore& t, const std::function<void()>& f, const char* what);
    bool StillOn(detail::TweenCore& t);
    void KillNow(detail::TweenCore& t);
    void Unregister(const detail::TweenCore& t);
    void Sweep();
    detail::TweenCore* EditableSequence(std::uint64_t id);

    std::vector<std::unique_ptr<detail::TweenCore>> roots_;  // creation order; null slots left by sequence adds
    std::unordered_map<std::uint64_t, detail::TweenCore*> byId_;
};

}  // namespace engine
