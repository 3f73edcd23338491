#pragma once
// A count of the hierarchy changes that can reorder the canvases among themselves, for the UI's cache of their
// order. Making or taking out an object keeps the order of the others (new objects go last among their siblings);
// only moving an object (a new parent, a new place among its siblings, another scene) can reorder what it holds, so a
// move counts when the moved object holds a canvas (the UI module says which do).
#include <cstdint>

namespace engine {
class GameObject;
}

namespace engine::detail {

inline std::uint64_t& HierarchyChanges() {
    static std::uint64_t count = 0;
    return count;
}
/// Whether moving this object can reorder the canvases; null: every move counts.
inline bool (*&MoveMayReorderCanvases())(const GameObject& moved) {
    static bool (*test)(const GameObject&) = nullptr;
    return test;
}
inline void NoteMove(const GameObject& moved) {
    if (!MoveMayReorderCanvases() || MoveMayReorderCanvases()(moved)) ++HierarchyChanges();
}

}  // namespace engine::detail
