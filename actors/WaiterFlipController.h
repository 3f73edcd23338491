#pragma once
// A trigger that turns a waiter clearing a table to face right when it passes facing left (where the floor's route
// bends); it acts only when both switches are set.
#include "engine/core/Component.h"

namespace engine {
class Collider2D;
}

namespace gg {

class WaiterFlipController : public engine::Behaviour {
public:
    bool isUp = false;
    bool isFlip = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace gg
