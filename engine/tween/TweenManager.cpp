/*
 * Moves tweens along in time and carries out the control calls made on them. Each frame OnTweens
 * passes the top-level tweens to Step, which turns frame time into a position; Drive and Advance
 * carry the tween to it, cycle by cycle, and ApplyCycle writes the eased value through the plugin
 * or hands the time to ApplySequence, which advances nested tweens the same way. Rewinding takes a
 * separate, silent path through Seek. Callbacks may kill tweens or destroy bound objects, so
 * StillOn is asked after them before work goes on. Killing only sets flags; Sweep frees memory
 * once the pass is over.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Lifecycle.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {

using detail::TweenCore;

namespace {

// Frame times are floats summed into doubles: a tween that is this close to an end has reached it.
constexpr double kEpsilon = 1e-6;

// Ids are never reused, not even across engines, so a stale handle can never reach a new tween.
std::uint64_t g_nextId = 0;

// Infinity for endless loops lets the "reached the end" comparisons simply fail, with no special
// case. Three loops of 0.5 s give 1.5.
double FullDuration(const TweenCore& t) {
    if (t.loops < 0) return std::numeric_limits<double>::infinity();
    return t.duration * t.loops;
}

/// Seconds a nested tween takes in its sequence, delay included.
double Span(const TweenCore& t) {
    // Finite for a tween being added to a sequence, because SequenceAdd turns endless loops into
    // one before it asks.
    return t.delay + FullDuration(t);
}

// The has-flags tell "never bound" from "bound to something since destroyed"; the Ref alone is
// null in both cases.
bool Bound(const TweenCore& t) {
    return (!t.hasWritten || t.written) && (!t.hasTarget || t.target) && (!t.hasLink || t.link);
}

// A custom curve is only asked strictly between 0 and 1, so both ends are exact whatever it
// returns there. The negated test also sends NaN to 0. If the curve fails before assigning, e
// keeps p, which is linear progress.
float Eased(const TweenCore& t, float p) {
    if (!t.customEase) return EaseEvaluate(t.ease, p);
    if (!(p > 0.0f)) return 0.0f;
    if (p >= 1.0f) return 1.0f;
    float e = p;
    Lifecycle::Guard("tween ease", nullptr, [&] { e = t.customEase(p); });
    return e;
}

/// What a callback's log line names: the object the tween writes to or is bound to.
const Object* SourceOf(const TweenCore& t) {
    // Goes up through the parents because a nested tween may be bound to nothing while its
    // sequence is linked.
    for (const TweenCore* p = &t; p; p = p->parent) {
        if (Object* o = p->written.Get()) return o;
        if (Object* o = p->link.Get()) return o;
        if (Object* o = p->target.Get()) return o;
    }
    return nullptr;
}

// Unlike KillNow this runs no OnKill. A top-level tween is then released by Sweep; a nested one
// stays in its sequence's items until the sequence is released.
void Silence(TweenCore& t) {
    t.killed = true;
    t.quiet = true;
    t.playing = false;
}

}  // namespace

TweenManager::~TweenManager() = default;

TweenManager* TweenManager::Find() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->FindSystem<TweenManager>() : nullptr;
}

TweenManager* TweenManager::Get() {
    Engine* e = Engine::CurrentOrNull();
    if (!e) {
        Log::Error("a tween was requested with no engine running");
        return nullptr;
    }
    return &e->System<TweenManager>();
}

TweenCore& TweenManager::Register(std::unique_ptr<TweenCore> core) {
    // Incremented first, so ids begin at 1 and the 0 of a default handle matches no tween. The raw
    // pointer in byId_ stays valid when roots_ grows or the tween moves into a sequence, since
    // only the unique_ptr moves.
    core->id = ++g_nextId;
    TweenCore& ref = *core;
    byId_[ref.id] = &ref;
    roots_.push_back(std::move(core));
    return ref;
}

TweenCore& TweenManager::CreateTweener(std::unique_ptr<detail::TweenPlugin> plugin, float duration) {
    auto core = std::make_unique<TweenCore>();
    // NaN, infinite, zero and negative lengths become 0, which finishes a single-loop tween on its
    // first advance.
    core->duration = std::isfinite(duration) && duration > 0 ? duration : 0.0;
    core->plugin = std::move(plugin);
    return Register(std::move(core));
}

TweenCore& TweenManager::CreateSequence() {
    auto core = std::make_unique<TweenCore>();
    core->isSequence = true;
    // A sequence's ease bends its whole timeline, so the OutQuad default would shift the start
    // times of the nested tweens.
    core->ease = Ease::Linear;
    return Register(std::move(core));
}

// Finds nested tweens too: SequenceAdd moves the owner but leaves the id entry in place.
TweenCore* TweenManager::Lookup(std::uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

bool TweenManager::IsLive(const TweenCore& t) {
    // A killed sequence does not mark its children, so the parents have to be checked as well.
    for (const TweenCore* p = &t; p; p = p->parent)
        if (p->killed) return false;
    return true;
}

// ---- The frame ----

void TweenManager::OnTweens() {
    // Tweens created during this pass wait for the next frame.
    const std::size_t count = roots_.size();
    // Indexed, because a callback may create tweens and reallocate roots_. Entries are not removed
    // before Sweep, so the indexes hold.
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* t = roots_[i].get();
        if (t && !t->killed) Step(*t);
    }
    Sweep();
}

void TweenManager::OnShutdown() {
    // Ids go first, so a Lookup made while captured callback objects are being destroyed finds
    // nothing.
    byId_.clear();
    roots_.clear();
}

void TweenManager::Step(TweenCore& t) {
    // Checked before the paused and completed tests, so a resting tween is also released once its
    // object is gone.
    if (!Bound(t)) {
        Silence(t);
        return;
    }
    if (!t.playing || t.completed) return;
    double dt = t.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!(dt > 0)) return;
    if (t.delayElapsed < t.delay) {
        t.delayElapsed += dt;
        if (t.delayElapsed + kEpsilon < t.delay) return;
        // The part of the frame beyond the delay is played at once: delay 0.1, 0.08 already waited
        // and a frame of 0.05 leave 0.03 for the first cycle.
        dt = std::max(0.0, t.delayElapsed - t.delay);
        t.delayElapsed = t.delay;
    }
    Drive(t, t.position + dt);
    if (!t.killed && t.completed && t.autoKill) KillNow(t);
}

// Deferred calls are handled only after Advance has returned and lowered busy; earlier, Restart
// would just defer itself again. A Restart asked for in OnComplete clears completed, so the
// auto-kill test in the caller then spares the tween.
void TweenManager::Drive(TweenCore& t, double newPosition) {
    Advance(t, newPosition);
    // Control calls made from the tween's own callbacks.
    while (!t.killed && (t.deferRestart || t.deferComplete)) {
        if (t.deferRestart) {
            t.deferRestart = false;
            Restart(t, true);
            continue;
        }
        t.deferComplete = false;
        if (t.loops >= 0) Advance(t, FullDuration(t));
        if (t.killed) break;
        if (t.deferKill || (t.completed && t.autoKill)) KillNow(t);
    }
    t.deferKill = false;
}

// Plays forward to newPosition, firing callbacks on the way. False means the tween or a sequence
// above it was killed or lost its object, and the caller must not go on with it.
bool TweenManager::Advance(TweenCore& t, double newPosition) {
    // Held across early returns too. Nested callbacks run inside the sequence's own Advance, so a
    // Complete or Restart on the sequence made from them is deferred as well.
    struct BusyScope {
        TweenCore& t;
        explicit BusyScope(TweenCore& c) : t(c) { ++t.busy; }
        ~BusyScope() { --t.busy; }
    } busy(t);

    // Nothing is read or written once a bound object is gone (Complete and Kill can arrive before the next step).
    if (!StillOn(t)) return false;
    if (!t.started) {
        t.started = true;
        // A cycle of no length cannot loop forever.
        if (t.duration <= 0 && t.loops < 0) t.loops = 1;
        // Capture happens on the first advance, after the delay, rather than at creation. Restart
        // leaves started set, so it is not repeated.
        if (t.plugin) Lifecycle::Guard("tween start", SourceOf(t), [&] { t.plugin->Capture(t.relative, t.from); });
        if (!StillOn(t)) return false;
        if (!Fire(t, t.onStart, "tween OnStart")) return false;
    }
    // Computed only now, since the lines above can change loops.
    const double full = FullDuration(t);
    if (newPosition >= full - kEpsilon) newPosition = full;
    newPosition = std::max(newPosition, t.position);

    // One long step may cross several cycles. With 0.5 s, 3 loops, position 0.3 and newPosition
    // 1.2, OnStepComplete fires at 0.5 and at 1.0, then the value is written once at (1.2 - 1.0) /
    // 0.5 = 0.4, followed by one OnUpdate.
    for (;;) {
        const bool lastCycle = t.loops >= 0 && t.cycle >= t.loops - 1;
        const double cycleEnd = (t.cycle + 1) * t.duration;
        if (!lastCycle && newPosition >= cycleEnd - kEpsilon) {
            // Finish this cycle, then begin the next one.
            if (t.isSequence) {
                // A sequence must be played to the end of the cycle so its remaining callbacks and
                // nested tweens run. A tweener's skipped values would be overwritten at once.
                ApplyCycle(t, 1.0, false);
                if (!StillOn(t)) return false;
            }
            t.position = cycleEnd;
            if (!Fire(t, t.onStepComplete, "tween OnStepComplete")) return false;
            // Raised before BeginCycle, which reads the new cycle number to tell a yoyo's
            // direction.
            ++t.cycle;
            BeginCycle(t);
            continue;
        }
        t.position = std::max(newPosition, t.position);
        double local = t.duration > 0 ? (t.position - t.cycle * t.duration) / t.duration : 1.0;
        // Rounding in the division could leave the last value just short of the end.
        if (t.position >= full) local = 1.0;
        ApplyCycle(t, std::clamp(local, 0.0, 1.0), false);
        if (!StillOn(t)) return false;
        if (!Fire(t, t.onUpdate, "tween OnUpdate")) return false;
        if (t.position >= full && !t.completed) {
            // Set before the callbacks, so a further Advance to the end cannot complete the tween
            // twice. The last cycle's OnStepComplete fires here, as the branch above leaves that
            // cycle out.
            t.completed = true;
            if (!Fire(t, t.onStepComplete, "tween OnStepComplete")) return false;
            if (!Fire(t, t.onComplete, "tween OnComplete")) return false;
        }
        return true;
    }
}

// A yoyo's odd cycles mirror the progress before easing, so the way back retraces the same curve:
// local 0.25 becomes p 0.75. For a sequence the eased value becomes timeline seconds, clamped
// because some curves overshoot 0..1. A tweener's plugin writes its value whether silent or not.
void TweenManager::ApplyCycle(TweenCore& t, double local, bool silent) {
    const bool backward = t.loopType == LoopType::Yoyo && t.cycle % 2 == 1;
    const float p = static_cast<float>(backward ? 1.0 - local : local);
    const float e = Eased(t, p);
    if (t.isSequence) {
        ApplySequence(t, std::clamp(static_cast<double>(e), 0.0, 1.0) * t.duration, backward, silent);
    } else if (t.plugin && Bound(t)) {
        const int cycle = t.loopType == LoopType::Incremental ? t.cycle : 0;
        Lifecycle::Guard("tween value", SourceOf(t), [&] { t.plugin->Apply(e, cycle); });
    }
}

void TweenManager::ApplySequence(TweenCore& seq, double s, bool backward, bool silent) {
    if (!backward && !silent) {
        for (std::size_t i = 0; i < seq.items.size(); ++i) {
            auto& item = seq.items[i];
            if (s + kEpsilon < item.at) continue;
            if (!item.tween) {
                if (!item.fired) {
                    // On later frames s is still past this item, so the flag keeps the callback to
                    // one run per cycle.
                    item.fired = true;
                    if (!Fire(seq, item.callback, "sequence callback")) return;
                }
                continue;
            }
            TweenCore& c = *item.tween;
            // Skipping finished tweens keeps them from overwriting a later tween of the same
            // property.
            if (c.killed || c.completed) continue;
            if (!Bound(c)) {
                Silence(c);
                continue;
            }
            // With s at 1.3, a tween placed at 1.0 with a 0.2 delay is at 0.1. A negative result
            // means it is still waiting and must not start or capture yet.
            const double childPos = s - item.at - c.delay;
            if (childPos < -kEpsilon) continue;
            Advance(c, std::max(0.0, childPos));
            if (!StillOn(seq)) return;
        }
        return;
    }
    // Values only, last item first, so the earliest tween of a property has the last word when rewinding.
    for (std::size_t i = seq.items.size(); i-- > 0;) {
        auto& item = seq.items[i];
        if (!item.tween) continue;
        TweenCore& c = *item.tween;
        // A tween that has not started has captured no start value to go back to.
        if (!c.started || c.killed) continue;
        if (!Bound(c)) {
            Silence(c);
            continue;
        }
        // The clamp holds a tween at its start when s lies before it, and at its end when s lies
        // after.
        Seek(c, std::clamp(s - item.at - c.delay, 0.0, FullDuration(c)));
    }
}

void TweenManager::Seek(TweenCore& t, double position) {
    const double full = FullDuration(t);
    if (position >= full - kEpsilon) position = full;
    int cycle = t.loops < 0 ? 0 : t.loops - 1;
    double local = 1.0;
    if (position < full && t.duration > 0) {
        cycle = static_cast<int>(std::floor(position / t.duration));
        if (t.loops >= 0) cycle = std::min(cycle, t.loops - 1);
        local = std::clamp((position - cycle * t.duration) / t.duration, 0.0, 1.0);
    }
    t.cycle = cycle;
    t.position = position;
    ApplyCycle(t, local, true);
}

void TweenManager::BeginCycle(TweenCore& t) {
    if (!t.isSequence) return;
    // A yoyo's backward cycle starts where the forward one ended; it leaves every nested tween at its start.
    if (t.loopType == LoopType::Yoyo && t.cycle % 2 == 1) return;
    // Values are put back first and progress cleared afterwards, because Seek writes position and
    // cycle itself.
    if (t.loopType != LoopType::Yoyo) ApplySequence(t, 0.0, true, true);
    ResetProgress(t);
}

// Clears what lies below t, at any depth, but not t's own progress. The started flag is kept, so
// nested tweens reuse their captured start values and do not run OnStart again.
void TweenManager::ResetProgress(TweenCore& t) {
    for (auto& item : t.items) {
        item.fired = false;
        if (!item.tween) continue;
        TweenCore& c = *item.tween;
        c.completed = false;
        c.position = 0;
        c.cycle = 0;
        ResetProgress(c);
    }
}

// Silences whichever level lost its object. If that is a nested tween, its sequence still passes
// its own StillOn check and plays on.
bool TweenManager::StillOn(TweenCore& t) {
    for (TweenCore* p = &t; p; p = p->parent) {
        if (p->killed) return false;
        if (!Bound(*p)) {
            Silence(*p);
            return false;
        }
    }
    return true;
}

bool TweenManager::Fire(TweenCore& t, const std::function<void()>& f, const char* what) {
    if (f) {
        // Copied: the callback may replace itself (OnComplete set again from inside OnComplete).
        std::function<void()> call = f;
        Lifecycle::Guard(what, SourceOf(t), call);
    }
    return StillOn(t);
}

void TweenManager::KillNow(TweenCore& t) {
    if (t.killed) return;
    // Marked before OnKill runs, so a Kill made inside that callback returns at once.
    t.killed = true;
    t.playing = false;
    if (t.onKill && Bound(t)) {
        std::function<void()> call = t.onKill;
        Lifecycle::Guard("tween OnKill", SourceOf(t), call);
    }
}

// ---- Control ----

void TweenManager::Kill(TweenCore& t, bool complete) {
    if (t.killed || t.parent) return;
    // An endless or already completed tween has no end left to jump to and is simply killed.
    if (complete && !t.completed && t.loops >= 0) {
        if (t.busy > 0) {
            t.deferComplete = true;
            t.deferKill = true;
            return;
        }
        t.delayElapsed = t.delay;
        // Advance, not Drive: a Restart requested by these callbacks stays deferred, and the kill
        // below wins.
        Advance(t, FullDuration(t));
        if (t.killed) return;
    }
    KillNow(t);
}

void TweenManager::Complete(TweenCore& t) {
    if (t.killed || t.parent || t.loops < 0) return;
    if (t.busy > 0) {
        t.deferComplete = true;
        return;
    }
    // Already at its end, so OnUpdate and OnComplete do not run again.
    if (t.completed) {
        if (t.autoKill) KillNow(t);
        return;
    }
    t.delayElapsed = t.delay;
    Drive(t, FullDuration(t));
    if (!t.killed && t.completed && t.autoKill) KillNow(t);
}

void TweenManager::Restart(TweenCore& t, bool includeDelay) {
    if (t.killed || t.parent) return;
    if (t.busy > 0) {
        t.deferRestart = true;
        return;
    }
    if (t.started) {
        // Reset before the value is written, since ApplyCycle takes the yoyo direction and the
        // incremental offset from cycle.
        t.cycle = 0;
        t.position = 0;
        if (t.isSequence) {
            // The backward flag selects the values-only walk; nested tweens go to their starts
            // with no callbacks.
            ApplySequence(t, 0.0, true, true);
            ResetProgress(t);
        } else {
            ApplyCycle(t, 0.0, true);
        }
    }
    t.position = 0;
    t.cycle = 0;
    t.completed = false;
    t.playing = true;
    // Otherwise the time already waited is kept, so a tween still in its delay waits out only the
    // rest.
    if (includeDelay) t.delayElapsed = 0;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    const std::int64_t key = target->GetInstanceID();
    int n = 0;
    // Indexed: completing a tween may create new ones.
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        TweenCore* t = roots_[i].get();
        if (t && !t->killed && t->hasTarget && t->targetId == key) {
            Kill(*t, complete);
            ++n;
        }
    }
    return n;
}

int TweenManager::KillAll(bool complete) {
    int n = 0;
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        TweenCore* t = roots_[i].get();
        if (t && !t->killed) {
            Kill(*t, complete);
            ++n;
        }
    }
    return n;
}

// Paused and completed tweens do not count here, though ActiveCount includes them; one waiting out
// its delay does.
bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    const std::int64_t key = target->GetInstanceID();
    for (const auto& t : roots_)
        if (t && !t->killed && t->hasTarget && t->targetId == key && Bound(*t) && t->playing && !t->completed)
            return true;
    return false;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const auto& t : roots_)
        if (t && !t->killed && Bound(*t)) ++n;
    return n;
}

// ---- Sequences ----

TweenCore* TweenManager::EditableSequence(std::uint64_t id) {
    TweenCore* seq = Lookup(id);
    if (!seq || !seq->isSequence || seq->killed) return nullptr;
    if (seq->started) {
        Log::Warn("a sequence cannot change once it has started");
        return nullptr;
    }
    return seq;
}

void TweenManager::SequenceAdd(std::uint64_t sequenceId, std::uint64_t tweenId, Place place, double at) {
    TweenCore* seq = EditableSequence(sequenceId);
    TweenCore* child = Lookup(tweenId);
    if (!seq || !child || child == seq || child->killed) return;
    if (child->parent || child->started) {
        Log::Warn("a tween that has started or belongs to a sequence cannot be added to another");
        return;
    }
    // Adding a sequence to one nested inside it would make it own itself.
    for (const TweenCore* p = seq; p; p = p->parent)
        if (p == child) return;
    // Only the slot's contents are taken, so the indexes of an OnTweens pass in progress stay
    // valid.
    auto slot = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == child; });
    if (slot == roots_.end()) return;
    if (child->loops < 0) {
        Log::Warn("a tween looping forever plays once inside a sequence");
        child->loops = 1;
    }
    TweenCore::Item item;
    item.tween = std::move(*slot);  // leaves a null slot, swept at the end of the tween phase
    child->parent = seq;
    const double span = Span(*child);
    if (place == Place::Prepend) {
        // Items at 0 and 1 with a 0.5 s tween put in front move to 0.5 and 1.5.
        for (auto& it : seq->items) it.at += span;
        item.at = 0;
        seq->lastInsertAt = 0;
        seq->duration += span;
        seq->items.insert(seq->items.begin(), std::move(item));
        return;
    }
    if (place == Place::Append) item.at = seq->duration;
    if (place == Place::Join) item.at = seq->lastInsertAt;
    if (place == Place::Insert) item.at = std::isfinite(at) ? std::max(0.0, at) : 0.0;
    seq->lastInsertAt = item.at;
    // Append 1 s (at 0), append 0.5 s (at 1, length 1.5), then join 2 s: it starts at 1 and the
    // length becomes 3. A shorter joined tween leaves the length alone.
    seq->duration = std::max(seq->duration, item.at + span);
    // Goes after items with the same start time, so calls made in order also play in order.
    auto pos = std::upper_bound(seq->items.begin(), seq->items.end(), item.at,
                                [](double a, const TweenCore::Item& it) { return a < it.at; });
    seq->items.insert(pos, std::move(item));
}

void TweenManager::SequenceInterval(std::uint64_t sequenceId, double seconds, bool prepend) {
    TweenCore* seq = EditableSequence(sequenceId);
    if (!seq || !(seconds > 0) || !std::isfinite(seconds)) return;
    if (prepend) {
        for (auto& it : seq->items) it.at += seconds;
        // Keeps Join lined up with the tween that has just moved. An appended interval leaves this
        // alone: Join still pairs with the last tween, while Append starts after the gap.
        seq->lastInsertAt += seconds;
    }
    seq->duration += seconds;
}

void TweenManager::SequenceCallback(std::uint64_t sequenceId, std::function<void()> f, Place place, double at) {
    TweenCore* seq = EditableSequence(sequenceId);
    if (!seq || !f) return;
    TweenCore::Item item;
    item.callback = std::move(f);
    if (place == Place::Prepend) {
        seq->items.insert(seq->items.begin(), std::move(item));
        return;
    }
    // An Insert time that is not finite falls back to the end. lastInsertAt is untouched, so a
    // Join after a callback still pairs with the last tween.
    item.at = place == Place::Insert && std::isfinite(at) ? std::max(0.0, at) : seq->duration;
    seq->duration = std::max(seq->duration, item.at);
    auto pos = std::upper_bound(seq->items.begin(), seq->items.end(), item.at,
                                [](double a, const TweenCore::Item& it) { return a < it.at; });
    seq->items.insert(pos, std::move(item));
}

// ---- Release ----

void TweenManager::Unregister(const TweenCore& t) {
    // Freeing a sequence frees its nested tweens as well, so their ids must go too or byId_ would
    // keep dangling pointers.
    byId_.erase(t.id);
    for (const auto& item : t.items)
        if (item.tween) Unregister(*item.tween);
}

void TweenManager::Sweep() {
    auto dead = [](const std::unique_ptr<TweenCore>& t) { return !t || t->killed; };
    for (const auto& t : roots_)
        if (t && t->killed) Unregister(*t);
    // Keeps the creation order of the survivors, which is the order they advance in, and drops the
    // null slots.
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(), dead), roots_.end());
}

}  // namespace engine
