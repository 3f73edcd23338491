/*
 * Tests TweenPath on its own, without a transform or a running tween. A path is built from
 * waypoints and then asked for points by fraction of its length, with WaypointFraction giving the
 * fraction at which a waypoint is reached. The tests cover the order of the waypoints, the shape
 * of curves against straight legs, even speed, and paths with repeated, single or no points.
 */
#include "engine/tween/TweenPath.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

TEST(TweenPath, CatmullRomPassesThroughEveryWaypoint) {
    const std::vector<Vector3> pts{{0, 0, 0}, {1, 2, 0}, {3, 1, 1}, {4, -1, 0}, {6, 0, 2}};
    TweenPath path(pts, PathType::CatmullRom, 10);
    // Starts below zero so that the first waypoint, whose fraction is exactly 0, passes the strict
    // comparison.
    float last = -1;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const float f = path.WaypointFraction(i);
        EXPECT_GT(f, last) << "waypoints come in order along the path";
        last = f;
        ExpectNear(path.Evaluate(f), pts[i], 1e-5f, "waypoint");
    }
    EXPECT_EQ(path.WaypointFraction(0), 0.0f);
    EXPECT_EQ(path.WaypointFraction(pts.size() - 1), 1.0f);
    EXPECT_EQ(path.Evaluate(1.0f), pts.back());
    EXPECT_EQ(path.Evaluate(0.0f), pts.front());
}

TEST(TweenPath, CatmullRomBulgesBetweenWaypointsWhileLinearDoesNot) {
    // Up, across, down: a curve through the three corners swings out beyond the straight legs.
    const std::vector<Vector3> pts{{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}};
    TweenPath curve(pts, PathType::CatmullRom, 10);
    TweenPath line(pts, PathType::Linear);
    // Half way between the two top corners is where the curve should stand above their height of
    // 2. The straight path has three legs of 2, so its middle lies on the top leg at exactly 2.
    const float mid = (curve.WaypointFraction(1) + curve.WaypointFraction(2)) / 2;
    EXPECT_GT(curve.Evaluate(mid).y, 2.05f);
    EXPECT_NEAR(line.Evaluate(0.5f).y, 2.0f, 1e-5f);
    EXPECT_NEAR(line.length(), 6.0f, 1e-5f);
    EXPECT_GT(curve.length(), line.length());
}

TEST(TweenPath, WalksAtConstantSpeed) {
    // Legs of length 1 and 3: a quarter of the way is the end of the first leg.
    TweenPath line({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, PathType::Linear);
    // The whole length is 4, so a fraction of 0.25 is 1 unit, 0.125 is half a unit, and 0.625 is
    // 2.5 units, which is 1.5 up the second leg.
    ExpectNear(line.Evaluate(0.25f), {1, 0, 0}, 1e-5f, "quarter");
    ExpectNear(line.Evaluate(0.125f), {0.5f, 0, 0}, 1e-5f, "eighth");
    ExpectNear(line.Evaluate(0.625f), {1, 1.5f, 0}, 1e-5f, "middle of the long leg");

    TweenPath curve({{0, 0, 0}, {2, 3, 0}, {5, 1, 0}, {6, 4, 0}}, PathType::CatmullRom, 20);
    float shortest = 1e9f, longest = 0;
    Vector3 prev = curve.Evaluate(0);
    for (int i = 1; i <= 50; ++i) {
        Vector3 p = curve.Evaluate(i / 50.0f);
        const float step = Vector3::Distance(prev, p);
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
        prev = p;
    }
    // Steps are measured as straight chords over a curve that is itself approximated, so they
    // differ slightly; without even speed the waypoint spacing would show in the ratio.
    EXPECT_LT(longest / shortest, 1.05f) << "equal shares of time cover equal distances";
}

TEST(TweenPath, RepeatedPointsAndDegeneratePathsAreHarmless) {
    // A path tween starting on its first waypoint repeats that point: the empty segment takes no time.
    TweenPath path({{1, 1, 0}, {1, 1, 0}, {3, 1, 0}, {3, 3, 0}}, PathType::CatmullRom, 10);
    // The repeated point is dropped from the stored points, yet WaypointFraction still counts as
    // the caller did: index 1 is the repeat, at 0, and index 2 is the corner.
    EXPECT_EQ(path.points().size(), 3u);
    for (int i = 0; i <= 20; ++i) EXPECT_GE(path.Evaluate(i / 20.0f).x, 1.0f) << "no swing back behind the start";
    EXPECT_EQ(path.WaypointFraction(1), 0.0f);
    ExpectNear(path.Evaluate(path.WaypointFraction(2)), {3, 1, 0}, 1e-5f, "the corner");
    EXPECT_EQ(path.Evaluate(1.0f), (Vector3{3, 3, 0}));

    TweenPath still({{2, 2, 2}, {2, 2, 2}}, PathType::CatmullRom, 10);
    // The length is zero, so a fraction of it cannot be found by dividing; the path has to answer
    // with its one place.
    EXPECT_EQ(still.Evaluate(0.5f), (Vector3{2, 2, 2}));
    TweenPath single({{4, 0, 0}}, PathType::Linear);
    EXPECT_EQ(single.Evaluate(0.7f), (Vector3{4, 0, 0}));
    TweenPath empty;
    EXPECT_EQ(empty.Evaluate(0.3f), Vector3{});
    EXPECT_EQ(empty.length(), 0.0f);
}

}  // namespace
