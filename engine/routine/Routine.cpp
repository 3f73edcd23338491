/*
 * Runs coroutines in slots that the scheduler owns. Start makes a slot and takes the first step;
 * each co_await on a wait records its condition in the slot through Suspend, and a later Run pass
 * resumes the slots whose condition Ready accepts. Nested routines share the slot of their root,
 * with `leaf` marking the innermost one to resume. Finish frees a routine but leaves its slot with
 * id 0 until Compact can remove it.
 */
#include "engine/routine/Routine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {

// A finished child makes its parent the leaf again and passes control straight to it. A root has
// no continuation, so the no-op handle returns control to whoever resumed the chain. The coroutine
// stays suspended here, which keeps its promise readable for done() and the stored exception.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (p.slot) p.slot->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

// The child inherits the slot, so waits inside it are recorded where the scheduler looks, and
// becomes the leaf, so the next step resumes it rather than the waiting parent.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.continuation = parent;
    child.slot = parent.promise().slot;
    if (child.slot) child.slot->leaf = handle_;
    return handle_;
}

namespace detail {
void Suspend(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> pred) {
    RoutineSlot* s = h.promise().slot;
    if (!s) {
        Log::Error("a routine waited without being started by a behaviour; it will never resume");
        return;
    }
    s->wait = kind;
    // An absolute time on the clock that Ready will compare with: 0.5 seconds begun at time 10
    // gives 10.5. Frame, step and predicate waits do not read it.
    s->wakeAt =
        (kind == WaitKind::RealSeconds ? static_cast<double>(Time::unscaledTime()) : Time::timeAsDouble()) + seconds;
    s->suspendedFrame = Time::frameCount();
    s->suspendedFixedStep = Engine::Current().routines().fixedStepIndex;
    s->predicate = std::move(pred);
}
}  // namespace detail

bool RoutineHandle::running() const {
    Engine* e = Engine::CurrentOrNull();
    return e && id_ != 0 && e->routines().IsRunning(id_);
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

// Takes over the coroutine from `routine`, so the refused path must destroy it itself. The handle
// returned may already belong to a finished routine, when the first step ran to the end.
RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    Routine::Handle root = routine.Release();
    if (!root) return {};
    if (!owner.alive() || !owner.gameObject() || !owner.gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '{}' is inactive!",
                   owner.gameObject() ? owner.gameObject()->name() : std::string("?"));
        root.destroy();
        return {};
    }
    auto slot = std::make_unique<RoutineSlot>();
    slot->id = ++nextId_;
    slot->owner = &owner;
    // The plain address still finds the perOwner_ entry after the owner itself is gone.
    slot->ownerKey = &owner;
    slot->root = root;
    slot->leaf = root;
    root.promise().slot = slot.get();
    // Refers to the slot on the heap, so it survives slots_ growing when the first step starts
    // further routines.
    RoutineSlot& s = *slot;
    slots_.push_back(std::move(slot));
    ++perOwner_[&owner];
    // Copied before the step, because Finish sets the slot's id to 0 and Compact may then delete
    // the slot.
    std::uint64_t id = s.id;
    ++depth_;
    Step(s);
    --depth_;
    Compact();
    return RoutineHandle(id);
}

void RoutineScheduler::Step(RoutineSlot& s) {
    Behaviour* owner = s.owner.Get();
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Finish(s);
        return;
    }
    // Cleared before resuming; the wait that the routine reaches next is written by Suspend during
    // the resume.
    s.wait = WaitKind::None;
    s.running = true;
    s.leaf.resume();
    s.running = false;
    // An exception in a child is rethrown into its parent by await_resume, so only one that nobody
    // caught arrives here at the root. It is logged before Finish destroys the promise holding it.
    if (s.root.done()) {
        if (auto ex = s.root.promise().exception) {
            try {
                std::rethrow_exception(ex);
            } catch (const std::exception& e) {
                Log::Error("exception in routine of {}: {}", owner->gameObject() ? owner->gameObject()->name() : "?",
                           e.what());
            } catch (...) {
                Log::Error("exception in routine of {}", owner->gameObject() ? owner->gameObject()->name() : "?");
            }
        }
        Finish(s);
    } else if (s.stopRequested) {
        Finish(s);
    }
}

// Repeated calls are harmless, since id 0 marks a finished slot. A routine in the middle of a step
// cannot be destroyed under itself, so the request is only noted, and Step or TestPredicate
// completes it.
void RoutineScheduler::Finish(RoutineSlot& s) {
    if (s.id == 0) return;
    if (s.running) {
        s.stopRequested = true;
        return;
    }
    s.id = 0;
    ++finished_;
    if (auto it = perOwner_.find(s.ownerKey); it != perOwner_.end() && --it->second <= 0) perOwner_.erase(it);
    // The slot is emptied before the destroy, because destructors of the routine's locals may call
    // back into the scheduler. The slot is not touched afterwards, as such a call may compact it
    // away. Destroying the root also frees the nested routines held in its frame.
    Routine::Handle root = std::exchange(s.root, {});
    s.leaf = {};
    s.predicate = nullptr;
    if (root) root.destroy();
}

void RoutineScheduler::Stop(std::uint64_t id) {
    for (auto& s : slots_)
        if (s->id == id) {
            Finish(*s);
            // Leaves the loop at once: the destructors run by Finish may have changed slots_.
            break;
        }
    Compact();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    if (perOwner_.find(owner) == perOwner_.end()) return;
    // Freeing a routine runs the destructors of its locals, which may start or stop routines: slots stay in place.
    ++depth_;
    // Indexed, with the size read anew each time, because slots_ may grow during Finish.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i]->id != 0 && slots_[i]->ownerKey == owner) Finish(*slots_[i]);
    --depth_;
    Compact();
}

void RoutineScheduler::StopEverything() {
    ++depth_;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // Cleared so that Finish frees the routine now instead of deferring the stop.
        slots_[i]->running = false;
        Finish(*slots_[i]);
    }
    --depth_;
    Compact();
}

// A routine with a pending stop already answers false here, though count() includes it until it is
// freed.
bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    for (auto& s : slots_)
        if (s->id == id) return !s->stopRequested;
    return false;
}

std::size_t RoutineScheduler::count() const {
    std::size_t n = 0;
    for (auto& s : slots_) n += s->id != 0;
    return n;
}

void RoutineScheduler::Run(Phase phase) {
    // Candidates are chosen before any resumes, so a routine that waits again in this pass waits for the next one.
    // Predicates run inside the choice: slots stay in place meanwhile, and routines they start wait for a later pass.
    ++depth_;
    std::vector<std::pair<RoutineSlot*, std::uint64_t>> chosen;
    // Fixed before the loop, so slots added by predicates are not considered in this pass.
    const std::size_t n = slots_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineSlot& s = *slots_[i];
        if (s.id != 0 && !s.running && Ready(s, phase)) chosen.emplace_back(&s, s.id);
    }
    // A slot whose routine an earlier one stopped keeps its place with id 0, so the check below skips only it.
    for (auto [slot, id] : chosen)
        if (slot->id == id && !slot->running) Step(*slot);
    --depth_;
    Compact();
}

bool RoutineScheduler::Ready(RoutineSlot& s, Phase phase) {
    switch (phase) {
        case Phase::Fixed:
            return s.wait == WaitKind::FixedStep && fixedStepIndex >= s.suspendedFixedStep;
        case Phase::EndOfFrame:
            return s.wait == WaitKind::EndOfFrame;
        case Phase::Frame:
            break;
    }
    // Applies to the frame phase only. A wait begun in frame 7 can end in frame 8 at the earliest,
    // even one of 0 seconds.
    if (s.suspendedFrame >= Time::frameCount()) return false;
    switch (s.wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::ScaledSeconds:
            // The small tolerance keeps rounding in the summed times from costing an extra frame.
            return Time::timeAsDouble() + 1e-9 >= s.wakeAt;
        case WaitKind::RealSeconds:
            return static_cast<double>(Time::unscaledTime()) + 1e-9 >= s.wakeAt;
        case WaitKind::Until:
            return TestPredicate(s, true);
        case WaitKind::While:
            return TestPredicate(s, false);
        default:
            return false;
    }
}

bool RoutineScheduler::TestPredicate(RoutineSlot& s, bool until) {
    // An empty predicate counts as one that answers false: WaitWhile ends, WaitUntil keeps
    // waiting.
    if (!s.predicate) return !until;
    const Behaviour* owner = s.owner.Get();
    const GameObject* source = owner ? owner->gameObject() : nullptr;
    // Marked running while it runs, as a step is: a stop from inside (deactivating or destroying the owner, stopping
    // the routine) waits until it returns, because its captures and the routine's locals must outlive the call.
    bool result = false;
    s.running = true;
    bool ok = Lifecycle::Guard(until ? "WaitUntil" : "WaitWhile", source, [&] { result = s.predicate(); });
    s.running = false;
    if (!ok) s.stopRequested = true;  // a routine whose wait fails ends, as one whose body throws does
    if (s.stopRequested) {
        Finish(s);
        return false;
    }
    return result == until;
}

void RoutineScheduler::RunFrameWaits() {
    Run(Phase::Frame);
}

void RoutineScheduler::RunFixedWaits() {
    Run(Phase::Fixed);
}

void RoutineScheduler::RunEndOfFrame() {
    Run(Phase::EndOfFrame);
}

// Run, StopAll and StopEverything hold slot pointers or indices while depth_ is above 0, so
// removal waits for the outermost call to end.
void RoutineScheduler::Compact() {
    if (depth_ > 0 || finished_ == 0) return;
    finished_ = 0;
    std::erase_if(slots_, [](const std::unique_ptr<RoutineSlot>& s) { return s->id == 0; });
}

}  // namespace engine
