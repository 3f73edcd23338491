#pragma once
// Singletons of plain classes, created on first use through SingletonFactory. A class opts in with a private
// parameterless constructor and `friend class gg::SingletonFactory;` (a missing one fails to compile, not at run time).
#include <memory>
#include <mutex>

#include "core/TypeName.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"

namespace gg {

class ISingletonInit {
public:
    virtual ~ISingletonInit() = default;
    virtual void OnSingletonInit() = 0;
};

class SingletonFactory {
public:
    template <class T>
    static std::unique_ptr<T> CreateSingleton() {
        std::unique_ptr<T> t(new T());
        t->OnSingletonInit();
        return t;
    }

    /// The loaded component T, or a new persistent object "[Singleton]<T>" carrying one (initialised once).
    template <class T>
    static T* CreateSingletonMono() {
        if (T* found = engine::FindObjectOfType<T>(true)) return found;
        engine::GameObject* go = engine::GameObject::Create("[Singleton]" + ShortTypeName<T>());
        engine::DontDestroyOnLoad(go);
        T* t = go->AddComponent<T>();
        t->OnSingletonInit();
        return t;
    }
};

template <class T>
class PlainSingleton : public ISingletonInit {
public:
    static T& Instance() {
        std::lock_guard<std::mutex> lock(mLock);
        if (!mInstance) mInstance = SingletonFactory::CreateSingleton<T>();
        return *mInstance;
    }
    static bool HasInstance() { return mInstance != nullptr; }
    void OnSingletonInit() override {}
    /// Forgets the instance; the next Instance() makes a new one.
    virtual void Dispose() {
        std::lock_guard<std::mutex> lock(mLock);
        mInstance.reset();
    }

protected:
    PlainSingleton() = default;

private:
    inline static std::unique_ptr<T> mInstance;
    inline static std::mutex mLock;
};

}  // namespace gg
