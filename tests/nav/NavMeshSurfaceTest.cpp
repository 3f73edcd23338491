/*
 * Builds navigation meshes from floors and box obstacles, then checks them from outside through
 * path and point queries. A typical test creates sources, calls BuildNavMesh on a surface, and
 * asks NavMesh, which answers from the meshes of enabled surfaces. A build is explicit: changing a
 * source or a setting turns IsDirty true, while queries keep answering from the old mesh until the
 * next build. The parameterised part at the end carves one obstacle shape per case and probes a
 * covered point and a free one.
 */
#include <gtest/gtest.h>

#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "nav/NavFixture.h"
#include "support/CaseName.h"

using namespace engine;
using navtest::NavTest;

namespace {

using SurfaceTest = NavTest;

// Start and goal lie at the same height on opposite sides of the box, so the route has to bend
// around it and both ends can be compared with the exact input points.
TEST_F(SurfaceTest, PathAroundObstacleKeepsTheAgentRadiusFromIt) {
    BuildStandard();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({2, 6, 0}, {18, 6, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u) << "a straight line would cross the box";
    EXPECT_NEAR(path.corners.front().x, 2, 1e-3);
    EXPECT_NEAR(path.corners.front().y, 6, 1e-3);
    EXPECT_NEAR(path.corners.back().x, 18, 1e-3);
    EXPECT_NEAR(path.corners.back().y, 6, 1e-3);
    EXPECT_GE(navtest::Clearance(path.corners, boxLo, boxHi), kClearance);
    // Around the short side of the box: 3 m out to its edge, 4 along it, 3 back, plus the clearance.
    EXPECT_GT(path.Length(), 16.5f);
    // The box spans x 8 to 12 and reaches 3 above and below the line y = 6. Cutting diagonally to
    // its corners gives 6.71 + 4 + 6.71 = 17.4, and the clearance adds a little. The limits admit
    // that route but not the straight 16, nor the 22 of a route with right-angled turns.
    EXPECT_LT(path.Length(), 18.5f);
    for (const Vector3& c : path.corners) {
        // The corners must keep their distance from the outer border of the 20 x 12 floor too, not
        // just from the box.
        EXPECT_GE(c.x, kClearance);
        EXPECT_LE(c.x, 20 - kClearance);
        EXPECT_GE(c.y, kClearance);
        EXPECT_LE(c.y, 12 - kClearance);
    }
}

TEST_F(SurfaceTest, SamplePositionFindsTheNearestMeshPointWithinTheDistance) {
    BuildStandard();
    // The height of 2 does not count towards the distance: the sample succeeds with a limit of 0.5
    // and reports 0.
    auto on = NavMesh::SamplePosition({5, 5, 2}, 0.5f);
    ASSERT_TRUE(on);
    EXPECT_NEAR(on->distance, 0, 1e-3);
    EXPECT_NEAR(on->position.x, 5, 1e-3);
    EXPECT_EQ(on->position.z, 2) << "z is the sampled point's";

    // 0.5 inside the box's left face: the mesh ends about 0.3 outside it, so 0.8 away.
    EXPECT_FALSE(NavMesh::SamplePosition({8.5f, 6, 0}, 0.5f));
    // The same point with a larger limit. The mesh edge near x = 7.7 is 8.5 - 7.7 = 0.8 away,
    // which is over the 0.5 that failed and under the 1.0 given here.
    auto near = NavMesh::SamplePosition({8.5f, 6, 0}, 1.0f);
    ASSERT_TRUE(near);
    EXPECT_NEAR(near->position.x, 7.7f, 0.1f);
    EXPECT_NEAR(near->distance, 0.8f, 0.1f);

    // The overload with an output parameter has to report a miss in both its return value and
    // hit.hit.
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({40, 40, 0}, hit, 1.0f));
    EXPECT_FALSE(hit.hit);
}

TEST_F(SurfaceTest, CalculatePathWithoutMeshFails) {
    NavMeshPath path;
    // A leftover corner shows that a failed call clears the path, so a caller reusing the object
    // can't follow an old route.
    path.corners = {{1, 1, 0}};
    EXPECT_FALSE(NavMesh::CalculatePath({2, 6, 0}, {18, 6, 0}, path));
    EXPECT_TRUE(path.corners.empty());
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
}

TEST_F(SurfaceTest, MovedObstacleMakesTheSurfaceDirtyAndTheRebuildChangesThePath) {
    NavMeshSurface* surface = BuildStandard();
    EXPECT_FALSE(surface->IsDirty());
    NavMeshPath before;
    ASSERT_TRUE(NavMesh::CalculatePath({2, 6, 0}, {18, 6, 0}, before));
    ASSERT_GE(before.corners.size(), 3u);

    // At y = 30 the box is far above the floor's upper border at y = 12 and no longer carves
    // anything.
    box->transform()->SetPosition({10, 30, 0});  // off the floor
    EXPECT_TRUE(surface->IsDirty());
    // IsDirty is just a report. Neither moving the box nor asking for a path triggers a build, so
    // the detour is still returned.
    NavMeshPath stale;
    ASSERT_TRUE(NavMesh::CalculatePath({2, 6, 0}, {18, 6, 0}, stale));
    EXPECT_EQ(stale.corners.size(), before.corners.size()) << "the mesh only changes on a rebuild";

    // The data pointer tells whether a rebuild took place: UpdateNavMesh replaces it when the
    // surface is dirty, and returns true with the same pointer when it is not.
    const NavMeshData* stored = surface->navMeshData();
    ASSERT_TRUE(surface->UpdateNavMesh());
    EXPECT_NE(surface->navMeshData(), stored) << "rebuilt";
    EXPECT_FALSE(surface->IsDirty());
    stored = surface->navMeshData();
    ASSERT_TRUE(surface->UpdateNavMesh());
    EXPECT_EQ(surface->navMeshData(), stored) << "nothing changed, so nothing was rebuilt";
    NavMeshPath after;
    ASSERT_TRUE(NavMesh::CalculatePath({2, 6, 0}, {18, 6, 0}, after));
    // With the box gone, the path is its two end points and measures 18 - 2 = 16.
    EXPECT_EQ(after.corners.size(), 2u);
    EXPECT_NEAR(after.Length(), 16, 1e-3);
}

// Dirty is the result of comparing the present sources and settings with those of the last build,
// not a flag that stays set after a change. Undoing a change therefore makes the surface clean
// again without a build.
TEST_F(SurfaceTest, DirtyFollowsSourcesEnabledDisabledAddedAndSettings) {
    NavMeshSurface* surface = MakeSurface();
    EXPECT_TRUE(surface->IsDirty()) << "never built";
    MakeFloor({10, 6}, {20, 12});
    NavMeshObstacle2D* extra = MakeBox({4, 4}, {1, 1});
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_FALSE(surface->IsDirty());

    extra->SetEnabled(false);
    EXPECT_TRUE(surface->IsDirty());
    extra->SetEnabled(true);
    EXPECT_FALSE(surface->IsDirty()) << "the same sources again, whatever their order";

    // Deactivating the game object has to count like disabling the component, since both take the
    // obstacle out of the sources.
    extra->gameObject()->SetActive(false);
    EXPECT_TRUE(surface->IsDirty());
    extra->gameObject()->SetActive(true);
    EXPECT_FALSE(surface->IsDirty());

    MakeBox({15, 4}, {1, 1});
    EXPECT_TRUE(surface->IsDirty());
    // This build absorbs the new box, so the radius is the one difference left to make the surface
    // dirty.
    ASSERT_TRUE(surface->BuildNavMesh());
    surface->settings.agentRadius = 0.5f;
    EXPECT_TRUE(surface->IsDirty());
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_FALSE(surface->IsDirty());

    // Removing the data also forgets the last build, so unchanged sources no longer count as up to
    // date.
    surface->RemoveData();
    EXPECT_FALSE(surface->hasNavMeshData());
    EXPECT_TRUE(surface->IsDirty());
}

TEST_F(SurfaceTest, BuildWithoutWalkableAreaFailsOnceAndIsNotDirtyAfterwards) {
    NavMeshSurface* surface = MakeSurface();
    // An obstacle alone gives the build a source but no floor to walk on.
    MakeBox({5, 5}, {2, 2});
    LogCapture log;
    EXPECT_FALSE(surface->BuildNavMesh());
    EXPECT_FALSE(surface->hasNavMeshData());
    EXPECT_TRUE(log.Contains("no walkable area", LogLevel::Warn));
    EXPECT_FALSE(surface->IsDirty()) << "a rebuild-when-dirty loop must not retry the same failing input";
    // The failed input was remembered, so it takes a real change to the sources to make another
    // attempt worthwhile.
    MakeFloor({5, 5}, {10, 10});
    EXPECT_TRUE(surface->IsDirty());
    EXPECT_TRUE(surface->BuildNavMesh());
}

TEST_F(SurfaceTest, FloorFullyCoveredByAnObstacleBuildsNothing) {
    NavMeshSurface* surface = MakeSurface();
    // The floor covers 3 to 7 on both axes and the box 2.5 to 7.5, so nothing is left after
    // carving. This is reported differently from having no floor at all.
    MakeFloor({5, 5}, {4, 4});
    MakeBox({5, 5}, {5, 5});
    LogCapture log;
    EXPECT_FALSE(surface->BuildNavMesh());
    EXPECT_FALSE(surface->hasNavMeshData());
    EXPECT_TRUE(log.Contains("nothing is walkable", LogLevel::Warn));
}

TEST_F(SurfaceTest, UnusableSettingsAndHugeAreasAreRefused) {
    NavMeshSurface* surface = MakeSurface();
    MakeFloor({5, 5}, {10, 10});
    LogCapture log;
    surface->settings.cellSize = 0;
    EXPECT_FALSE(surface->BuildNavMesh());
    // NaN needs its own check because it compares false with everything, so a plain test for
    // values of zero or less would let it through.
    surface->settings.cellSize = std::nanf("");
    EXPECT_FALSE(surface->BuildNavMesh());
    // The cell size is made usable again, leaving the negative radius as the sole reason for the
    // third refusal.
    surface->settings.cellSize = 0.1f;
    surface->settings.agentRadius = -1;
    EXPECT_FALSE(surface->BuildNavMesh());
    EXPECT_EQ(log.Count("unusable settings", LogLevel::Error), 3);

    surface->settings.agentRadius = 0.3f;
    // At a cell size of 0.1 this floor would need 50,000 cells per side, or 2.5 billion in all.
    // The build has to refuse with an error.
    MakeFloor({0, 0}, {5000, 5000});
    EXPECT_FALSE(surface->BuildNavMesh());
    EXPECT_TRUE(log.Contains("use a larger cell size", LogLevel::Error));
}

TEST_F(SurfaceTest, DegenerateSourcesAreIgnoredWithAWarning) {
    NavMeshSurface* surface = MakeSurface();
    MakeFloor({10, 6}, {20, 12});
    // Two points enclose no area, and the circle below has a centre that is not a number. Each
    // costs one warning, and the build still succeeds with the floor.
    auto* line = GameObject::Create("Line")->AddComponent<NavMeshObstacle2D>();
    line->SetPolygon({{1, 1}, {2, 2}});
    auto* nan = GameObject::Create("Nan")->AddComponent<NavMeshObstacle2D>();
    nan->SetCircle({std::nanf(""), 0}, 1);
    LogCapture log;
    EXPECT_TRUE(surface->BuildNavMesh());
    EXPECT_EQ(log.Count("degenerate or non-finite", LogLevel::Warn), 2);
}

TEST_F(SurfaceTest, ChildrenCollectionIgnoresSourcesElsewhere) {
    GameObject* root = GameObject::Create("Level");
    auto* surface = root->AddComponent<NavMeshSurface>();
    surface->collectObjects = CollectObjects::Children;
    MakeFloor({10, 6}, {20, 12}, root->transform());
    MakeBox({10, 6}, {4, 6});  // not under the surface
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_TRUE(NavMesh::SamplePosition({10, 6, 0}, 0.01f)) << "the box is not one of this surface's sources";
    EXPECT_EQ(surface->CollectSources().size(), 1u);

    // CollectSources follows the current setting without a build: the floor alone under Children,
    // the floor and the box under All.
    surface->collectObjects = CollectObjects::All;
    EXPECT_EQ(surface->CollectSources().size(), 2u);
}

TEST_F(SurfaceTest, DisabledSurfaceServesNoQueries) {
    NavMeshSurface* surface = BuildStandard();
    EXPECT_TRUE(NavMesh::SamplePosition({5, 5, 0}, 0.1f));
    // Disabling hides the mesh from queries but keeps it, so enabling the surface again needs no
    // rebuild.
    surface->SetEnabled(false);
    EXPECT_FALSE(NavMesh::SamplePosition({5, 5, 0}, 0.1f));
    surface->SetEnabled(true);
    EXPECT_TRUE(NavMesh::SamplePosition({5, 5, 0}, 0.1f));
    // No frame is stepped before the next query, so the mesh must stop serving as soon as Destroy
    // has been called.
    Destroy(surface->gameObject());
    EXPECT_FALSE(NavMesh::SamplePosition({5, 5, 0}, 0.1f));
}

TEST_F(SurfaceTest, SeparateFloorsGiveAPartialPathToTheClosestReachablePoint) {
    MakeFloor({5, 5}, {10, 10});
    MakeFloor({20, 5}, {6, 10});  // x 17..23, a 7 m gap away
    ASSERT_TRUE(MakeSurface()->BuildNavMesh());
    NavMeshPath path;
    // A partial path still returns true. Callers that need to reach the goal must look at the
    // status.
    ASSERT_TRUE(NavMesh::CalculatePath({2, 5, 0}, {20, 5, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    // The first floor ends at x = 10 and its mesh one agent radius earlier. The path stops there,
    // straight across from the goal at y = 5.
    EXPECT_NEAR(path.corners.back().x, 10 - kRadius, 0.1f);
    EXPECT_NEAR(path.corners.back().y, 5, 0.1f);
}

TEST_F(SurfaceTest, TwoSurfacesEachServeTheirOwnFloor) {
    GameObject* west = GameObject::Create("West");
    GameObject* east = GameObject::Create("East");
    for (GameObject* level : {west, east}) {
        auto* s = level->AddComponent<NavMeshSurface>();
        // Collecting just the children keeps each surface to its own floor. With All, both would
        // gather the sources of both levels.
        s->collectObjects = CollectObjects::Children;
    }
    MakeFloor({5, 5}, {10, 10}, west->transform());
    MakeFloor({30, 5}, {10, 10}, east->transform());
    MakeBox({30, 5}, {2, 6}, east->transform());
    ASSERT_TRUE(west->GetComponent<NavMeshSurface>()->BuildNavMesh());
    ASSERT_TRUE(east->GetComponent<NavMeshSurface>()->BuildNavMesh());

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({26, 5, 0}, {34, 5, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_GE(path.corners.size(), 3u) << "around the east box";
    // The path object is reused: the corners of the east route must be replaced, not added to.
    ASSERT_TRUE(NavMesh::CalculatePath({2, 5, 0}, {8, 5, 0}, path));
    EXPECT_EQ(path.corners.size(), 2u);
    EXPECT_TRUE(NavMesh::SamplePosition({5, 5, 0}, 0.01f));
    EXPECT_TRUE(NavMesh::SamplePosition({27, 5, 0}, 0.01f));
    // The centre of the east box is at least 1 from its nearest face, so a limit of 0.5 can't
    // reach the mesh.
    EXPECT_FALSE(NavMesh::SamplePosition({30, 5, 0}, 0.5f));
}

// Shapes the obstacles take, each with a point its footprint covers and a point next to it that stays walkable.
struct FootprintCase {
    std::string name;
    // Selects which of points, size and radius the test reads. The other two are left empty or
    // zero in the cases.
    NavMeshShapeType shape;
    std::vector<Vector2> points;  // polygon
    Vector2 size;                 // rect
    float radius;                 // circle
    float rotation;               // degrees about z
    Vector3 scale;
    Vector2 blocked;  // world, relative to the obstacle's position (10, 6)
    // Must lie farther from the shape than the agent radius, because the mesh stops that far short
    // of an obstacle.
    Vector2 free;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FootprintCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const FootprintCase& c, std::ostream* os) {
    *os << c.name;
}

class FootprintTest : public NavTest, public ::testing::WithParamInterface<FootprintCase> {};

TEST_P(FootprintTest, CarvesExactlyItsTransformedShape) {
    const FootprintCase& c = GetParam();
    MakeFloor({10, 6}, {20, 12});
    GameObject* go = GameObject::Create("Obstacle");
    go->transform()->SetPosition({10, 6, 0});
    go->transform()->SetEulerAngles({0, 0, c.rotation});
    go->transform()->SetLocalScale(c.scale);
    auto* o = go->AddComponent<NavMeshObstacle2D>();
    if (c.shape == NavMeshShapeType::Rect) o->SetRect({0, 0}, c.size);
    if (c.shape == NavMeshShapeType::Polygon) o->SetPolygon(c.points);
    if (c.shape == NavMeshShapeType::Circle) o->SetCircle({0, 0}, c.radius);
    ASSERT_TRUE(MakeSurface()->BuildNavMesh());
    const Vector3 origin{10, 6, 0};
    // The tiny limit of 0.01 turns the search for a nearby point into a test of whether this very
    // point is on the mesh.
    EXPECT_FALSE(NavMesh::SamplePosition(origin + Vector3(c.blocked), 0.01f)) << "inside the footprint";
    EXPECT_TRUE(NavMesh::SamplePosition(origin + Vector3(c.free), 0.01f)) << "outside it, beyond the radius";
}

// An L: the notch at the upper right (x 0..2, y 0..2 of a 4 x 4 square centred at the origin) is not covered.
const std::vector<Vector2> kEll{{-2, -2}, {2, -2}, {2, 0}, {0, 0}, {0, 2}, {-2, 2}};

// Scale acts on the shape: the 2 x 2 rect scaled by 3 in x reaches 3, so 2.8 is covered, while y =
// 1.5 stays clear of its half height of 1. A circle stays round and takes the larger scale: radius
// 1 scaled by 2 and 1 covers y = 1.8 as well, and 2.5 is free.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FootprintTest,
    ::testing::Values(
        FootprintCase{"rect", NavMeshShapeType::Rect, {}, {2, 2}, 0, 0, {1, 1, 1}, {0.9f, 0.9f}, {1.5f, 0}},
        // Turned 45 degrees, the 4 x 4 square reaches x = 2.83 on the axis and leaves its old corner region clear.
        FootprintCase{"rotated rect", NavMeshShapeType::Rect, {}, {4, 4}, 0, 45, {1, 1, 1}, {2.6f, 0}, {1.9f, 1.9f}},
        FootprintCase{"scaled rect", NavMeshShapeType::Rect, {}, {2, 2}, 0, 0, {3, 1, 1}, {2.8f, 0}, {0, 1.5f}},
        FootprintCase{"concave polygon", NavMeshShapeType::Polygon, kEll, {}, 0, 0, {1, 1, 1}, {-1, 1}, {1.2f, 1.2f}},
        FootprintCase{"circle", NavMeshShapeType::Circle, {}, {}, 1, 0, {1, 1, 1}, {0.65f, 0.65f}, {1.1f, 1.1f}},
        FootprintCase{"scaled circle", NavMeshShapeType::Circle, {}, {}, 1, 0, {2, 1, 1}, {0, 1.8f}, {0, 2.5f}}),
    testsupport::CaseName());

}  // namespace
