#pragma once
// Ref<T>: a weak handle to an engine Object. It reads null as soon as its target is destroyed, so game code tests a
// target with a plain null check. Keep a Ref in any field that can outlive its target.
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit, so a Ref can be reset with nullptr
    Ref(T* target) {        // NOLINT: implicit, so a field is set from a raw pointer
        if (target && target->alive()) {
            slot_ = target->refSlot();
            generation_ = target->refGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT: upcast

    T* Get() const { return static_cast<T*>(ObjectTable::Lookup(slot_, generation_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }  // NOLINT: reads like the raw pointer it stands for

    /// Downcast; null when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() { slot_ = generation_ = 0; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
