#pragma once
// A trigger on the floor that turns walking customers (or pack customers) to face the other way as they pass, so a
// route's turns show without the states knowing about them. The facing is the horizontal local scale of the
// collider's parent: 1 or -1.
#include "engine/core/Component.h"

namespace gg {

class CustomerFlipController : public engine::Behaviour {
public:
    /// Turns a customer facing 1 to -1; without it, turns -1 to 1.
    bool isFlip = false;
    /// Counts parents whose name contains "Customer", comparing heights with the trigger.
    bool isCustomer = false;
    /// Counts parents whose name contains "PackCustomer", heights not compared (when isCustomer is clear).
    bool isPackCustomer = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace gg
