#pragma once
// STAND-IN for the player's animation component: the animation layer that the special-vehicle restore reads and
// switches, and the flags the carried stack sets when an item is taken. Replace with the full class.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

class PlayerAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;
    /// The player is serving at a counter.
    bool isCashing = false;
    /// The active animation layer; 4 is the special vehicle.
    int animLayerIndex = 0;

    void Awake() override { anim = GetComponent<engine::Animator>(); }
    void ChangeAnimLayer(int layer) { animLayerIndex = layer; }
    /// An item was just taken: not serving any more, holding and not running.
    void StartHolding() {
        isCashing = false;
        if (engine::Animator* a = anim.Get()) {
            a->SetBool("run", false);
            a->SetBool("hold", true);
        }
    }
};

}  // namespace gg
