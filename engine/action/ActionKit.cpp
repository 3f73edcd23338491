/*
 * Builds trees of action steps and hands them to ActionKitSystem, which runs them. The builder
 * methods add nodes through a pointer to the container being filled, so the same calls serve a
 * plain sequence, a parallel group or the body of a repeat. Start moves the tree's root into the
 * system and closes the builder. What comes back is a controller holding just an id, which it
 * looks up again on each call, so it can outlive its action.
 */
#include "engine/action/ActionKit.h"

#include <cmath>

#include "engine/action/ActionKitSystem.h"
#include "engine/action/ActionNode.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

using detail::ActionTree;

namespace {

// `steps` does not own anything: it points at a node inside the tree, or inside the nested node
// being built, and is valid as long as that node lives.
std::shared_ptr<ActionTree> MakeTree(std::unique_ptr<detail::ActionNode> root, detail::ActionContainer* steps) {
    auto tree = std::make_shared<ActionTree>();
    tree->root = std::move(root);
    tree->steps = steps;
    return tree;
}

// Negative, NaN and infinite times all become 0, so -0.5 means no wait and infinity cannot be used
// to wait forever.
double Seconds(float s) {
    return std::isfinite(s) && s > 0 ? s : 0.0;
}

// Id 0 belongs to a controller that never got an action. The entry is looked up afresh for each
// call; do not keep the pointer.
ActionKitSystem::Entry* Live(std::uint64_t id) {
    if (id == 0) return nullptr;
    ActionKitSystem* sys = ActionKitSystem::Find();
    ActionKitSystem::Entry* e = sys ? sys->Lookup(id) : nullptr;
    return e && e->Live() ? e : nullptr;
}

}  // namespace

// ---- Controller ----

bool ActionController::IsRunning() const {
    return Live(id_) != nullptr;
}

bool ActionController::IsPaused() const {
    auto* e = Live(id_);
    return e && e->paused;
}

void ActionController::Pause() const {
    if (auto* e = Live(id_)) e->paused = true;
}

void ActionController::Resume() const {
    if (auto* e = Live(id_)) e->paused = false;
}

void ActionController::Reset() const {
    // Find cannot return null here, since Live has just found the entry through it.
    if (auto* e = Live(id_)) ActionKitSystem::Find()->Reset(*e);
}

void ActionController::Deinit() const {
    // Sets a mark and leaves the entry in place, so a callback can stop the very action it is
    // running in.
    if (auto* e = Live(id_)) e->stopped = true;
}

const ActionController& ActionController::IgnoreTimeScale(bool ignore) const {
    if (auto* e = Live(id_)) e->unscaled = ignore;
    return *this;
}

// ---- Builder ----

ActionSequence::ActionSequence() {
    auto root = std::make_unique<detail::SequenceNode>();
    // Taken before the move, which leaves `root` null; the node itself stays at the same address.
    detail::ActionContainer* steps = root.get();
    tree_ = MakeTree(std::move(root), steps);
}

// Copies of a builder share one tree, so starting one of them closes the others as well. A refused
// step is dropped with a warning. The null check covers a builder that has been moved from.
ActionSequence& ActionSequence::Add(std::unique_ptr<detail::ActionNode> step) {
    if (!tree_ || tree_->started) {
        Log::Warn("steps cannot be added to an action that has started");
        return *this;
    }
    tree_->steps->Add(std::move(step));
    return *this;
}

ActionSequence& ActionSequence::Delay(float seconds, std::function<void()> then) {
    return Add(std::make_unique<detail::DelayNode>(Seconds(seconds), std::move(then)));
}

ActionSequence& ActionSequence::DelayFrame(int frames, std::function<void()> then) {
    return Add(std::make_unique<detail::DelayFrameNode>(frames < 0 ? 0 : frames, std::move(then)));
}

ActionSequence& ActionSequence::Callback(std::function<void()> f) {
    return Add(std::make_unique<detail::CallbackNode>(std::move(f)));
}

ActionSequence& ActionSequence::Condition(std::function<bool()> predicate) {
    return Add(std::make_unique<detail::ConditionNode>(std::move(predicate)));
}

ActionSequence& ActionSequence::Lerp(float from, float to, float seconds, std::function<void(float)> onLerp,
                                     std::function<void()> onLerpFinish) {
    return Add(
        std::make_unique<detail::LerpNode>(from, to, Seconds(seconds), std::move(onLerp), std::move(onLerpFinish)));
}

// The inner builder has no root, so a Start on it inside `build` is refused. It writes straight
// into `node`, which joins the outer tree after `build` returns; the inner builder must not be
// kept beyond that call. Without a `build` function an empty node is added.
ActionSequence& ActionSequence::Nested(std::unique_ptr<detail::ActionNode> node, detail::ActionContainer& steps,
                                       const std::function<void(ActionSequence&)>& build) {
    if (build) {
        // The nested builder adds to the new node while it is still ours to fill.
        ActionSequence inner(MakeTree(nullptr, &steps));
        build(inner);
    }
    return Add(std::move(node));
}

ActionSequence& ActionSequence::Sequence(const std::function<void(ActionSequence&)>& build) {
    auto node = std::make_unique<detail::SequenceNode>();
    detail::ActionContainer& steps = *node;
    return Nested(std::move(node), steps, build);
}

ActionSequence& ActionSequence::Parallel(const std::function<void(ActionSequence&)>& build) {
    auto node = std::make_unique<detail::ParallelNode>();
    detail::ActionContainer& steps = *node;
    return Nested(std::move(node), steps, build);
}

ActionSequence& ActionSequence::Repeat(int count, const std::function<void(ActionSequence&)>& build) {
    auto node = std::make_unique<detail::RepeatNode>(count);
    // Nested steps go into the repeated body, not into the repeat node itself.
    detail::ActionContainer& steps = node->body();
    return Nested(std::move(node), steps, build);
}

// Read once, when the tree is started, so set it on the outermost builder and before Start. For a
// running action use the controller.
ActionSequence& ActionSequence::IgnoreTimeScale(bool ignore) {
    if (tree_) tree_->unscaled = ignore;
    return *this;
}

namespace {
// Each refusal returns an empty controller, on which all calls do nothing. A start refused for its
// owner or for lack of an engine leaves `started` false, so the same builder can be started later.
ActionController StartTree(const std::shared_ptr<ActionTree>& tree, Object* owner, GameObject* ownerObject, bool global,
                           std::function<void()> onFinish) {
    if (!tree || !tree->root || tree->started) {
        Log::Warn("an action can be started only once");
        return ActionController();
    }
    if (!global && !owner) {
        Log::Error("an action was started without an owner");
        return ActionController();
    }
    // A destroyed owner's actions never run, not even their first step.
    if (!global && !owner->alive()) return ActionController();
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) {
        Log::Error("an action was started with no engine running");
        return ActionController();
    }
    // Set before the system gets the root, because the first steps run inside that call, and a
    // callback using this builder must find it closed.
    tree->started = true;
    ActionKitSystem& sys = engine->System<ActionKitSystem>();
    return ActionController(
        sys.Start(std::move(tree->root), owner, ownerObject, global, tree->unscaled, std::move(onFinish)));
}
}  // namespace

ActionController ActionSequence::Start(Component* owner, std::function<void()> onFinish) {
    // A null owner is passed on rather than dereferenced, and StartTree reports it.
    return StartTree(tree_, owner, owner ? owner->gameObject() : nullptr, false, std::move(onFinish));
}

ActionController ActionSequence::Start(GameObject* owner, std::function<void()> onFinish) {
    return StartTree(tree_, owner, owner, false, std::move(onFinish));
}

ActionController ActionSequence::StartGlobal(std::function<void()> onFinish) {
    return StartTree(tree_, nullptr, nullptr, true, std::move(onFinish));
}

// ---- Entry points ----

ActionSequence ActionKit::Sequence() {
    return ActionSequence();
}

// The root is a sequence with the parallel group as its one step, and added steps go into the
// group. Parallel().Delay(1).Delay(2) thus ends after about 2 seconds, where a sequence would take
// 3.
ActionSequence ActionKit::Parallel() {
    auto root = std::make_unique<detail::SequenceNode>();
    auto parallel = std::make_unique<detail::ParallelNode>();
    detail::ActionContainer* steps = parallel.get();
    root->Add(std::move(parallel));
    return ActionSequence(MakeTree(std::move(root), steps));
}

// Added steps go into the body: Repeat(2).Delay(0.5f).Callback(f) calls f twice, each time after a
// wait of its own.
ActionSequence ActionKit::Repeat(int count) {
    auto root = std::make_unique<detail::SequenceNode>();
    auto repeat = std::make_unique<detail::RepeatNode>(count);
    detail::ActionContainer* steps = &repeat->body();
    root->Add(std::move(repeat));
    return ActionSequence(MakeTree(std::move(root), steps));
}

// The result is still an open sequence, so steps added to it follow the delay.
ActionSequence ActionKit::Delay(float seconds, std::function<void()> then) {
    ActionSequence s;
    s.Delay(seconds, std::move(then));
    return s;
}

ActionSequence ActionKit::DelayFrame(int frames, std::function<void()> then) {
    ActionSequence s;
    s.DelayFrame(frames, std::move(then));
    return s;
}

ActionSequence ActionKit::NextFrame(std::function<void()> then) {
    return DelayFrame(1, std::move(then));
}

// As a first step, `f` runs before Start returns, so it cannot yet use the controller that Start
// is about to give the caller.
ActionSequence ActionKit::Callback(std::function<void()> f) {
    ActionSequence s;
    s.Callback(std::move(f));
    return s;
}

ActionSequence ActionKit::Condition(std::function<bool()> predicate) {
    ActionSequence s;
    s.Condition(std::move(predicate));
    return s;
}

ActionSequence ActionKit::Lerp(float from, float to, float seconds, std::function<void(float)> onLerp,
                               std::function<void()> onLerpFinish) {
    ActionSequence s;
    s.Lerp(from, to, seconds, std::move(onLerp), std::move(onLerpFinish));
    return s;
}

}  // namespace engine
