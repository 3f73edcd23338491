/*
 * Checks how transforms combine position, rotation and scale along a parent chain, and how values
 * read once stay correct when something above them changes. The tests build small hierarchies,
 * change them and compare world values with figures worked out by hand. A parameterized group
 * instead applies one change per case and recomposes the expected result from the local values.
 * For the kept-value tests the order matters: a world value has to be read before the change, or
 * no kept value exists that could go stale. Version numbers tell a real change from a repeated
 * read or a write of equal values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using TransformTest = testsupport::EngineTest;

// The tolerance is absolute and applies to each component separately. The checks are non-fatal, so
// one mismatch still reports the other two components.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// The child's local point is scaled, turned and then shifted by the parent: (1,0,0) becomes
// (2,0,0), the 90 degree turn makes it (0,2,0), and adding (10,0,0) gives (10,2,0).
TEST_F(TransformTest, WorldValuesComposeThroughParents) {
    GameObject* p = GameObject::Create("p");
    p->transform()->SetPosition({10, 0, 0});
    p->transform()->SetLocalEulerAngles({0, 0, 90});
    p->transform()->SetLocalScale({2, 2, 1});
    GameObject* c = GameObject::Create("c", p->transform());
    c->transform()->SetLocalPosition({1, 0, 0});
    ExpectNear(c->transform()->position(), {10, 2, 0});
    // The inverse undoes those steps in reverse: subtracting the position leaves (0,2,0), turning
    // back gives (2,0,0), and dividing by the scale gives (1,0,0).
    ExpectNear(p->transform()->InverseTransformPoint({10, 2, 0}), {1, 0, 0});
    EXPECT_NEAR(c->transform()->eulerAngles().z, 90, 1e-3f);
}

TEST_F(TransformTest, SetParentKeepsWorldPositionOrLocalValuesAsAsked) {
    GameObject* p = GameObject::Create("p");
    p->transform()->SetPosition({5, 5, 0});
    GameObject* a = GameObject::Create("a");
    a->transform()->SetPosition({1, 1, 0});
    // With true the world position is held and the local one is solved for: 1 - 5 = -4 on x and y.
    a->transform()->SetParent(p->transform(), true);
    ExpectNear(a->transform()->position(), {1, 1, 0});
    ExpectNear(a->transform()->localPosition(), {-4, -4, 0});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition({1, 1, 0});
    // With false the local (1,1,0) is held, so the object jumps to (5,5,0) + (1,1,0) = (6,6,0).
    b->transform()->SetParent(p->transform(), false);
    ExpectNear(b->transform()->position(), {6, 6, 0});
    EXPECT_EQ(p->transform()->childCount(), 2);
    // A new child goes to the end of the sibling list, so b follows a until SetAsFirstSibling
    // moves it to index 0.
    EXPECT_EQ(p->transform()->GetChild(1), b->transform());
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0), b->transform());
    // Without the second argument the world position is kept. Had the local values been held, b
    // would land back at (1,1,0).
    b->transform()->SetParent(nullptr);
    EXPECT_EQ(p->transform()->childCount(), 1);
    ExpectNear(b->transform()->position(), {6, 6, 0});
}

TEST_F(TransformTest, ZeroZScaleKeepsPointConversionFinite) {
    GameObject* p = GameObject::Create("flat");
    p->transform()->SetLocalScale({2, 2, 0});
    GameObject* c = GameObject::Create("c", p->transform());
    // Solving for the local position divides by the parent's scale: 4 / 2 = 2 and 6 / 2 = 3. On z
    // the divisor is 0, and the expected answer there is 0 rather than infinity or NaN.
    c->transform()->SetPosition({4, 6, 3});
    ExpectNear(c->transform()->localPosition(), {2, 3, 0});
    // The requested z of 3 is lost, since whatever local z is stored gets multiplied by 0.
    ExpectNear(c->transform()->position(), {4, 6, 0});
    GameObject* d = GameObject::Create("d");
    d->transform()->SetParent(p->transform(), true);
    // Keeping a world z scale under a parent scale of 0 has no exact solution, so only finiteness
    // is asked for, not a particular value.
    EXPECT_TRUE(std::isfinite(d->transform()->localScale().z));
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    // The capture has to exist before the refused call, because the error is logged during it.
    LogCapture capture;
    a->transform()->SetParent(b->transform());
    // The refusal leaves the old parent in place. A cycle would make any walk that follows
    // parent() until null run forever.
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_TRUE(capture.Contains("SetParent refused", LogLevel::Error));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivatesInHierarchy) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* a = GameObject::Create("a");
    a->transform()->SetParent(off->transform());
    // The object's own flag is untouched; only the state combined with its ancestors turns false.
    // Find still reaches the child although it is inactive.
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_EQ(off->transform()->Find("a"), a->transform());
}

// World values are kept once read; each way of changing an ancestor or the hierarchy must reach a kept descendant.
struct KeptCase {
    // Becomes the suffix of the generated test name, so it must be unique in the suite and made of
    // letters, digits or underscores.
    const char* name;
    // Must move the leaf by more than 0.1 units, which the test checks after the change.
    std::function<void(GameObject& root, GameObject& mid, GameObject& leaf)> change;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class KeptWorldTest : public TransformTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptWorldTest, AChangeAboveAKeptObjectIsSeenAtItsNextRead) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root->transform());
    GameObject* leaf = GameObject::Create("leaf", mid->transform());
    root->transform()->SetPosition({1, 2, 0});
    mid->transform()->SetLocalPosition({3, 0, 0});
    mid->transform()->SetLocalEulerAngles({0, 0, 30});
    leaf->transform()->SetLocalPosition({0, 4, 0});
    Transform* t = leaf->transform();
    // This read is what makes the leaf hold a world value. The leaf starts near (2, 5.46, 0):
    // (0,4,0) turned by 30 degrees is (-2, 3.46, 0), then (3,0,0) and (1,2,0) are added.
    const Vector3 before = t->position();
    const std::uint32_t version = t->worldVersion();
    EXPECT_EQ(t->worldVersion(), version) << "reads alone change nothing";

    GetParam().change(*root, *mid, *leaf);
    // The same values from the locals, composed afresh along the chain.
    Vector3 expected = leaf->transform()->localPosition();
    Quaternion rot = leaf->transform()->localRotation();
    Vector3 scale = leaf->transform()->localScale();
    // Walks the parents as they stand after the change, so a case that reparents mid is composed
    // along its new chain.
    for (Transform* p = t->parent(); p; p = p->parent()) {
        // Goes from the leaf upwards, and each pass takes the point from one parent's space into
        // the next. Scaling must come before turning, because the scale applies along the parent's
        // own axes.
        expected = p->localPosition() + p->localRotation() * Vector3::Scale(p->localScale(), expected);
        rot = p->localRotation() * rot;
        scale = Vector3::Scale(p->localScale(), scale);
    }
    ExpectNear(t->position(), expected);
    ExpectNear(t->lossyScale(), scale);
    // Rotations are compared by what they do to a vector, since a quaternion and its negation
    // describe the same rotation.
    ExpectNear(t->rotation() * Vector3::right(), rot * Vector3::right());
    EXPECT_NE(t->worldVersion(), version);
    // If a case left the leaf where it was, a stale position would pass the comparison above
    // unnoticed.
    EXPECT_GT((t->position() - before).magnitude(), 0.1f) << "the case moves the leaf";
}

INSTANTIATE_TEST_SUITE_P(Changes, KeptWorldTest,
                         ::testing::Values(KeptCase{"RootMoves",
                                                    [](GameObject& r, GameObject&, GameObject&) {
                                                        // The leaf's offset from root is about (1, 3.46, 0),
                                                        // so it should end near (-4, 3.46, 0).
                                                        r.transform()->SetPosition({-5, 0, 0});
                                                    }},
                                           KeptCase{"RootTurns",
                                                    [](GameObject& r, GameObject&, GameObject&) {
                                                        r.transform()->SetLocalEulerAngles({0, 0, 90});
                                                    }},
                                           KeptCase{"RootRotatesBy",
                                                    [](GameObject& r, GameObject&, GameObject&) {
                                                        r.transform()->Rotate({0, 0, 45});
                                                    }},
                                           KeptCase{"MidScales",
                                                    [](GameObject&, GameObject& m, GameObject&) {
                                                        // An uneven scale shows whether it is applied before
                                                        // mid's turn: the leaf's (0,4,0) becomes (0,12,0)
                                                        // and only then turns by 30 degrees.
                                                        m.transform()->SetLocalScale({2, 3, 1});
                                                    }},
                                           KeptCase{"MidTranslates",
                                                    [](GameObject&, GameObject& m, GameObject&) {
                                                        m.transform()->Translate({0, 7, 0});
                                                    }},
                                           KeptCase{"MidLeavesRoot",
                                                    [](GameObject&, GameObject& m, GameObject&) {
                                                        // Keeping the locals is what moves the leaf here: it
                                                        // loses root's (1,2,0). Keeping the world values
                                                        // would leave it in place and fail the movement
                                                        // check.
                                                        m.transform()->SetParent(nullptr, false);
                                                    }},
                                           KeptCase{"MidJoinsAnother",
                                                    [](GameObject&, GameObject& m, GameObject&) {
                                                        GameObject* other = GameObject::Create("other");
                                                        other->transform()->SetPosition({0, -9, 0});
                                                        m.transform()->SetParent(other->transform(), false);
                                                    }}),
                         [](const ::testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

TEST_F(TransformTest, AKeptObjectKeepsItsWorldAcrossAParentChangeThatKeepsIt) {
    GameObject* a = GameObject::Create("a");
    a->transform()->SetPosition({4, 0, 0});
    a->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child", a->transform());
    child->transform()->SetLocalPosition({1, 1, 0});
    // The child stands at (4,0,0) + 2 * (1,1,0) = (6,2,0), and this read makes the value a kept
    // one.
    const Vector3 world = child->transform()->position();
    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition({-3, 0, 0});
    // To stay at (6,2,0) under an unscaled parent at (-3,0,0), the child's local position becomes
    // (9,2,0) and its local scale has to take over the factor 2.
    child->transform()->SetParent(b->transform(), true);
    ExpectNear(child->transform()->position(), world);
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
    b->transform()->SetPosition({-2, 0, 0});  // the new parent's moves reach it
    ExpectNear(child->transform()->position(), world + Vector3{1, 0, 0});
    a->transform()->SetPosition({40, 0, 0});  // the old parent's no longer do
    ExpectNear(child->transform()->position(), world + Vector3{1, 0, 0});
}

}  // namespace

namespace {

// Setting the values an object holds is no change (canvases set theirs every frame); a value that differs in any
// bit, a zero's sign included, is kept.
TEST_F(TransformTest, SettingTheHeldValuesChangesNothingAndAnyOtherBitPatternIsKept) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    Transform* p = parent->transform();
    p->SetLocalPosition({1, 2, 0});
    p->SetLocalEulerAngles({0, 0, 30});
    p->SetLocalScale({2, 2, 1});
    const Vector3 world = child->transform()->position();
    const std::uint32_t version = child->transform()->worldVersion();
    // Each setter gets back exactly what its getter returned, so a single version step here would
    // mean that equal values count as a change.
    p->SetLocalPosition(p->localPosition());
    p->SetLocalRotation(p->localRotation());
    p->SetLocalScale(p->localScale());
    p->SetPosition(p->position());
    EXPECT_EQ(child->transform()->worldVersion(), version);
    // Exact equality is right here, unlike the tolerant checks elsewhere, because nothing should
    // have been recomputed.
    EXPECT_EQ(child->transform()->position(), world);

    // -0.0f == 0.0f is true, so a setter that compared with == would drop this write. The sign has
    // to be read with signbit for the same reason.
    p->SetLocalPosition({1, 2, -0.0f});
    EXPECT_TRUE(std::signbit(p->localPosition().z));
    EXPECT_NE(child->transform()->worldVersion(), version) << "-0 is another value";
    p->SetLocalScale({2, 2.5f, 1});
    // The child sits at its parent's origin, so scaling the parent does not move it; the new
    // factor shows up only in lossyScale.
    ExpectNear(child->transform()->position(), p->TransformPoint({}));
    EXPECT_EQ(child->transform()->lossyScale().y, 2.5f);
}

}  // namespace
