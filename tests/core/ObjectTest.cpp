/*
 * Checks how objects are referenced, cloned, built from prefabs, found and destroyed. The tests
 * build small hierarchies with Counter and Marker components and compare pointers, so that a
 * lookup must return the exact object or component part. Counter also records how many children
 * existed when it woke, which shows whether cloning and prefab building finish the hierarchy
 * before Awake runs.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/scene/Prefab.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Counter : public Behaviour {
public:
    int value = 0;
    // Stays -1 until Awake has run, so a component that never woke differs from one that woke
    // without children.
    int awakeChildren = -1;
    Ref<GameObject> target;
    void Awake() override { awakeChildren = transform()->childCount(); }
};

class Marker : public Behaviour {};

using ObjectTest = testsupport::EngineTest;

TEST_F(ObjectTest, RefNeverAnswersForAReusedSlot) {
    GameObject* a = GameObject::Create("a");
    Ref<GameObject> ra(a);
    Destroy(a);
    // Destroy alone already nulls the Ref; the frame has to end before the slot is free for b. If
    // b takes it, ra must still read null rather than refer to b.
    StepFrame();  // frees a's slot
    GameObject* b = GameObject::Create("b");
    EXPECT_FALSE(ra);
    EXPECT_TRUE(Ref<GameObject>(b));
    EXPECT_EQ(Ref<GameObject>(nullptr), nullptr);
}

TEST_F(ObjectTest, DestroyingAParentNullsRefsToItsChildrenAndComponents) {
    GameObject* p = GameObject::Create("p");
    GameObject* c = GameObject::Create("c", p->transform());
    Ref<Marker> m(c->AddComponent<Marker>());
    Ref<GameObject> rc(c);
    Destroy(p);
    // No frame is stepped before these checks: the whole subtree reads as destroyed as soon as
    // Destroy on the parent returns.
    EXPECT_FALSE(rc);
    EXPECT_FALSE(m);
    EXPECT_EQ(GameObject::Find("c"), nullptr);
}

TEST_F(ObjectTest, InstantiateClonesComponentsAndChildrenAndNamesTheClone) {
    GameObject* original = GameObject::Create("Box");
    original->tag = "Crate";
    original->transform()->SetPosition({3, 4, 0});
    // A value other than the default 0 shows that the clone copies the field instead of just
    // constructing a new Counter.
    original->AddComponent<Counter>()->value = 7;
    GameObject::Create("Lid", original->transform())->AddComponent<Marker>();
    GameObject* clone = Instantiate(original);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Box(Clone)");
    EXPECT_EQ(clone->tag, "Crate");
    EXPECT_EQ(clone->transform()->position(), (Vector3{3, 4, 0}));
    auto* counter = clone->GetComponent<Counter>();
    ASSERT_NE(counter, nullptr);
    // Guards against the clone sharing the original's component, which would also pass the value
    // check below.
    EXPECT_NE(counter, original->GetComponent<Counter>());
    EXPECT_EQ(counter->value, 7);
    EXPECT_EQ(counter->awakeChildren, 1) << "a clone wakes after its children exist";
    ASSERT_EQ(clone->transform()->childCount(), 1);
    EXPECT_EQ(clone->transform()->GetChild(0)->name(), "Lid");
    EXPECT_NE(clone->transform()->GetChild(0)->gameObject()->GetComponent<Marker>(), nullptr);
}

TEST_F(ObjectTest, PrefabBuildsByNameUnderItsParentAndUnknownNamesAreLogged) {
    PrefabRegistry::Register("Burger", [](GameObject& root) {
        root.tag = "Food";
        // Counter is added before the Bun exists, yet it must see one child on waking, so Awake
        // has to wait until this builder returns.
        root.AddComponent<Counter>();
        GameObject::Create("Bun", root.transform());
    });
    GameObject* holder = GameObject::Create("holder");
    GameObject* b = Instantiate(Prefab{"Burger"}, {1, 2, 0}, Quaternion::identity(), holder->transform());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->name(), "Burger(Clone)");
    EXPECT_EQ(b->transform()->parent(), holder->transform());
    EXPECT_EQ(b->transform()->position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(b->GetComponent<Counter>()->awakeChildren, 1);
    LogCapture capture;
    EXPECT_EQ(Instantiate(Prefab{"Nope"}), nullptr);
    EXPECT_TRUE(capture.Contains("prefab 'Nope' is not registered", LogLevel::Error));
    // The registry is static and would otherwise keep the Burger builder after this test.
    PrefabRegistry::Clear();
}

TEST_F(ObjectTest, FindQueriesSkipInactiveObjectsUnlessAsked) {
    GameObject* a = GameObject::Create("A");
    a->tag = "Player";
    GameObject* hidden = GameObject::Create("Hidden", a->transform());
    hidden->AddComponent<Marker>();
    // With Hidden inactive, the plain searches miss its Marker, while passing true includes it,
    // both in the scene-wide search and in the one below a.
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::Find("A"), a);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), a);
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    EXPECT_NE(FindObjectOfType<Marker>(true), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(a->GetComponentInChildren<Marker>(true), nullptr);
    hidden->SetActive(true);
    // A slash in the name walks the hierarchy from parent to child.
    EXPECT_EQ(GameObject::Find("A/Hidden"), hidden);
    // The search through the parents starts at the object itself, so Hidden's own Marker is found
    // although A has none.
    EXPECT_EQ(hidden->GetComponentInParent<Marker>(), hidden->GetComponent<Marker>());
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
}

// Classes whose asked-for part lies at different places inside the object: the kept offsets must land on the part
// itself for every class, and a class that is not one stays not one however often it is asked.
struct Clickable {
    virtual ~Clickable() = default;
    virtual int Clicks() const = 0;
};
// Neither this nor Clickable derives from Behaviour, so finding them takes a cast from the
// component to an unrelated base.
struct Named {
    virtual ~Named() = default;
    std::string label = "named";
};
class ClickMarker : public Marker, public Clickable {
public:
    int Clicks() const override { return 1; }
};
// Clickable comes after Counter and Named here but directly after Marker in ClickMarker, so an
// offset worked out for one class would be wrong for the other.
class NamedClickCounter : public Counter, public Named, public Clickable {
public:
    int Clicks() const override { return 2; }
};

TEST_F(ObjectTest, FindsByTypeLandOnThePartAskedForInEveryClass) {
    GameObject* a = GameObject::Create("A");
    auto* marker = a->AddComponent<ClickMarker>();
    GameObject* b = GameObject::Create("B");
    auto* counter = b->AddComponent<NamedClickCounter>();
    auto* plain = b->AddComponent<Marker>();
    // The second round repeats the questions once answers may have been kept from the first, for
    // hits and misses alike.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(a->GetComponent<Clickable>(), static_cast<Clickable*>(marker));
        EXPECT_EQ(a->GetComponent<Clickable>()->Clicks(), 1);
        // The static_cast adjusts the pointer to the Clickable part, which is the address the
        // lookup has to return.
        EXPECT_EQ(b->GetComponent<Clickable>(), static_cast<Clickable*>(counter));
        EXPECT_EQ(b->GetComponent<Clickable>()->Clicks(), 2);
        EXPECT_EQ(b->GetComponent<Named>()->label, "named");
        EXPECT_EQ(a->GetComponent<Named>(), nullptr);
        EXPECT_EQ(a->GetComponent<Counter>(), nullptr);
        EXPECT_EQ(b->GetComponent<Marker>(), plain) << "a Marker subclass is not on B; the plain one is";
        EXPECT_EQ(a->GetComponent<Marker>(), static_cast<Marker*>(marker));
        std::vector<Clickable*> all = FindObjectsOfType<Clickable>();
        EXPECT_EQ(all.size(), 2u);
        EXPECT_EQ(FindObjectOfType<Named>(), static_cast<Named*>(counter));
    }
}

TEST_F(ObjectTest, DelayedDestroyWaitsForScaledTime) {
    Ref<GameObject> go(GameObject::Create("temp"));
    // Due after 0.5 seconds: at 0.45 the object still lives, and at 0.45 + 0.1 = 0.55 it is gone.
    Destroy(go.Get(), 0.5f);
    StepSeconds(0.45f);
    EXPECT_TRUE(go);
    StepSeconds(0.1f);
    EXPECT_FALSE(go);
}

TEST_F(ObjectTest, DestroyingTheTransformIsRefused) {
    GameObject* go = GameObject::Create("a");
    LogCapture capture;
    Destroy(go->transform());
    // The refusal must leave the owning object alive too, not just log an error.
    EXPECT_TRUE(go->alive());
    EXPECT_TRUE(capture.Contains("transform", LogLevel::Error));
}

}  // namespace
