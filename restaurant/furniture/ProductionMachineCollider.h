#pragma once
// ProductionMachineCollider: the pickup area beside a machine. While the player stands in it, the machine hands the
// player one item about every 0.1 s; every collider staying in the area advances the clock.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

class HamburgerMachine;

class ProductionMachineCollider : public engine::Behaviour {
public:
    static constexpr float kTakeInterval = 0.1f;

    engine::Ref<HamburgerMachine> productionMachine;
    bool isStartTime = false;
    /// Seconds on the take clock.
    float startTime = 0;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

}  // namespace gg
