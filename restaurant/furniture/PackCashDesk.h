#pragma once
// STAND-IN for the pack cash desk: only what the serving player reads and calls, and the counting half of handing a
// box to the car (no flight, no payment, no guidance). Replace with the full class.
#include "actors/Car.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "restaurant/furniture/CirCleCollider.h"
#include "restaurant/furniture/FurnitureManager.h"

namespace gg {

class PackCashDesk : public FurnitureManager {
public:
    bool isCreateCasher = false;
    bool isCashing = false;
    engine::Ref<CirCleCollider> circleCollider;
    /// The car at the desk and whether one waits; both set by the car.
    engine::Ref<Car> car;
    bool hadCar = false;
    int packBoxCount = 0;

    /// One box goes to the car at the desk, when it still wants one.
    void TakePackedBox(engine::Transform* /*endTrans*/, bool /*isTip*/) {
        Car* c = car.Get();
        if (!c || c->packageCount <= 0) return;
        if (packBoxCount > 0) {
            --packBoxCount;
            --c->packageCount;
        }
        isCashing = false;
    }
};

}  // namespace gg
