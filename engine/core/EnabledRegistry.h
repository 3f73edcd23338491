#pragma once
// The enabled components of each kind, in the order they were enabled. Components join in OnEnable and leave in
// OnDisable; entries of destroyed components read null and are dropped on the next pass.
#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace engine::detail {

template <class T>
class EnabledRegistry {
public:
    static void Add(T* item) {
        auto& v = Items();
        for (auto& r : v)
            if (r.Get() == item) return;
        v.emplace_back(item);
    }
    static void Remove(T* item) {
        auto& v = Items();
        std::erase_if(v, [&](const Ref<T>& r) { return r.Get() == item || !r; });
    }
    /// A snapshot of the live entries: callbacks may enable or disable others while the caller walks it.
    static std::vector<T*> Live() {
        auto& v = Items();
        std::erase_if(v, [](const Ref<T>& r) { return !r; });
        std::vector<T*> out;
        out.reserve(v.size());
        for (auto& r : v) out.push_back(r.Get());
        return out;
    }
    static bool Empty() { return Items().empty(); }
    /// The first live entry that `pred` accepts, without a snapshot: `pred` must not enable or disable anything.
    template <class Pred>
    static T* FindFirst(Pred&& pred) {
        for (auto& r : Items())
            if (T* item = r.Get(); item && pred(*item)) return item;
        return nullptr;
    }

private:
    static std::vector<Ref<T>>& Items() {
        static std::vector<Ref<T>> items;
        return items;
    }
};

/// The UI's name for it.
template <class T>
using UIRegistry = EnabledRegistry<T>;

}  // namespace engine::detail
