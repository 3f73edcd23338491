#pragma once
// The self-creating singleton base of the SDK components: Instance() finds the loaded T or makes a persistent object
// carrying one. A destroyed duplicate leaves the registered instance in place.
#include "core/PlainSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

template <class T>
class SingletonMono : public engine::Behaviour {
public:
    static T* Instance() {
        if (!mInstance) mInstance = SingletonFactory::CreateSingletonMono<T>();
        return mInstance.Get();
    }
    /// The instance if one is registered; never creates.
    static T* InstanceOrNull() { return mInstance.Get(); }
    virtual void OnSingletonInit() {}

    void OnDestroy() override {
        if (mInstance.Get() == static_cast<T*>(this)) mInstance.Reset();
    }

private:
    inline static engine::Ref<T> mInstance;
};

}  // namespace gg
