// Rigidbody2D: how bodies move their objects at each fixed step.
#include "physics/PhysicsFixture.h"

using namespace engine;
using namespace physicstest;

namespace {

// Rows are filled by position in the table below, so a new field belongs at the end or the
// existing rows shift.
struct MotionCase {
    const char* name;
    RigidbodyType2D type;
    bool simulated;
    float expectedX;  // after 5 fixed steps at 10 units per second
};

class BodyMotionTest : public PhysicsTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(BodyMotionTest, VelocityMovesTheTransformEachFixedStep) {
    const MotionCase& c = GetParam();
    GameObject* go = Object("Body", {0, 0});
    // The z of 3 takes no part in 2D motion; a body that wrote back a whole position would be
    // caught by the z check below.
    go->transform()->SetPosition({0, 0, 3});
    auto* body = go->AddComponent<Rigidbody2D>();
    body->bodyType = c.type;
    body->simulated = c.simulated;
    body->velocity = {10, 0};
    // Five steps of 0.02 seconds at 10 units per second make 10 * 0.02 * 5 = 1, which the two
    // moving rows expect.
    StepFixed(5);
    EXPECT_NEAR(go->transform()->position().x, c.expectedX, 1e-4);
    EXPECT_EQ(go->transform()->position().z, 3);  // z is left alone
    EXPECT_NEAR(body->position().x, c.expectedX, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, BodyMotionTest,
                         ::testing::Values(MotionCase{"Dynamic", RigidbodyType2D::Dynamic, true, 1.0f},
                                           MotionCase{"Kinematic", RigidbodyType2D::Kinematic, true, 1.0f},
                                           MotionCase{"Static", RigidbodyType2D::Static, true, 0.0f},
                                           MotionCase{"Unsimulated", RigidbodyType2D::Dynamic, false, 0.0f}),
                         [](const ::testing::TestParamInfo<MotionCase>& p) { return std::string(p.param.name); });

TEST_F(PhysicsTest, MovePositionLandsAtTheNextFixedStepInsteadOfThatStepsVelocity) {
    GameObject* go = Object("Body", {0, 0});
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetIsKinematic(true);
    EXPECT_TRUE(body->isKinematic());
    // This speed is worth one unit per step, so a velocity added on top of the move target would
    // show as x = -2 instead of -3.
    body->velocity = {50, 0};
    body->MovePosition({-3, 2});
    EXPECT_EQ(go->transform()->position().x, 0);  // not yet
    StepFixed(1);
    EXPECT_NEAR(go->transform()->position().x, -3, 1e-5);
    EXPECT_NEAR(go->transform()->position().y, 2, 1e-5);
    StepFixed(1);
    EXPECT_NEAR(go->transform()->position().x, -2, 1e-4);  // velocity again: 50 * 0.02
    body->SetIsKinematic(false);
    EXPECT_EQ(body->bodyType, RigidbodyType2D::Dynamic);
}

TEST_F(PhysicsTest, RotationTurnsAboutZAndNothingFalls) {
    GameObject* go = Object("Spinner", {1, 1});
    auto* body = go->AddComponent<Rigidbody2D>();
    // 90 degrees per second for five steps of 0.02 seconds is 9 degrees, read back from both the
    // body and the transform.
    body->angularVelocity = 90;
    body->gravityScale = 3;
    StepFixed(5);
    EXPECT_NEAR(body->rotation(), 9, 1e-3);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 9, 1e-3);
    EXPECT_NEAR(go->transform()->position().y, 1, 1e-6);  // no gravity is simulated
    EXPECT_EQ(body->gravityScale, 3);
    body->angularVelocity = 0;
    body->MoveRotation(-30);
    StepFixed(1);
    EXPECT_NEAR(body->rotation(), -30, 1e-3);
    // SetPosition shows on the transform at once, with no step in between, unlike MovePosition,
    // which waits for the next one.
    body->SetPosition({4, 5});
    EXPECT_EQ(go->transform()->position().xy(), (Vector2{4, 5}));
}

TEST_F(PhysicsTest, BodyOnAParentCarriesItsChildCollidersAlong) {
    GameObject* t = Object("T", {2, 0});
    Box(t, {1, 1}, true);
    AddProbe(t);
    GameObject* player = Object("Player", {0, 0});
    auto* body = player->AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    body->velocity = {50, 0};  // one unit per step
    GameObject* feet = Object("Feet", {0, 0}, player->transform());
    // The trigger spans x 1.5 to 2.5. The feet reach 1.2 after step 1, sit at 2 after step 2, and
    // start at 2.8 after step 3, hence one Enter and one Exit without a Stay.
    Circle(feet, 0.2f);
    StepFixed(3);
    EXPECT_EQ(Of("T"), (Lines{"Enter Feet@2", "Exit Feet@3"}));
    body->velocity = {};
    // Only the component goes; the player and the feet live on, so the child's collider must stop
    // reporting the body.
    Destroy(body);
    StepFixed(1);
    EXPECT_EQ(Physics2DWorld::Current().bodyCount(), 0u);
    EXPECT_EQ(feet->GetComponent<CircleCollider2D>()->attachedRigidbody(), nullptr);
}

}  // namespace
