/*
 * Turns changes in an object's state into its callbacks, and frees dead objects late. Activation,
 * finished builds and destruction all lead to SyncComponent, which compares what a component
 * should be with its awoken_ and live_ flags and calls only what differs. A first enable queues a
 * behaviour in pendingStart_; RunStarts starts it and enters it in the tick lists that the update
 * passes walk. Destroy detaches and disables at once, then parks ownership until FlushDestroys has
 * called OnDestroy. The queues hold Refs, so an entry whose target died in between is skipped.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyChanges.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

Lifecycle::Lifecycle() = default;
Lifecycle::~Lifecycle() = default;

void Lifecycle::LogException(std::string_view what, const std::string& source, const char* message) {
    Log::Error("exception in {} of {}: {}", what, source, message);
}

void Lifecycle::SyncComponent(Component& c) {
    // Nothing wakes inside a build, but a destroy raises forceSync_ so that its OnDisable still
    // gets through.
    if (buildDepth_ > 0 && forceSync_ == 0) return;
    GameObject* go = c.gameObject_;
    if (!go) return;
    // A lambda because it is asked again after Awake, which may itself deactivate or destroy the
    // object.
    auto active = [&] { return go->activeInHierarchy_ && !go->destroyed_ && c.alive(); };
    if (active() && !c.awoken_) {
        // Each flag is set before its callback, so a callback that re-enters the sync does not run
        // a second time.
        c.awoken_ = true;
        Guard("Awake", go, [&] { c.InvokeAwake(); });
    }
    // The enabled switch counts only from here on: a disabled component on an active object still
    // gets its Awake.
    bool want = active() && c.IsEnabledFlag();
    if (want && !c.live_) {
        c.live_ = true;
        Guard("OnEnable", go, [&] { c.InvokeOnEnable(); });
        // A behaviour toggled off and on before its Start can be queued twice; RunStarts drops the
        // second entry because started_ is set by then.
        if (!c.started_ && c.HasEnabledFlag())
            if (auto* b = dynamic_cast<Behaviour*>(&c)) pendingStart_.push_back(b);
    } else if (!want && c.live_) {
        c.live_ = false;
        Guard("OnDisable", go, [&] { c.InvokeOnDisable(); });
    }
    // Merely disabling a component leaves its routines running; they stop when the object is
    // inactive or destroyed, or the component is dead.
    if (!go->activeInHierarchy_ || go->destroyed_ || !c.alive())
        if (auto* b = dynamic_cast<Behaviour*>(&c)) Engine::Current().routines().StopAll(b);
}

// Syncs an object's own components before its children, so a parent wakes ahead of what it holds.
void Lifecycle::SyncTree(GameObject& go) {
    if (buildDepth_ > 0 && forceSync_ == 0) return;
    Ref<GameObject> self(&go);
    // Snapshot: callbacks may add or destroy components and children.
    std::vector<Ref<Component>> comps;
    comps.reserve(go.components_.size());
    for (auto& c : go.components_) comps.emplace_back(c.get());
    for (auto& c : comps)
        if (Component* p = c.Get()) SyncComponent(*p);
    // If a callback destroyed `go`, that destroy has already synced the children.
    if (!self) return;
    std::vector<Ref<GameObject>> kids;
    kids.reserve(go.children_.size());
    for (auto& ch : go.children_) kids.emplace_back(ch.get());
    // A child that a callback moved to another parent is skipped here.
    for (auto& k : kids)
        if (GameObject* p = k.Get(); p && p->parent_ == &go) SyncTree(*p);
}

// Sets the flags of the whole tree before any callback runs, so a callback never sees a
// half-updated tree. A root counts as having an active parent.
void Lifecycle::PropagateActive(GameObject& go) {
    bool parentActive = go.parent_ ? go.parent_->activeInHierarchy_ : true;
    // The tree below may hold mixed states only where children are inactive themselves, so recompute all of it.
    struct Walk {
        static void Set(GameObject& g, bool parentOn) {
            g.activeInHierarchy_ = g.activeSelf_ && parentOn && !g.destroyed_;
            for (auto& ch : g.children_) Set(*ch, g.activeInHierarchy_);
        }
    };
    Walk::Set(go, parentActive);
    SyncTree(go);
}

// Only the outermost end syncs: going from depth 2 to 1 ignores `root`, so an inner root is
// reached by the final sync only if it hangs below the outer one.
void Lifecycle::EndBuild(GameObject* root) {
    if (buildDepth_ > 0) --buildDepth_;
    if (buildDepth_ == 0 && root) SyncTree(*root);
}

// Runs no callbacks. With these flags set, the next sync sees nothing as active: live components
// get OnDisable and sleeping ones never wake.
void Lifecycle::MarkTreeDestroyed(GameObject& go) {
    go.destroyed_ = true;
    go.activeInHierarchy_ = false;
    for (auto& ch : go.children_) MarkTreeDestroyed(*ch);
}

void Lifecycle::InvalidateTree(GameObject& go) {
    for (auto& c : go.components_) c->MarkDestroyed();
    for (auto& ch : go.children_) InvalidateTree(*ch);
    go.MarkDestroyed();
}

void Lifecycle::DestroyObject(GameObject& go, std::unique_ptr<GameObject> owned) {
    // Disable callbacks first, while the tree is still whole and its refs still answer.
    MarkTreeDestroyed(go);
    ++forceSync_;
    SyncTree(go);
    --forceSync_;
    InvalidateTree(go);
    if (owned) deadObjects_.push_back(std::move(owned));
}

// Here the component is marked dead before the sync, since its object stays active and alive() is
// what makes SyncComponent choose OnDisable.
void Lifecycle::DestroyComponent(Component& c, std::unique_ptr<Component> owned) {
    c.MarkDestroyed();
    ++forceSync_;
    SyncComponent(c);
    --forceSync_;
    if (owned) deadComponents_.push_back(std::move(owned));
}

// The tick mask is read once, just before Start; a later change to it does not move the behaviour
// between lists.
void Lifecycle::Register(Behaviour& b) {
    if (b.tickMask_ & kTickUpdate) update_.emplace_back(&b);
    if (b.tickMask_ & kTickLateUpdate) late_.emplace_back(&b);
    if (b.tickMask_ & kTickFixedUpdate) fixed_.emplace_back(&b);
}

void Lifecycle::RunStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Ref<Behaviour>> batch;
    // Behaviours enabled by a Start land in the emptied queue and wait for the next call.
    batch.swap(pendingStart_);
    for (auto& r : batch) {
        Behaviour* b = r.Get();
        // An entry disabled before its Start is dropped; enabling it again queues it anew, as
        // started_ is still false.
        if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
        // Set before the call, so a Start that throws is not retried and the behaviour still
        // ticks.
        b->started_ = true;
        Register(*b);
        Guard("Start", b->gameObject(), [&] { b->Start(); });
    }
}

void Lifecycle::RunTicks(std::vector<Ref<Behaviour>>& list, std::uint8_t, void (Behaviour::*fn)(), const char* what) {
    // The count is fixed on entry, so anything appended during the pass waits for the next one;
    // indexing also survives a reallocation.
    std::size_t n = list.size();
    std::size_t dead = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i].Get();
        if (!b) {
            ++dead;
            continue;
        }
        // isActiveAndEnabled, spelled out: the lists hold every ticking behaviour, asleep or not, each frame.
        GameObject* go = b->gameObject();
        if (!b->enabled() || !b->alive() || !go || !go->activeInHierarchy()) continue;
        Guard(what, go, [&] { (b->*fn)(); });
    }
    // Purges only when it pays: 40 dead of 200 stay (160 is not above 200), while 60 of 200 are
    // removed.
    if (dead > 32 && dead * 4 > list.size())
        std::erase_if(list, [](const Ref<Behaviour>& r) { return r.Get() == nullptr; });
}

void Lifecycle::RunUpdates() {
    RunTicks(update_, kTickUpdate, &Behaviour::Update, "Update");
}
void Lifecycle::RunLateUpdates() {
    RunTicks(late_, kTickLateUpdate, &Behaviour::LateUpdate, "LateUpdate");
}
void Lifecycle::RunFixedUpdates() {
    RunTicks(fixed_, kTickFixedUpdate, &Behaviour::FixedUpdate, "FixedUpdate");
}

// Pairs OnDestroy with Awake: a component that never woke gets neither.
void Lifecycle::CallOnDestroy(GameObject& go) {
    // By index: OnDestroy may add components to its dying object (they never wake, so they need no call).
    for (std::size_t i = 0; i < go.components_.size(); ++i)
        if (Component* c = go.components_[i].get(); c->awoken_) Guard("OnDestroy", &go, [&] { c->InvokeOnDestroy(); });
    for (std::size_t i = 0; i < go.children_.size(); ++i) CallOnDestroy(*go.children_[i]);
}

void Lifecycle::Broadcast(const std::vector<GameObject*>& roots, const char* what,
                          const std::function<void(Behaviour&)>& f) {
    // Targets are collected before the first call, so `f` may change the tree. Awake but disabled
    // behaviours are included.
    std::vector<Ref<Behaviour>> targets;
    struct Walk {
        static void Collect(GameObject& g, std::vector<Ref<Behaviour>>& out) {
            if (!g.activeInHierarchy_) return;
            for (auto& c : g.components_)
                if (c->awoken_)
                    if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
            for (auto& ch : g.children_) Collect(*ch, out);
        }
    };
    for (GameObject* r : roots) Walk::Collect(*r, targets);
    for (auto& t : targets)
        if (Behaviour* b = t.Get()) Guard(what, b->gameObject(), [&] { f(*b); });
}

void Lifecycle::FlushDestroys() {
    // OnDestroy may destroy more, which fills the swapped-out lists for another round. After 64
    // rounds the rest stays queued for the next flush.
    for (int round = 0; round < 64 && (!deadObjects_.empty() || !deadComponents_.empty()); ++round) {
        std::vector<std::unique_ptr<GameObject>> objects;
        std::vector<std::unique_ptr<Component>> components;
        objects.swap(deadObjects_);
        components.swap(deadComponents_);
        for (auto& c : components)
            if (c->awoken_) Guard("OnDestroy", c->gameObject(), [&] { c->InvokeOnDestroy(); });
        for (auto& o : objects) CallOnDestroy(*o);
        // Nothing in a batch is freed until all its callbacks have run, and loose components go
        // before the objects they may point to.
        components.clear();
        objects.clear();
    }
}

}  // namespace engine

namespace engine {

void Lifecycle::Destroy(Object& object) {
    if (!object.alive()) return;
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        if (go->destroyed_) return;
        std::vector<std::unique_ptr<GameObject>>* from = nullptr;
        if (go->parent_) {
            from = &go->parent_->children_;
        } else if (Scene* s = go->scene_) {
            from = &s->roots_;
        }
        // Ownership leaves the parent's or scene's list before any callback runs, so a walk over
        // the siblings no longer meets the dying object.
        std::unique_ptr<GameObject> owned;
        if (from) {
            auto it = std::find_if(from->begin(), from->end(), [&](auto& p) { return p.get() == go; });
            if (it != from->end()) {
                owned = std::move(*it);
                from->erase(it);
            }
        }
        // Keep the parent link until the callbacks have run, so OnDisable still sees where it was.
        DestroyObject(*go, std::move(owned));
        go->parent_ = nullptr;
        go->scene_ = nullptr;
        if (go->transform_) go->transform_->WorldChanged();
        return;
    }
    if (auto* c = dynamic_cast<Component*>(&object)) {
        GameObject* go = c->gameObject_;
        if (!go) return;
        if (c == go->transform_) {
            Log::Error("Destroying the transform component is not permitted: destroy the object {} instead",
                       go->name());
            return;
        }
        auto& list = go->components_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
        if (it == list.end()) return;
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        DestroyComponent(*c, std::move(owned));
    }
}

void Lifecycle::DestroyRoot(GameObject& root) {
    Destroy(root);
}

// The target is held by a Ref, so an object destroyed earlier simply falls out of the list.
void Lifecycle::ScheduleDestroy(Object& object, double atScaledTime) {
    delayed_.push_back({&object, atScaledTime});
}

void Lifecycle::RunDelayedDestroys(double now) {
    if (delayed_.empty()) return;
    // Due entries are gathered first because Destroy runs callbacks that may schedule more, which
    // would change delayed_ during the erase. An entry is due once `now` reaches its time exactly.
    std::vector<DelayedDestroy> due;
    std::erase_if(delayed_, [&](DelayedDestroy& d) {
        if (!d.target) return true;
        if (d.at > now) return false;
        due.push_back(d);
        return true;
    });
    for (auto& d : due)
        if (Object* o = d.target.Get()) Destroy(*o);
}

void Lifecycle::MoveToScene(GameObject& root, Scene& scene) {
    // Only a root that already belongs to another scene can move; other calls do nothing. The
    // active state is untouched, so no sync follows.
    if (root.parent_ || root.scene_ == &scene || !root.scene_) return;
    auto& from = root.scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &root; });
    if (it == from.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    root.scene_ = &scene;
    scene.roots_.push_back(std::move(owned));
    detail::NoteMove(root);
}

}  // namespace engine

namespace engine {

GameObject* Lifecycle::CloneTree(const GameObject& original, Transform* parent) {
    GameObject* clone = GameObject::Create(original.name(), parent, original.transform_->CloneTransform());
    clone->tag = original.tag;
    clone->layer = original.layer;
    clone->activeSelf_ = original.activeSelf_;
    // Component 0 is left out, because Create already gives the clone its transform from the
    // original's.
    for (std::size_t i = 1; i < original.components_.size(); ++i) {
        const Component& src = *original.components_[i];
        // A component without a clone function is silently missing from the copy.
        if (!src.clone_) continue;
        std::unique_ptr<Component> copy(src.clone_(src));
        clone->Attach(std::move(copy));
    }
    for (auto& ch : original.children_) CloneTree(*ch, clone->transform());
    return clone;
}

}  // namespace engine
