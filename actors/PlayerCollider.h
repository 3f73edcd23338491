#pragma once
// PlayerCollider: the player's own trigger. It keeps the serving timer that walking resets, and on leaving any
// furniture trigger (one with a ColliderComp) it stops every routine it runs. The serving loops at cash desks, pack
// cash desks and pack tables, the offices, the skin room and toilet cleaning join it with their furniture.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

class PlayerAnimation;

class PlayerCollider : public engine::Behaviour {
public:
    engine::Ref<PlayerAnimation> playerAnimation;
    /// Seconds the player has stood serving; zeroed on every physics step the player moves.
    float time = 0;
    bool isCashing = false;
    bool isPackCashing = false;
    bool isPackingBox = false;

    void OnTriggerExit2D(engine::Collider2D* other) override;
};

}  // namespace gg
