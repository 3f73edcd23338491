#pragma once
// Lifecycle: the bookkeeping behind the object callbacks. Components are "synced": their Awake / OnEnable /
// OnDisable run whenever their object's active state or their enabled switch says they should, so every path
// (create, SetActive, enable, destroy, scene load) goes through one choke point.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

class Lifecycle {
public:
    Lifecycle();
    ~Lifecycle();

    /// Runs `f` and logs any exception with its source, so one faulty callback cannot stop the frame. False when `f`
    /// threw.
    template <class F>
    static bool Guard(std::string_view what, const Object* source, F&& f) {
        auto name = [source] { return source ? source->name() : std::string("<none>"); };
        return GuardNamed(what, name, std::forward<F>(f));
    }
    /// As Guard, for sources that are not objects (a scene, a system): `sourceName()` is asked only on failure.
    template <class Name, class F>
    static bool GuardNamed(std::string_view what, Name&& sourceName, F&& f) {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            LogException(what, sourceName(), e.what());
        } catch (...) {
            LogException(what, sourceName(), "unknown exception");
        }
        return false;
    }
    /// Raises `event` with every handler inside its own guard, so one failing handler does not silence the rest.
    template <class... A>
    static void RaiseGuarded(Event<A...>& event, std::string_view what, std::string_view sourceName,
                             std::type_identity_t<A>... args) {
        auto name = [sourceName] { return std::string(sourceName); };
        event.InvokeEach([&](auto&& call) { GuardNamed(what, name, call); }, args...);
    }

    void SyncComponent(Component& c);
    void SyncTree(GameObject& go);
    /// Recomputes activeInHierarchy below `go` and syncs what changed.
    void PropagateActive(GameObject& go);

    /// While suspended, new objects wait for their Awake until the outermost build ends.
    void BeginBuild() { ++buildDepth_; }
    /// Ends a build; the outermost end syncs `root`.
    void EndBuild(GameObject* root);
    bool building() const { return buildDepth_ > 0; }

    /// Destroy as game code sees it: detach now, disable now, free at the end of the frame.
    void Destroy(Object& object);
    void DestroyRoot(GameObject& root);
    void ScheduleDestroy(Object& object, double atScaledTime);
    void RunDelayedDestroys(double now);
    void MoveToScene(GameObject& root, Scene& scene);
    /// Copies `original` and its children under `parent`; the copy is not yet awake (call inside a build).
    GameObject* CloneTree(const GameObject& original, Transform* parent);
    void MarkTreeDestroyed(GameObject& go);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunFixedUpdates();
    /// Runs the OnDestroy of everything destroyed this frame and frees it; repeats while callbacks destroy more.
    void FlushDestroys();
    std::size_t pendingDestroyCount() const { return deadObjects_.size() + deadComponents_.size(); }
    /// Destroys waiting for their time (`Destroy(obj, seconds)`).
    std::size_t delayedDestroyCount() const { return delayed_.size(); }

    /// Calls `f` on every awake behaviour of active objects under `roots`, depth first (application events).
    void Broadcast(const std::vector<GameObject*>& roots, const char* what, const std::function<void(Behaviour&)>& f);

private:
    static void LogException(std::string_view what, const std::string& source, const char* message);
    void RunTicks(std::vector<Ref<Behaviour>>& list, std::uint8_t bit, void (Behaviour::*fn)(), const char* what);
    void Register(Behaviour& b);
    void DestroyObject(GameObject& go, std::unique_ptr<GameObject> owned);
    void DestroyComponent(Component& c, std::unique_ptr<Component> owned);
    void InvalidateTree(GameObject& go);
    void CallOnDestroy(GameObject& go);

    std::vector<Ref<Behaviour>> pendingStart_;
    std::vector<Ref<Behaviour>> update_, late_, fixed_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    struct DelayedDestroy {
        Ref<Object> target;
        double at;
    };
    std::vector<DelayedDestroy> delayed_;
    int buildDepth_ = 0;
    int forceSync_ = 0;
};

}  // namespace engine
