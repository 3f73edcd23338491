// Builds of one floor with different obstacles share the floor's grid: a build must come out the same whether the
// grid was made for it or kept from the build before, and must never carry the obstacles of another build.
#include <gtest/gtest.h>

#include "engine/nav/NavMeshData.h"

using namespace engine;

namespace {

NavMeshBuildShape Box(float x0, float y0, float x1, float y1, bool walkable) {
    NavMeshBuildShape s;
    s.walkable = walkable;
    s.points = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    return s;
}

std::vector<std::vector<Vector2>> Built(const std::vector<NavMeshBuildShape>& shapes) {
    auto data = NavMeshData::Build(NavMeshBuildSettings{}, shapes);
    EXPECT_TRUE(data);
    return data ? data->Polygons() : std::vector<std::vector<Vector2>>{};
}

TEST(NavMeshBuildTest, AKeptFloorGridBuildsWhatAFreshOneBuilds) {
    const NavMeshBuildShape floor = Box(-5, -3, 5, 3, true);
    const std::vector<NavMeshBuildShape> left = {floor, Box(-3, -1, -1, 1, false)};
    const std::vector<NavMeshBuildShape> right = {floor, Box(1, -2, 3, 0, false)};
    const std::vector<NavMeshBuildShape> elsewhere = {Box(-8, -4, 8, 4, true)};

    Built(elsewhere);
    const auto leftFresh = Built(left);   // the grid made for it
    const auto rightKept = Built(right);  // the same floor: the grid is kept
    Built(elsewhere);
    const auto rightFresh = Built(right);
    const auto leftKept = Built(left);

    ASSERT_FALSE(leftFresh.empty());
    EXPECT_EQ(rightKept, rightFresh);
    EXPECT_EQ(leftKept, leftFresh);
    EXPECT_NE(leftFresh, rightFresh) << "each build carves only its own obstacles";
}

}  // namespace
