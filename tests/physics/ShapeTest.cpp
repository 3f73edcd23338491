// Shapes as the world sees them: rotation, scale, mirroring, concave polygons, exact contact, and bounds.
#include <cmath>

#include "engine/physics/PolygonDecomposition.h"
#include "physics/PhysicsFixture.h"

using namespace engine;
using namespace physicstest;

namespace {

// ---- A rotated 2x2 box against a circle of radius 0.3 on the x axis ----

struct RotatedCase {
    const char* name;
    float boxAngle;  // degrees about z
    float circleX;
    // Puts the turn on the holder, so the box gets it only through its parent.
    bool rotateParentInstead;
    bool touching;
};

class RotatedBoxTest : public PhysicsTest, public ::testing::WithParamInterface<RotatedCase> {};

TEST_P(RotatedBoxTest, CircleTouchesOnlyWhereTheTurnedBoxReaches) {
    const RotatedCase& c = GetParam();
    GameObject* holder = Object("Holder", {0, 0});
    GameObject* boxGo = Object("Box", {0, 0}, holder->transform());
    (c.rotateParentInstead ? holder : boxGo)->transform()->SetEulerAngles({0, 0, c.boxAngle});
    auto* box = Box(boxGo, {2, 2}, true);
    // The circle's near edge is at circleX - 0.3, and the box reaches x = 1 when square. At 1.35
    // that edge is 1.05: clear of the square box, but inside the 1.414 reach of the turned one. At
    // 1.75 it is 1.45, past the corner.
    auto* circle = Circle(Object("Circle", {c.circleX, 0}), 0.3f);
    // Asked from both sides, because the answer must not depend on which collider is the caller.
    EXPECT_EQ(box->IsTouching(circle), c.touching);
    EXPECT_EQ(circle->IsTouching(box), c.touching);
    // The same answer reaches the trigger callbacks.
    StepFixed(1);
    // The box and the circle are the only colliders here, so the count is one when they touch and
    // zero when they don't.
    EXPECT_EQ(Physics2DWorld::Current().activePairCount(), c.touching ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotatedBoxTest,
                         ::testing::Values(RotatedCase{"Square_Overlapping", 0, 1.2f, false, true},
                                           RotatedCase{"Square_Apart", 0, 1.35f, false, false},
                                           // Turned 45 degrees the corner reaches x = 1.414.
                                           RotatedCase{"Diamond_CornerInsideCircle", 45, 1.35f, false, true},
                                           RotatedCase{"Diamond_PastTheCorner", 45, 1.75f, false, false},
                                           RotatedCase{"QuarterTurn_LikeSquare", 90, 1.35f, false, false},
                                           RotatedCase{"ParentTurned_CornerInsideCircle", 45, 1.35f, true, true},
                                           // No polygon skin: a gap of 0.005 is a gap, a sliver of overlap is contact.
                                           RotatedCase{"Square_GapOfFiveThousandths", 0, 1.305f, false, false},
                                           RotatedCase{"Square_OverlapOfOneThousandth", 0, 1.299f, false, true}),
                         [](const ::testing::TestParamInfo<RotatedCase>& p) { return std::string(p.param.name); });

// ---- A concave U outline, in both windings ----

const std::vector<Vector2> kU = {{-2, -2}, {2, -2}, {2, 2}, {1, 2}, {1, -1}, {-1, -1}, {-1, 2}, {-2, 2}};

struct ConcaveCase {
    const char* name;
    bool clockwise;
};

class ConcavePolygonTest : public PhysicsTest, public ::testing::WithParamInterface<ConcaveCase> {
protected:
    // Works on a copy of the shared outline and reads the winding from the test parameter, so it
    // can only be called from a TEST_P of this suite. Reversing the points keeps the outline and
    // flips its winding, and the tests expect the same answers both ways.
    PolygonCollider2D* MakeU(GameObject* go) {
        auto* poly = go->AddComponent<PolygonCollider2D>();
        std::vector<Vector2> path = kU;
        if (GetParam().clockwise) std::reverse(path.begin(), path.end());
        poly->SetPoints(path);
        poly->isTrigger = true;
        return poly;
    }
};

TEST_P(ConcavePolygonTest, TheNotchIsEmptyAndTheArmsAreSolid) {
    auto* poly = MakeU(Object("U", {0, 0}));
    EXPECT_FALSE(poly->OverlapPoint({0, 0}));     // inside the notch
    EXPECT_FALSE(poly->OverlapPoint({0, 1.9f}));  // still the notch, near its open end
    EXPECT_TRUE(poly->OverlapPoint({1.5f, 1.5f}));
    EXPECT_TRUE(poly->OverlapPoint({-1.5f, 1.9f}));
    EXPECT_TRUE(poly->OverlapPoint({0, -1.5f}));
    EXPECT_TRUE(poly->OverlapPoint({1, 0}));  // on the inner edge
    // The outer edge is at x = 2, so this point is only 0.01 outside.
    EXPECT_FALSE(poly->OverlapPoint({2.01f, 0}));

    // The notch runs from x = -1 to 1 with its floor at y = -1. This circle reaches 0.4 to each
    // side and stays clear, while the one at x = 0.7 reaches 1.1 and enters the right arm. A
    // convex hull of the U would touch both.
    auto* inNotch = Circle(Object("InNotch", {0, 0.5f}), 0.4f);
    auto* onArm = Circle(Object("OnArm", {0.7f, 0.5f}), 0.4f);
    EXPECT_FALSE(poly->IsTouching(inNotch));
    EXPECT_TRUE(poly->IsTouching(onArm));
    StepFixed(1);
    // The two circles overlap each other as well, being 0.7 apart with radii that add up to 0.8,
    // but neither is a trigger. Only the U and the circle on its arm form a pair.
    EXPECT_EQ(Physics2DWorld::Current().activePairCount(), 1u);
}

TEST_P(ConcavePolygonTest, OffsetAndScaleApplyToEveryPiece) {
    GameObject* go = Object("U", {10, 0});
    go->transform()->SetLocalScale({2, 0.5f, 1});
    auto* poly = MakeU(go);
    // The offset is in local units and is scaled with the points: world = position + scale *
    // (local + offset). An offset of 2 therefore lifts the shape by 2 * 0.5 = 1.
    poly->offset = {0, 2};
    // Local (0, 0) of the notch sits at world (10, 1); the right arm at local (1.5, 1.5) at world (13, 1.75).
    EXPECT_FALSE(poly->OverlapPoint({10, 1}));
    EXPECT_TRUE(poly->OverlapPoint({13, 1.75f}));
    EXPECT_TRUE(poly->OverlapPoint({10, 0.25f}));  // the base, local (0, -1.5)
    // The outline is 4 by 4, so the scale makes it 8 by 2. Its y range is 0.5 * (-2 + 2) = 0 to
    // 0.5 * (2 + 2) = 2, which puts the centre at y = 1.
    Bounds2D b = poly->bounds();
    EXPECT_NEAR(b.center.x, 10, 1e-4);
    EXPECT_NEAR(b.center.y, 1, 1e-4);
    EXPECT_NEAR(b.size().x, 8, 1e-4);
    EXPECT_NEAR(b.size().y, 2, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Windings, ConcavePolygonTest,
                         ::testing::Values(ConcaveCase{"CounterClockwise", false}, ConcaveCase{"Clockwise", true}),
                         [](const ::testing::TestParamInfo<ConcaveCase>& p) { return std::string(p.param.name); });

// Signed area by the shoelace sum: positive for counter-clockwise points, negative for clockwise
// ones, and zero for fewer than three points. The test uses the sign to check winding and the size
// to check coverage.
double Area(const std::vector<Vector2>& v) {
    double a = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Vector2& p = v[i];
        const Vector2& q = v[(i + 1) % v.size()];
        // Each product is widened to double before it is taken, so float rounding doesn't build up
        // in the sum that is compared with the whole outline.
        a += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return a / 2;
}

TEST(PolygonDecompositionTest, ManyCornersSplitIntoConvexPiecesOfAtMostEightThatCoverTheOutline) {
    // A 12-point star (24 corners), far too many for one Box2D polygon and concave at every inner corner.
    std::vector<Vector2> star;
    // Even corners lie on radius 3 and odd ones on 1.2. Each step turns by PI / 12, or 15 degrees,
    // so 24 corners close the circle counter-clockwise.
    for (int i = 0; i < 24; ++i) {
        float r = i % 2 == 0 ? 3.0f : 1.2f;
        float a = static_cast<float>(i) * Mathf::PI / 12;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    detail::Decomposition d = detail::DecomposeConvex(star, 8);
    // A fatal check, since the piece and area checks below mean little for a split that did not
    // finish.
    ASSERT_TRUE(d.complete);
    double total = 0;
    for (const auto& piece : d.pieces) {
        ASSERT_GE(piece.size(), 3u);
        ASSERT_LE(piece.size(), 8u);
        EXPECT_GT(Area(piece), 0) << "pieces are counter-clockwise";
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Vector2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
            // The cross product of two edges in a row is positive for a left turn and zero for a
            // straight line. The small negative tolerance lets nearly straight corners pass
            // despite float rounding.
            EXPECT_GE((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x), -1e-5) << "piece is convex";
        }
        total += Area(piece);
    }
    // A gap between the pieces would make the sum too small and an overlap would make it too
    // large.
    EXPECT_NEAR(total, Area(star), 1e-3);
    // Merging keeps the count well below the 22 triangles of plain ear clipping.
    EXPECT_LT(d.pieces.size(), 22u);
}

TEST(PolygonDecompositionTest, ConvexOutlineOfEightOrFewerStaysOnePiece) {
    detail::Decomposition d = detail::DecomposeConvex({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, 8);
    ASSERT_EQ(d.pieces.size(), 1u);
    EXPECT_EQ(d.pieces[0].size(), 4u);  // the corner in line on the bottom edge is dropped
}

TEST(PolygonDecompositionTest, DegenerateOutlinesGiveNoPieces) {
    EXPECT_TRUE(detail::DecomposeConvex({}, 8).pieces.empty());
    EXPECT_TRUE(detail::DecomposeConvex({{0, 0}, {1, 1}}, 8).pieces.empty());
    // Four points pass a simple count, but they lie on one line and enclose nothing.
    EXPECT_TRUE(detail::DecomposeConvex({{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 8).pieces.empty());
    EXPECT_TRUE(detail::DecomposeConvex({{0, 0}, {0, 0}, {0, 0}}, 8).pieces.empty());
    // With a NaN coordinate the complete flag is checked too: it must be false along with the
    // empty list.
    detail::Decomposition nan = detail::DecomposeConvex({{0, 0}, {1, 0}, {NAN, 1}}, 8);
    EXPECT_TRUE(nan.pieces.empty());
    EXPECT_FALSE(nan.complete);
}

class PolygonPathTest : public PhysicsTest {};

TEST_F(PolygonPathTest, SelfCrossingOutlineIsReportedAndTheColliderStaysUsable) {
    auto* poly = Object("Bow", {0, 0})->AddComponent<PolygonCollider2D>();
    // The capture has to exist before SetPoints, because the warning is expected from that call
    // and is checked before a step runs.
    LogCapture capture;
    // The edge from (0, 0) to (4, 4) and the edge from (4, 0) to (0, 4) cross at (2, 2).
    poly->SetPoints({{0, 0}, {4, 4}, {4, 0}, {0, 4}});
    EXPECT_TRUE(capture.Contains("crosses itself", LogLevel::Warn));
    // Whatever shape came of it, the collider answers queries and steps without trouble.
    (void)poly->OverlapPoint({2, 1});
    StepFixed(1);
}

TEST_F(PolygonPathTest, PathsAreSeparateSolidsAndIndexErrorsAreLogged) {
    auto* poly = Object("Two", {0, 0})->AddComponent<PolygonCollider2D>();
    EXPECT_EQ(poly->pathCount(), 0);
    EXPECT_FALSE(poly->OverlapPoint({0, 0}));
    poly->SetPathCount(2);
    poly->SetPath(0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // The second path is a triangle below the line y = x - 5. At x = 5.9 that line is at 0.9, so
    // (5.9, 0.5) is inside, while x = 3 lies in the gap between the two solids.
    poly->SetPath(1, {{5, 0}, {6, 0}, {6, 1}});
    EXPECT_TRUE(poly->OverlapPoint({0.5f, 0.5f}));
    EXPECT_TRUE(poly->OverlapPoint({5.9f, 0.5f}));
    EXPECT_FALSE(poly->OverlapPoint({3, 0.5f}));
    EXPECT_EQ(poly->GetTotalPointCount(), 7);
    // points() gives the first path alone, 4 points, whereas the total above counts both paths, 4
    // + 3 = 7.
    EXPECT_EQ(poly->points().size(), 4u);

    LogCapture capture;
    // With two paths the valid indexes are 0 and 1. One call goes past the end and the other
    // before the start; each logs one error, and the failed read returns an empty path.
    poly->SetPath(2, {{0, 0}, {1, 0}, {1, 1}});
    EXPECT_TRUE(poly->GetPath(-1).empty());
    EXPECT_EQ(capture.Count("out of range", LogLevel::Error), 2);
    // Shrinking drops the paths at the end: the triangle no longer answers, and path 0 keeps its
    // four points.
    poly->SetPathCount(1);
    EXPECT_FALSE(poly->OverlapPoint({5.9f, 0.5f}));
    EXPECT_EQ(poly->GetPath(0).size(), 4u);
}

// ---- Scale, mirroring and zero size ----

struct ScaleCase {
    const char* name;
    Vector3 parentScale;
    Vector3 ownScale;
    Vector3 ownEuler;
    Vector2 offset;
    bool circle;
    // Both probe points are in world space, after scale, turn and offset have been applied.
    Vector2 inside;
    Vector2 outside;
};

class ScaleTest : public PhysicsTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleTest, LossyScaleAndMirroringShapeTheCollider) {
    const ScaleCase& c = GetParam();
    GameObject* parent = Object("Parent", {0, 0});
    parent->transform()->SetLocalScale(c.parentScale);
    GameObject* go = Object("Shape", {0, 0}, parent->transform());
    go->transform()->SetLocalScale(c.ownScale);
    go->transform()->SetLocalEulerAngles(c.ownEuler);
    // The cast gives the two branches a common pointer type, which the conditional operator needs
    // because the helpers return different collider classes.
    Collider2D* col = c.circle ? static_cast<Collider2D*>(Circle(go, 0.5f)) : Box(go, {1, 1});
    // The offset takes part in scale and turn. With scale 2 and offset 1 the unit box covers x
    // from 2 * 0.5 = 1 to 2 * 1.5 = 3, so 2.9 hits and 0.9 misses. A half turn about y flips only
    // x: offset (1, 0.3) lands at (-1, 0.3), where a half turn in the plane would give (-1, -0.3).
    col->offset = c.offset;
    EXPECT_TRUE(col->OverlapPoint(c.inside));
    EXPECT_FALSE(col->OverlapPoint(c.outside));
    // The parent has no collider, so the world query can find nothing but this shape.
    EXPECT_EQ(Physics2D::OverlapPoint(c.inside), col);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleTest,
    ::testing::Values(
        ScaleCase{"BoxStretchedAlongX", {1, 1, 1}, {3, 1, 1}, {}, {}, false, {1.4f, 0}, {0, 0.6f}},
        ScaleCase{"ParentAndOwnScaleMultiply", {2, 2, 1}, {1.5f, 1, 1}, {}, {}, false, {1.4f, 0.9f}, {1.6f, 0}},
        ScaleCase{"ScaledOffsetMovesWithScale", {1, 1, 1}, {2, 2, 1}, {}, {1, 0}, false, {2.9f, 0}, {0.9f, 0}},
        ScaleCase{"NegativeXMirrorsTheOffset", {1, 1, 1}, {-1, 1, 1}, {}, {1, 0}, false, {-1, 0}, {1, 0}},
        ScaleCase{
            "TurnedHalfWayRoundYMirrors", {1, 1, 1}, {1, 1, 1}, {0, 180, 0}, {1, 0.3f}, false, {-1, 0.7f}, {1, 0.3f}},
        ScaleCase{"ScaleThenTurnKeepsBoxFrame", {1, 1, 1}, {3, 1, 1}, {0, 0, 90}, {}, false, {0, 1.4f}, {1.4f, 0}},
        // A circle stays round: the larger scale sets its radius.
        ScaleCase{"CircleUsesTheLargerScale", {1, 1, 1}, {1, 3, 1}, {}, {}, true, {1.4f, 0}, {1.6f, 0}},
        ScaleCase{"CircleOffsetScalesPerAxis", {1, 1, 1}, {2, 1, 1}, {}, {1, 1}, true, {2, 1.9f}, {0.9f, 1}}),
    [](const ::testing::TestParamInfo<ScaleCase>& p) { return std::string(p.param.name); });

TEST_F(ScaleTest, ZeroScaleLeavesAnEmptyColliderThatPairsWithNothing) {
    GameObject* t = Object("T", {0, 0});
    Box(t, {2, 2}, true);
    GameObject* pop = Object("Pop", {0, 0});
    pop->transform()->SetLocalScale({0, 0, 1});
    auto* box = Box(pop, {1, 1});
    // Both shapes share one object, so each can pair with the trigger but not with the other.
    auto* circle = Circle(pop, 1);
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
    EXPECT_FALSE(circle->OverlapPoint({0, 0}));
    EXPECT_EQ(box->bounds(), Bounds2D{});
    StepFixed(1);
    EXPECT_EQ(Physics2DWorld::Current().activePairCount(), 0u);
    // Growing back in (a pop-in tween) makes it whole again.
    pop->transform()->SetLocalScale({1, 1, 1});
    StepFixed(1);
    EXPECT_EQ(Physics2DWorld::Current().activePairCount(), 2u);  // the box and the circle, each with the trigger
}

TEST_F(ScaleTest, BoundsFollowTheTurnedShapeAndAreEmptyWhileDisabled) {
    GameObject* go = Object("B", {3, 4});
    go->transform()->SetEulerAngles({0, 0, 90});
    auto* box = Box(go, {2, 1});
    Bounds2D b = box->bounds();
    EXPECT_NEAR(b.center.x, 3, 1e-5);
    EXPECT_NEAR(b.center.y, 4, 1e-5);
    EXPECT_NEAR(b.extents.x, 0.5f, 1e-5);
    EXPECT_NEAR(b.extents.y, 1, 1e-5);
    // This point tells the turned box from the unturned one, whose y range would end at 4.5 and
    // leave 4.9 outside.
    EXPECT_TRUE(b.Contains({3.4f, 4.9f}));
    // Bounds read now, not at the last step.
    MoveTo(go, {10, 0});
    EXPECT_NEAR(box->bounds().center.x, 10, 1e-5);
    box->SetEnabled(false);
    EXPECT_EQ(box->bounds(), Bounds2D{});
    // Position (10, 0) is the collider's own centre, so only the disabled state can explain the
    // miss.
    EXPECT_FALSE(box->OverlapPoint({10, 0}));
}

TEST_F(ScaleTest, AttachedRigidbodyIsTheNearestBodyUpTheHierarchy) {
    GameObject* root = Object("Root", {0, 0});
    auto* body = root->AddComponent<Rigidbody2D>();
    GameObject* mid = Object("Mid", {0, 0}, root->transform());
    GameObject* leaf = Object("Leaf", {0, 0}, mid->transform());
    auto* col = Circle(leaf, 1);
    EXPECT_EQ(col->attachedRigidbody(), body);
    // A nearer body added later takes over at once, without a step and without touching the
    // collider.
    auto* midBody = mid->AddComponent<Rigidbody2D>();
    EXPECT_EQ(col->attachedRigidbody(), midBody);
    auto* loose = Circle(Object("Loose", {0, 0}), 1);
    EXPECT_EQ(loose->attachedRigidbody(), nullptr);
}

}  // namespace
