#pragma once
// A generic pool of engine objects with create, hand-out, return and discard callbacks. Returned objects are kept on
// a stack: the most recently returned one is handed out first; an empty stack creates a new object. At most
// `maxSize` returned objects are kept; a return beyond that discards the object.
//
// Kept objects are held as Refs: one destroyed from outside (its scene unloaded, say) drops out of the stack instead
// of being handed out again.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/Log.h"

namespace gg {

template <class T>
class ObjectPool {
public:
    struct Callbacks {
        std::function<T*()> create;
        std::function<void(T*)> onGet;
        std::function<void(T*)> onRelease;
        std::function<void(T*)> onDestroy;
    };

    /// `collectionCheck` refuses, with a log line, the return of an object the pool already keeps.
    ObjectPool(Callbacks callbacks, bool collectionCheck, std::size_t defaultCapacity, std::size_t maxSize)
        : callbacks_(std::move(callbacks)), collectionCheck_(collectionCheck), maxSize_(maxSize) {
        stack_.reserve(defaultCapacity);
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// The top of the stack, or a new object; null when the create callback gives none.
    T* Get() {
        T* obj = nullptr;
        while (!obj && !stack_.empty()) {
            obj = stack_.back().Get();
            stack_.pop_back();
        }
        if (!obj) {
            obj = callbacks_.create ? callbacks_.create() : nullptr;
            if (!obj) return nullptr;
            ++countAll_;
        }
        if (callbacks_.onGet) callbacks_.onGet(obj);
        // Handed-out objects destroyed by their users (not returned) drop out now and then, so this stays small.
        if (out_.size() >= outPruneAt_) {
            std::erase_if(out_, [](const engine::Ref<T>& r) { return !r; });
            outPruneAt_ = std::max<std::size_t>(kOutPruneMinimum, out_.size() * 2);
        }
        out_.emplace_back(obj);
        return obj;
    }

    /// Takes an object back: keeps it, or discards it when `maxSize` objects are already kept. False when refused.
    bool Release(T* obj) {
        if (!obj || !obj->alive()) return false;
        if (collectionCheck_ && Contains(obj)) {
            engine::Log::Warn("pool: '{}' was returned while the pool already keeps it; ignored", obj->name());
            return false;
        }
        if (auto it = std::find_if(out_.begin(), out_.end(), [obj](const engine::Ref<T>& r) { return r.Get() == obj; });
            it != out_.end()) {
            *it = out_.back();
            out_.pop_back();
        }
        if (callbacks_.onRelease) callbacks_.onRelease(obj);
        // The release callback may have given the object back already (a handler of its deactivation, say): kept
        // twice, it would be handed to two users.
        if (Contains(obj)) return true;
        Prune();
        if (stack_.size() < maxSize_) {
            stack_.emplace_back(obj);
        } else {
            if (countAll_ > 0) --countAll_;
            if (callbacks_.onDestroy) callbacks_.onDestroy(obj);
        }
        return true;
    }

    /// Discards every kept object; handed-out objects are not touched.
    void Clear() {
        std::vector<engine::Ref<T>> kept;
        kept.swap(stack_);
        for (auto& r : kept)
            if (T* obj = r.Get(); obj && callbacks_.onDestroy) callbacks_.onDestroy(obj);
        countAll_ = 0;
    }

    bool Contains(const T* obj) const {
        return std::any_of(stack_.begin(), stack_.end(), [obj](const engine::Ref<T>& r) { return r.Get() == obj; });
    }
    /// Kept objects that still exist.
    std::size_t CountInactive() const {
        return static_cast<std::size_t>(
            std::count_if(stack_.begin(), stack_.end(), [](const engine::Ref<T>& r) { return r.Get() != nullptr; }));
    }
    /// Objects created and not discarded since the last Clear (one its user destroyed still counts).
    std::size_t CountAll() const { return countAll_; }
    /// Objects handed out, not returned, and still alive.
    std::size_t CountInUse() const {
        return static_cast<std::size_t>(
            std::count_if(out_.begin(), out_.end(), [](const engine::Ref<T>& r) { return r.Get() != nullptr; }));
    }
    std::size_t maxSize() const { return maxSize_; }

private:
    void Prune() {
        std::erase_if(stack_, [](const engine::Ref<T>& r) { return !r; });
    }

    Callbacks callbacks_;
    bool collectionCheck_;
    std::size_t maxSize_;
    std::vector<engine::Ref<T>> stack_;
    std::size_t countAll_ = 0;
    static constexpr std::size_t kOutPruneMinimum = 64;
    std::vector<engine::Ref<T>> out_;
    std::size_t outPruneAt_ = kOutPruneMinimum;
};

}  // namespace gg
