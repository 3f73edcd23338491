#pragma once
// STAND-IN for the map panel's manager: the map items, the first-visit flags and the unlock panel call. Replace with
// the full class.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"
#include "progression/MapItem.h"

namespace gg {

class MapManager : public engine::Behaviour {
public:
    /// Index 0 hospital, 1 hamburger restaurant, 2 factory.
    std::vector<engine::Ref<MapItem>> mapItems;
    bool isFirstLoadHamburgerMap = false;
    bool isFirstLoadFactoryMap = false;
    /// How many maps are unlocked, and the map the player chose.
    int unLockMapCount = 0;
    int selectMapItemIndex = 0;
    /// When the player last left a restaurant, and the seconds since then at the last load (never negative).
    engine::DateTime exitTime;
    std::int64_t timeDifference = 0;

    /// Map item `index`, or null when the panel has no such item.
    MapItem* Item(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= mapItems.size()) return nullptr;
        return mapItems[static_cast<std::size_t>(index)].Get();
    }

    /// Shows the map panel (the full class fills it).
    void OpenMap() { gameObject()->SetActive(true); }
    /// Opens the map on the unlock panel of item `index` (the full class shows the panel).
    void OpenUnLockMapItemPanel(int index) { engine::Log::Info("MapManager: unlock panel of map item {}", index); }
};

}  // namespace gg
