#pragma once
// STAND-IN for the pack table: only what the serving player reads and calls, and the counting half of packing (no
// pooled items, no box flight, no guidance). Replace with the full class.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "restaurant/furniture/CirCleCollider.h"
#include "restaurant/furniture/FurnitureManager.h"

namespace gg {

class PackTable : public FurnitureManager {
public:
    static constexpr int kBurgersPerBox = 4;

    bool isCreateCasher = false;
    engine::Ref<CirCleCollider> circleCollider;
    /// Burgers waiting to be packed.
    int hamburgerCount = 0;
    /// Burgers already in the open box.
    int packBurgerCount = 0;
    int packBoxCount = 0;
    bool isCashing = false;
    /// A finished box is on its way to the pile; nobody packs meanwhile.
    bool isPackBoxMoving = false;
    /// The waiter that has claimed the packing job (a waiter component; the waiters come later).
    engine::Ref<engine::Behaviour> packBurgerWaiter;

    /// One waiting burger goes into the open box; the fourth closes it.
    void PackFood(bool /*isTip*/) {
        if (hamburgerCount <= 0) return;
        --hamburgerCount;
        if (++packBurgerCount < kBurgersPerBox) return;
        packBurgerCount = 0;
        ++packBoxCount;
    }
};

}  // namespace gg
