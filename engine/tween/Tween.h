#pragma once
// Tween handles. A handle is an id, never a pointer: once its tween has completed and been killed (or its target was
// destroyed) every call on the handle does nothing and the queries answer "not active", so game code may keep handles
// in fields without tracking the tween's life.
//
// Settings chain on the handle and are meant for the frame the tween is created in (before it first advances):
//   DOMove(transform(), target, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([this] { Arrive(); });
// Tweens nested in a Sequence are driven by it: their own control calls (Kill, Pause, ...) do nothing.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class Object;

enum class LoopType {
    Restart,      // every cycle plays from the start again
    Yoyo,         // odd cycles play backwards
    Incremental,  // every cycle continues from where the last one ended (tweeners only; sequences restart)
};

/// How DORotate and DOLocalRotate turn: Fast takes the shortest way to the end rotation; FastBeyond360 turns the
/// euler angles themselves (so 360 is a full turn); the AxisAdd modes add the given euler angles to the rotation.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

namespace detail {
// The operations behind the handles; each does nothing for an id that is gone.
void TweenSetEase(std::uint64_t id, Ease ease);
void TweenSetEaseFunction(std::uint64_t id, EaseFunction f);
void TweenSetDelay(std::uint64_t id, float seconds);
void TweenSetLoops(std::uint64_t id, int loops, LoopType type);
void TweenSetRelative(std::uint64_t id, bool relative);
void TweenSetAutoKill(std::uint64_t id, bool autoKill);
void TweenSetUnscaled(std::uint64_t id, bool unscaled);
void TweenSetLink(std::uint64_t id, Object* owner);
void TweenSetTarget(std::uint64_t id, Object* target);
void TweenSetFrom(std::uint64_t id, bool relative);
enum class TweenCallback { Start, Update, StepComplete, Complete, Kill };
void TweenSetCallback(std::uint64_t id, TweenCallback which, std::function<void()> f);
}  // namespace detail

class Tween {
public:
    Tween() = default;
    explicit Tween(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }

    /// Not yet killed (a completed tween with auto-kill off stays active).
    bool IsActive() const;
    /// Active, not paused and not complete (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds of one cycle, or of all cycles (infinite loops answer -1).
    float Duration(bool includeLoops = true) const;
    /// Seconds played, delay excluded.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;

    /// Stops the tween; with `complete` it first jumps to its end (OnComplete runs). OnKill runs in both cases.
    void Kill(bool complete = false) const;
    /// Jumps to the end: OnUpdate and OnComplete run, then it is killed unless auto-kill is off. Ignored for
    /// infinite loops.
    void Complete() const;
    void Pause() const;
    void Play() const;
    void TogglePause() const;
    /// Back to the start value and playing again (OnStart does not run again).
    void Restart(bool includeDelay = true) const;

protected:
    std::uint64_t id_ = 0;
};

/// The settings shared by tweeners and sequences; each returns the handle so calls chain.
template <class Self>
class TweenSettings : public Tween {
public:
    using Tween::Tween;

    Self& SetEase(Ease ease) {
        detail::TweenSetEase(id_, ease);
        return self();
    }
    Self& SetEase(EaseFunction curve) {
        detail::TweenSetEaseFunction(id_, std::move(curve));
        return self();
    }
    /// Seconds before the first cycle starts (once, not per loop).
    Self& SetDelay(float seconds) {
        detail::TweenSetDelay(id_, seconds);
        return self();
    }
    /// Total cycles; -1 loops forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        detail::TweenSetLoops(id_, loops, type);
        return self();
    }
    /// The end value is an offset from the value at the start.
    Self& SetRelative(bool relative = true) {
        detail::TweenSetRelative(id_, relative);
        return self();
    }
    /// With auto-kill off a completed tween stays (at its end) until killed, and can be restarted.
    Self& SetAutoKill(bool autoKill = true) {
        detail::TweenSetAutoKill(id_, autoKill);
        return self();
    }
    /// True: advance on unscaled time (runs while the time scale is 0).
    Self& SetUpdate(bool independentUpdate) {
        detail::TweenSetUnscaled(id_, independentUpdate);
        return self();
    }
    /// Binds the tween to `owner`: it stops, silently, when the owner is destroyed. Shortcuts bind to the target's
    /// GameObject already; value tweens and sequences are bound to nothing until linked.
    Self& SetLink(Object* owner) {
        detail::TweenSetLink(id_, owner);
        return self();
    }
    /// The object the tween is filed under for DOKill / DOTween::Kill; it also stops silently when that object goes.
    Self& SetTarget(Object* target) {
        detail::TweenSetTarget(id_, target);
        return self();
    }
    /// When the tween first starts playing, after its delay, before the first OnUpdate.
    Self& OnStart(std::function<void()> f) { return Set(detail::TweenCallback::Start, std::move(f)); }
    /// Every time the tween advances, after the new value is written.
    Self& OnUpdate(std::function<void()> f) { return Set(detail::TweenCallback::Update, std::move(f)); }
    /// At the end of every cycle.
    Self& OnStepComplete(std::function<void()> f) { return Set(detail::TweenCallback::StepComplete, std::move(f)); }
    /// Once, when the last cycle ends.
    Self& OnComplete(std::function<void()> f) { return Set(detail::TweenCallback::Complete, std::move(f)); }
    /// When the tween is killed by game code or by auto-kill; not when it stops because its target or owner died.
    Self& OnKill(std::function<void()> f) { return Set(detail::TweenCallback::Kill, std::move(f)); }

private:
    Self& Set(detail::TweenCallback which, std::function<void()> f) {
        detail::TweenSetCallback(id_, which, std::move(f));
        return self();
    }
    Self& self() { return static_cast<Self&>(*this); }
};

/// A tween of one value from its start to an end.
class Tweener : public TweenSettings<Tweener> {
public:
    using TweenSettings::TweenSettings;
    /// Plays from the given end value to the current one (the target jumps to the end value when the tween starts).
    Tweener& From(bool relative = false) {
        detail::TweenSetFrom(id_, relative);
        return *this;
    }
};

/// A timeline of tweens, intervals and callbacks, built before it first advances. Tweens added to it leave the
/// manager's own list and are driven by the sequence; a nested tween whose target is destroyed goes quiet (no
/// callbacks, no writes) while the sequence plays on.
class Sequence : public TweenSettings<Sequence> {
public:
    using TweenSettings::TweenSettings;
    /// At the end of the timeline.
    Sequence& Append(const Tween& t);
    /// At the start; everything else moves later by its length.
    Sequence& Prepend(const Tween& t);
    /// At the same time as the last appended, prepended or inserted tween.
    Sequence& Join(const Tween& t);
    Sequence& Insert(float atSeconds, const Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> f);
    Sequence& PrependCallback(std::function<void()> f);
    Sequence& InsertCallback(float atSeconds, std::function<void()> f);
};

}  // namespace engine
