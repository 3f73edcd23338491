/*
 * Steps a headless scene frame by frame and checks how joystick input turns into walking, animator
 * flags, look changes and carried burgers. Every test starts with Enter, which builds the camera,
 * the joystick and the player that the shared pointers then refer to. Some tests feed pointer
 * events at screen points projected by the main camera, while others write the joystick's
 * direction directly and bypass touch. In both cases the effect is read only after at least one
 * further step.
 */
#include <gtest/gtest.h>

#include "../restaurant/RestaurantFixture.h"
#include "actors/Joystick.h"
#include "actors/PlayerAnimation.h"
#include "actors/PlayerCollider.h"
#include "actors/PlayerController.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/save/BurgerMachineSave.h"

using namespace engine;

namespace gg::testing {
namespace {

// The pointers are null until Enter has run. It is called by each test and not from SetUp because
// the scene index varies: the last test passes 1, the others take the default 2.
class PlayerTest : public RestaurantTest {
protected:
    void Enter(int buildIndex = 2) {
        EnterScene(buildIndex);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        GameObject* ui = GameObject::Create("Joystick");
        joystick = ui->AddComponent<Joystick>();
        // Center and Knob get a RectTransform explicitly, since the static_casts below are
        // unchecked and would be undefined behaviour on a plain transform.
        GameObject* base = GameObject::Create("Center", ui->transform(), std::make_unique<RectTransform>());
        static_cast<RectTransform*>(base->transform())->SetSizeDelta({2, 2});
        GameObject* stick = GameObject::Create("Knob", ui->transform(), std::make_unique<RectTransform>());
        joystick->center = static_cast<RectTransform*>(base->transform());
        joystick->knob = static_cast<RectTransform*>(stick->transform());
        // With the center 2 wide, a range of 0.5 limits the knob to 2 × 0.5 = 1 world unit from
        // the center.
        joystick->range = 0.5f;
        // The origin and a speed of 3 are what the distances in the tests are worked out from.
        player = BuildPlayer({.position = {0, 0, 0}, .baseSpeed = 3});
        controller = PlayerController::Instance();
        animation = player->GetComponent<PlayerAnimation>();
        joystick->playerSkeleton = controller->playerSkeleton;
        StepFrame();
    }
    /// The screen point of a world point.
    Vector2 Screen(const Vector3& world) {
        // The result depends on where the camera is now, so the same world point gives another
        // screen point once the camera has moved.
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    Joystick* joystick = nullptr;
    GameObject* player = nullptr;
    PlayerController* controller = nullptr;
    PlayerAnimation* animation = nullptr;
};

TEST_F(PlayerTest, ADragOnTheJoystickWalksThePlayerAndReleasingStopsIt) {
    Enter();
    EXPECT_FALSE(joystick->center->gameObject()->activeSelf()) << "hidden until touched";
    // The fixture builds no touch panel, so the flag that the press landed on it is set by hand.
    joystick->isOnPanel = true;
    Input::FeedPointerDown(Screen({0, 0, 0}));
    StepFrame();
    EXPECT_TRUE(joystick->center->gameObject()->activeSelf());
    // The finger is 3 units from the press, past the limit of 1, so the direction has length 1 and
    // the knob is held back.
    Input::FeedPointer(Screen({3, 0, 0}));
    StepFrame();
    EXPECT_NEAR(joystick->direction.x, 1.0f, 1e-4f);
    EXPECT_NEAR(joystick->knob->position().x, 1.0f, 1e-3f) << "the knob stays on the limit circle (2 × 0.5)";
    StepSeconds(1.0f);
    EXPECT_NEAR(player->transform()->position().x, 3.0f, 0.15f) << "3 world units per second";
    EXPECT_LT(controller->playerSkeleton->transform()->localScale().x, 0) << "walking right mirrors the skeleton";
    Input::FeedPointerUp(Screen({3, 0, 0}));
    StepFrame();
    EXPECT_EQ(joystick->direction, Vector2{});
    EXPECT_FALSE(joystick->center->gameObject()->activeSelf());
    // Read after the release frame, so that any movement in that frame is not counted as walking
    // on.
    const float stoppedAt = player->transform()->position().x;
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(player->transform()->position().x, stoppedAt);
}

TEST_F(PlayerTest, AFingerHeldStillKeepsItsDirectionWhileTheCameraFollows) {
    Enter();
    joystick->isOnPanel = true;
    Input::FeedPointerDown(Screen({0, 0, 0}));
    StepFrame();
    // Computed once, before the camera moves. The offset has length 1 (0.36 + 0.64), so it lies on
    // the limit circle and the direction equals it.
    const Vector2 held = Screen({0.6f, 0.8f, 0});
    Input::FeedPointer(held);
    StepFrame();
    const Vector2 before = joystick->direction;
    EXPECT_NEAR(before.x, 0.6f, 1e-3f);
    // The camera moves along x only (as against a confined room's top and bottom); the screen point stays.
    Camera::main()->transform()->SetPosition({2.5f, 0, -10});
    // Mixing a world-space press with a finger projected by the moved camera would make the x
    // offset 0.6 + 2.5 = 3.1 and swing the direction almost level.
    Input::FeedPointer(held);
    StepFrame();
    EXPECT_NEAR(joystick->direction.x, before.x, 1e-3f);
    EXPECT_NEAR(joystick->direction.y, before.y, 1e-3f);
}

TEST_F(PlayerTest, ABlockedJoystickOrAFrozenPlayerDoesNotWalk) {
    Enter();
    // No pointer is down, so the written direction stays in force and canMove alone has to hold
    // the player.
    joystick->direction = {1, 0};
    controller->canMove = false;
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(player->transform()->position().x, 0.0f);
    // Switching input off must clear the direction within the one frame before canMove returns. A
    // leftover {1, 0} would walk the player 1.5 units in the next half second.
    joystick->isInput = false;
    StepFrame();
    controller->canMove = true;
    StepSeconds(0.5f);
    EXPECT_EQ(joystick->direction, Vector2{});
    EXPECT_FLOAT_EQ(player->transform()->position().x, 0.0f);
}

TEST_F(PlayerTest, ReleasingAfterATouchElsewhereStillZeroesTheDirection) {
    Enter();
    // A direction is already set when a press outside the panel begins; the release has to clear
    // it even though that press never steered.
    joystick->direction = {0, 1};
    joystick->isOnPanel = false;
    Input::FeedPointerDown(Screen({1, 1, 0}));
    StepFrame();
    Input::FeedPointerUp(Screen({1, 1, 0}));
    StepFrame();
    EXPECT_EQ(joystick->direction, Vector2{});
}

TEST_F(PlayerTest, WalkingResetsTheServingTimerAndAVehicleIsHalfAgainAsFast) {
    Enter();
    PlayerCollider* collider = controller->playerCollider.Get();
    // Any value but zero would do: it has to survive standing and then visibly drop to 0 on
    // walking.
    collider->time = 1.5f;
    joystick->direction = {0, 0};
    StepFrames(3);
    EXPECT_FLOAT_EQ(collider->time, 1.5f) << "standing keeps the timer";
    joystick->direction = {0, 1};
    StepFrames(3);
    EXPECT_FLOAT_EQ(collider->time, 0.0f);
    // Layer 2 counts as a vehicle: 3 × 1.5 = 4.5. Layer 1 is on foot and brings back the plain 3.
    animation->ChangeAnimLayer(2);
    EXPECT_FLOAT_EQ(controller->vehicleSpeed, 1.5f);
    EXPECT_FLOAT_EQ(controller->Speed(), 4.5f);
    animation->ChangeAnimLayer(1);
    EXPECT_FLOAT_EQ(controller->Speed(), 3.0f);
}

TEST_F(PlayerTest, LooksFollowTheVehicleAndTheMovingState) {
    Enter();
    // Six entries cover the indices read below. On layer 2, standing shows shadow 2 and moving
    // turns on collision object 3.
    for (int i = 0; i < 6; ++i) {
        animation->shadowList.emplace_back(GameObject::Create("Shadow" + std::to_string(i), player->transform()));
        animation->collisionList.emplace_back(GameObject::Create("Coll" + std::to_string(i), player->transform()));
    }
    animation->ChangeAnimLayer(2);
    joystick->direction = {};
    StepFrames(2);
    EXPECT_TRUE(animation->shadowList[2]->activeSelf());
    EXPECT_FALSE(animation->shadowList[3]->activeSelf());
    EXPECT_FLOAT_EQ(animation->positionRendererOffset, 0.16f);
    joystick->direction = {1, 0};
    StepFrames(2);
    EXPECT_TRUE(animation->collisionList[3]->activeSelf());
    EXPECT_FLOAT_EQ(animation->positionRendererOffset, 0.01f);
    // The index is stored as given although the lists hold six entries, so it must not be used to
    // look one up.
    animation->ChangeAnimLayer(9);
    EXPECT_EQ(animation->animLayerIndex, 9);
    StepFrames(2);
    EXPECT_TRUE(animation->collisionList[3]->activeSelf()) << "an unknown layer changes no look";
}

TEST_F(PlayerTest, AnimatorFlagsFollowWalkingAndCarrying) {
    Enter();
    auto* anim = player->AddComponent<Animator>();
    animation->anim = anim;
    // Starts at 1 so that the zeroing by the on-foot change at the end can be seen.
    anim->SetLayerWeight(0, 1);
    joystick->direction = {1, 0};
    StepFrames(2);
    EXPECT_TRUE(anim->GetBool("run"));
    EXPECT_FALSE(anim->GetBool("hold"));
    // The flags change in two stages: run drops in the first frame, and hold with holdRun are read
    // two frames later.
    DailyResourceManager::Instance()->AddDailyResource(0, {1, 1, 0}, nullptr);
    StepFrame();
    EXPECT_FALSE(anim->GetBool("run")) << "the item's flight starting stops the run flag";
    StepFrames(2);
    EXPECT_TRUE(anim->GetBool("hold"));
    EXPECT_TRUE(anim->GetBool("holdRun"));
    EXPECT_FALSE(anim->GetBool("run")) << "walking with items never sets run again";
    joystick->direction = {};
    StepFrames(2);
    EXPECT_TRUE(anim->GetBool("hold"));
    EXPECT_FALSE(anim->GetBool("holdRun"));
    animation->isCashing = true;
    StepFrames(2);
    EXPECT_TRUE(anim->GetBool("cash"));
    animation->ChangeAnimLayer(3);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(0), 1.0f) << "vehicle changes leave layer 0";
    animation->ChangeAnimLayer(1);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(0), 0.0f) << "the on-foot change zeroes layer 0";
}

// The headless loop of the restaurant's first step: the machine fills, the player walks to its pickup area with
// the joystick, takes burgers up to the carrying limit and walks away with them.
TEST_F(PlayerTest, ThePlayerWalksToTheMachineAndCarriesBurgersAway) {
    Enter(1);
    BuildBurgerMachineSave();
    // The pickup area lies at (6, 2 - 2) = (6, 0), straight along x from the player's start, about
    // 2 s away at speed 3.
    HamburgerMachine* machine = BuildHamburgerMachine({.position = {6, 2, 0}, .pickupOffset = {0, -2, 0}});
    ASSERT_TRUE(StepUntil([&] { return machine->currentCount == 4; }, 25));
    joystick->direction = {1, 0};
    ASSERT_TRUE(StepUntil([&] { return player->transform()->position().x >= 6; }, 5));
    // The player has to stand still here, because walking resets the serving timer.
    joystick->direction = {};
    DailyResourceManager* carried = DailyResourceManager::Instance();
    ASSERT_TRUE(StepUntil([&] { return carried->CarriedCount() == 2; }, 1)) << "two burgers within a second";
    // Extra time in the pickup area, so that a third burger would show up if the limit did not
    // hold. The machine keeps 4 - 2 = 2.
    StepSeconds(0.5f);
    EXPECT_EQ(carried->CarriedCount(), 2) << "the carrying limit";
    EXPECT_EQ(machine->currentCount, 2);
    joystick->direction = {-1, 0};
    // One second at speed 3 brings the player from about 6 back to about 3, below the 4 checked at
    // the end.
    StepSeconds(1.0f);
    EXPECT_EQ(carried->point->childCount(), 2) << "the burgers travel with the player";
    EXPECT_LT(player->transform()->position().x, 4.0f);
}

}  // namespace
}  // namespace gg::testing
