#pragma once
// The action kit: delays, sequences, repeats and conditions bound to an owner, as game code
// writes them:
//   ActionKit::Delay(0.1f, [this] { LoadNext(); }).Start(this);
//   ActionKit::Sequence().Delay(0.25f).Callback([this] { Freeze(); }).Delay(0.3f).Start(this, [this] { Release(); });
//   revealer = ActionKit::Repeat(count).Callback([this] { Reveal(); }).Delay(0.4f).Start(this, onDone);
//
// Timing and binding (see ActionKitSystem for the frame):
//  - Start runs the action's first steps inside the call, even for an inactive owner: callbacks and conditions that
//    hold run at once, up to the first step that takes time. Later steps run in the frame's timers phase (after
//    Update and the routines), on Time::deltaTime, or on unscaled time after IgnoreTimeScale().
//  - An action stops for good, silently (no further step, no onFinish), when its owner is destroyed or when its
//    controller is stopped. While the owner's GameObject is inactive the action waits and resumes on reactivation, so a
//    hidden panel picks up where it was; a disabled behaviour does not pause it.
//  - StartGlobal binds to nothing: the action runs until it finishes or its controller stops it.
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Component;
class GameObject;

namespace detail {
class ActionNode;
class ActionContainer;
struct ActionTree {
    std::unique_ptr<ActionNode> root;
    ActionContainer* steps = nullptr;  // where the builder adds
    bool unscaled = false;
    bool started = false;
};
}  // namespace detail

/// A handle to a started action; every call on a finished or stopped action does nothing.
class ActionController {
public:
    ActionController() = default;
    explicit ActionController(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }

    /// Started, not finished, not stopped, and its owner is alive.
    bool IsRunning() const;
    bool IsPaused() const;
    /// Holds the action at its next step boundary (a pause from inside one of its callbacks takes effect at once).
    void Pause() const;
    void Resume() const;
    /// Back to the first step; the action keeps running (and stays paused if it was).
    void Reset() const;
    /// Stops the action now; onFinish does not run.
    void Deinit() const;
    void Stop() const { Deinit(); }
    const ActionController& IgnoreTimeScale(bool ignore = true) const;

private:
    std::uint64_t id_ = 0;
};

/// Builds an action step by step; Start hands it to the engine (once).
class ActionSequence {
public:
    ActionSequence();

    /// Waits `seconds`, then calls `then` if given.
    ActionSequence& Delay(float seconds, std::function<void()> then = {});
    /// Waits until `frames` frames after the one the step begins on.
    ActionSequence& DelayFrame(int frames, std::function<void()> then = {});
    ActionSequence& NextFrame(std::function<void()> then = {}) { return DelayFrame(1, std::move(then)); }
    ActionSequence& Callback(std::function<void()> f);
    /// Waits until `predicate` holds (asked when the step is reached, then once a frame).
    ActionSequence& Condition(std::function<bool()> predicate);
    /// Hands `onLerp` a value going linearly from `from` to `to` over `seconds`, ending on `to`.
    ActionSequence& Lerp(float from, float to, float seconds, std::function<void(float)> onLerp,
                         std::function<void()> onLerpFinish = {});
    /// Nested steps, one after the other.
    ActionSequence& Sequence(const std::function<void(ActionSequence&)>& build);
    /// Nested steps, all at once; the step ends when the last of them has.
    ActionSequence& Parallel(const std::function<void(ActionSequence&)>& build);
    /// Nested steps, `count` times (-1: forever).
    ActionSequence& Repeat(int count, const std::function<void(ActionSequence&)>& build);
    /// Runs on unscaled time.
    ActionSequence& IgnoreTimeScale(bool ignore = true);

    /// Starts the action bound to `owner` (a behaviour or any component): it dies with it. `onFinish` runs once the
    /// last step has finished. A missing or destroyed owner starts nothing.
    ActionController Start(Component* owner, std::function<void()> onFinish = {});
    ActionController Start(GameObject* owner, std::function<void()> onFinish = {});
    /// Starts the action bound to nothing.
    ActionController StartGlobal(std::function<void()> onFinish = {});

private:
    friend class ActionKit;
    explicit ActionSequence(std::shared_ptr<detail::ActionTree> tree) : tree_(std::move(tree)) {}
    ActionSequence& Add(std::unique_ptr<detail::ActionNode> step);
    ActionSequence& Nested(std::unique_ptr<detail::ActionNode> node, detail::ActionContainer& steps,
                           const std::function<void(ActionSequence&)>& build);
    std::shared_ptr<detail::ActionTree> tree_;
};

class ActionKit {
public:
    static ActionSequence Sequence();
    static ActionSequence Parallel();
    /// Steps added to the result repeat `count` times (-1: forever).
    static ActionSequence Repeat(int count = -1);
    static ActionSequence Delay(float seconds, std::function<void()> then = {});
    static ActionSequence DelayFrame(int frames, std::function<void()> then = {});
    static ActionSequence NextFrame(std::function<void()> then = {});
    static ActionSequence Callback(std::function<void()> f);
    static ActionSequence Condition(std::function<bool()> predicate);
    static ActionSequence Lerp(float from, float to, float seconds, std::function<void(float)> onLerp,
                               std::function<void()> onLerpFinish = {});
};

}  // namespace engine
