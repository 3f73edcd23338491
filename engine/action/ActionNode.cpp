/*
 * Implements the steps of an action as small state machines that are called again until they
 * answer true. Containers pass time and the context down to their children and check Halted()
 * after a child has run, because a callback may have paused, stopped or reset the action. Each
 * node keeps its own progress between calls, and Reset clears it down the tree.
 */
#include "engine/action/ActionNode.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"

namespace engine::detail {

namespace {
// Frame times are floats summed into doubles: a delay this close to its end has reached it.
constexpr double kEpsilon = 1e-6;
}  // namespace

void ActionContext::Call(const std::function<void()>& f) {
    if (f) Lifecycle::Guard("action callback", Source(), f);
}

bool SequenceNode::Execute(double dt, ActionContext& ctx) {
    while (index_ < steps_.size()) {
        if (!steps_[index_]->Execute(dt, ctx)) return false;
        // Advanced before the halt check, so a resumed sequence does not repeat the step that just
        // finished.
        ++index_;
        dt = 0;
        // A halt stops even after the last step: the sequence then finishes on the call after the resume.
        if (ctx.Halted()) return false;
    }
    return true;
}

void SequenceNode::Reset() {
    index_ = 0;
    for (auto& s : steps_) s->Reset();
}

bool ParallelNode::Execute(double dt, ActionContext& ctx) {
    // Sized here because steps are added after construction. Finished steps are remembered and
    // skipped while the others go on.
    done_.resize(steps_.size(), false);
    bool all = true;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        if (done_[i]) continue;
        done_[i] = steps_[i]->Execute(dt, ctx);
        if (ctx.Halted()) return false;
        all = all && done_[i];
    }
    return all;
}

void ParallelNode::Reset() {
    done_.assign(steps_.size(), false);
    for (auto& s : steps_) s->Reset();
}

bool RepeatNode::Execute(double dt, ActionContext& ctx) {
    if (count_ == 0) return true;
    // Tells a pass carried over from an earlier call from one begun now. When a carried pass ends,
    // the next starts at once with zero time, but if that one also ends here the call returns.
    // Three passes of instant steps therefore take three calls.
    bool begunInThisCall = !inPass_;
    inPass_ = true;
    for (;;) {
        if (!body_->Execute(dt, ctx)) return false;
        dt = 0;
        ++passes_;
        inPass_ = false;
        if (count_ > 0 && passes_ >= count_) return true;
        body_->Reset();
        if (begunInThisCall || ctx.Halted()) return false;
        begunInThisCall = true;
        inPass_ = true;
    }
}

void RepeatNode::Reset() {
    passes_ = 0;
    inPass_ = false;
    body_->Reset();
}

bool DelayNode::Execute(double dt, ActionContext& ctx) {
    elapsed_ += dt;
    if (elapsed_ + kEpsilon < seconds_) return false;
    ctx.Call(then_);
    return true;
}

bool DelayFrameNode::Execute(double, ActionContext& ctx) {
    // The first call fixes the start: begun on frame 100 with frames_ 2, it finishes on frame 102.
    if (startFrame_ < 0) startFrame_ = ctx.Frame();
    if (ctx.Frame() - startFrame_ < frames_) return false;
    ctx.Call(then_);
    return true;
}

bool CallbackNode::Execute(double, ActionContext& ctx) {
    ctx.Call(f_);
    return true;
}

bool ConditionNode::Execute(double, ActionContext& ctx) {
    if (!predicate_) return true;
    bool met = true;  // a throwing predicate is logged and lets the action go on rather than log every frame
    ctx.Call([&] { met = predicate_(); });
    return met;
}

bool LerpNode::Execute(double dt, ActionContext& ctx) {
    elapsed_ += dt;
    // Testing for zero seconds first also keeps the division below from being reached with it.
    // Going from 10 to 20 over 2 seconds, 0.5 elapsed gives t 0.25 and the value 12.5.
    const bool end = seconds_ <= 0 || elapsed_ + kEpsilon >= seconds_;
    const float t = end ? 1.0f : static_cast<float>(std::clamp(elapsed_ / seconds_, 0.0, 1.0));
    if (onLerp_) {
        const float v = end ? to_ : from_ + (to_ - from_) * t;
        ctx.Call([&] { onLerp_(v); });
    }
    if (!end) return false;
    ctx.Call(onFinish_);
    return true;
}

}  // namespace engine::detail
