/*
 * Steps the restaurant camera rig frame by frame and checks what it follows, when the controls
 * freeze and release, and how its view is confined. A visit names its target, which the fixture
 * has listed in the registry's nowObject; the manager then points the virtual camera at it and
 * later, except in the door visit, back at the player. Times are counted in whole frames, with a
 * check on the frame before a step and another on the frame itself. The bounds tests carry a scene
 * outline through GlobalData's polygon into the confiner.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../restaurant/RestaurantFixture.h"
#include "actors/Joystick.h"
#include "actors/PlayerAnimation.h"
#include "actors/PlayerController.h"
#include "data/GlobalData.h"
#include "engine/core/ObjectOps.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraConfiner2D.h"
#include "engine/render/VirtualCamera.h"
#include "progression/AllObjectManager.h"
#include "progression/CameraLookAtManager.h"
#include "scenes/prefabs/CameraRig.h"
#include "support/CaseName.h"

using namespace engine;

namespace gg::testing {
namespace {

// Frames of 1/60 s: the visit steps end on exact frames.
constexpr int kFrames025 = 15;
// 0.55 s x 60 = 33, the frame on which the callback runs.
constexpr int kFrames055 = 33;
// 1.55 s x 60 = 93, the frame on which the camera returns and the finishing action runs.
constexpr int kFrames155 = 93;

class CameraVisitTest : public RestaurantTest {
protected:
    void SetUp() override {
        RestaurantTest::SetUp();
        EnterScene(1);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        cam->transform()->SetPosition({0, 0, -10});
        joystick = GameObject::Create("Joystick")->AddComponent<Joystick>();
        // Player and target differ in both x and y, so a camera position tells which of them it is
        // on.
        player = BuildPlayer({.position = {1, 2, 0}});
        registry = GameObject::Create("AllObjectManager")->AddComponent<AllObjectManager>();
        target = GameObject::Create("Panel-CreateTable01");
        target->transform()->SetPosition({6, -4, 0});
        // Visits look the target up by name, so it has to be listed in the registry.
        registry->nowObject.emplace_back(target);
        // With an empty outline nothing holds the camera back, so it can sit exactly on the
        // target. The lens starts at 5, and 12 is the size the door visit zooms to.
        manager =
            BuildRestaurantCameraRig(player->transform(), {.boundsPolygon = {}, .cameraBigSize = 12, .cameraSize = 5});
        StepFrame();
    }

    // Needs both the joystick and the player to be stopped. It is not the exact opposite of
    // Released: if only one were switched off, both would be false.
    bool Frozen() const { return !joystick->isInput && !PlayerController::Instance()->canMove; }
    bool Released() const { return joystick->isInput && PlayerController::Instance()->canMove; }
    VirtualCamera* Vcam() const { return manager->virtualCamera.Get(); }
    Transform* Followed() const { return Vcam()->Follow.Get(); }
    float Lens() const { return Vcam()->m_Lens.OrthographicSize; }
    Vector2 CameraXY() const {
        Vector3 p = camera->transform()->position();
        return {p.x, p.y};
    }

    Camera* camera = nullptr;
    Joystick* joystick = nullptr;
    GameObject* player = nullptr;
    AllObjectManager* registry = nullptr;
    GameObject* target = nullptr;
    CameraLookAtManager* manager = nullptr;
};

TEST_F(CameraVisitTest, StandardVisitFreezesVisitsCallsBackAndReturnsAtItsTimes) {
    int callbacks = 0, finishes = 0;
    // Starting at true is harmless, as the check that finishes is 1 proves the action ran and
    // overwrote it.
    bool releasedAtFinish = true;
    // Set by hand so that the visit's clearing of the flag can be seen.
    registry->isLookAtPanel = true;
    manager->LookAtObj(
        "Panel-CreateTable01", [&] { ++callbacks; },
        [&] {
            ++finishes;
            releasedAtFinish = Released();
        });

    // Steps 14 frames, so the next single step is frame 15, where the visit begins.
    StepFrames(kFrames025 - 1);
    EXPECT_FALSE(Frozen());
    EXPECT_EQ(Followed(), player->transform());
    StepFrame();
    EXPECT_TRUE(Frozen());
    EXPECT_EQ(Followed(), target->transform());
    // The camera is on the target in the same frame that it starts to follow it.
    EXPECT_FLOAT_EQ(CameraXY().x, 6);
    EXPECT_FLOAT_EQ(CameraXY().y, -4);

    // 33 - 15 - 1 = 17 more frames end on frame 32, one short of the callback.
    StepFrames(kFrames055 - kFrames025 - 1);
    EXPECT_EQ(callbacks, 0);
    StepFrame();
    EXPECT_EQ(callbacks, 1);

    // 93 - 33 - 1 = 59 more frames end on frame 92, the last one at the target.
    StepFrames(kFrames155 - kFrames055 - 1);
    EXPECT_TRUE(Frozen());
    EXPECT_EQ(Followed(), target->transform());
    EXPECT_EQ(finishes, 0);
    EXPECT_TRUE(registry->isLookAtPanel);
    StepFrame();
    EXPECT_EQ(Followed(), player->transform());
    EXPECT_FLOAT_EQ(Lens(), CameraLookAtManager::kPlayerCameraSize);
    EXPECT_TRUE(Released());
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(releasedAtFinish) << "the return to the player releases before the finishing action";
    EXPECT_FALSE(registry->isLookAtPanel);
    EXPECT_FLOAT_EQ(CameraXY().x, 1);
    EXPECT_FLOAT_EQ(CameraXY().y, 2);

    // Runs on well past the end to show that neither action is repeated.
    StepSeconds(2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(finishes, 1);
}

// Frames count from the call. A delay of 0.5 s freezes on frame 30, and the return comes 45
// frames, or 0.75 s, later on frame 75.
struct DelayedCase {
    float delay;
    int freezeFrame;
    int returnFrame;
};

class CameraDelayedVisitTest : public CameraVisitTest, public ::testing::WithParamInterface<DelayedCase> {};

TEST_P(CameraDelayedVisitTest, FreezesAfterTheDelayAndReturnsThreeQuartersOfASecondLater) {
    const DelayedCase c = GetParam();
    registry->isLookAtPanel = true;
    manager->LookAtObj("Panel-CreateTable01", c.delay);
    // With no delay the freeze happens inside the call itself, so no frame may be stepped before
    // checking it.
    if (c.freezeFrame > 0) {
        StepFrames(c.freezeFrame - 1);
        EXPECT_FALSE(Frozen());
        StepFrame();
    }
    EXPECT_TRUE(Frozen());
    EXPECT_EQ(Followed(), target->transform());
    // For the 0.5 s case 75 - 30 - 1 = 44, which stops one frame before the return.
    StepFrames(c.returnFrame - c.freezeFrame - 1);
    EXPECT_TRUE(Frozen());
    EXPECT_EQ(Followed(), target->transform());
    StepFrame();
    EXPECT_TRUE(Released());
    EXPECT_EQ(Followed(), player->transform());
    EXPECT_FLOAT_EQ(Lens(), CameraLookAtManager::kPlayerCameraSize);
    EXPECT_FALSE(registry->isLookAtPanel);
}

INSTANTIATE_TEST_SUITE_P(Delays, CameraDelayedVisitTest,
                         ::testing::Values(DelayedCase{0, 0, 45}, DelayedCase{0.5f, 30, 75}, DelayedCase{1, 60, 105}),
                         testsupport::CaseName());

enum class VisitKind { Standard, Delayed, Door };

class CameraUnknownTargetTest : public CameraVisitTest, public ::testing::WithParamInterface<VisitKind> {};

TEST_P(CameraUnknownTargetTest, LogsAndLeavesCameraAndControlsAlone) {
    LogCapture log;
    int actions = 0;
    // Serves as both actions, so either of them running would be counted. The delayed visit takes
    // no actions, and for it the count says nothing.
    auto count = [&] { ++actions; };
    switch (GetParam()) {
        case VisitKind::Standard:
            manager->LookAtObj("Panel-Missing", count, count);
            break;
        case VisitKind::Delayed:
            manager->LookAtObj("Panel-Missing", 0.0f);
            break;
        case VisitKind::Door:
            manager->LookAtDoorObj("Panel-Missing", count, count);
            break;
    }
    EXPECT_TRUE(log.Contains("没有找到Panel-Missing物体", LogLevel::Warn));
    // The sequence must not even start; it would not be enough for it to start and find nothing.
    EXPECT_FALSE(manager->actionController.IsRunning());
    // Longer than the standard visit's 1.55 s and the door visit's 2.3 s, so a late step would
    // have shown up.
    StepSeconds(3);
    EXPECT_TRUE(Released());
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(Followed(), player->transform());
    EXPECT_FLOAT_EQ(Lens(), 5);
}

INSTANTIATE_TEST_SUITE_P(Visits, CameraUnknownTargetTest,
                         ::testing::Values(VisitKind::Standard, VisitKind::Delayed, VisitKind::Door),
                         testsupport::CaseName());

TEST_F(CameraVisitTest, DoorVisitZoomsOutAndLeavesThePlayerFrozen) {
    EXPECT_FLOAT_EQ(manager->cameraSize, 5) << "the lens size the manager started with";
    int callbacks = 0, finishes = 0;
    manager->LookAtDoorObj(
        "Panel-CreateTable01", [&] { ++callbacks; }, [&] { ++finishes; });
    EXPECT_TRUE(Frozen()) << "the door visit freezes at once";
    // 29 frames and one more make 0.5 s. Until then the camera stays with the player although the
    // controls are already frozen.
    StepFrames(29);
    EXPECT_EQ(Followed(), player->transform());
    StepFrame();
    EXPECT_EQ(Followed(), target->transform());
    // 0.8 s from the call, 0.3 s into the 1 s zoom.
    StepFrames(17);
    EXPECT_EQ(callbacks, 0);
    // Frame 48 from the call: 30 + 17 + 1, which is 0.8 s.
    StepFrame();
    EXPECT_EQ(callbacks, 1);
    EXPECT_GT(Lens(), 5);
    EXPECT_LT(Lens(), 12);
    EXPECT_FLOAT_EQ(Lens(), manager->cameraSize) << "every tween step sets the lens";
    // 2.3 s from the call.
    StepFrames(89);
    EXPECT_EQ(finishes, 0);
    // Frame 138 from the call: 48 + 89 + 1, which is 2.3 s.
    StepFrame();
    EXPECT_EQ(finishes, 1);

    // The zoom started at 0.5 s and takes 1 s, so it is over by now. Unlike the other visits this
    // one has no return, and camera and controls stay as they are.
    StepSeconds(2);
    EXPECT_FLOAT_EQ(Lens(), 12);
    EXPECT_FLOAT_EQ(manager->cameraSize, 12);
    EXPECT_TRUE(Frozen());
    EXPECT_EQ(Followed(), target->transform());
}

class CameraDestroyedTargetTest : public CameraVisitTest, public ::testing::WithParamInterface<int> {};

// The moment decides what is left to follow, but the return on frame 93 and the finishing action
// must come in either case.
TEST_P(CameraDestroyedTargetTest, ATargetDestroyedDuringTheVisitIsNotFollowed) {
    const int destroyAt = GetParam();
    int finishes = 0;
    manager->LookAtObj("Panel-CreateTable01", {}, [&] { ++finishes; });
    StepFrames(destroyAt);
    // Taken before the target goes: the player's position when destroyed at frame 5, the target's
    // at frame 20.
    const Vector2 before = CameraXY();
    Destroy(target);
    StepFrames(kFrames155 - destroyAt - 1);
    // At 5 the camera had not left the player and never does. At 20 it was following the target,
    // and its reference reads as null once that object is gone.
    EXPECT_EQ(Followed(), destroyAt < kFrames025 ? player->transform() : nullptr);
    EXPECT_FLOAT_EQ(CameraXY().x, before.x) << "the camera holds where it was";
    EXPECT_FLOAT_EQ(CameraXY().y, before.y);
    StepFrame();
    EXPECT_EQ(Followed(), player->transform());
    EXPECT_TRUE(Released());
    EXPECT_EQ(finishes, 1);
}

// Before the camera goes to it, and while it rests there.
INSTANTIATE_TEST_SUITE_P(Moments, CameraDestroyedTargetTest, ::testing::Values(5, 20), testsupport::CaseName());

TEST_F(CameraVisitTest, SpecialEventsFollowAndFreezeThenComeBackAndRelease) {
    manager->SpecialLookAt(target->transform(), false);
    EXPECT_EQ(Followed(), target->transform());
    EXPECT_TRUE(Frozen());
    // The player is hidden and given layer 2 so that the return has something to undo: it must
    // show the player and apply the layer again.
    player->SetActive(false);
    PlayerAnimation* animation = player->GetComponent<PlayerAnimation>();
    ASSERT_NE(animation, nullptr);
    animation->animLayerIndex = 2;

    // The second argument asks for the way back, so the camera goes to the player even though the
    // target is passed again.
    manager->SpecialLookAt(target->transform(), true);
    EXPECT_TRUE(player->activeSelf());
    EXPECT_EQ(Followed(), player->transform());
    EXPECT_TRUE(Released());
    EXPECT_FLOAT_EQ(PlayerController::Instance()->vehicleSpeed, 1.5f) << "layer 2 re-applied";
}

// Called without arguments, LookAtPlayer moves only the camera. Whoever froze the controls has to
// release them.
TEST_F(CameraVisitTest, RefreshedReturnLeavesInputAsItWas) {
    CameraLookAtManager::Freeze();
    manager->LooKAt(target->transform());
    EXPECT_EQ(Followed(), target->transform());
    manager->LookAtPlayer();
    EXPECT_EQ(Followed(), player->transform());
    EXPECT_TRUE(Frozen());
}

TEST_F(CameraVisitTest, AnimatedReturnTweensTheLensAndReleasesWhenItArrives) {
    CameraLookAtManager::Freeze();
    manager->LooKAt(target->transform());
    // The lens jumps to 4 at once and then grows to 9. The player is followed from the start, but
    // the release waits for the lens to arrive.
    manager->LookAtPlayer(true, 4, 9);
    EXPECT_EQ(Followed(), player->transform());
    EXPECT_FLOAT_EQ(Lens(), 4);
    StepSeconds(0.75f);
    EXPECT_GT(Lens(), 4);
    EXPECT_LT(Lens(), 9);
    EXPECT_TRUE(Frozen());
    // 1.55 s in all since the call, by which time the tween must have ended; at 0.75 s it was
    // still on its way.
    StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(Lens(), 9);
    EXPECT_TRUE(Released());
}

// The bounds step: the scene's "Bounds" outline, in world space, through the persistent shape into the confiner.
class CameraBoundsTest : public CameraVisitTest {
protected:
    void SetUp() override {
        CameraVisitTest::SetUp();
        GameObject* data = GameObject::Create("Data");
        // Placed away from the origin so that world points and points local to this object differ
        // by 100 in x.
        data->transform()->SetPosition({100, 0, 0});
        global = data->AddComponent<GlobalData>();
        auto* holder = data->AddComponent<PolygonCollider2D>();
        holder->SetEnabled(false);
        global->polygonCollider2D = holder;
    }
    // The points are relative to position, and the outline is found by its tag, not by its name.
    GameObject* AddBounds(Vector3 position, std::vector<Vector2> points) {
        GameObject* bounds = GameObject::Create("Bounds2");
        bounds->tag = "Bounds";
        bounds->transform()->SetPosition(position);
        bounds->AddComponent<PolygonCollider2D>()->SetPoints(points);
        return bounds;
    }
    // If the confiner has no bounds, the test is marked as failed and an empty rectangle comes
    // back, so the checks after it fail as well.
    Rect ConfinerBounds() {
        Rect r{};
        EXPECT_TRUE(manager->cameraConfiner->TryGetBounds(r));
        return r;
    }
    GlobalData* global = nullptr;
};

TEST_F(CameraBoundsTest, TheSceneOutlineConfinesTheCameraWhereItLies) {
    // The rig's own "Bounds" has no outline here; drop it so the one below is found.
    Destroy(GameObject::FindWithTag("Bounds"));
    // Half sizes 8 and 6 around (2, 1) give x from -6 to 10 and y from -5 to 7 in world space.
    AddBounds({2, 1, 0}, {{-8, -6}, {8, -6}, {8, 6}, {-8, 6}});
    manager->ChangeCinemaBounds();
    const Rect r = ConfinerBounds();
    EXPECT_FLOAT_EQ(r.xMin(), -6);
    EXPECT_FLOAT_EQ(r.xMax(), 10);
    EXPECT_FLOAT_EQ(r.yMin(), -5);
    EXPECT_FLOAT_EQ(r.yMax(), 7);
    // The persistent copy is local to its own object.
    EXPECT_FLOAT_EQ(global->polygonCollider2D->GetPath(0)[0].x, -106);

    // A view of half height 5 and half width 5 x 9/16 sits inside the box.
    player->transform()->SetPosition({-20, 30, 0});
    StepFrame();
    // The player stands far outside at (-20, 30). The left edge plus the half width, -6 + 2.8125,
    // stops the view at x -3.1875.
    EXPECT_FLOAT_EQ(CameraXY().x, -6 + 5 * camera->aspect());
    // The top edge 7 less the half height 5.
    EXPECT_FLOAT_EQ(CameraXY().y, 2);
}

// Three ways for a scene to offer no outline: no tagged object, a tagged object without a
// collider, and a collider without points.
enum class BadBounds { NoObject, NoCollider, NoPath };

class CameraBadBoundsTest : public CameraBoundsTest, public ::testing::WithParamInterface<BadBounds> {};

TEST_P(CameraBadBoundsTest, LogsAndKeepsThePreviousBounds) {
    Destroy(GameObject::FindWithTag("Bounds"));
    GameObject* first = AddBounds({0, 0, 0}, {{-4, -4}, {4, -4}, {4, 4}, {-4, 4}});
    // Puts a good outline in place first, so there are previous bounds to keep.
    manager->ChangeCinemaBounds();
    Destroy(first);
    StepFrame();
    switch (GetParam()) {
        case BadBounds::NoObject:
            break;
        case BadBounds::NoCollider:
            GameObject::Create("Bounds3")->tag = "Bounds";
            break;
        case BadBounds::NoPath: {
            GameObject* empty = GameObject::Create("Bounds3");
            empty->tag = "Bounds";
            empty->AddComponent<PolygonCollider2D>();
            break;
        }
    }
    LogCapture log;
    manager->ChangeCinemaBounds();
    EXPECT_TRUE(log.Contains("没有找到Bounds", LogLevel::Error));
    const Rect r = ConfinerBounds();
    EXPECT_FLOAT_EQ(r.xMin(), -4);
    EXPECT_FLOAT_EQ(r.xMax(), 4);
    // The persistent shape must keep its four points too, not just the confiner its box.
    EXPECT_EQ(global->polygonCollider2D->GetPath(0).size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, CameraBadBoundsTest,
                         ::testing::Values(BadBounds::NoObject, BadBounds::NoCollider, BadBounds::NoPath),
                         testsupport::CaseName());

// The rig on its own: follows the player at its lens, bounded by its "Bounds" outline.
class CameraRigTest : public RestaurantTest {};

TEST_F(CameraRigTest, FollowsThePlayerInsideItsBounds) {
    EnterScene(1);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    Camera* camera = cam->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    GameObject* player = BuildPlayer({.position = {0, 0, 0}});
    // The outline measures 15 by 11, and 9 is the big size. No normal size is passed, and the lens
    // checked below comes out at 7.
    CameraLookAtManager* manager =
        BuildRestaurantCameraRig(player->transform(), {{-7.5f, -5.5f}, {7.5f, -5.5f}, {7.5f, 5.5f}, {-7.5f, 5.5f}}, 9);
    ASSERT_EQ(CameraLookAtManager::Instance(), manager);
    EXPECT_FLOAT_EQ(manager->cameraBigSize, 9);
    GameObject* bounds = GameObject::FindWithTag("Bounds");
    ASSERT_NE(bounds, nullptr);
    auto* shape = bounds->GetComponent<PolygonCollider2D>();
    ASSERT_NE(shape, nullptr);
    EXPECT_FALSE(shape->enabled()) << "a shape holder, out of triggers and picks";
    EXPECT_EQ(shape->GetPath(0).size(), 4u);

    manager->ChangeCinemaBounds();
    StepFrame();
    EXPECT_FLOAT_EQ(manager->cameraSize, 7);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7);
    // Near the right edge and off centre in y, so both axes have something to correct.
    player->transform()->SetPosition({7, 0.5f, 0});
    StepFrame();
    // Half width 7 x 9/16 = 3.9375 fits inside x +-7.5; the view is taller than the floor, so it is centred.
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 7.5f - 7 * camera->aspect());
    // The view is 14 high against a floor of 11, so y settles on the middle of the floor, 0, and
    // not on the player's 0.5.
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 0);
    EXPECT_FLOAT_EQ(camera->transform()->position().z, -10) << "the camera keeps its depth";
}

}  // namespace
}  // namespace gg::testing
