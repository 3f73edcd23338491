#pragma once
// Component and Behaviour: what game code derives from. Lifecycle promises (see docs/ARCHITECTURE.md):
//  - Awake runs once, when the object is first active in the hierarchy (after a whole scene or clone is built).
//  - OnEnable / OnDisable run each time the behaviour becomes / stops being active and enabled.
//  - Start runs once, before the first Update, on the first frame the behaviour is active and enabled.
//  - OnDestroy runs at the end of the frame of the Destroy call, only if Awake ran.
// Override lifecycle methods as public members: only behaviours that override Update, LateUpdate or FixedUpdate are
// ticked.
#include <cstddef>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Routine;
class RoutineHandle;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    const std::string& name() const override;
    void SetName(std::string value) override;
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    /// Called by the lifecycle; game code overrides the Behaviour hooks instead.
    virtual void OnAttached() {}
    virtual void OnDetached() {}

private:
    friend class GameObject;
    friend class Lifecycle;
    using CloneFn = Component* (*)(const Component&);
    GameObject* gameObject_ = nullptr;
    CloneFn clone_ = nullptr;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not
    bool started_ = false;
    std::uint8_t tickMask_ = 0;

protected:
    /// True for components with an enabled switch (behaviours, colliders, renderers).
    virtual bool HasEnabledFlag() const { return false; }
    virtual bool IsEnabledFlag() const { return true; }
    virtual void InvokeAwake() {}
    virtual void InvokeOnEnable() {}
    virtual void InvokeOnDisable() {}
    virtual void InvokeStart() {}
    virtual void InvokeOnDestroy() {}
};

enum TickMask : std::uint8_t { kTickUpdate = 1, kTickLateUpdate = 2, kTickFixedUpdate = 4 };

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) = default;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    /// Enabled, and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

    /// Starts a routine owned by this behaviour; its first step runs inside this call.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

protected:
    bool HasEnabledFlag() const override { return true; }
    bool IsEnabledFlag() const override { return enabled_; }
    void InvokeAwake() override { Awake(); }
    void InvokeOnEnable() override { OnEnable(); }
    void InvokeOnDisable() override;
    void InvokeStart() override { Start(); }
    void InvokeOnDestroy() override { OnDestroy(); }

private:
    bool enabled_ = true;
};

namespace detail {
/// dynamic_cast<T*>(c), worked out once per class of component: finds and GetComponent cast every component they
/// pass, and a cast that fails compares type names all the way up the class tree. Where the T lies inside an object
/// depends only on the object's class, so that offset is kept.
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
    static thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*c);
    auto it = offsets.find(type);
    if (it == offsets.end()) {
        T* t = dynamic_cast<T*>(c);
        const std::ptrdiff_t offset =
            t ? reinterpret_cast<const char*>(t) - static_cast<const char*>(dynamic_cast<const void*>(c)) : kNotA;
        it = offsets.emplace(type, offset).first;
    }
    if (it->second == kNotA) return nullptr;
    return reinterpret_cast<T*>(static_cast<char*>(dynamic_cast<void*>(c)) + it->second);
}

template <class T>
constexpr std::uint8_t TickMaskOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        std::uint8_t m = 0;
        if constexpr (requires { &T::Update; }) {
            if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) m |= kTickUpdate;
        } else {
            m |= kTickUpdate;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) m |= kTickLateUpdate;
        } else {
            m |= kTickLateUpdate;
        }
        if constexpr (requires { &T::FixedUpdate; }) {
            if (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) m |= kTickFixedUpdate;
        } else {
            m |= kTickFixedUpdate;
        }
        return m;
    }
}
}  // namespace detail

}  // namespace engine
