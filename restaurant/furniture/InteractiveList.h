#pragma once
// The interactive lists of the save components: the pieces that offer a waiter a job right now. A piece is never
// listed twice, and a destroyed piece drops out the next time its list changes.
#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace gg {

template <class T>
bool IsListed(const std::vector<engine::Ref<T>>& list, const T* piece) {
    return std::any_of(list.begin(), list.end(), [piece](const engine::Ref<T>& r) { return r.Get() == piece; });
}

template <class T>
void JoinList(std::vector<engine::Ref<T>>& list, T* piece) {
    std::erase_if(list, [](const engine::Ref<T>& r) { return !r; });
    if (piece && !IsListed(list, piece)) list.emplace_back(piece);
}

template <class T>
void LeaveList(std::vector<engine::Ref<T>>& list, const T* piece) {
    std::erase_if(list, [piece](const engine::Ref<T>& r) { return r.Get() == piece || !r; });
}

}  // namespace gg
