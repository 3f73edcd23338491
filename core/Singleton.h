#pragma once
// The singleton bases of the game's managers.
//  - Singleton<T>: a scene component; the first to wake registers, a later one destroys its own object.
//    Instance() never creates and is null when no instance exists (or its object was destroyed).
//  - SingLeton<T>: a scene component found or created on first use and kept across loads; null after quit began.
// Deriving classes that override Awake or OnDestroy call the base first.
#include <string>

#include "core/TypeName.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"

namespace gg {

template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() { return instance_.Get(); }

    void Awake() override {
        if (T* existing = instance_.Get(); existing && existing != static_cast<T*>(this)) {
            duplicate_ = true;
            engine::Destroy(gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (instance_.Get() == static_cast<T*>(this)) instance_.Reset();
    }

protected:
    /// True when this component lost to an already registered instance and its object is going.
    bool isDuplicate() const { return duplicate_; }

private:
    inline static engine::Ref<T> instance_;
    bool duplicate_ = false;
};

template <class T>
class SingLeton : public engine::Behaviour {
public:
    static T* Instance() {
        if (m_ShuttingDown) {
            engine::Log::Warn("[Singleton] Instance '{}' already destroyed. Returning null.", FullTypeName<T>());
            return nullptr;
        }
        if (!m_Instance) {
            T* found = engine::FindObjectOfType<T>(true);
            if (!found) {
                engine::GameObject* go = engine::GameObject::Create(FullTypeName<T>() + " (Singleton)");
                found = go->AddComponent<T>();
            }
            m_Instance = found;
            engine::DontDestroyOnLoad(found->gameObject());
        }
        return m_Instance.Get();
    }

    void Awake() override {
        T* current = Instance();
        if (current && current != static_cast<T*>(this)) engine::Destroy(gameObject());
    }
    void OnApplicationQuit() override { m_ShuttingDown = true; }

    /// A new process starts with no shutdown flag; the engine's tests start many games in one process.
    static void ResetShutdown() { m_ShuttingDown = false; }

private:
    inline static bool m_ShuttingDown = false;
    inline static engine::Ref<T> m_Instance;
};

}  // namespace gg
