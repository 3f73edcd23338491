#pragma once
// PlayerAnimation: the player's animator flags ("run", "hold", "holdRun", "happy", "cash") and its vehicle layer
// (1 on foot, 2 wheel, 3 car, 4 duck; 0 before the first change, treated as on foot). Each layer has its own shadow
// and collider look and draw-order offset, standing and moving.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gg {

class PlayerAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;
    /// The player is serving; mirrored to "cash" every physics step.
    bool isCashing = false;
    /// The lasting vehicle layer.
    int animLayerIndex = 0;
    /// The draw-order offset of the character's depth sorting (world units above its feet).
    float positionRendererOffset = 0;
    std::vector<engine::Ref<engine::GameObject>> shadowList;
    std::vector<engine::Ref<engine::GameObject>> collisionList;

    void Awake() override;

    /// Every physics step: flags and look from the joystick and the carried stack.
    void SwitchAnimation();
    /// The same with the two inputs given (moving: the joystick's direction is not zero; carrying: items carried).
    void SwitchAnimation(bool moving, bool carrying);
    void SetRunStatus();
    void SetIdleStatus();
    /// Switches the lasting vehicle, then re-lays the carried stack.
    void ChangeAnimLayer(int index);
    /// Back to layer `index` when riding the special vehicle (layer 4), the carried stack re-placed to match.
    void EndSpecialVehicle(int index);
    void TimeOutChangeAnimLayer() { ChangeAnimLayer(animLayerIndex); }
    /// Shows a temporary props vehicle without touching animLayerIndex.
    void PropsChangeAnimLayer(int index);
    void SetShadow(int index);
    void SetCollision(int index);
    void SetPositionRenderer(float offsetY) { positionRendererOffset = offsetY; }
    /// An item was just taken: not serving any more, holding and not running.
    void StartHolding();

private:
    void ApplyLayer(int index);
    void ApplyLook(int look, float offset);
    void SetFlag(const char* flag, bool value);
};

}  // namespace gg
