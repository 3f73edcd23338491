// Moves along the surface: a walker heading straight for a point stops at the mesh's edge and slides along it, and a
// start off the mesh steps onto it first.
#include <gtest/gtest.h>

#include <optional>

#include "nav/NavFixture.h"

namespace navtest {
namespace {

class MoveAlongSurfaceTest : public NavTest {
protected:
    /// Walks from `from` toward `to` in steps of `step` world units, as a frame-by-frame walker does.
    Vector2 WalkSteps(const engine::NavMeshData& mesh, Vector2 from, Vector2 direction, float step, int steps) {
        Vector2 p = from;
        for (int i = 0; i < steps; ++i) {
            std::optional<Vector2> next = mesh.MoveAlongSurface(p, p + direction.normalized() * step);
            EXPECT_TRUE(next.has_value());
            if (!next) break;
            p = *next;
        }
        return p;
    }
};

TEST_F(MoveAlongSurfaceTest, OpenFloorEdgesAndObstaclesStopTheWalkerWhichSlidesAlongThem) {
    const engine::NavMeshData* mesh = BuildStandard()->navMeshData();
    ASSERT_NE(mesh, nullptr);
    struct Case {
        const char* what;
        Vector2 from, direction;
        float distance;
        Vector2 expected;
        float tolerance;
    };
    const Case cases[] = {
        {"open floor: the whole way", {2, 6}, {1, 0}, 2, {4, 6}, 1e-3f},
        {"straight at the left edge", {2, 6}, {-1, 0}, 5, {kRadius, 6}, 0.1f},
        {"into the bottom-left corner, sliding along the edge it meets first",
         {2, 2},
         {-1, -3},
         10,
         {kRadius, kRadius},
         0.1f},
        {"straight at the obstacle", {6, 6}, {1, 0}, 5, {boxLo.x - kRadius, 6}, 0.1f},
        // Only the part of the move along the face is kept: 1 unit at 45 degrees slides about 0.71 up.
        {"up along the obstacle's face", {boxLo.x - kRadius, 4}, {1, 1}, 1, {boxLo.x - kRadius, 4.71f}, 0.1f},
    };
    for (const Case& c : cases) {
        const Vector2 end = WalkSteps(*mesh, c.from, c.direction, 0.05f, static_cast<int>(c.distance / 0.05f));
        EXPECT_NEAR(end.x, c.expected.x, c.tolerance) << c.what;
        EXPECT_NEAR(end.y, c.expected.y, c.tolerance) << c.what;
    }
}

TEST_F(MoveAlongSurfaceTest, AStartOffTheMeshStepsOntoItsNearestPoint) {
    const engine::NavMeshData* mesh = BuildStandard()->navMeshData();
    ASSERT_NE(mesh, nullptr);
    // Inside the obstacle, 0.5 from its left face: the walk starts from the left face (grown by the radius).
    std::optional<Vector2> out = mesh->MoveAlongSurface({boxLo.x + 0.5f, 6}, {boxLo.x + 0.5f, 6});
    ASSERT_TRUE(out.has_value());
    EXPECT_NEAR(out->x, boxLo.x - kRadius, 0.1f);
    EXPECT_NEAR(out->y, 6, 0.1f);
    // Outside the floor altogether.
    out = mesh->MoveAlongSurface({-3, 6}, {-2, 6});
    ASSERT_TRUE(out.has_value());
    EXPECT_NEAR(out->x, kRadius, 0.1f);
    EXPECT_FALSE(mesh->MoveAlongSurface({2, 6}, {NAN, 6}).has_value()) << "a non-finite goal is refused";
}

}  // namespace
}  // namespace navtest
