#pragma once
// Routines: resumable per-frame work on C++20 coroutines, owned by a Behaviour.
//   Routine Walk() { co_await WaitForSeconds{0.5f}; co_await Other(); co_await NextFrame{}; }
//   auto h = behaviour->StartCoroutine(Walk());
// The first step runs inside StartCoroutine. A wait never ends in the frame it began (except WaitForEndOfFrame,
// which ends at the end of the current frame). Routines stop when their owner is destroyed or its object is
// deactivated; StopCoroutine / StopAllCoroutines stop them at their next suspension if they are running.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
struct RoutineSlot;

class Routine {
public:
    struct promise_type {
        RoutineSlot* slot = nullptr;
        std::coroutine_handle<promise_type> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a routine runs it inside the awaiting routine's slot.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const {
        if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
    }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, Until, While, FixedStep, EndOfFrame };

struct RoutineSlot {
    std::uint64_t id = 0;
    Ref<Behaviour> owner;
    const Behaviour* ownerKey = nullptr;  // identity only, never dereferenced
    Routine::Handle root;
    Routine::Handle leaf;
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;
    std::int64_t suspendedFrame = 0;
    std::int64_t suspendedFixedStep = 0;
    std::function<bool()> predicate;
    bool running = false;
    bool stopRequested = false;
};

namespace detail {
void Suspend(Routine::Handle h, WaitKind kind, double seconds = 0, std::function<bool()> pred = {});
}

/// Resumes once `seconds` of scaled time have passed.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::Suspend(h, WaitKind::ScaledSeconds, seconds); }
    void await_resume() const noexcept {}
};
/// Resumes once `seconds` of unscaled time have passed.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::Suspend(h, WaitKind::RealSeconds, seconds); }
    void await_resume() const noexcept {}
};
/// Resumes on the first later frame on which the predicate holds (checked after Update).
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::Suspend(h, WaitKind::Until, 0, std::move(predicate)); }
    void await_resume() const noexcept {}
};
/// Resumes on the first later frame on which the predicate is false.
struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::Suspend(h, WaitKind::While, 0, std::move(predicate)); }
    void await_resume() const noexcept {}
};
/// Resumes in the next frame, after Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::Suspend(h, WaitKind::NextFrame); }
    void await_resume() const noexcept {}
};
/// Resumes after the next fixed step's physics.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::Suspend(h, WaitKind::FixedStep); }
    void await_resume() const noexcept {}
};
/// Resumes at the end of this frame, after rendering.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::Suspend(h, WaitKind::EndOfFrame); }
    void await_resume() const noexcept {}
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    /// True while the routine has not finished or been stopped.
    bool running() const;

private:
    std::uint64_t id_ = 0;
};

/// Steps every routine of the engine; the frame calls each phase.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(std::uint64_t id);
    void StopAll(const Behaviour* owner);
    void StopEverything();
    bool IsRunning(std::uint64_t id) const;
    std::size_t count() const;

    void RunFrameWaits();  // after Update
    void RunFixedWaits();  // after each fixed step's physics
    void RunEndOfFrame();  // after rendering

    std::int64_t fixedStepIndex = 0;

private:
    enum class Phase { Frame, Fixed, EndOfFrame };
    void Step(RoutineSlot& s);
    void Finish(RoutineSlot& s);
    void Run(Phase phase);
    bool Ready(RoutineSlot& s, Phase phase);
    bool TestPredicate(RoutineSlot& s, bool until);
    void Compact();
    std::vector<std::unique_ptr<RoutineSlot>> slots_;
    std::unordered_map<const Behaviour*, int> perOwner_;
    std::uint64_t nextId_ = 0;
    std::size_t finished_ = 0;  // finished slots not yet compacted away
    int depth_ = 0;
};

}  // namespace engine
