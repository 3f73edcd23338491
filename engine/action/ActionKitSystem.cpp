/*
 * Drives the running actions: each entry owns a tree of steps and the state needed to pause, stop
 * or reset it. Start registers an entry and runs it once with zero time, and OnTimers then steps
 * the entries and sweeps out the dead ones. The vector owns the entries and keeps start order,
 * while the id map holds raw pointers into it, so both must change together. Callbacks can call
 * back into the system in the middle of a step, which the running count and the reset flag allow
 * for.
 */
#include "engine/action/ActionKitSystem.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Never reused, not even across engines, so a stale controller can never reach a new action.
std::uint64_t g_nextId = 0;
}  // namespace

std::int64_t ActionKitSystem::Entry::Frame() const {
    return Time::frameCount();
}

ActionKitSystem::~ActionKitSystem() = default;

ActionKitSystem* ActionKitSystem::Find() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->FindSystem<ActionKitSystem>() : nullptr;
}

std::uint64_t ActionKitSystem::Start(std::unique_ptr<detail::ActionNode> root, Object* owner, GameObject* ownerObject,
                                     bool global, bool unscaled, std::function<void()> onFinish) {
    auto entry = std::make_unique<Entry>();
    entry->id = ++g_nextId;
    entry->root = std::move(root);
    entry->owner = owner;
    entry->ownerObject = ownerObject;
    entry->global = global;
    entry->unscaled = unscaled;
    entry->onFinish = std::move(onFinish);
    Entry& e = *entry;
    // Registered before Run so that a callback in the first step can already look the action up.
    // The reference stays valid if a nested Start grows the vector, because the entry itself lives
    // on the heap.
    byId_[e.id] = &e;
    entries_.push_back(std::move(entry));
    Run(e, 0.0);
    return e.id;
}

ActionKitSystem::Entry* ActionKitSystem::Lookup(std::uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

void ActionKitSystem::Reset(Entry& e) {
    if (!e.Live()) return;
    if (e.running > 0) {
        e.resetRequested = true;  // unwinds the step in progress, which then resets
        return;
    }
    e.root->Reset();
}

int ActionKitSystem::RunningCount() const {
    int n = 0;
    for (const auto& e : entries_)
        if (e->Live()) ++n;
    return n;
}

void ActionKitSystem::OnTimers() {
    // The count is taken up front, so entries appended by a step wait for the next pass.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) Step(*entries_[i]);
    Sweep();
}

void ActionKitSystem::OnShutdown() {
    byId_.clear();
    entries_.clear();
}

void ActionKitSystem::Step(Entry& e) {
    // Checked before the pause, so a paused action whose owner has gone is still released.
    if (!e.Live()) {
        e.stopped = true;
        return;
    }
    if (e.paused) return;
    // The owner's executor does not tick while its object is inactive.
    if (!e.global && e.ownerObject && !e.ownerObject->activeInHierarchy()) return;
    Run(e, e.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ActionKitSystem::Run(Entry& e, double dt) {
    ++e.running;
    const bool done = e.root->Execute(dt, e);
    --e.running;
    // A reset asked for during the step wins over finishing: the result is dropped and onFinish
    // stays unused for the next run.
    if (e.resetRequested) {
        e.resetRequested = false;
        if (e.Live()) e.root->Reset();
        return;
    }
    if (!done || !e.Live()) return;
    e.finished = true;
    if (e.onFinish) {
        // Moved out first, so the handler can run only once.
        std::function<void()> call = std::move(e.onFinish);
        Lifecycle::Guard("action finish", e.owner.Get(), call);
    }
}

void ActionKitSystem::Sweep() {
    // An entry still inside Run is kept, since that call holds a reference to it.
    auto dead = [](const std::unique_ptr<Entry>& e) { return !e->Live() && e->running == 0; };
    for (const auto& e : entries_)
        if (dead(e)) byId_.erase(e->id);
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
}

}  // namespace engine
