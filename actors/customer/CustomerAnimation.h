#pragma once
// The customer's pose flags, set by its states and turned into animator booleans every frame.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

class CustomerAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;
    bool isIdle = false;
    bool isMoving = false;
    bool isHold = false;
    bool isHoldRun = false;
    bool isEating = false;
    bool isFace = false;
    bool GoingToToilet = false;
    bool WaitingToilet = false;
    bool UsingToilet = false;
    bool TakingPhone = false;
    bool PhoneWaiting = false;
    bool Sleeping = false;
    bool isHospitalAfterEatRunning = false;

    void Update() override { SetAnimation(); }
    /// Flags to animator booleans; later flags override earlier ones.
    void SetAnimation();
    /// Clears every flag but isIdle and isMoving (a new visit).
    void InitAnim();

private:
    // The booleans follow from the flags alone: a frame whose flags, map and controller are those of the last one
    // writes nothing.
    unsigned lastFlags_ = ~0u;
    const void* lastController_ = nullptr;
};

}  // namespace gg
