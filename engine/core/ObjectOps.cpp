/*
 * Turns game-code requests to clone, destroy and keep objects into calls on the current engine's
 * Lifecycle and on PrefabRegistry. Clones of live objects go through CloneAndWake, which copies,
 * names, places and activates between BeginBuild and EndBuild; prefabs go straight to
 * PrefabRegistry::Build. AllRoots gives the find-by-type templates in the header their starting
 * points.
 */
#include "engine/core/ObjectOps.h"

#include "engine/loop/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace engine {

namespace detail {
// The order of scenes, then of roots within a scene, decides which match FindObjectOfType returns
// first.
std::vector<GameObject*> AllRoots() {
    std::vector<GameObject*> out;
    for (Scene* s : Engine::Current().scenes().LoadedScenes()) {
        auto roots = s->GetRootGameObjects();
        out.insert(out.end(), roots.begin(), roots.end());
    }
    return out;
}
}  // namespace detail

void Destroy(Object* object) {
    if (object) Engine::Current().lifecycle().Destroy(*object);
}

void Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds <= 0) {
        Destroy(object);
        return;
    }
    // The deadline is absolute: a delay of 1.5 asked for at time 12 falls due at 13.5.
    Engine::Current().lifecycle().ScheduleDestroy(*object, Time::timeAsDouble() + delaySeconds);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->alive()) return;
    // A child cannot be kept apart from its tree, so the whole tree of its root moves.
    GameObject* root = object->transform()->root()->gameObject();
    if (root != object)
        Log::Warn("DontDestroyOnLoad only works for root GameObjects: keeping the root of {}", object->name());
    Engine::Current().lifecycle().MoveToScene(*root, SceneManager::DontDestroyOnLoadScene());
}

namespace {
// Clones inside a build, so the copy wakes once whole; `place` positions it before that.
template <class Place>
GameObject* CloneAndWake(const GameObject* original, Transform* parent, Place&& place) {
    // This check comes before BeginBuild, so the early return leaves no build open.
    if (!original || !original->alive()) {
        Log::Error("Instantiate: the object to clone is null or destroyed");
        return nullptr;
    }
    Lifecycle& lc = Engine::Current().lifecycle();
    lc.BeginBuild();
    GameObject* clone = lc.CloneTree(*original, parent);
    clone->SetName(original->name() + "(Clone)");
    place(*clone->transform());
    lc.PropagateActive(*clone);
    lc.EndBuild(clone);
    return clone;
}
}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return CloneAndWake(original, parent, [&](Transform& t) {
        // Under a parent the clone keeps its copied local values unless the caller asks for the
        // world place. Without a parent it takes the world place: an original at local x 2 under a
        // plain parent at x 10 gives a clone at 12.
        if (parent && !worldPositionStays) return;
        t.SetPosition(original->transform()->position());
        t.SetRotation(original->transform()->rotation());
    });
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    // Both values are in world space even when a parent is given; the setters convert them.
    return CloneAndWake(original, parent, [&](Transform& t) {
        t.SetPosition(position);
        t.SetRotation(rotation);
    });
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    return PrefabRegistry::Build(prefab.name, parent, prefab.name + "(Clone)", nullptr, nullptr);
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return PrefabRegistry::Build(prefab.name, parent, prefab.name + "(Clone)", &position, &rotation);
}

}  // namespace engine
