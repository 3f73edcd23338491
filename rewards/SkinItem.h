#pragma once
// STAND-IN for one skin of the skin panel: only the two flags the HUD sets. Replace with the full class.
#include "engine/core/Component.h"

namespace gg {

class SkinItem : public engine::Behaviour {
public:
    bool isLock = false;
    bool isBuy = false;
    int index = 0;
};

}  // namespace gg
