#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using TransformTest = testsupport::EngineTest;

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, WorldValuesComposeThroughParents) {
    GameObject* p = GameObject::Create("p");
    p->transform()->SetPosition({10, 0, 0});
    p->transform()->SetLocalEulerAngles({0, 0, 90});
    p->transform()->SetLocalScale({2, 2, 1});
    GameObject* c = GameObject::Create("c", p->transform());
    c->transform()->SetLocalPosition({1, 0, 0});
    ExpectNear(c->transform()->position(), {10, 2, 0});
    ExpectNear(p->transform()->InverseTransformPoint({10, 2, 0}), {1, 0, 0});
    EXPECT_NEAR(c->transform()->eulerAngles().z, 90, 1e-3f);
}

TEST_F(TransformTest, SetParentKeepsWorldPositionOrLocalValuesAsAsked) {
    GameObject* p = GameObject::Create("p");
    p->transform()->SetPosition({5, 5, 0});
    GameObject* a = GameObject::Create("a");
    a->transform()->SetPosition({1, 1, 0});
    a->transform()->SetParent(p->transform(), true);
    ExpectNear(a->transform()->position(), {1, 1, 0});
    ExpectNear(a->transform()->localPosition(), {-4, -4, 0});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition({1, 1, 0});
    b->transform()->SetParent(p->transform(), false);
    ExpectNear(b->transform()->position(), {6, 6, 0});
    EXPECT_EQ(p->transform()->childCount(), 2);
    EXPECT_EQ(p->transform()->GetChild(1), b->transform());
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0), b->transform());
    b->transform()->SetParent(nullptr);
    EXPECT_EQ(p->transform()->childCount(), 1);
    ExpectNear(b->transform()->position(), {6, 6, 0});
}

TEST_F(TransformTest, ZeroZScaleKeepsPointConversionFinite) {
    GameObject* p = GameObject::Create("flat");
    p->transform()->SetLocalScale({2, 2, 0});
    GameObject* c = GameObject::Create("c", p->transform());
    c->transform()->SetPosition({4, 6, 3});
    ExpectNear(c->transform()->localPosition(), {2, 3, 0});
    ExpectNear(c->transform()->position(), {4, 6, 0});
    GameObject* d = GameObject::Create("d");
    d->transform()->SetParent(p->transform(), true);
    EXPECT_TRUE(std::isfinite(d->transform()->localScale().z));
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    LogCapture capture;
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_TRUE(capture.Contains("SetParent refused", LogLevel::Error));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivatesInHierarchy) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* a = GameObject::Create("a");
    a->transform()->SetParent(off->transform());
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_EQ(off->transform()->Find("a"), a->transform());
}

}  // namespace
