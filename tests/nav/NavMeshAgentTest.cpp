/*
 * Runs agents through a headless engine and checks their path, remaining distance and position
 * after the frames they take. The usual flow is a scene from BuildStandard, an agent from
 * MakeAgent with rotation turned off, a plan made inside SetDestination, and then StepFrame,
 * StepSeconds or StepUntil to let the engine walk it. Agents made without a built surface walk
 * straight lines, which the tests on cloning, turning and parenting use to keep their numbers
 * simple. Two parameterised suites repeat one walk with the agent held in place or with the mesh
 * unusable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "nav/NavFixture.h"

using namespace engine;
using navtest::NavTest;

namespace {

using AgentTest = NavTest;

// No frame is stepped here, so everything checked must come from SetDestination itself.
TEST_F(AgentTest, PathIsReadyAtOnceAndRemainingDistanceIsItsLength) {
    BuildStandard();
    NavMeshAgent* agent = MakeAgent({2, 6, 0});
    ASSERT_TRUE(agent->SetDestination({18, 6, 0}));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    const NavMeshPath path = agent->path();
    // A straight line has two corners, and at y 6 it would cut through the box (y 3..9), so a
    // valid path needs at least one more.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_EQ(path.corners.front(), Vector3(2, 6, 0));
    EXPECT_FLOAT_EQ(agent->remainingDistance(), path.Length());
    // The straight distance is 16. Rounding the box at the agent's radius, by way of about (7.7,
    // 9.3) and (12.3, 9.3), makes about 6.6 + 4.6 + 6.6 = 17.8.
    EXPECT_GT(agent->remainingDistance(), 16.5f) << "around the box, not through it";

    NavMeshPath query;
    // The static query plans without an agent and must find a route of the same length.
    ASSERT_TRUE(NavMesh::CalculatePath({2, 6, 0}, {18, 6, 0}, query));
    EXPECT_NEAR(agent->remainingDistance(), query.Length(), 1e-3);
    EXPECT_EQ(agent->GetCorners().size(), path.corners.size());
    EXPECT_EQ(agent->destination(), Vector3(18, 6, 0));
}

// The agent starts at z 0.5 and the destination has z 0, so a walk that wrote z as well would
// show.
TEST_F(AgentTest, WalksAroundTheObstacleAndArrivesExactly) {
    BuildStandard();
    NavMeshAgent* agent = MakeAgent({2, 6, 0.5f});
    ASSERT_TRUE(agent->SetDestination({18, 6, 0}));
    const float length = agent->remainingDistance();

    // Larger than any distance on this floor, so the first sample replaces it.
    float minClearance = 1e9f;
    float previous = length;
    int frames = 0;
    // The predicate also samples the walk: it tracks the closest approach to the box and counts
    // frames. The route of about 17.8 takes some 5 seconds at 3.5 m/s, well inside the limit of
    // 10.
    const bool arrived = StepUntil(
        [&] {
            minClearance = std::min(minClearance, navtest::DistanceToBox(Pos(agent), boxLo, boxHi));
            EXPECT_LE(agent->remainingDistance(), previous + 1e-4f) << "the remaining distance only falls";
            previous = agent->remainingDistance();
            ++frames;
            return !agent->pathPending() && agent->remainingDistance() < 0.1f;
        },
        10.0f);
    ASSERT_TRUE(arrived);
    EXPECT_GE(minClearance, kClearance);
    // At 3.5 m/s, frame by frame, within a frame of the ideal time.
    EXPECT_NEAR(frames * kFrame, (length - 0.1f) / agent->speed, 2 * kFrame);
    EXPECT_NEAR(agent->velocity().magnitude(), agent->speed, 1e-3) << "no braking before the end";

    // Less than 0.1 m is left, which two frames cover; the third passes without movement, so the
    // velocity can read zero.
    StepFrames(3);
    EXPECT_EQ(Pos(agent), Vector2(18, 6)) << "the final corner is reached exactly";
    EXPECT_EQ(agent->transform()->position().z, 0.5f) << "z is left alone";
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    // Arrival keeps the path, so hasPath alone does not tell a walking agent from one that has
    // arrived.
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), Vector3::zero());
}

// Nothing tells the agent about the move: it has to notice that its transform is not where it last
// left it and plan again.
TEST_F(AgentTest, TeleportedAgentPlansFromWhereItStands) {
    BuildStandard();
    NavMeshAgent* agent = MakeAgent({2, 6, 0});
    ASSERT_TRUE(agent->SetDestination({18, 6, 0}));
    StepSeconds(0.5f);
    // Makes sure the walk was under way, so that the agent has progress on the old path to
    // discard.
    ASSERT_GT(Pos(agent).x, 2.5f);

    // Code moves it above the box, as a pool hand-out or a seat would.
    agent->transform()->SetPosition({10, 11, 0});
    // The reference route is measured from the new place before the frame runs; after that frame
    // the agent must have exactly one step less to go.
    NavMeshPath fromHere;
    ASSERT_TRUE(NavMesh::CalculatePath({10, 11, 0}, {18, 6, 0}, fromHere));
    StepFrame();
    const float step = agent->speed * kFrame;
    EXPECT_LE(Vector2::Distance(Pos(agent), {10, 11}), step + 1e-4f) << "it went on from the new place";
    EXPECT_NEAR(agent->remainingDistance(), fromHere.Length() - step, 1e-3);
    EXPECT_NEAR(agent->path().corners.back().x, 18, 1e-3);

    ASSERT_TRUE(StepUntil([&] { return agent->remainingDistance() < 0.1f; }, 10));
    StepFrames(2);
    EXPECT_EQ(Pos(agent), Vector2(18, 6));
}

// The 2 units to the destination take under 0.6 s at 3.5 m/s, so one second is enough to arrive
// before the move.
TEST_F(AgentTest, TeleportAfterArrivalWalksBackToTheDestination) {
    BuildStandard();
    NavMeshAgent* agent = MakeAgent({2, 2, 0});
    ASSERT_TRUE(agent->SetDestination({4, 2, 0}));
    StepSeconds(1);
    ASSERT_EQ(Pos(agent), Vector2(4, 2));
    agent->transform()->SetPosition({4, 1, 0});
    // Read with no frame in between, so the distance has to follow the transform at once: from (4,
    // 1) to (4, 2) is 1.
    EXPECT_NEAR(agent->remainingDistance(), 1, 1e-4) << "no stale arrival after a move by code";
    ASSERT_TRUE(StepUntil([&] { return agent->remainingDistance() == 0; }, 2));
    EXPECT_EQ(Pos(agent), Vector2(4, 2));
}

// The goal (8.5, 6) lies 0.5 inside the box's left face. The nearest walkable point is that face
// moved out by the radius, about (7.7, 6).
TEST_F(AgentTest, GoalInsideAnObstacleGoesToTheNearestPointWithAWarning) {
    BuildStandard();
    NavMeshAgent* agent = MakeAgent({2, 6, 0});
    LogCapture log;
    // A goal off the mesh is still accepted; the partial status and the warning are what tell the
    // caller that the path ends short of it.
    ASSERT_TRUE(agent->SetDestination({8.5f, 6, 0}));
    EXPECT_EQ(log.Count("off the navigation mesh", LogLevel::Warn), 1);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    const Vector3 end = agent->path().corners.back();
    EXPECT_NEAR(end.x, 8 - kRadius, 0.1f);
    EXPECT_NEAR(end.y, 6, 0.1f);
    // The distance counts to the reachable end, not to the goal asked for; otherwise it would stay
    // above zero and arrival tests would not pass.
    EXPECT_NEAR(agent->remainingDistance(), Vector2::Distance({2, 6}, end.xy()), 1e-3);

    ASSERT_TRUE(StepUntil([&] { return agent->remainingDistance() < 0.1f; }, 5));
    StepFrames(2);  // under 0.1 m at 3.5 m/s is at most two frames away
    EXPECT_EQ(Pos(agent), end.xy());
    EXPECT_EQ(agent->remainingDistance(), 0.0f) << "arrived, so the game's arrival test holds";

    // Asking again for the same place does not repeat the warning; a new place does.
    agent->SetDestination({8.5f, 6, 0});
    agent->SetDestination({10, 6, 0});
    // The count covers the whole capture: one for the first request, none for its repeat, one for
    // (10, 6).
    EXPECT_EQ(log.Count("off the navigation mesh", LogLevel::Warn), 2);
}

// An agent placed inside an obstacle, such as a seated character, must keep its place until it is
// sent somewhere else.
TEST_F(AgentTest, AgentOffTheMeshIsNotSnappedOntoIt) {
    BuildStandard();
    NavMeshAgent* agent = MakeAgent({10, 6, 0});  // seated inside the box
    LogCapture log;
    // The goal is off the mesh too, but it equals the agent's own position, so it is neither moved
    // to the nearest walkable point nor warned about.
    ASSERT_TRUE(agent->SetDestination({10, 6, 0}));
    EXPECT_EQ(agent->remainingDistance(), 0.0f) << "its own position: arrived at once";
    StepFrames(30);
    EXPECT_EQ(Pos(agent), Vector2(10, 6));
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(log.Contains("off the navigation mesh"));

    // Sent elsewhere, it walks out to the mesh first instead of jumping there.
    ASSERT_TRUE(agent->SetDestination({2, 6, 0}));
    // The path starts at the agent's own place, not at the nearest mesh point, so the way out is
    // walked at normal speed.
    EXPECT_EQ(agent->path().corners.front(), Vector3(10, 6, 0));
    StepFrame();
    EXPECT_NEAR(Vector2::Distance(Pos(agent), {10, 6}), agent->speed * kFrame, 1e-4);
    ASSERT_TRUE(StepUntil([&] { return agent->remainingDistance() == 0; }, 5));
    EXPECT_EQ(Pos(agent), Vector2(2, 6));
    EXPECT_TRUE(agent->isOnNavMesh());
}

// Agents that must not move although they have a path.
struct StayCase {
    // Shown when a case fails and, with spaces turned into underscores, used as the test's name.
    std::string name;
    float speed;
    bool stopped;
    // Scales game time; at 0 the frames still run but no time passes for the agent.
    float timeScale;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StayCase; without it a failure prints the raw bytes of the struct.
void PrintTo(const StayCase& c, std::ostream* os) {
    *os << c.name;
}

class AgentStaysTest : public NavTest, public ::testing::WithParamInterface<StayCase> {};

// A held agent still plans: only the movement is blocked, so the path and its length must be
// unchanged after 60 frames.
TEST_P(AgentStaysTest, KeepsItsPathAndStaysPut) {
    const StayCase& c = GetParam();
    BuildStandard();
    NavMeshAgent* agent = MakeAgent({2, 6, 0});
    agent->speed = c.speed;
    agent->isStopped = c.stopped;
    Time::SetTimeScale(c.timeScale);
    ASSERT_TRUE(agent->SetDestination({18, 6, 0}));
    const float length = agent->remainingDistance();
    StepFrames(60);
    EXPECT_EQ(Pos(agent), Vector2(2, 6));
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FLOAT_EQ(agent->remainingDistance(), length);

    // Lifts all three holds, so the same ending serves every case whichever one was in force.
    agent->speed = 3.5f;
    agent->isStopped = false;
    Time::SetTimeScale(1);
    StepFrame();
    EXPECT_GT(Pos(agent).x, 2) << "it goes on once allowed";
}

INSTANTIATE_TEST_SUITE_P(Cases, AgentStaysTest,
                         ::testing::Values(StayCase{"speed 0", 0, false, 1}, StayCase{"negative speed", -1, false, 1},
                                           StayCase{"stopped", 3.5f, true, 1}, StayCase{"frozen time", 3.5f, false, 0}),
                         [](const auto& p) {
                             // GoogleTest allows no spaces in test names, so "negative speed"
                             // becomes "negative_speed".
                             std::string n = p.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

// Without a usable mesh, agents walk straight lines (through where the box would be).
class StraightLineTest : public NavTest, public ::testing::WithParamInterface<std::string> {};

// The name "no surface" matches no branch below and leaves the scene empty. The other setups have
// a surface that cannot serve the agent.
TEST_P(StraightLineTest, WalksAStraightLine) {
    const std::string& setup = GetParam();
    if (setup == "surface not built") {
        MakeFloor({10, 6}, {20, 12});
        MakeBox({10, 6}, {4, 6});
        MakeSurface();
    } else if (setup == "data removed") {
        BuildStandard()->RemoveData();
    } else if (setup == "surface disabled") {
        BuildStandard()->SetEnabled(false);
    } else if (setup == "other agent type") {
        // The mesh stays built but now belongs to agent type 1, while the agent keeps its default
        // type.
        BuildStandard()->agentTypeID = 1;
    }
    NavMeshAgent* agent = MakeAgent({2, 6, 0});
    ASSERT_TRUE(agent->SetDestination({18, 6, 0}));
    ASSERT_EQ(agent->GetCorners().size(), 2u);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // From x 2 to x 18 straight through where the box stands: 16, where the route on the mesh
    // would be about 17.8.
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 16);
    StepFrames(60);
    // Sixty frames make one second, so the agent has covered 3.5 units.
    EXPECT_NEAR(Pos(agent).x, 2 + 3.5f, 1e-3);
    EXPECT_NEAR(Pos(agent).y, 6, 1e-6);
    ASSERT_TRUE(StepUntil([&] { return agent->remainingDistance() == 0; }, 5));
    EXPECT_EQ(Pos(agent), Vector2(18, 6));
}

// These strings must match the comparisons in the test; a name that matches none would run as the
// empty scene.
INSTANTIATE_TEST_SUITE_P(Setups, StraightLineTest,
                         ::testing::Values("no surface", "surface not built", "data removed", "surface disabled",
                                           "other agent type"),
                         [](const auto& p) {
                             std::string n = p.param;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

TEST_F(AgentTest, RebuildReplansAWalkingAgent) {
    NavMeshSurface* surface = BuildStandard();
    NavMeshAgent* agent = MakeAgent({2, 6, 0});
    ASSERT_TRUE(agent->SetDestination({18, 6, 0}));
    StepSeconds(0.3f);
    // The path must still bend around the box here, or the two corners expected after the rebuild
    // would prove nothing.
    ASSERT_GE(agent->GetCorners().size(), 3u);

    // At y 30 the box is clear of the floor (y 0..12). Moving it only marks the surface dirty; the
    // mesh changes with UpdateNavMesh, and the agent gets one frame to plan again.
    box->transform()->SetPosition({10, 30, 0});
    ASSERT_TRUE(surface->IsDirty());
    ASSERT_TRUE(surface->UpdateNavMesh());
    StepFrame();
    const auto corners = agent->GetCorners();
    ASSERT_EQ(corners.size(), 2u) << "nothing is in the way any more";
    EXPECT_NEAR(agent->remainingDistance(), Vector2::Distance(Pos(agent), {18, 6}), 1e-3);
}

// A path of zero length still counts as a path, so the caller sees a normal arrival.
TEST_F(AgentTest, DestinationAtOwnPositionArrivesAtOnce) {
    BuildStandard();
    NavMeshAgent* agent = MakeAgent({3, 3, 0});
    ASSERT_TRUE(agent->SetDestination({3, 3, 0}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    StepFrame();
    EXPECT_EQ(Pos(agent), Vector2(3, 3));
}

TEST_F(AgentTest, InactiveOrDisabledAgentRefusesAndDisablingDropsThePath) {
    BuildStandard();
    NavMeshAgent* agent = MakeAgent({2, 6, 0});
    ASSERT_TRUE(agent->SetDestination({18, 6, 0}));
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    // Capturing starts after the disable, so the two warnings counted below come from the two
    // refused requests: one while disabled, one while its object is inactive.
    LogCapture log;
    EXPECT_FALSE(agent->SetDestination({5, 5, 0}));
    agent->SetEnabled(true);
    agent->gameObject()->SetActive(false);
    EXPECT_FALSE(agent->SetDestination({5, 5, 0}));
    EXPECT_EQ(log.Count("needs an active and enabled agent", LogLevel::Warn), 2);

    agent->gameObject()->SetActive(true);
    StepFrames(10);
    EXPECT_EQ(Pos(agent), Vector2(2, 6)) << "no path survives a disable";
    // The agent is active and enabled again, so this refusal is due to the NaN coordinate alone.
    EXPECT_FALSE(agent->SetDestination({std::nanf(""), 1, 0}));
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(AgentTest, DestroyedAgentLeavesTheWorld) {
    BuildStandard();
    NavMeshAgent* agent = MakeAgent({2, 6, 0});
    NavMeshAgent* other = MakeAgent({2, 2, 0}, "Other");
    ASSERT_TRUE(agent->SetDestination({18, 6, 0}));
    ASSERT_TRUE(other->SetDestination({6, 2, 0}));
    // From here on only the other agent is read; it must keep walking after one has left the set
    // of moving agents.
    Destroy(agent->gameObject());
    StepFrames(5);
    EXPECT_GT(Pos(other).x, 2);
}

// Settings such as speed and updateRotation are copied, but the path is not: the original walks on
// while its clone stays where it was made.
TEST_F(AgentTest, CloneStartsWithoutAPath) {
    NavMeshAgent* agent = MakeAgent({2, 6, 0});
    agent->speed = 2;
    ASSERT_TRUE(agent->SetDestination({8, 6, 0}));
    NavMeshAgent* clone = Instantiate(agent);
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->hasPath());
    EXPECT_EQ(clone->speed, 2);
    EXPECT_FALSE(clone->updateRotation);
    StepFrames(5);
    EXPECT_EQ(Pos(clone), Vector2(2, 6));
}

// At 90 degrees per second, half a second turns the agent 45 degrees. Another full second would
// bring it to 135, but it stops at 90, facing its movement. The 10 units take almost 3 seconds, so
// it is still walking at both checks.
TEST_F(AgentTest, UpdateRotationTurnsAboutZTowardTheMovement) {
    NavMeshAgent* turning = MakeAgent({0, 0, 0}, "Turning");
    turning->updateRotation = true;
    turning->angularSpeed = 90;  // degrees per second
    NavMeshAgent* still = MakeAgent({0, 2, 0}, "Still");
    ASSERT_TRUE(turning->SetDestination({0, 10, 0}));  // straight up: +x turns to face +y
    ASSERT_TRUE(still->SetDestination({0, 12, 0}));
    StepSeconds(0.5f);
    EXPECT_NEAR(turning->transform()->eulerAngles().z, 45, 1.0) << "limited by the angular speed";
    StepSeconds(1);
    EXPECT_NEAR(turning->transform()->eulerAngles().z, 90, 1e-2);
    EXPECT_EQ(still->transform()->rotation(), Quaternion::identity());
}

// Scripts see the old position in Update and the new one in LateUpdate, so a follower such as a
// camera can read the final place in LateUpdate.
TEST_F(AgentTest, AgentsMoveAfterUpdateAndBeforeLateUpdate) {
    struct Watcher : Behaviour {
        Ref<NavMeshAgent> agent;
        float inUpdate = 0, inLateUpdate = 0;
        void Update() override { inUpdate = agent->transform()->position().x; }
        void LateUpdate() override { inLateUpdate = agent->transform()->position().x; }
    };
    NavMeshAgent* agent = MakeAgent({0, 0, 0});
    auto* w = GameObject::Create("Watcher")->AddComponent<Watcher>();
    w->agent = agent;
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    StepFrame();
    EXPECT_EQ(w->inUpdate, 0);
    EXPECT_NEAR(w->inLateUpdate, agent->speed * kFrame, 1e-5);
}

TEST_F(AgentTest, ParentedAgentMovesInWorldSpace) {
    GameObject* seat = GameObject::Create("Seat");
    seat->transform()->SetPosition({5, 5, 0});
    // The parent mirrors x, so local x is 5 minus world x: walking from world 0 to 3 runs from
    // local 5 to 2. Movement applied in local space would go the wrong way.
    seat->transform()->SetLocalScale({-1, 1, 1});
    NavMeshAgent* agent = MakeAgent({0, 0, 0});
    agent->transform()->SetParent(seat->transform(), true);
    ASSERT_TRUE(agent->SetDestination({3, 0, 0}));
    ASSERT_TRUE(StepUntil([&] { return agent->remainingDistance() < 1e-4f; }, 3));
    // Positions pass through the parent's transform and back, so they are compared with a
    // tolerance rather than exactly.
    EXPECT_NEAR(Pos(agent).x, 3, 1e-4);
    EXPECT_NEAR(Pos(agent).y, 0, 1e-4);
    StepFrames(10);
    EXPECT_NEAR(Pos(agent).x, 3, 1e-4) << "read-back rounding is not taken for a move by code";
}

// Warp plans again at once and keeps the destination: from (16, 6), right of the box, 2 units
// remain. Its result tells whether the new place is on the mesh, not whether the agent moved.
TEST_F(AgentTest, WarpMovesAndReplans) {
    BuildStandard();
    NavMeshAgent* agent = MakeAgent({2, 6, 0});
    ASSERT_TRUE(agent->SetDestination({18, 6, 0}));
    EXPECT_TRUE(agent->Warp({16, 6, 0}));
    EXPECT_EQ(Pos(agent), Vector2(16, 6));
    EXPECT_NEAR(agent->remainingDistance(), 2, 1e-3);
    EXPECT_FALSE(agent->Warp({10, 6, 0})) << "inside the box: off the mesh, though it moved";
    EXPECT_EQ(Pos(agent), Vector2(10, 6));
}

}  // namespace
