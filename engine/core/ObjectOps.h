#pragma once
// The object operations of game code: clone, destroy, keep across loads, and find by type.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/scene/Prefab.h"

namespace engine {

/// Clones an object and its children; the clone is named "<name>(Clone)". Refs inside the clone keep their targets.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
template <class T>
T* Instantiate(const T* component, Transform* parent = nullptr) {
    if (!component) return nullptr;
    GameObject* go = Instantiate(component->gameObject(), parent);
    return go ? go->template GetComponent<T>() : nullptr;
}

/// Deactivates now, detaches now, nulls every Ref now; OnDestroy and the memory release come at the end of frame.
void Destroy(Object* object);
/// Destroys after `delaySeconds` of scaled time, unless the object is gone by then.
void Destroy(Object* object, float delaySeconds);
void DontDestroyOnLoad(GameObject* object);

namespace detail {
template <class T, class Out>
void CollectOfType(GameObject& go, bool includeInactive, Out& out, bool firstOnly) {
    if (!includeInactive && !go.activeInHierarchy()) return;
    for (auto& c : go.components())
        if (auto* t = detail::ComponentCast<T>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    for (auto& ch : go.children()) {
        CollectOfType<T>(*ch, includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}
std::vector<GameObject*> AllRoots();
}  // namespace detail

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* r : detail::AllRoots()) detail::CollectOfType<T>(*r, includeInactive, out, false);
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* r : detail::AllRoots()) {
        detail::CollectOfType<T>(*r, includeInactive, out, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

}  // namespace engine
