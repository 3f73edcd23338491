// Raycasts and overlap queries: order, distance, layer masks, triggers, and when queries see moved transforms.
#include <functional>

#include "physics/PhysicsFixture.h"

using namespace engine;
using namespace physicstest;

namespace {

// Three unit boxes stand on the x axis with centres at 3, 6 and 9, so a ray from the origin meets
// their near faces at 2.5, 5.5 and 8.5.
class RaycastTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Made far to near, so sorting by distance is not creation order.
        c = Box(Object("C", {9, 0}), {1, 1});
        // C alone leaves the default layer, which gives the mask tests something to separate.
        c->gameObject()->layer = LayerMask::NameToLayer("Water");
        b = Box(Object("B", {6, 0}), {1, 1});
        a = Box(Object("A", {3, 0}), {1, 1});
    }
    // Keeps the order of the hits, so comparing names checks the sorting as well as the selection.
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.collider->name());
        return out;
    }
    BoxCollider2D *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(RaycastTest, ClosestHitWithPointNormalDistanceAndFraction) {
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.Get(), a);
    EXPECT_EQ(hit.transform(), a->transform());
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4);
    EXPECT_NEAR(hit.point.y, 0, 1e-4);
    EXPECT_NEAR(hit.normal.x, -1, 1e-5);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4);
    // The fraction is the hit distance divided by the distance asked for, and 2.5 over infinity is
    // 0.
    EXPECT_EQ(hit.fraction, 0);  // the distance asked for was infinite

    RaycastHit2D limited = Physics2D::Raycast({0, 0}, {2, 0}, 10);  // the direction need not be unit length
    EXPECT_EQ(limited.collider.Get(), a);
    // 2.5 / 10 = 0.25. If the length of the direction stretched the ray to 20, this would be
    // 0.125.
    EXPECT_NEAR(limited.fraction, 0.25f, 1e-5);
}

TEST_F(RaycastTest, RaycastAllIsSortedByDistanceAndCutByTheDistance) {
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0})), (Lines{"A", "B", "C"}));
    EXPECT_EQ(Names(Physics2D::RaycastAll({12, 0}, {-1, 0})), (Lines{"C", "B", "A"}));
    // The limit applies to where the ray enters a box: B is entered at 5.5 and counts, C at 8.5
    // does not.
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 6)), (Lines{"A", "B"}));
    // Stops 0.1 short of the face of A. The next two rays point away from the boxes and past them.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.4f));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));
    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[1].distance, 5.5f, 1e-4);
    EXPECT_NEAR(hits[2].distance, 8.5f, 1e-4);
}

TEST_F(RaycastTest, LayerMasksChooseAndTheDefaultSkipsIgnoreRaycast) {
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, Physics2D::Infinity, LayerMask::GetMask("Water"))),
              (Lines{"C"}));
    // A and B were never given a layer and so sit on Default. Naming UI as well adds no hits.
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, Physics2D::Infinity, LayerMask::GetMask("Default", "UI"))),
              (Lines{"A", "B"}));
    // The layer is read when the query runs, so changing it on an existing object takes effect at
    // once. An explicit mask can still reach this layer.
    b->gameObject()->layer = LayerMask::NameToLayer("Ignore Raycast");
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0})), (Lines{"A", "C"}));
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, Physics2D::Infinity, Physics2D::AllLayers)),
              (Lines{"A", "B", "C"}));
    // A mask of 0 selects no layer at all and is not taken as a request for the default.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::Infinity, 0));
}

TEST_F(RaycastTest, RayFromInsideHitsAtTheOriginUnlessTurnedOff) {
    // The origin is inside A, which spans x 2.5 to 3.5 and y -0.5 to 0.5. With no face crossed,
    // the hit point is the origin itself and the normal points back against the ray.
    RaycastHit2D hit = Physics2D::Raycast({3, 0.2f}, {1, 0});
    EXPECT_EQ(hit.collider.Get(), a);
    EXPECT_EQ(hit.distance, 0);
    EXPECT_NEAR(hit.point.y, 0.2f, 1e-6);
    EXPECT_NEAR(hit.normal.x, -1, 1e-6);
    // With the option off, the collider around the origin is passed over and the ray goes on to B.
    Physics2D::SetQueriesStartInColliders(false);
    EXPECT_EQ(Physics2D::Raycast({3, 0.2f}, {1, 0}).collider.Get(), b);
}

TEST_F(RaycastTest, ZeroDirectionAsksWhatContainsTheOrigin) {
    EXPECT_EQ(Physics2D::Raycast({6.2f, 0.3f}, {0, 0}).collider.Get(), b);
    // This point lies in the gap between A, which ends at 3.5, and B, which starts at 5.5.
    EXPECT_FALSE(Physics2D::Raycast({4.5f, 0}, {0, 0}));
    // A distance of zero works like a zero direction: the origin is inside C, so C is returned.
    EXPECT_EQ(Physics2D::Raycast({9, 0}, {1, 0}, 0).collider.Get(), c);
}

TEST_F(RaycastTest, CirclesTurnedBoxesAndBadInput) {
    auto* ball = Circle(Object("Ball", {0, 5}), 1);
    RaycastHit2D up = Physics2D::Raycast({0, 0}, {0, 1});
    EXPECT_EQ(up.collider.Get(), ball);
    // Centre at 5 less the radius of 1.
    EXPECT_NEAR(up.distance, 4, 1e-4);
    EXPECT_NEAR(up.normal.y, -1, 1e-4);
    GameObject* diamond = Object("Diamond", {0, -5});
    diamond->transform()->SetEulerAngles({0, 0, 45});
    auto* d = Box(diamond, {2, 2});
    RaycastHit2D down = Physics2D::Raycast({0, 0}, {0, -1});
    EXPECT_EQ(down.collider.Get(), d);
    // Turned by 45 degrees, the 2 x 2 box points a corner at the ray. Half its diagonal is 1.414,
    // so the hit comes at 3.586, where an unturned box would give 4.
    EXPECT_NEAR(down.distance, 5 - std::sqrt(2.0f), 1e-4);
    EXPECT_FALSE(Physics2D::Raycast({NAN, 0}, {1, 0}));
    // A stands on this ray at 2.5, so it is the negative distance that causes the miss. The same
    // goes for the infinite direction below, which has no usable unit vector.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, -1));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {INFINITY, 0}));
}

TEST_F(PhysicsTest, RaycastInAnEmptyWorldFindsNothing) {
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {1, 0}).empty());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

// ---- Overlap queries ----

class OverlapTest : public PhysicsTest {
protected:
    static std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->name());
        return out;
    }
    // Takes a full position, unlike Object in the fixture, which sets z to 0. The ordering tests
    // depend on z.
    static GameObject* At(const char* name, Vector3 p) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(p);
        return go;
    }
};

TEST_F(OverlapTest, PointQueriesPutSmallerZFirstThenTheNewer) {
    Box(At("Back", {0, 0, 5}), {2, 2});
    Box(At("OldFront", {0, 0, 0}), {2, 2});
    // Shifted to cover x -0.5 to 1.5, so the query at -0.8 further down misses this box and still
    // finds the other three.
    Box(At("Top", {0.5f, 0, -1}), {2, 2});
    Box(At("NewFront", {0, 0, 0}), {2, 2});
    Box(At("Elsewhere", {10, 0, -9}), {2, 2});
    // Smaller z wins regardless of age: -1, then the two at 0 with the later one first, then 5.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (Lines{"Top", "NewFront", "OldFront", "Back"}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->name(), "Top");
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({-0.8f, 0})), (Lines{"NewFront", "OldFront", "Back"}));
    EXPECT_TRUE(Physics2D::OverlapPointAll({5, 5}).empty());
}

TEST_F(OverlapTest, MasksTriggersAndDisabledCollidersAreFilteredOut) {
    auto* plain = Box(At("Plain", {0, 0, 0}), {2, 2});
    auto* trigger = Box(At("Trigger", {0, 0, 0}), {2, 2});
    trigger->isTrigger = true;
    GameObject* water = At("Water", {0, 0, 0});
    water->layer = 4;
    Box(water, {2, 2});
    GameObject* hidden = At("Hidden", {0, 0, 0});
    // Layer 2 is Ignore Raycast, so this box stays out of the results until a mask names that
    // layer.
    hidden->layer = 2;
    Box(hidden, {2, 2});
    // All boxes share z = 0, so the order is purely newest first.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (Lines{"Water", "Trigger", "Plain"}));
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, LayerMask::GetMask("Water", "Ignore Raycast"))),
              (Lines{"Hidden", "Water"}));
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (Lines{"Water", "Plain"}));
    Physics2D::SetQueriesHitTriggers(true);
    // Disabling a component and deactivating its object must both remove a collider from queries,
    // which leaves the trigger alone.
    plain->SetEnabled(false);
    water->SetActive(false);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (Lines{"Trigger"}));
}

TEST_F(OverlapTest, CircleAndBoxQueriesTestTheShapesNotTheirBoxes) {
    Circle(At("Ring", {0, 0, 0}), 1);
    GameObject* diamond = At("Diamond", {4, 0, 0});
    diamond->transform()->SetEulerAngles({0, 0, 45});
    Box(diamond, {2, 2});
    // Inside the ring's bounding box corner, outside the ring itself.
    EXPECT_EQ(Physics2D::OverlapCircle({0.95f, 0.95f}, 0.2f), nullptr);
    // The centre is 1.13 from the ring's, within 1 + 0.2. For the miss above it is 1.34, which is
    // too far.
    EXPECT_EQ(Physics2D::OverlapCircle({0.8f, 0.8f}, 0.2f)->name(), "Ring");
    // The query reaches from x = 0.8 to 3.2. The ring ends at 1 and the diamond's left corner is
    // at 4 - 1.414 = 2.59, so both are touched. With radius 0.5 it covers 1.5 to 2.5 and falls
    // between them.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({2, 0}, 1.2f)), (Lines{"Diamond", "Ring"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({2, 0}, 0.5f)), Lines{});
    // A radius of zero is valid and tests a single point, whereas a negative one finds nothing.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0)->name(), "Ring");
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, -1).empty());
    // A thin bar beside the diamond falls short of it; turned -45 degrees its end dips into the diamond's side.
    EXPECT_EQ(Physics2D::OverlapBox({2.5f, 1}, {2, 0.1f}, 0), nullptr);
    // The turned bar's right end lands near (3.21, 0.29). Measured from the diamond's centre that
    // is 0.79 + 0.29 = 1.08, under the 1.414 that bounds it. Turning the other way lifts this end
    // to y = 1.71.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({2.5f, 1}, {2, 0.1f}, -45)), (Lines{"Diamond"}));
    EXPECT_EQ(Physics2D::OverlapBox({2.5f, 1}, {2, 0.1f}, 45), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {0, 0}, 0)->name(), "Ring");
}

TEST_F(OverlapTest, QueriesSeeMovedTransformsAtOnceUnlessAutoSyncIsOff) {
    GameObject* go = At("Mover", {0, 0, 0});
    auto* box = Box(go, {1, 1});
    // A new collider is visible before any step.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
    go->transform()->SetPosition({5, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);

    // From here a query uses the last synced pose until SyncTransforms or a fixed step brings the
    // new one in.
    Physics2D::SetAutoSyncTransforms(false);
    EXPECT_FALSE(Physics2D::autoSyncTransforms());
    go->transform()->SetPosition({9, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), box);  // as of the last sync
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapPoint({9, 0}), box);
    go->transform()->SetPosition({-9, 0, 0});
    StepFixed(1);  // each fixed step syncs as well
    EXPECT_EQ(Physics2D::OverlapPoint({-9, 0}), box);
}

// A resting collider skips its sync; whatever moves or reshapes it must still be seen by the next query.
struct RestCase {
    const char* name;
    // Receives all three objects so that a case can alter just one of them and leave the others as
    // they were.
    std::function<void(GameObject& parent, GameObject& child, BoxCollider2D& box)> change;
    Vector2 hitAfter;   // inside the shape after the change
    Vector2 missAfter;  // inside it before, outside after
};

class ResterTest : public OverlapTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(ResterTest, AChangeToARestingColliderIsSeenByTheNextQuery) {
    GameObject* parent = At("Parent", {0, 0, 0});
    GameObject* child = At("Child", {0, 0, 0});
    // The collider sits on the child, so changes to the parent reach it without its own local
    // transform being touched.
    child->transform()->SetParent(parent->transform(), true);
    auto* box = Box(child, {1, 1});
    // Several rounds of query and step let the collider settle first. A change made right after
    // creation would not exercise the skipped sync.
    for (int i = 0; i < 3; ++i) {  // at rest: the syncs of the queries and steps find nothing to do
        EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0}), box);
        StepFixed(1);
    }
    // No step follows the change, so the next query has to notice it by itself.
    GetParam().change(*parent, *child, *box);
    EXPECT_EQ(Physics2D::OverlapPoint(GetParam().hitAfter), box);
    EXPECT_EQ(Physics2D::OverlapPoint(GetParam().missAfter), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Changes, ResterTest,
                         ::testing::Values(RestCase{"ParentMoves",
                                                    [](GameObject& p, GameObject&, BoxCollider2D&) {
                                                        p.transform()->SetPosition({5, 0, 0});
                                                    },
                                                    {5, 0},
                                                    {0.4f, 0}},
                                           RestCase{"ParentScales",
                                                    [](GameObject& p, GameObject&, BoxCollider2D&) {
                                                        // The half size shrinks from 0.5 to 0.1, which keeps
                                                        // 0.05 inside and leaves 0.4 outside.
                                                        p.transform()->SetLocalScale({0.2f, 0.2f, 1});
                                                    },
                                                    {0.05f, 0},
                                                    {0.4f, 0}},
                                           RestCase{"ParentTurns",
                                                    [](GameObject& p, GameObject&, BoxCollider2D&) {
                                                        // The corners swing onto the axes at 0.707. That
                                                        // brings (0.6, 0) inside, while the old corner
                                                        // region at (0.45, 0.45) falls outside.
                                                        p.transform()->SetLocalEulerAngles({0, 0, 45});
                                                    },
                                                    {0.6f, 0},
                                                    {0.45f, 0.45f}},
                                           RestCase{"NewParent",
                                                    [](GameObject&, GameObject& c, BoxCollider2D&) {
                                                        GameObject* other = GameObject::Create("Other");
                                                        other->transform()->SetPosition({-5, 0, 0});
                                                        // Passing false keeps the local pose, so the child
                                                        // jumps to the new parent at x = -5. Keeping the
                                                        // world pose would leave the box in place with
                                                        // nothing to detect.
                                                        c.transform()->SetParent(other->transform(), false);
                                                    },
                                                    {-5, 0},
                                                    {0.4f, 0}},
                                           RestCase{"Resized",
                                                    [](GameObject&, GameObject&, BoxCollider2D& b) {
                                                        // No transform changes in this case or the next, so
                                                        // watching transforms alone would miss both.
                                                        b.size = {0.2f, 0.2f};
                                                    },
                                                    {0.05f, 0},
                                                    {0.4f, 0}},
                                           RestCase{"Offset",
                                                    [](GameObject&, GameObject&, BoxCollider2D& b) {
                                                        b.offset = {3, 0};
                                                    },
                                                    {3, 0},
                                                    {0.4f, 0}}),
                         [](const ::testing::TestParamInfo<RestCase>& info) { return std::string(info.param.name); });

// Runs without the engine fixture, so it resets the layer names itself at both ends. They are
// shared state that would otherwise carry over into other tests.
TEST(LayerMaskTest, NamesMasksAndTheUserRange) {
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("TransparentFX"), 1);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // An unknown name adds no bit. Its layer number of -1 must never be used as a shift.
    EXPECT_EQ(LayerMask::GetMask("Default", "Water", "Nope"), (1 << 0) | (1 << 4));
    {
        // Index 3 is below the user range although it is free, and 32 is past the last bit of the
        // mask. Both are refused with an error.
        LogCapture capture;
        EXPECT_FALSE(LayerMask::SetLayerName(3, "Three"));
        EXPECT_FALSE(LayerMask::SetLayerName(32, "Far"));
        EXPECT_EQ(capture.Count("user layers are 8 to 31", LogLevel::Error), 2);
    }
    EXPECT_TRUE(LayerMask::SetLayerName(31, "Zombie"));
    EXPECT_EQ(LayerMask::NameToLayer("Zombie"), 31);
    // Shifting an unsigned 1 avoids moving a bit into the sign of an int. The resulting mask is
    // negative but still valid.
    EXPECT_EQ(LayerMask::GetMask("Zombie"), static_cast<int>(1u << 31));
    EXPECT_EQ(LayerMask::LayerToName(31), "Zombie");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // The mask converts from and to int, so it can be passed wherever a query takes plain bits.
    LayerMask mask = LayerMask::GetMask("UI");
    EXPECT_EQ(mask.value, 1 << 5);
    EXPECT_EQ(static_cast<int>(mask), 1 << 5);
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Zombie"), -1);
}

}  // namespace
