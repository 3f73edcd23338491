#pragma once
// STAND-IN for one map of the map panel: only the state other parts read and set. Replace with the full class.
#include "engine/core/Component.h"

namespace gg {

class MapItem : public engine::Behaviour {
public:
    /// The map's level, up to 10.
    int level = 0;
    bool isLocked = true;
    bool isSelected = false;
    /// The battle of this map has been cleared.
    bool isClearanceBattle = false;
};

}  // namespace gg
