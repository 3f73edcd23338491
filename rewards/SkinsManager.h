#pragma once
// STAND-IN for the skeleton skin switcher: it remembers the skin asked for per skeleton. Replace with the full class.
#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace gg {

class SkinsManager : public Singleton<SkinsManager> {
public:
    /// The skin list (0 player, 1 customers, 2 cashiers) and entry of the last change.
    int lastSkinsListIndex = -1;
    int lastSkinIndex = -1;

    /// Sets the skeleton's skin to entry `index` of list `skinsListIndex` (the full class re-initialises the skeleton
    /// and re-places the carried-food points).
    void ChangeSkinWithIndex(engine::Component* /*skeleton*/, int skinsListIndex, int index) {
        lastSkinsListIndex = skinsListIndex;
        lastSkinIndex = index;
    }
};

}  // namespace gg
