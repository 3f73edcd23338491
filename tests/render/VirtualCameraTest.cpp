/*
 * Checks where the main camera ends up after each frame when virtual cameras steer it. Every test
 * arranges a target and one or more virtual cameras, steps the engine and then reads the real
 * camera's position, because changes take effect only during a frame. The cases cover following,
 * confinement to a shape, choice by priority, loss of the target and damping. Expected positions
 * at a confining edge are that edge moved inwards by half the view.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraConfiner2D.h"
#include "engine/render/VirtualCamera.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A 540 x 960 screen: a lens of size 5 sees 10 units high and 5.625 wide (half width 2.8125).
class VirtualCameraTest : public testsupport::EngineTest {
protected:
    // The base setup runs first, as the objects are created in the engine state it prepares. The
    // resolution fixes the aspect on which the half width of 2.8125 depends, and z = -10 is the
    // depth the tests expect to be kept.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(540, 960);
        GameObject* camObj = GameObject::Create("Main Camera");
        camObj->tag = "MainCamera";
        camObj->transform()->SetPosition({0, 0, -10});
        cam = camObj->AddComponent<Camera>();
        target = GameObject::Create("target")->transform();
    }
    // Lens and damping keep their defaults; tests that need other values set them before stepping.
    // Call order matters too, since cameras of equal priority are ranked by when they were
    // enabled.
    VirtualCamera* MakeVcam(const char* name, int priority, Transform* follow) {
        auto* v = GameObject::Create(name)->AddComponent<VirtualCamera>();
        v->m_Priority = priority;
        v->Follow = follow;
        v->LookAt = follow;
        return v;
    }
    Vector3 CamPos() const { return cam->transform()->position(); }

    // Borrowed pointers to scene objects, which the fixture does not delete; target must not be
    // used once a test has destroyed its object.
    Camera* cam = nullptr;
    Transform* target = nullptr;
};

TEST_F(VirtualCameraTest, FollowsItsTargetWithItsLensInTheSameFrame) {
    VirtualCamera* v = MakeVcam("vcam", 10, target);
    v->m_Lens.OrthographicSize = 7;
    target->SetPosition({3, -4, 0});
    StepFrame();
    EXPECT_EQ(CamPos(), (Vector3{3, -4, -10})) << "x/y from the target, z kept";
    EXPECT_FLOAT_EQ(cam->orthographicSize, 7);
    EXPECT_TRUE(v->IsLive());

    // A target moved in Update is framed before that frame renders.
    struct Mover : Behaviour {
        void Update() override { transform()->Translate({1, 0, 0}); }
    };
    target->gameObject()->AddComponent<Mover>();
    StepFrames(2);  // Start, then the first Update
    // Compared with the target itself and not with a number: a camera placed before Update ran
    // would be one unit behind.
    EXPECT_FLOAT_EQ(CamPos().x, target->position().x);
}

// The target lies far outside the box, so both axes clamp: x to 10 - 2.8125 = 7.1875 and y to -20
// + 5 = -15.
TEST_F(VirtualCameraTest, TheConfinerKeepsTheViewInsideThePolygonsBox) {
    VirtualCamera* v = MakeVcam("vcam", 10, target);
    auto* confiner = v->gameObject()->AddComponent<CameraConfiner2D>();
    confiner->SetBoundingPolygon({{-10, -20}, {10, -20}, {10, 20}, {-10, 20}});
    target->SetPosition({100, -100, 0});
    StepFrame();
    EXPECT_NEAR(CamPos().x, 10 - 2.8125f, 1e-4);
    EXPECT_NEAR(CamPos().y, -20 + 5, 1e-4);
    target->SetPosition({1, 2, 0});
    StepFrame();
    EXPECT_NEAR(CamPos().x, 1, 1e-5) << "inside the box the target is followed freely";
    EXPECT_NEAR(CamPos().y, 2, 1e-5);

    // A box narrower than the view centres it on that axis.
    confiner->SetBoundingPolygon({{-1, -50}, {3, -50}, {3, 50}, {-1, 50}});
    // The box runs from -1 to 3, which is 4 units against a view of 5.625. No x keeps both edges
    // out of view, so the middle, 1, is used wherever the target is.
    target->SetPosition({-30, 0, 0});
    StepFrame();
    EXPECT_NEAR(CamPos().x, 1, 1e-5);
}

TEST_F(VirtualCameraTest, AChangedShapeAppliesOnlyAfterTheCacheIsInvalidated) {
    VirtualCamera* v = MakeVcam("vcam", 10, target);
    auto* confiner = v->gameObject()->AddComponent<CameraConfiner2D>();
    GameObject* boundsObj = GameObject::Create("Bounds");
    float halfWidth = 5;
    // The callback captures halfWidth by reference, so it would return the new shape as soon as
    // the variable changes; only the confiner's cache delays that. The object passed along ties
    // the shape to its lifetime.
    confiner->SetBoundingShape(boundsObj, [&] {
        return std::vector<Vector2>{{-halfWidth, -10}, {halfWidth, -10}, {halfWidth, 10}, {-halfWidth, 10}};
    });
    target->SetPosition({50, 0, 0});
    StepFrame();
    EXPECT_NEAR(CamPos().x, 5 - 2.8125f, 1e-4);

    halfWidth = 8;
    StepFrame();
    EXPECT_NEAR(CamPos().x, 5 - 2.8125f, 1e-4) << "the cached shape is still used";
    confiner->InvalidateCache();
    StepFrame();
    EXPECT_NEAR(CamPos().x, 8 - 2.8125f, 1e-4);

    Destroy(boundsObj);
    StepFrame();
    EXPECT_NEAR(CamPos().x, 50, 1e-4) << "a shape whose owner is gone no longer confines";
}

// Two points enclose no area, so the camera follows the target freely. In the second polygon the
// NaN point is dropped and three remain, whose box still ends at x = 10. Setting a polygon takes
// effect without a call to InvalidateCache.
TEST_F(VirtualCameraTest, DegenerateShapesDoNotConfine) {
    VirtualCamera* v = MakeVcam("vcam", 10, target);
    auto* confiner = v->gameObject()->AddComponent<CameraConfiner2D>();
    confiner->SetBoundingPolygon({{0, 0}, {1, 1}});
    target->SetPosition({40, 40, 0});
    StepFrame();
    EXPECT_EQ(CamPos(), (Vector3{40, 40, -10}));
    float nan = std::numeric_limits<float>::quiet_NaN();
    confiner->SetBoundingPolygon({{-10, -10}, {nan, 0}, {10, -10}, {10, 10}});
    StepFrame();
    EXPECT_NEAR(CamPos().x, 10 - 2.8125f, 1e-4) << "non-finite points are skipped, the rest still bound";
}

TEST_F(VirtualCameraTest, TheHighestPriorityWinsAndTiesGoToTheLastEnabled) {
    Transform* other = GameObject::Create("other")->transform();
    other->SetPosition({-7, 0, 0});
    target->SetPosition({7, 0, 0});
    VirtualCamera* low = MakeVcam("low", 5, target);
    VirtualCamera* high = MakeVcam("high", 20, other);
    StepFrame();
    EXPECT_FLOAT_EQ(CamPos().x, -7);
    EXPECT_TRUE(high->IsLive());
    EXPECT_FALSE(low->IsLive());

    low->m_Priority = 20;
    StepFrame();
    EXPECT_FLOAT_EQ(CamPos().x, -7) << "equal priority: the one enabled last stays live";
    // Switching low off and on makes it the most recently enabled of the two at priority 20, which
    // turns the tie in its favour.
    low->SetEnabled(false);
    low->SetEnabled(true);
    StepFrame();
    EXPECT_FLOAT_EQ(CamPos().x, 7);

    low->gameObject()->SetActive(false);
    StepFrame();
    EXPECT_FLOAT_EQ(CamPos().x, -7);
}

// The test never clears Follow itself: the reference has to turn false once its target is
// destroyed, and the camera then uses the virtual camera's own x and y.
TEST_F(VirtualCameraTest, WithoutAFollowTargetItFramesItsOwnPosition) {
    VirtualCamera* v = MakeVcam("vcam", 10, target);
    target->SetPosition({2, 2, 0});
    StepFrame();
    Destroy(target->gameObject());
    v->transform()->SetPosition({-3, 6, 0});
    StepFrame();
    EXPECT_FALSE(v->Follow);
    EXPECT_FLOAT_EQ(CamPos().x, -3);
    EXPECT_FLOAT_EQ(CamPos().y, 6);
}

// Damping closes a fixed share of the remaining gap over time. From 10 to 20, about 1% of the 10
// units, or 0.1, is left after one second, so the result is close to 20 but still below it.
TEST_F(VirtualCameraTest, DampingApproachesTheTargetAndSnapsAfterACut) {
    VirtualCamera* v = MakeVcam("vcam", 10, target);
    v->m_Damping = 1.0f;
    target->SetPosition({10, 0, 0});
    StepFrame();
    EXPECT_FLOAT_EQ(CamPos().x, 10) << "the first frame of a live camera cuts";
    target->SetPosition({20, 0, 0});
    StepFrame();
    float after1 = CamPos().x;
    EXPECT_GT(after1, 10);
    EXPECT_LT(after1, 11);
    StepSeconds(1.0f);
    EXPECT_NEAR(CamPos().x, 20, 0.15) << "99% of the way after the damping time";
    EXPECT_LT(CamPos().x, 20);

    target->SetPosition({-5, 0, 0});
    // Clearing this flag discards the previous position, so the next frame jumps to the target
    // although damping is still 1.
    v->PreviousStateIsValid = false;
    StepFrame();
    EXPECT_FLOAT_EQ(CamPos().x, -5);
}

// At a time scale of zero no scaled time passes, so a movement computed from elapsed time would
// stand still. An undamped camera must not depend on it.
TEST_F(VirtualCameraTest, ATimeScaleOfZeroStillSnapsUndampedCameras) {
    MakeVcam("vcam", 10, target);
    Time::SetTimeScale(0);
    target->SetPosition({4, 4, 0});
    StepFrame();
    EXPECT_FLOAT_EQ(CamPos().x, 4);
    // The scale is static and outlives the test body, so it is put back to 1.
    Time::SetTimeScale(1);
}

}  // namespace
