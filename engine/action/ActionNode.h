#pragma once
// The steps an action is made of. A step advances by a frame's seconds and answers true once it has finished; steps
// that take no time (callbacks, met conditions) finish in the call that reaches them, so a sequence of them runs at
// once. Time left over when a delay ends is not carried into the next step.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Object;
}

namespace engine::detail {

/// What a running action offers its steps.
class ActionContext {
public:
    virtual ~ActionContext() = default;
    virtual std::int64_t Frame() const = 0;
    /// True once the action must not take another step in this call: stopped, paused, reset or its owner gone.
    virtual bool Halted() const = 0;
    /// What a failing callback's log line names (the owner), or null.
    virtual const Object* Source() const { return nullptr; }
    /// Runs a step's callback inside the engine's guard; a throwing callback is logged and counts as done.
    void Call(const std::function<void()>& f);
};

class ActionNode {
public:
    virtual ~ActionNode() = default;
    /// Advances by `dt` seconds; true once finished.
    virtual bool Execute(double dt, ActionContext& ctx) = 0;
    /// Back to the state before its first step.
    virtual void Reset() = 0;
};

/// A node that holds steps: a sequence runs them one after the other, a parallel all at once.
class ActionContainer : public ActionNode {
public:
    void Add(std::unique_ptr<ActionNode> step) { steps_.push_back(std::move(step)); }

protected:
    std::vector<std::unique_ptr<ActionNode>> steps_;
};

class SequenceNode final : public ActionContainer {
public:
    bool Execute(double dt, ActionContext& ctx) override;
    void Reset() override;

private:
    std::size_t index_ = 0;
};

class ParallelNode final : public ActionContainer {
public:
    bool Execute(double dt, ActionContext& ctx) override;
    void Reset() override;

private:
    std::vector<bool> done_;
};

/// Runs its body `count` times (-1: forever). A pass that begins and ends in the same call (instant steps only) ends
/// the call, so an endless repeat of instant steps runs once per frame instead of hanging the frame.
class RepeatNode final : public ActionNode {
public:
    explicit RepeatNode(int count) : count_(count < 0 ? -1 : count), body_(std::make_unique<SequenceNode>()) {}
    bool Execute(double dt, ActionContext& ctx) override;
    void Reset() override;
    SequenceNode& body() { return *body_; }

private:
    int count_;
    int passes_ = 0;
    bool inPass_ = false;
    std::unique_ptr<SequenceNode> body_;
};

class DelayNode final : public ActionNode {
public:
    DelayNode(double seconds, std::function<void()> then) : seconds_(seconds), then_(std::move(then)) {}
    bool Execute(double dt, ActionContext& ctx) override;
    void Reset() override { elapsed_ = 0; }

private:
    double seconds_;
    std::function<void()> then_;
    double elapsed_ = 0;
};

/// Finishes on the frame `frames` frames after the one it started on.
class DelayFrameNode final : public ActionNode {
public:
    DelayFrameNode(int frames, std::function<void()> then) : frames_(frames), then_(std::move(then)) {}
    bool Execute(double dt, ActionContext& ctx) override;
    void Reset() override { startFrame_ = -1; }

private:
    int frames_;
    std::function<void()> then_;
    std::int64_t startFrame_ = -1;
};

class CallbackNode final : public ActionNode {
public:
    explicit CallbackNode(std::function<void()> f) : f_(std::move(f)) {}
    bool Execute(double dt, ActionContext& ctx) override;
    void Reset() override {}

private:
    std::function<void()> f_;
};

/// Waits until the predicate holds; it is asked at once and then once a frame.
class ConditionNode final : public ActionNode {
public:
    explicit ConditionNode(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool Execute(double dt, ActionContext& ctx) override;
    void Reset() override {}

private:
    std::function<bool()> predicate_;
};

/// Hands a value going linearly from `from` to `to` over `seconds` to `onLerp` every frame, ending on `to` exactly.
class LerpNode final : public ActionNode {
public:
    LerpNode(float from, float to, double seconds, std::function<void(float)> onLerp, std::function<void()> onFinish)
        : from_(from), to_(to), seconds_(seconds), onLerp_(std::move(onLerp)), onFinish_(std::move(onFinish)) {}
    bool Execute(double dt, ActionContext& ctx) override;
    void Reset() override { elapsed_ = 0; }

private:
    float from_, to_;
    double seconds_;
    std::function<void(float)> onLerp_;
    std::function<void()> onFinish_;
    double elapsed_ = 0;
};

}  // namespace engine::detail
