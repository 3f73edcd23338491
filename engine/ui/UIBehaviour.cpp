/*
 * Locates the part of a clone that matches a part of its source, purely by position. PathBelow
 * records child indices from target up to top, and Follow walks them down the clone. Child and
 * component order must therefore still match when references are remapped.
 */
#include "engine/ui/UIBehaviour.h"

#include <algorithm>

namespace engine {

bool CloneOrigin::PathBelow(GameObject* top, GameObject* target, std::vector<int>& path) {
    path.clear();
    for (GameObject* g = target; g; g = g->parentObject()) {
        if (g == top) {
            // The climb collects the deepest index first. When target is top the path is empty,
            // and Follow returns its own top.
            std::reverse(path.begin(), path.end());
            return true;
        }
        GameObject* p = g->parentObject();
        if (!p) break;
        const auto& kids = p->children();
        int index = -1;
        for (std::size_t i = 0; i < kids.size(); ++i)
            if (kids[i].get() == g) index = static_cast<int>(i);
        path.push_back(index);
    }
    return false;
}

GameObject* CloneOrigin::Follow(GameObject* top, const std::vector<int>& path) {
    GameObject* g = top;
    for (int i : path) {
        const auto& kids = g->children();
        if (i < 0 || i >= static_cast<int>(kids.size())) return nullptr;
        g = kids[static_cast<std::size_t>(i)].get();
    }
    return g;
}

int CloneOrigin::ComponentIndex(GameObject* go, const Object* component) {
    const auto& comps = go->components();
    for (std::size_t i = 0; i < comps.size(); ++i)
        if (comps[i].get() == component) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
