#include "engine/routine/Routine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (p.slot) p.slot->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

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
    slot->ownerKey = &owner;
    slot->root = root;
    slot->leaf = root;
    root.promise().slot = slot.get();
    RoutineSlot& s = *slot;
    slots_.push_back(std::move(slot));
    ++perOwner_[&owner];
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
    s.wait = WaitKind::None;
    s.running = true;
    s.leaf.resume();
    s.running = false;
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

void RoutineScheduler::Finish(RoutineSlot& s) {
    if (s.id == 0) return;
    if (s.running) {
        s.stopRequested = true;
        return;
    }
    s.id = 0;
    if (auto it = perOwner_.find(s.ownerKey); it != perOwner_.end() && --it->second <= 0) perOwner_.erase(it);
    Routine::Handle root = std::exchange(s.root, {});
    s.leaf = {};
    s.predicate = nullptr;
    if (root) root.destroy();
}

void RoutineScheduler::Stop(std::uint64_t id) {
    for (auto& s : slots_)
        if (s->id == id) {
            Finish(*s);
            break;
        }
    Compact();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    if (perOwner_.find(owner) == perOwner_.end()) return;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i]->id != 0 && slots_[i]->ownerKey == owner) Finish(*slots_[i]);
    Compact();
}

void RoutineScheduler::StopEverything() {
    for (auto& s : slots_) {
        s->running = false;
        Finish(*s);
    }
    Compact();
}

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

void RoutineScheduler::Run(bool (*ready)(const RoutineSlot&)) {
    // Candidates are chosen before any resumes, so a routine that waits again in this pass waits for the next one.
    std::vector<std::uint64_t> ids;
    for (auto& s : slots_)
        if (s->id != 0 && !s->running && ready(*s)) ids.push_back(s->id);
    if (ids.empty()) return;
    ++depth_;
    std::size_t cursor = 0;
    for (std::uint64_t id : ids) {
        while (cursor < slots_.size() && slots_[cursor]->id != id) ++cursor;
        if (cursor == slots_.size()) break;
        Step(*slots_[cursor]);
    }
    --depth_;
    Compact();
}

void RoutineScheduler::RunFrameWaits() {
    Run([](const RoutineSlot& s) {
        const std::int64_t frame = Time::frameCount();
        if (s.suspendedFrame >= frame) return false;
        switch (s.wait) {
            case WaitKind::NextFrame:
                return true;
            case WaitKind::ScaledSeconds:
                return Time::timeAsDouble() + 1e-9 >= s.wakeAt;
            case WaitKind::RealSeconds:
                return static_cast<double>(Time::unscaledTime()) + 1e-9 >= s.wakeAt;
            case WaitKind::Until:
                return s.predicate && s.predicate();
            case WaitKind::While:
                return !s.predicate || !s.predicate();
            default:
                return false;
        }
    });
}

void RoutineScheduler::RunFixedWaits() {
    Run([](const RoutineSlot& s) {
        return s.wait == WaitKind::FixedStep && Engine::Current().routines().fixedStepIndex >= s.suspendedFixedStep;
    });
}

void RoutineScheduler::RunEndOfFrame() {
    Run([](const RoutineSlot& s) { return s.wait == WaitKind::EndOfFrame; });
}

void RoutineScheduler::Compact() {
    if (depth_ > 0) return;
    std::erase_if(slots_, [](const std::unique_ptr<RoutineSlot>& s) { return s->id == 0; });
}

}  // namespace engine
