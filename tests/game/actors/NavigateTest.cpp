// The tap-to-walk tool and the path drawing of an agent.
#include "actors/Navigate.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace gg {
namespace {

class NavigateTest : public testsupport::EngineTest {};

// Taps a world point through the camera: the goal is projected to screen coordinates, fed in as a
// pointer press and release, and the walker must end on the same point.
TEST_F(NavigateTest, ATapSendsTheAgentToThePointOnTheFloor) {
    GameObject* cameraObj = GameObject::Create("Main Camera");
    cameraObj->tag = "MainCamera";
    // Set back along z so that the floor point at z = 0 lies in front of the camera.
    cameraObj->transform()->SetPosition({0, 0, -10});
    Camera* camera = cameraObj->AddComponent<Camera>();
    GameObject* walker = GameObject::Create("Walker");
    walker->AddComponent<NavMeshAgent>();
    walker->AddComponent<Navigate>();
    StepFrame();
    const Vector3 goal{2, 1, 0};
    const Vector3 screen = camera->WorldToScreenPoint(goal);
    Input::FeedPointerDown({screen.x, screen.y});
    StepFrame();
    // Holding walks nowhere; the release is the tap.
    EXPECT_EQ(walker->GetComponent<NavMeshAgent>()->hasPath(), false);
    Input::FeedPointerUp({screen.x, screen.y});
    StepSeconds(2);
    EXPECT_NEAR(Vector3::Distance(walker->transform()->position(), goal), 0, 1e-3f);
}

TEST_F(NavigateTest, APathIsDrawnBlueWithItsFirstLegAgainInRed) {
    // A single point has no leg, so nothing is drawn.
    EXPECT_TRUE(Navigate::DebugDrawPath({{0, 0, 0}}).empty());
    const auto lines = Navigate::DebugDrawPath({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}});
    // Three points make two legs, and the first leg comes once more at the end: blue, blue, red.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].to, (Vector3{1, 2, 0}));
    EXPECT_EQ(lines[0].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(lines[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(lines[2].to, (Vector3{1, 0, 0}));
    // With no agent there is nothing to draw, even with both flags on.
    EXPECT_TRUE(Navigate::DrawGizmos(nullptr, true, true).empty());
}

}  // namespace
}  // namespace gg
