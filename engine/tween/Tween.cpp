/*
 * Implements tween handles, which hold an id and look the TweenCore up again on each call, so a
 * handle may outlive its tween and then does nothing. Three gates guard the core: Editable for
 * settings, Retimable for timing and Controllable for playback. Sequence calls pass ids on to the
 * TweenManager and return the same handle for chaining.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

using detail::TweenCore;

namespace {

// Carries the manager along with the core because killing, completing and restarting are calls on
// the manager. The bool test looks at the core alone.
struct Found {
    TweenManager* manager = nullptr;
    TweenCore* core = nullptr;
    explicit operator bool() const { return core != nullptr; }
};

/// The tween behind an id, while it has not been released.
Found Lookup(std::uint64_t id) {
    Found f;
    // Id 0 marks an empty handle and is refused without asking the manager.
    if (id == 0) return f;
    f.manager = TweenManager::Find();
    if (f.manager) f.core = f.manager->Lookup(id);
    return f;
}

/// A live tween that game code may still configure.
TweenCore* Editable(std::uint64_t id) {
    Found f = Lookup(id);
    // Nested tweens pass this gate, so their ease and callbacks can still change inside a
    // sequence.
    return f && TweenManager::IsLive(*f.core) ? f.core : nullptr;
}

/// A live top-level tween that game code may control (nested tweens follow their sequence).
Found Controllable(std::uint64_t id) {
    Found f = Lookup(id);
    // Clearing the core is enough to make the result false; the manager pointer may stay set.
    if (f && (f.core->killed || f.core->parent)) f.core = nullptr;
    return f;
}

// Climbs through nested sequences to the outermost one; a tween without a parent is its own root.
const TweenCore& Root(const TweenCore& t) {
    const TweenCore* r = &t;
    while (r->parent) r = r->parent;
    return *r;
}

}  // namespace

// ---- Settings ----

namespace detail {

void TweenSetEase(std::uint64_t id, Ease ease) {
    if (TweenCore* t = Editable(id)) {
        // Unset is resolved here, where the kind of tween is known, since EaseEvaluate would treat
        // it as OutQuad for a sequence too.
        t->ease = ease == Ease::Unset ? (t->isSequence ? Ease::Linear : Ease::OutQuad) : ease;
        // Drops an earlier custom curve, so that choosing a named ease replaces it.
        t->customEase = {};
    }
}

void TweenSetEaseFunction(std::uint64_t id, EaseFunction f) {
    if (TweenCore* t = Editable(id)) t->customEase = std::move(f);
}

/// A nested tween's place on its sequence's timeline was fixed when it was added.
TweenCore* Retimable(std::uint64_t id) {
    TweenCore* t = Editable(id);
    // Warns for a live nested tween only; an id that is no longer live gives null in silence.
    if (t && t->parent) {
        Log::Warn("the timing of a tween in a sequence is fixed when it is added");
        return nullptr;
    }
    return t;
}

void TweenSetDelay(std::uint64_t id, float seconds) {
    // Finiteness is tested first: NaN and infinity become 0, as does a delay of -2.
    if (TweenCore* t = Retimable(id)) t->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0;
}

void TweenSetLoops(std::uint64_t id, int loops, LoopType type) {
    if (TweenCore* t = Retimable(id)) {
        // Any negative count is stored as -1, meaning endless, and 0 becomes 1: -5 gives -1, 0
        // gives 1 and 3 stays 3.
        t->loops = loops < 0 ? -1 : std::max(1, loops);
        t->loopType = type;
    }
}

void TweenSetRelative(std::uint64_t id, bool relative) {
    if (TweenCore* t = Editable(id)) t->relative = relative;
}

void TweenSetAutoKill(std::uint64_t id, bool autoKill) {
    if (TweenCore* t = Editable(id)) t->autoKill = autoKill;
}

void TweenSetUnscaled(std::uint64_t id, bool unscaled) {
    if (TweenCore* t = Editable(id)) t->unscaled = unscaled;
}

void TweenSetLink(std::uint64_t id, Object* owner) {
    if (TweenCore* t = Editable(id)) {
        t->link = owner;
        // Passing null removes the link.
        t->hasLink = owner != nullptr;
    }
}

void TweenSetTarget(std::uint64_t id, Object* target) {
    if (TweenCore* t = Editable(id)) {
        // Changes what the tween is filed under; the written object recorded by Bind stays as it
        // was.
        t->target = target;
        t->hasTarget = target != nullptr;
        t->targetId = target ? target->GetInstanceID() : 0;
    }
}

void TweenSetFrom(std::uint64_t id, bool relative) {
    if (TweenCore* t = Editable(id)) {
        t->from = true;
        // Overwrites the relative flag as well, so an earlier relative setting does not survive
        // this call.
        t->relative = relative;
    }
}

// Each event has one slot: a second function for the same event replaces the first.
void TweenSetCallback(std::uint64_t id, TweenCallback which, std::function<void()> f) {
    TweenCore* t = Editable(id);
    if (!t) return;
    switch (which) {
        case TweenCallback::Start:
            t->onStart = std::move(f);
            break;
        case TweenCallback::Update:
            t->onUpdate = std::move(f);
            break;
        case TweenCallback::StepComplete:
            t->onStepComplete = std::move(f);
            break;
        case TweenCallback::Complete:
            t->onComplete = std::move(f);
            break;
        case TweenCallback::Kill:
            t->onKill = std::move(f);
            break;
    }
}

}  // namespace detail

// ---- Queries and control ----

bool Tween::IsActive() const {
    Found f = Lookup(id_);
    return f && TweenManager::IsLive(*f.core);
}

bool Tween::IsPlaying() const {
    Found f = Lookup(id_);
    if (!f || !TweenManager::IsLive(*f.core) || f.core->completed) return false;
    const TweenCore& root = Root(*f.core);
    // The root's playing flag decides, because Pause and Play refuse nested tweens and so never
    // touch the nested tween's own flag.
    return root.playing && !root.completed;
}

bool Tween::IsComplete() const {
    Found f = Lookup(id_);
    // Asks for no live tween, so it still answers while the manager can find the core.
    return f && f.core->completed;
}

float Tween::Duration(bool includeLoops) const {
    Found f = Lookup(id_);
    if (!f) return 0.0f;
    if (!includeLoops) return static_cast<float>(f.core->duration);
    // Endless tweens answer -1. Three loops of 0.5 seconds give 1.5.
    return f.core->loops < 0 ? -1.0f : static_cast<float>(f.core->duration * f.core->loops);
}

float Tween::Elapsed(bool includeLoops) const {
    Found f = Lookup(id_);
    if (!f) return 0.0f;
    const double p = f.core->position;
    // The position runs on across loops, so finished cycles are taken off: with a duration of 2,
    // position 5 in cycle 2 gives 1.
    return static_cast<float>(includeLoops ? p : p - f.core->cycle * f.core->duration);
}

int Tween::CompletedLoops() const {
    Found f = Lookup(id_);
    if (!f) return 0;
    // A completed tween answers its full loop count. For an endless one, stored as -1, the maximum
    // turns that into 1.
    return f.core->completed ? std::max(1, f.core->loops) : f.core->cycle;
}

void Tween::Kill(bool complete) const {
    // Does nothing for a tween inside a sequence; the sequence has to be killed instead.
    if (Found f = Controllable(id_)) f.manager->Kill(*f.core, complete);
}

void Tween::Complete() const {
    if (Found f = Controllable(id_)) f.manager->Complete(*f.core);
}

void Tween::Pause() const {
    // Flips the flag alone, so the position is kept for a later Play.
    if (Found f = Controllable(id_)) f.core->playing = false;
}

void Tween::Play() const {
    if (Found f = Controllable(id_)) f.core->playing = true;
}

void Tween::TogglePause() const {
    if (Found f = Controllable(id_)) f.core->playing = !f.core->playing;
}

void Tween::Restart(bool includeDelay) const {
    // A killed tween does not pass the gate, so it cannot be restarted.
    if (Found f = Controllable(id_)) f.manager->Restart(*f.core, includeDelay);
}

// ---- Sequences ----

namespace {
TweenManager* Manager() {
    return TweenManager::Find();
}
}  // namespace

Sequence& Sequence::Append(const Tween& t) {
    // The last argument is a time in seconds that matters for Insert; the other places pass 0. Set
    // delay and loops on `t` before adding it, since Retimable refuses them once it has a parent.
    if (auto* m = Manager()) m->SequenceAdd(id_, t.id(), TweenManager::Place::Append, 0);
    return *this;
}

Sequence& Sequence::Prepend(const Tween& t) {
    if (auto* m = Manager()) m->SequenceAdd(id_, t.id(), TweenManager::Place::Prepend, 0);
    return *this;
}

Sequence& Sequence::Join(const Tween& t) {
    if (auto* m = Manager()) m->SequenceAdd(id_, t.id(), TweenManager::Place::Join, 0);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& t) {
    if (auto* m = Manager()) m->SequenceAdd(id_, t.id(), TweenManager::Place::Insert, atSeconds);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // The flag picks the side: false adds the gap at the end, true at the front.
    if (auto* m = Manager()) m->SequenceInterval(id_, seconds, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* m = Manager()) m->SequenceInterval(id_, seconds, true);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> f) {
    // Without a manager the function is dropped, yet the handle is still returned, so a chain of
    // calls can go on.
    if (auto* m = Manager()) m->SequenceCallback(id_, std::move(f), TweenManager::Place::Append, 0);
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> f) {
    if (auto* m = Manager()) m->SequenceCallback(id_, std::move(f), TweenManager::Place::Prepend, 0);
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> f) {
    if (auto* m = Manager()) m->SequenceCallback(id_, std::move(f), TweenManager::Place::Insert, atSeconds);
    return *this;
}

}  // namespace engine
