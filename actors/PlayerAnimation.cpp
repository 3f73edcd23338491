/*
 * Turns the player's movement, load and vehicle into animator flags, layer weights, a shadow, a
 * collision shape and a renderer offset. SwitchAnimation handles what changes while playing and
 * picks the look from animLayerIndex. ApplyLayer switches the vehicle itself; ChangeAnimLayer
 * records the new layer in animLayerIndex, while PropsChangeAnimLayer leaves the recorded one
 * alone. Both then have the carried stack repositioned.
 */
#include "actors/PlayerAnimation.h"

#include "actors/Joystick.h"
#include "actors/PlayerController.h"
#include "data/PlayerInfo.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/PropsSpawner.h"

namespace gg {

void PlayerAnimation::Awake() {
    if (!anim) anim = GetComponent<engine::Animator>();
}

void PlayerAnimation::SetFlag(const char* flag, bool value) {
    if (engine::Animator* a = anim.Get()) a->SetBool(flag, value);
}

// Drops cashing and running at once, without waiting for the next SwitchAnimation.
void PlayerAnimation::StartHolding() {
    isCashing = false;
    SetFlag("run", false);
    SetFlag("hold", true);
}

void PlayerAnimation::SwitchAnimation() {
    const Joystick* joystick = Joystick::Instance();
    // The squared length is compared, so the stick counts as moved from a length of 0.00001.
    // Without a joystick the player stands.
    const bool moving = joystick && joystick->direction.sqrMagnitude() >= 1e-10f;
    const DailyResourceManager* carried = DailyResourceManager::Instance();
    const bool carrying = carried && carried->point && carried->point->childCount() > 0;
    SwitchAnimation(moving, carrying);
}

// Holding while moving sets both hold and holdRun; holding while standing sets hold alone. Cashing
// is ended here only by moving with empty hands.
void PlayerAnimation::SwitchAnimation(bool moving, bool carrying) {
    if (moving && !carrying) {
        isCashing = false;
        SetFlag("hold", false);
        SetFlag("holdRun", false);
        SetFlag("run", true);
    } else if (moving) {
        SetFlag("hold", true);
        SetFlag("holdRun", true);
    } else if (!carrying) {
        SetFlag("hold", false);
        SetFlag("holdRun", false);
        SetFlag("run", false);
    } else {
        SetFlag("hold", true);
        SetFlag("holdRun", false);
    }
    if (moving)
        SetRunStatus();
    else
        SetIdleStatus();
    // Written after the branches, so an isCashing cleared above reaches the animator in the same
    // call.
    const PlayerController* controller = PlayerController::Instance();
    SetFlag("happy", controller && controller->isHappy);
    SetFlag("cash", isCashing);
}

void PlayerAnimation::ApplyLook(int look, float offset) {
    SetShadow(look);
    SetCollision(look);
    positionRendererOffset = offset;
}

namespace {
// Look (shadow and collision index) and renderer offset per animation layer; layers 0 and 1 share a look.
struct LayerLook {
    int look;
    float offset;
};
// Indexed by animLayerIndex. Layer 2 moves with look 3 and offset 0.01 but stands with look 2 and
// offset 0.16; layers 3 and 4 use the same row in both tables.
constexpr LayerLook kRunLooks[] = {{1, 0.04f}, {1, 0.04f}, {3, 0.01f}, {4, 0.096f}, {5, 0.068f}};
constexpr LayerLook kIdleLooks[] = {{0, 0.043f}, {0, 0.043f}, {2, 0.16f}, {4, 0.096f}, {5, 0.068f}};
}  // namespace

void PlayerAnimation::SetRunStatus() {
    // The tables have five rows; any other layer keeps the look it had.
    if (animLayerIndex < 0 || animLayerIndex >= 5) return;
    ApplyLook(kRunLooks[animLayerIndex].look, kRunLooks[animLayerIndex].offset);
}

void PlayerAnimation::SetIdleStatus() {
    if (animLayerIndex < 0 || animLayerIndex >= 5) return;
    ApplyLook(kIdleLooks[animLayerIndex].look, kIdleLooks[animLayerIndex].offset);
}

// At most one shadow is left on. An index without an entry switches them all off.
void PlayerAnimation::SetShadow(int index) {
    for (int i = 0; i < static_cast<int>(shadowList.size()); ++i)
        if (engine::GameObject* g = shadowList[static_cast<std::size_t>(i)].Get()) g->SetActive(i == index);
}

void PlayerAnimation::SetCollision(int index) {
    for (int i = 0; i < static_cast<int>(collisionList.size()); ++i)
        if (engine::GameObject* g = collisionList[static_cast<std::size_t>(i)].Get()) g->SetActive(i == index);
}

// Layers 1 to 4 are handled; any other index, 0 included, changes nothing. Layer 1 takes full
// weight from all the others at speed 1, and the vehicle layers 2 to 4 run at 1.5.
void PlayerAnimation::ApplyLayer(int index) {
    PlayerController* controller = PlayerController::Instance();
    engine::Animator* a = anim.Get();
    if (index == 1) {
        if (controller) controller->vehicleSpeed = 1;
        if (a) {
            a->SetLayerWeight(1, 1);
            for (int layer : {0, 2, 3, 4}) a->SetLayerWeight(layer, 0);
        }
        SetShadow(0);
        SetCollision(0);
    } else if (index >= 2 && index <= 4) {
        if (controller) controller->vehicleSpeed = 1.5f;
        if (a) {
            for (int layer : {1, 2, 3, 4}) a->SetLayerWeight(layer, layer == index ? 1.0f : 0.0f);
        }
        // The same looks as in the standing table: layer 2 gives 2, 3 gives 4 and 4 gives 5.
        const int look = index == 2 ? 2 : index == 3 ? 4 : 5;
        SetShadow(look);
        SetCollision(look);
    }
}

void PlayerAnimation::EndSpecialVehicle(int index) {
    // Does nothing unless the special vehicle's layer is the recorded one, so a late or repeated
    // call cannot replace another vehicle.
    if (animLayerIndex != PlayerInfo::kSpecialVehicleLayer) return;
    ChangeAnimLayer(index);
    if (DailyResourceManager* carried = DailyResourceManager::Instance()) carried->SetBurgerPointPosition();
}

void PlayerAnimation::ChangeAnimLayer(int index) {
    // While a props vehicle rides, the lasting one waits for the props' timeout to re-apply it.
    if (const PropsSpawner* props = PropsSpawner::Current(); props && props->isHadVehicle) return;
    ApplyLayer(index);
    if (DailyResourceManager* carried = DailyResourceManager::Instance())
        carried->AfterChangeSkinReSetBurgerPointPosition();
    // Stored last: during the repositioning call above, animLayerIndex still holds the previous
    // layer.
    animLayerIndex = index;
}

// The layer is passed along explicitly because animLayerIndex still names the lasting one, which
// is what can be restored when the props vehicle ends.
void PlayerAnimation::PropsChangeAnimLayer(int index) {
    ApplyLayer(index);
    if (DailyResourceManager* carried = DailyResourceManager::Instance()) carried->SetBurgerPointPosition(index);
}

}  // namespace gg
