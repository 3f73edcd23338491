#pragma once
// STAND-IN for a weekly chest of the treasure hunt: whether it was taken, and its redraw for the week's draws.
// Replace with the full class.
#include "engine/core/Component.h"

namespace gg {

class TreasureChest : public engine::Behaviour {
public:
    int needCount = 0;
    bool isCanGet = false;
    bool isGet = false;

    /// Redraws the chest for `weekCount` draws this week (the full chest also sets its picture and button).
    void RefreshChest(int weekCount) {
        isCanGet = !isGet && weekCount >= needCount;
        lastRefreshWeekCount = weekCount;
    }
    int lastRefreshWeekCount = -1;
};

}  // namespace gg
