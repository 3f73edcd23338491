#pragma once
// A count of the changes to the shape of the object hierarchy (an object made, taken out, given a new parent or a
// new place among its siblings, moved to another scene), for caches of what depends on hierarchy order.
#include <cstdint>

namespace engine::detail {

inline std::uint64_t& HierarchyChanges() {
    static std::uint64_t count = 0;
    return count;
}
inline void NoteHierarchyChange() {
    ++HierarchyChanges();
}

}  // namespace engine::detail
