#pragma once
// STAND-IN for one skin of the skin panel: the flags the HUD sets and the skin save keeps, its number and details.
// Replace with the full class.
#include "data/SharedRecords.h"
#include "engine/core/Component.h"

namespace gg {

class SkinItem : public engine::Behaviour {
public:
    bool isLock = false;
    bool isBuy = false;
    int index = 0;
    SkinItemDetails skinItemDetails;
};

}  // namespace gg
