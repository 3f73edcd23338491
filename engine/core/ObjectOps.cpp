#include "engine/core/ObjectOps.h"

#include "engine/loop/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace engine {

namespace detail {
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
    Engine::Current().lifecycle().ScheduleDestroy(*object, Time::timeAsDouble() + delaySeconds);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->alive()) return;
    GameObject* root = object->transform()->root()->gameObject();
    if (root != object)
        Log::Warn("DontDestroyOnLoad only works for root GameObjects: keeping the root of {}", object->name());
    Engine::Current().lifecycle().MoveToScene(*root, SceneManager::DontDestroyOnLoadScene());
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original || !original->alive()) {
        Log::Error("Instantiate: the object to clone is null or destroyed");
        return nullptr;
    }
    Lifecycle& lc = Engine::Current().lifecycle();
    lc.BeginBuild();
    GameObject* clone = lc.CloneTree(*original, parent);
    clone->SetName(original->name() + "(Clone)");
    if (!parent || worldPositionStays) {
        clone->transform()->SetPosition(original->transform()->position());
        clone->transform()->SetRotation(original->transform()->rotation());
    }
    lc.PropagateActive(*clone);
    lc.EndBuild(clone);
    return clone;
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    if (!original || !original->alive()) {
        Log::Error("Instantiate: the object to clone is null or destroyed");
        return nullptr;
    }
    Lifecycle& lc = Engine::Current().lifecycle();
    lc.BeginBuild();
    GameObject* clone = lc.CloneTree(*original, parent);
    clone->SetName(original->name() + "(Clone)");
    clone->transform()->SetPosition(position);
    clone->transform()->SetRotation(rotation);
    lc.PropagateActive(*clone);
    lc.EndBuild(clone);
    return clone;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    return PrefabRegistry::Build(prefab.name, parent, prefab.name + "(Clone)", nullptr, nullptr);
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return PrefabRegistry::Build(prefab.name, parent, prefab.name + "(Clone)", &position, &rotation);
}

}  // namespace engine
