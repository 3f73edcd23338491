#pragma once
// Small steps the pieces share on the items they stack: the draw order of an item's look, and popping the top item
// still alive (an item destroyed elsewhere, by a scene unload, leaves an empty handle that is skipped).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace gg {

inline void SetSpriteOrder(engine::GameObject* obj, int order) {
    if (auto* sr = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr) sr->sortingOrder = order;
}

inline void SetGroupOrder(engine::GameObject* obj, int order) {
    if (auto* group = obj ? obj->GetComponent<engine::SortingGroup>() : nullptr) group->sortingOrder = order;
}

/// Pops and answers the top item still alive, or null when there is none.
inline engine::GameObject* PopLive(std::vector<engine::Ref<engine::GameObject>>& stack) {
    while (!stack.empty()) {
        engine::GameObject* top = stack.back().Get();
        stack.pop_back();
        if (top) return top;
    }
    return nullptr;
}

/// The top item still alive, dropping dead handles above it; null when there is none.
inline engine::GameObject* LiveTop(std::vector<engine::Ref<engine::GameObject>>& stack) {
    while (!stack.empty() && !stack.back()) stack.pop_back();
    return stack.empty() ? nullptr : stack.back().Get();
}

}  // namespace gg
