/*
 * Turns the joystick's direction into the player's facing and position. Facing follows every frame
 * in Update, while walking and the animation follow the physics step in FixedUpdate. Walking also
 * zeroes the clock in PlayerCollider, which is what makes serving wait until the player stands
 * still.
 */
#include "actors/PlayerController.h"

#include "actors/Joystick.h"
#include "actors/PlayerAnimation.h"
#include "actors/PlayerCollider.h"
#include "core/HudLink.h"
#include "data/save/SkinSave.h"
#include "engine/core/ObjectOps.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "restaurant/FloorNavigation.h"

namespace gg {

namespace {
engine::Vector2 JoystickDirection() {
    const Joystick* joystick = Joystick::Instance();
    return joystick ? joystick->direction : engine::Vector2{};
}
}  // namespace

void PlayerController::Awake() {
    Singleton<PlayerController>::Awake();
    // A duplicate stops here, so its root is not kept across scene loads beside the real player's.
    if (isDuplicate()) return;
    engine::DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
}

void PlayerController::Start() {
    canMove = true;
    // The scale the skeleton starts with is the reference for both facings; it must be read before
    // the first flip.
    if (engine::GameObject* skeleton = playerSkeleton.Get()) playerLocalScale = skeleton->transform()->localScale();
}

void PlayerController::Update() {
    FlipPlayer();
}

// A joystick x of 0 changes nothing, so the player keeps its last facing when it stops or walks
// straight up or down.
void PlayerController::FlipPlayer() {
    const float x = JoystickDirection().x;
    engine::GameObject* skeleton = playerSkeleton.Get();
    if (!skeleton) return;
    if (x < 0)
        skeleton->transform()->SetLocalScale(playerLocalScale);
    else if (x > 0)
        skeleton->transform()->SetLocalScale({-playerLocalScale.x, playerLocalScale.y, playerLocalScale.z});
}

void PlayerController::FixedUpdate() {
    if (canMove) Move();
    if (PlayerAnimation* animation = playerAnimation.Get()) animation->SwitchAnimation();
}

float PlayerController::Speed() const {
    const SkinSave* skin = SkinSave::Instance();
    // The live bonus: the stored record is only refreshed when the game saves.
    const float skinBonus = skin ? skin->cumulative_Speed_Player / 200.0f : 0;
    const float officeBonus = HudLink::OfficeUpgradeBonuses().moveSpeed;
    // With base 3, a skin value of 20, an office bonus of 0.5 and no scene speed, the sum is 3.6;
    // on a vehicle at 1.5 that gives 5.4.
    return (baseSpeed + skinBonus + officeBonus + sceneSpeed) * vehicleSpeed;
}

void PlayerController::Move() {
    const engine::Vector2 d = JoystickDirection();
    moveDirection = {d.x, d.y, 0};
    // The limit applies to the squared length, so directions shorter than 0.00001 count as
    // standing still.
    const bool still = moveDirection.sqrMagnitude() < 1e-10f;
    if (engine::GameObject* dust = particle.Get()) dust->SetActive(!still);
    if (!still) {
        if (PlayerCollider* collider = playerCollider.Get()) collider->time = 0;
    }
    moveDirection = moveDirection * Speed();
    if (still) return;
    // Written directly, but along the floor: walls and furniture stop the player and it slides along them.
    const engine::Vector3 from = transform()->position();
    transform()->SetPosition(FloorNavigation::Walk(from, from + moveDirection * engine::Time::deltaTime()));
}

}  // namespace gg
