#pragma once
// STAND-IN for the player's carried stack: only the re-placing of the carry points that the special-vehicle restore
// asks for. Replace with the full class.
#include "core/Singleton.h"

namespace gg {

class DailyResourceManager : public Singleton<DailyResourceManager> {
public:
    /// Places the carried-food points for the current animation layer (the full class does the work).
    void SetBurgerPointPosition() {}
    /// Re-places the carry points after a skin change (the full class does the work).
    void AfterChangeSkinReSetBurgerPointPosition() {}
    /// Drops the carried stack before another scene is loaded (the full class does the work).
    void LoadScene() {}
};

}  // namespace gg
