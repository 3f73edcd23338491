#pragma once
// PlayerController: moves the player along the joystick's direction once per physics step, over the floor's walkable
// surface (walls and furniture stop it), and turns its skeleton to face the way it walks. `canMove` freezes the
// position; the animation still follows every step.
#include "actors/ArrowRotation.h"
#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace gg {

class PlayerAnimation;
class PlayerCollider;

class PlayerController : public Singleton<PlayerController> {
public:
    engine::Ref<engine::GameObject> playerSkeleton;
    engine::Vector3 playerLocalScale{1, 1, 1};
    engine::Ref<PlayerAnimation> playerAnimation;
    engine::Ref<PlayerCollider> playerCollider;
    /// World units per second on foot.
    float baseSpeed = 3;
    float sceneSpeed = 0;
    /// 1 on foot, 1.5 on any vehicle (set by the animation's layer changes).
    float vehicleSpeed = 1;
    float upgradeCumulativeSpeed = 0;
    bool isHappy = false;
    /// This step's velocity, world units per second.
    engine::Vector3 moveDirection{};
    bool canMove = true;
    /// The guidance arrow that points the player at its next goal.
    engine::Ref<ArrowRotation> arrowRotation;
    engine::Ref<engine::GameObject> particle;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void SetCanMove(bool value) { canMove = value; }
    void FlipPlayer();
    void Move();
    /// (base + skin bonus / 200 + office bonus + scene) × vehicle.
    float Speed() const;
};

}  // namespace gg
