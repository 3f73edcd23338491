// Trigger Enter / Stay / Exit: the lifecycle of a pair, delivery order, and what disable, deactivate and destroy do.
#include <stdexcept>

#include "engine/scene/SceneManager.h"
#include "physics/PhysicsFixture.h"

using namespace engine;
using namespace physicstest;

namespace {

// ---- One trigger, one mover: what each side hears ----

enum class Action {
    MoveAway,
    DeactivateMover,
    DeactivateTrigger,
    DestroyMover,
    DestroyTrigger,
    DestroyMoverColliderOnly,
    DisableMoverCollider,
    DisableTriggerCollider,
    // The one action spread over several steps, 5 to 8; the others happen once, at step 5.
    DisableTriggerProbeThenLeaveAndReturn,
    MoverBecomesTriggerToo,
    // Changes the collider's offset and leaves the object where it is.
    TriggerShapeMovedAway,
};

// One row names an action and gives the full list of events each side must hear, so an extra event
// fails the test as surely as a lost one.
struct PairCase {
    const char* name;
    Action action;
    Lines trigger;  // what the trigger's probe "T" hears
    Lines mover;    // what the mover's probe "M" hears
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// PairCase. Without it a parameter would be printed as raw bytes.
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerPairTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

// Steps: 1 the mover arrives; 2-4 it stays; 5 the action (inside FixedUpdate, before the physics); 6-8 follow-ups.
TEST_P(TriggerPairTest, HearsWhatTheTableSays) {
    const PairCase& c = GetParam();
    GameObject* t = Object("T", {0, 0});
    auto* tBox = Box(t, {2, 2}, true);
    auto* tProbe = AddProbe(t);
    GameObject* m = Object("M", {5, 0});
    auto* mCircle = Circle(m, 0.5f);
    AddProbe(m);

    // The lambda holds the locals of this test by reference, so it may run only while the test
    // body is still active.
    director->script = [&](int step) {
        // The trigger spans x -1 to 1. At x = 5 the circle of radius 0.5 is well clear, and at 0.5
        // it covers 0 to 1 and overlaps.
        if (step == 1) MoveTo(m, {0.5f, 0});
        // Lets one-shot actions through at step 5 only, so they aren't repeated. The probe case
        // passes at each step and picks its own steps inside the switch.
        if (step != 5 && c.action != Action::DisableTriggerProbeThenLeaveAndReturn) return;
        switch (c.action) {
            case Action::MoveAway:
                MoveTo(m, {5, 0});
                break;
            case Action::DeactivateMover:
                m->SetActive(false);
                break;
            case Action::DeactivateTrigger:
                t->SetActive(false);
                break;
            case Action::DestroyMover:
                Destroy(m);
                break;
            case Action::DestroyTrigger:
                Destroy(t);
                break;
            case Action::DestroyMoverColliderOnly:
                Destroy(mCircle);
                break;
            case Action::DisableMoverCollider:
                mCircle->SetEnabled(false);
                break;
            case Action::DisableTriggerCollider:
                tBox->SetEnabled(false);
                break;
            case Action::DisableTriggerProbeThenLeaveAndReturn:
                // The mover leaves while the probe is off and returns after it is on again, which
                // separates the state of the pair from whether somebody is listening.
                if (step == 5) tProbe->SetEnabled(false);
                if (step == 6) MoveTo(m, {5, 0});
                if (step == 7) tProbe->SetEnabled(true);
                if (step == 8) MoveTo(m, {0.5f, 0});
                break;
            case Action::MoverBecomesTriggerToo:
                mCircle->isTrigger = true;
                break;
            case Action::TriggerShapeMovedAway:
                // The shape now spans x -5 to -3, away from the mover at 0 to 1, although neither
                // object has moved.
                tBox->offset = {-4, 0};
                break;
        }
    };
    // Four steps follow the action, enough for a repeated Exit or a stray Stay to show up in the
    // lists.
    StepFixed(9);

    EXPECT_EQ(Of("T"), c.trigger) << c.name;
    EXPECT_EQ(Of("M"), c.mover) << c.name;
}

// An entry is the event, the other object's name and the fixed step at which it was heard. The
// rows of the table share these four steps and differ only in what follows.
const Lines kArrivedAndStayed = {"Enter M@1", "Stay M@2", "Stay M@3", "Stay M@4"};
const Lines kArrivedAndStayedT = {"Enter T@1", "Stay T@2", "Stay T@3", "Stay T@4"};

// Takes the head by value, so the shared constant passed in is copied and stays unchanged for the
// other rows.
Lines Then(Lines head, const Lines& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Both ends are included: StaysFrom("M", 5, 9) gives five entries, from "Stay M@5" to "Stay M@9".
// If from is greater than to, the list is empty.
Lines StaysFrom(const char* other, int from, int to) {
    Lines out;
    for (int s = from; s <= to; ++s) out.push_back(std::string("Stay ") + other + "@" + std::to_string(s));
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerPairTest,
    ::testing::Values(
        PairCase{"MoveAway", Action::MoveAway, Then(kArrivedAndStayed, {"Exit M@5"}),
                 Then(kArrivedAndStayedT, {"Exit T@5"})},
        // An inactive object's behaviours hear nothing; the other side still hears the Exit.
        PairCase{"DeactivateMover", Action::DeactivateMover, Then(kArrivedAndStayed, {"Exit M@5"}), kArrivedAndStayedT},
        PairCase{"DeactivateTrigger", Action::DeactivateTrigger, kArrivedAndStayed,
                 Then(kArrivedAndStayedT, {"Exit T@5"})},
        PairCase{"DestroyMover", Action::DestroyMover, Then(kArrivedAndStayed, {"Exit M@5"}), kArrivedAndStayedT},
        PairCase{"DestroyTrigger", Action::DestroyTrigger, kArrivedAndStayed, Then(kArrivedAndStayedT, {"Exit T@5"})},
        // The object outlives its collider, so its own behaviours hear the Exit too.
        PairCase{"DestroyMoverColliderOnly", Action::DestroyMoverColliderOnly, Then(kArrivedAndStayed, {"Exit M@5"}),
                 Then(kArrivedAndStayedT, {"Exit T@5"})},
        PairCase{"DisableMoverCollider", Action::DisableMoverCollider, Then(kArrivedAndStayed, {"Exit M@5"}),
                 Then(kArrivedAndStayedT, {"Exit T@5"})},
        PairCase{"DisableTriggerCollider", Action::DisableTriggerCollider, Then(kArrivedAndStayed, {"Exit M@5"}),
                 Then(kArrivedAndStayedT, {"Exit T@5"})},
        // The disabled probe misses Stay 5, the Exit of 6 and nothing of 7; the pair still ended, so the return at
        // 8 is a fresh Enter for both sides.
        PairCase{"DisableTriggerProbeThenLeaveAndReturn", Action::DisableTriggerProbeThenLeaveAndReturn,
                 Then(kArrivedAndStayed, {"Enter M@8", "Stay M@9"}),
                 Then(kArrivedAndStayedT, {"Stay T@5", "Exit T@6", "Enter T@8", "Stay T@9"})},
        // Two triggers pair as well: the pair simply goes on.
        PairCase{"MoverBecomesTriggerToo", Action::MoverBecomesTriggerToo,
                 Then(kArrivedAndStayed, StaysFrom("M", 5, 9)), Then(kArrivedAndStayedT, StaysFrom("T", 5, 9))},
        // A shape field change is picked up at the next sync.
        PairCase{"TriggerShapeMovedAway", Action::TriggerShapeMovedAway, Then(kArrivedAndStayed, {"Exit M@5"}),
                 Then(kArrivedAndStayedT, {"Exit T@5"})}),
    [](const ::testing::TestParamInfo<PairCase>& p) { return std::string(p.param.name); });

// ---- Order within a step ----

class TriggerOrderTest : public PhysicsTest {};

TEST_F(TriggerOrderTest, TwoCollidersEnteringOneTriggerInOneStepEnterInCreationOrder) {
    GameObject* t = Object("T", {0, 0});
    Box(t, {2, 2}, true);
    AddProbe(t);
    GameObject* a = Object("A", {5, 0});
    Circle(a, 0.5f);
    GameObject* b = Object("B", {-5, 0});
    Circle(b, 0.5f);
    // A trigger made after both: the pair order follows the older collider of each pair.
    GameObject* late = Object("Late", {0, 10});
    Box(late, {2, 2}, true);
    AddProbe(late);
    director->script = [&](int step) {
        if (step != 1) return;
        // Moved in reverse creation order, so the order heard is not the order of the moves.
        MoveTo(b, {0.3f, 0});
        MoveTo(a, {-0.3f, 0});
        MoveTo(late, {0, 0.2f});
    };
    StepFixed(1);
    // Five pairs begin in this step: T with A, B and Late, then A with Late and B with Late. A and
    // B overlap too, but both are plain. Sorting by the older collider and then by the newer one
    // gives the order heard on both sides.
    EXPECT_EQ(Of("T"), (Lines{"Enter A@1", "Enter B@1", "Enter Late@1"}));
    // Late is the newer side in each of its pairs, so its list simply follows the age of the
    // others.
    EXPECT_EQ(Of("Late"), (Lines{"Enter T@1", "Enter A@1", "Enter B@1"}));
}

TEST_F(TriggerOrderTest, EndedExitsComeFirstThenEntersThenStaysThenExits) {
    GameObject* t = Object("T", {0, 0});
    Box(t, {4, 4}, true);
    AddProbe(t);
    GameObject* stayer = Object("Stayer", {0, 0});
    Circle(stayer, 0.2f);
    GameObject* leaver = Object("Leaver", {1, 0});
    Circle(leaver, 0.2f);
    GameObject* vanisher = Object("Vanisher", {-1, 0});
    auto* vanishing = Circle(vanisher, 0.2f);
    GameObject* comer = Object("Comer", {9, 0});
    Circle(comer, 0.2f);
    director->script = [&](int step) {
        // All changes fall in step 2, so one delivery holds all four kinds of event and their
        // relative order can be read from a single list.
        if (step != 2) return;
        MoveTo(leaver, {9, 9});
        MoveTo(comer, {1, 1});
        // A disable ends the pair at once and its Exit leads the delivery. Leaver is only moved,
        // so its separation is found by the step itself and its Exit comes last. The two Exits
        // thus stand at opposite ends of the list.
        vanishing->SetEnabled(false);
    };
    StepFixed(2);
    EXPECT_EQ(rec.all, (Lines{"T:Enter Stayer@1", "T:Enter Leaver@1", "T:Enter Vanisher@1",  // step 1
                              "T:Exit Vanisher@2", "T:Enter Comer@2", "T:Stay Stayer@2", "T:Exit Leaver@2"}));
}

TEST_F(TriggerOrderTest, BothSidesHearEachPairOlderColliderFirst) {
    GameObject* m = Object("M", {5, 0});
    // The mover's collider is made first here, so it is the older one and its side hears the pair
    // first, even though the other side is the trigger.
    Circle(m, 0.5f);
    AddProbe(m);
    GameObject* t = Object("T", {0, 0});
    Box(t, {2, 2}, true);
    AddProbe(t);
    director->script = [&](int step) {
        if (step == 1) MoveTo(m, {0, 0});
    };
    StepFixed(1);
    EXPECT_EQ(rec.all, (Lines{"M:Enter T@1", "T:Enter M@1"}));
}

// ---- Callbacks that change the world while a delivery runs ----

TEST_F(TriggerOrderTest, EnterThatDisablesAnotherColliderStillDeliversItsEnterAndExitsNextStep) {
    GameObject* t = Object("T", {0, 0});
    Box(t, {2, 2}, true);
    Probe* tp = AddProbe(t);
    GameObject* a = Object("A", {5, 0});
    Circle(a, 0.5f);
    AddProbe(a);
    GameObject* b = Object("B", {-5, 0});
    auto* bCircle = Circle(b, 0.5f);
    AddProbe(b);
    tp->onEvent = [&](const std::string& event, Collider2D* other) {
        // This runs while T is being told about A. The pair with B was already found in the same
        // step, so B's Enter is still delivered and its Exit follows at step 2, with no Stay
        // between them.
        if (event == "Enter" && other && other->name() == "A") bCircle->SetEnabled(false);
    };
    director->script = [&](int step) {
        if (step != 1) return;
        MoveTo(a, {0.2f, 0});
        MoveTo(b, {-0.2f, 0});
    };
    StepFixed(3);
    // The Exit of a pair ended by a disable leads the next delivery.
    EXPECT_EQ(Of("T"), (Lines{"Enter A@1", "Enter B@1", "Exit B@2", "Stay A@2", "Stay A@3"}));
    // Only B's collider is disabled. Its object and probe stay active, so B hears both events.
    EXPECT_EQ(Of("B"), (Lines{"Enter T@1", "Exit T@2"}));
    EXPECT_EQ(Of("A"), (Lines{"Enter T@1", "Stay T@2", "Stay T@3"}));
}

TEST_F(TriggerOrderTest, EnterThatDisablesItsOwnTriggerStillDeliversEveryEnterOfThatStep) {
    // A blast that switches itself off on its first contact still hears everything it overlapped when it appeared.
    GameObject* t = Object("T", {0, 0});
    auto* tBox = Box(t, {2, 2}, true);
    Probe* tp = AddProbe(t);
    for (const char* name : {"A", "B", "C"}) {
        GameObject* o = Object(name, {5, 0});
        Circle(o, 0.5f);
        AddProbe(o);
    }
    tp->onEvent = [&](const std::string& event, Collider2D*) {
        // The first Enter disables the box and the next two repeat the call on a box that is
        // already off. The repeats add nothing: each pair still gets exactly one Exit.
        if (event == "Enter") tBox->SetEnabled(false);
    };
    director->script = [&](int step) {
        if (step != 1) return;
        // All three land on the same spot, but they are plain colliders, so only their pairs with
        // T report anything.
        for (const char* name : {"A", "B", "C"}) MoveTo(GameObject::Find(name), {0.2f, 0});
    };
    StepFixed(3);
    EXPECT_EQ(Of("T"), (Lines{"Enter A@1", "Enter B@1", "Enter C@1", "Exit A@2", "Exit B@2", "Exit C@2"}));
    EXPECT_EQ(Of("C"), (Lines{"Enter T@1", "Exit T@2"}));
}

TEST_F(TriggerOrderTest, EnterThatDestroysTheOtherObjectStillReachesLaterReceiversSafely) {
    GameObject* t = Object("T", {0, 0});
    Box(t, {2, 2}, true);
    // T1 is added before T2 and its callback runs first, so the other object is already marked for
    // destruction when T2 gets the same Enter.
    Probe* tp = AddProbe(t, "T1");
    AddProbe(t, "T2");
    GameObject* m = Object("M", {5, 0});
    Circle(m, 0.5f);
    AddProbe(m);
    // The Ref doesn't keep the object alive; it turns false once the object is gone, which is
    // checked after the steps.
    Ref<GameObject> mRef(m);
    tp->onEvent = [&](const std::string& event, Collider2D* other) {
        if (event == "Enter" && other) Destroy(other->gameObject());
    };
    director->script = [&](int step) {
        if (step == 1) MoveTo(m, {0, 0});
    };
    // The second step shows that the Exit already given at the end of the first frame is not
    // delivered again.
    StepFixed(2);
    EXPECT_FALSE(mRef);
    // T2 still hears the Enter (with the collider that is being destroyed); M's own probe is gone before its turn.
    // The Exit cannot wait for step 2: the destroyed collider is released at the end of this frame.
    EXPECT_EQ(Of("T1"), (Lines{"Enter M@1", "Exit M@eof"}));
    EXPECT_EQ(Of("T2"), (Lines{"Enter M@1", "Exit M@eof"}));
    EXPECT_TRUE(Of("M").empty());
}

TEST_F(TriggerOrderTest, DestroyOutsideAFixedStepDeliversTheExitBeforeTheColliderIsReleased) {
    GameObject* t = Object("T", {0, 0});
    Box(t, {2, 2}, true);
    Probe* tp = AddProbe(t);
    GameObject* m = Object("M", {0, 0});
    Circle(m, 0.5f);
    StepFixed(1);
    ASSERT_EQ(Of("T"), (Lines{"Enter M@1"}));
    // The other collider must still be readable inside the Exit, although its object is being destroyed.
    std::string seen;
    tp->onEvent = [&](const std::string& event, Collider2D* other) {
        // Inside the Exit the other object reports that it is no longer alive, yet its name can
        // still be read. The string records both facts for the check below.
        if (event == "Exit") seen = other->gameObject()->name() + (other->alive() ? " alive" : " destroyed");
    };
    // No fixed step runs in this frame, so the Exit cannot wait for one.
    Time::SetTimeScale(0);
    Destroy(m);
    // With the time scale at zero this frame runs its end-of-frame work without a fixed step, so
    // the entry is marked eof instead of a step number.
    StepFrame();
    EXPECT_EQ(Of("T"), (Lines{"Enter M@1", "Exit M@eof"}));
    EXPECT_EQ(seen, "M destroyed");
    Time::SetTimeScale(1);
    // Time runs again for two steps, and the list must still hold two entries: a late second Exit
    // would make it three.
    StepFixed(2);
    EXPECT_EQ(Of("T").size(), 2u);
    EXPECT_EQ(Physics2DWorld::Current().pendingExitCount(), 0u);
}

TEST_F(TriggerOrderTest, DisableOutsideAFixedStepWaitsForTheNextStep) {
    GameObject* t = Object("T", {0, 0});
    Box(t, {2, 2}, true);
    AddProbe(t);
    GameObject* m = Object("M", {0, 0});
    auto* circle = Circle(m, 0.5f);
    StepFixed(1);
    Time::SetTimeScale(0);
    // The collider is disabled but not destroyed, so it can still be named later. Its Exit may
    // wait for the next step, unlike the Exit of a destroyed one.
    circle->SetEnabled(false);
    StepFrame();
    EXPECT_EQ(Of("T"), (Lines{"Enter M@1"}));
    // The waiting Exit is counted here; the frame without a fixed step must neither deliver nor
    // drop it.
    EXPECT_EQ(Physics2DWorld::Current().pendingExitCount(), 1u);
    Time::SetTimeScale(1);
    StepFixed(1);
    // Only fixed steps are numbered, so the frame in between leaves no gap and the Exit is heard
    // at 2.
    EXPECT_EQ(Of("T"), (Lines{"Enter M@1", "Exit M@2"}));
}

TEST_F(TriggerOrderTest, SwappingLookObjectsEndsTheOldContactBeforeTheNewOneBegins) {
    // A player swaps which child carries its collider; a trigger that starts work on Enter and stops it on Exit
    // must see the old child leave before the new one arrives, or it would stop the new work.
    GameObject* t = Object("T", {0, 0});
    Box(t, {2, 2}, true);
    Probe* tp = AddProbe(t);
    int working = 0;
    tp->onEvent = [&](const std::string& event, Collider2D*) {
        // The last event wins. Exit then Enter leaves 1, while Enter then Exit would leave 0 even
        // though the new child is inside the trigger.
        if (event == "Enter") working = 1;
        if (event == "Exit") working = 0;
    };
    GameObject* player = Object("Player", {0, 0});
    GameObject* look0 = Object("Look0", {0, 0}, player->transform());
    Circle(look0, 0.3f);
    GameObject* look1 = Object("Look1", {0, 0}, player->transform());
    Circle(look1, 0.3f);
    // The second child is off before the first step, so the trigger starts out knowing only Look0.
    look1->SetActive(false);
    StepFixed(1);
    director->script = [&](int step) {
        if (step != 2) return;
        look0->SetActive(false);
        look1->SetActive(true);
    };
    StepFixed(1);
    EXPECT_EQ(Of("T"), (Lines{"Enter Look0@1", "Exit Look0@2", "Enter Look1@2"}));
    EXPECT_EQ(working, 1);
}

TEST_F(TriggerOrderTest, ReenabledBeforeTheNextStepExitsThenEntersAgain) {
    GameObject* t = Object("T", {0, 0});
    Box(t, {2, 2}, true);
    AddProbe(t);
    GameObject* m = Object("M", {0, 0});
    auto* circle = Circle(m, 0.5f);
    StepFixed(1);
    director->script = [&](int step) {
        if (step != 2) return;
        // The circle is off and on again before the physics runs, and its shape and place are
        // unchanged. The disable has already ended the pair, so the step reports an Exit and a
        // fresh Enter, not a Stay.
        circle->SetEnabled(false);
        circle->SetEnabled(true);
    };
    StepFixed(2);
    EXPECT_EQ(Of("T"), (Lines{"Enter M@1", "Exit M@2", "Enter M@2", "Stay M@3"}));
}

TEST_F(TriggerOrderTest, ThrowingCallbackIsLoggedAndTheRestStillHear) {
    GameObject* t = Object("T", {0, 0});
    Box(t, {2, 2}, true);
    Probe* first = AddProbe(t, "First");
    AddProbe(t, "Second");
    // Throws on each event it hears. The log must carry both the exception's text and the name of
    // the callback that threw.
    first->onEvent = [](const std::string&, Collider2D*) { throw std::runtime_error("boom in trigger"); };
    GameObject* m = Object("M", {0, 0});
    Circle(m, 0.5f);
    AddProbe(m);
    LogCapture capture;
    StepFixed(1);
    EXPECT_TRUE(capture.Contains("boom in trigger", LogLevel::Error));
    EXPECT_TRUE(capture.Contains("OnTriggerEnter2D", LogLevel::Error));
    // Second sits on the same object, after the throwing probe, and M is on the other side of the
    // pair. Both must still hear the Enter, so the exception has to be caught around each
    // receiver.
    EXPECT_EQ(Of("Second"), (Lines{"Enter M@1"}));
    EXPECT_EQ(Of("M"), (Lines{"Enter T@1"}));
}

// ---- Who hears, and which pairs exist ----

class TriggerReceiversTest : public PhysicsTest {};

TEST_F(TriggerReceiversTest, AParentWithTheBodyHearsForItsChildCollider) {
    GameObject* t = Object("T", {0, 0});
    Box(t, {2, 2}, true);
    GameObject* player = Object("Player", {5, 0});
    // The body is what makes the player a receiver for colliders further down; the plain parent
    // below differs from it in having none.
    player->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    AddProbe(player);
    GameObject* feet = Object("Feet", {5, 0}, player->transform());
    Circle(feet, 0.3f);
    AddProbe(feet);
    // Without a body the parent hears nothing of its child's contacts.
    GameObject* plain = Object("Plain", {0, 5});
    AddProbe(plain);
    GameObject* hand = Object("Hand", {0, 5}, plain->transform());
    Circle(hand, 0.3f);
    director->script = [&](int step) {
        if (step != 1) return;
        MoveTo(player, {0, 0});
        // The hand is carried into the trigger just as the feet are, so the silence of its parent
        // comes from the lack of a body and not from a missed contact.
        MoveTo(plain, {0.5f, 0});
    };
    StepFixed(1);
    EXPECT_EQ(Of("Feet"), (Lines{"Enter T@1"}));
    EXPECT_EQ(Of("Player"), (Lines{"Enter T@1"}));
    EXPECT_TRUE(Of("Plain").empty());
}

TEST_F(TriggerReceiversTest, CollidersOfOneObjectOrOneBodyNeverPair) {
    GameObject* a = Object("A", {0, 0});
    Box(a, {2, 2}, true);
    Circle(a, 0.5f);
    AddProbe(a);
    // Placed at x = 3 so that its parts start at 2.5, clear of A, whose box ends at 1. The pair
    // count of zero then speaks only for colliders that share an object or a body.
    GameObject* body = Object("Body", {3, 0});
    body->AddComponent<Rigidbody2D>();
    AddProbe(body);
    // The parts are separate objects that overlap, and one of them is a trigger; the common body
    // alone keeps them from pairing.
    GameObject* part1 = Object("Part1", {3, 0}, body->transform());
    Box(part1, {1, 1}, true);
    GameObject* part2 = Object("Part2", {3, 0}, body->transform());
    Circle(part2, 0.5f);
    StepFixed(2);
    EXPECT_TRUE(Of("A").empty());
    EXPECT_TRUE(Of("Body").empty());
    EXPECT_EQ(Physics2DWorld::Current().activePairCount(), 0u);
}

TEST_F(TriggerReceiversTest, PlainCollidersAloneReportNothing) {
    GameObject* a = Object("A", {0, 0});
    Box(a, {2, 2});
    AddProbe(a);
    GameObject* b = Object("B", {0.5f, 0});
    Circle(b, 1);
    AddProbe(b);
    StepFixed(2);
    // Checks the whole record instead of one probe's list, so an event on either side would fail
    // the test.
    EXPECT_TRUE(rec.all.empty());
}

TEST_F(TriggerReceiversTest, IgnoredLayerPairsEndAndComeBackWhenAllowedAgain) {
    LayerMask::SetLayerName(8, "Customers");
    GameObject* t = Object("T", {0, 0});
    Box(t, {2, 2}, true);
    AddProbe(t);
    GameObject* m = Object("M", {0, 0});
    m->layer = LayerMask::NameToLayer("Customers");
    Circle(m, 0.5f);
    director->script = [&](int step) {
        // The layers are given as 0, 8 here and as 8, 0 when the ban is lifted and when it is
        // read, so the rule must not depend on their order.
        if (step == 2) Physics2D::IgnoreLayerCollision(0, 8);
        if (step == 4) Physics2D::IgnoreLayerCollision(8, 0, false);
    };
    StepFixed(3);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 0));
    // The ban covers the pair 0 and 8 only; layer 0 still meets itself.
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, 0));
    // ~1 has each bit set except bit 0: layer 8 meets all layers but layer 0.
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(8), ~1);
    StepFixed(1);
    // Nothing is heard at step 3 while the ban lasts. Lifting it at step 4 brings a new Enter
    // although neither object has moved.
    EXPECT_EQ(Of("T"), (Lines{"Enter M@1", "Exit M@2", "Enter M@4"}));
}

TEST_F(TriggerReceiversTest, PairsOfLayersThatDidNotMeetAreFoundWhenTheyMeet) {
    // Everything rests: only a change of a layer, or of what the layers meet, can bring a pair in.
    LayerMask::SetLayerName(8, "Customers");
    LayerMask::SetLayerName(9, "Staff");
    // Set before the first step, so step 1 finds no pair although the three colliders lie on top
    // of each other.
    Physics2D::IgnoreLayerCollision(0, 8);
    GameObject* t = Object("T", {0, 0});
    Box(t, {2, 2}, true);
    AddProbe(t);
    GameObject* m = Object("M", {0, 0});
    m->layer = 8;
    Circle(m, 0.5f);
    GameObject* n = Object("N", {0, 0});
    n->layer = 8;
    Circle(n, 0.5f);
    director->script = [&](int step) {
        // Layer 9 still meets layer 0, so M enters now. N stays on layer 8 and has to wait for the
        // ban to be lifted at step 3.
        if (step == 2) m->layer = 9;
        if (step == 3) Physics2D::IgnoreLayerCollision(0, 8, false);
    };
    StepFixed(3);
    // At step 3 N's Enter is heard before M's Stay, because Enters go ahead of Stays within a
    // step.
    EXPECT_EQ(Of("T"), (Lines{"Enter M@2", "Enter N@3", "Stay M@3"}));
}

TEST_F(TriggerReceiversTest, UnsimulatedBodyLeavesTriggersAndQueries) {
    GameObject* t = Object("T", {0, 0});
    Box(t, {2, 2}, true);
    AddProbe(t);
    GameObject* m = Object("M", {0, 0});
    auto* body = m->AddComponent<Rigidbody2D>();
    Circle(m, 0.5f);
    director->script = [&](int step) {
        if (step == 2) body->simulated = false;
        if (step == 3) body->simulated = true;
    };
    StepFixed(2);
    // The trigger also covers the origin and would answer the query. With triggers left out, the
    // circle is the only candidate, so a null result shows that the unsimulated body took its
    // collider out of queries too.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    Physics2D::SetQueriesHitTriggers(true);
    StepFixed(1);
    EXPECT_EQ(Of("T"), (Lines{"Enter M@1", "Exit M@2", "Enter M@3"}));
}

TEST_F(TriggerReceiversTest, BodyMovesBeforeThePairsAreFound) {
    GameObject* t = Object("T", {1, 0});
    Box(t, {1, 1}, true);
    AddProbe(t);
    GameObject* m = Object("M", {0, 0});
    auto* body = m->AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    body->velocity = {25, 0};  // 0.5 per step: reaches the trigger's edge (x 0.5) on step 1 with its radius 0.1
    Circle(m, 0.1f);
    // Before the move the circle reaches only x = 0.1, well short of the trigger at 0.5. An Enter
    // at step 1 is possible only if the body moves before the pairs are looked for.
    StepFixed(1);
    EXPECT_FLOAT_EQ(m->transform()->position().x, 0.5f);
    EXPECT_EQ(Of("T"), (Lines{"Enter M@1"}));
}

TEST_F(TriggerReceiversTest, SlowWalkAcrossARowOfTriggersEntersAndLeavesEachOnTheRightStep) {
    // Steps of 0.02 stay well inside a proxy's fat box, so contacts begin and end without any tree reinsertion.
    for (int i = 0; i < 3; ++i) {
        GameObject* t = Object("T" + std::to_string(i), {static_cast<float>(i), 0});
        // Half the box, 0.25, plus the walker's radius, 0.1, gives the contact distance of 0.35
        // used below.
        Box(t, {0.5f, 0.5f}, true);
        AddProbe(t);
    }
    GameObject* walker = Object("W", {-1, 0});
    auto* body = walker->AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    body->velocity = {1, 0};
    Circle(walker, 0.1f);
    // After 200 steps the walker is at x = 3, beyond the last trigger, whose Exit is due at step
    // 168.
    StepFixed(200);
    // Contact while |x - i| <= 0.35 with x = -1 + 0.02 k: from step 50 i + 33 to step 50 i + 67.
    for (int i = 0; i < 3; ++i) {
        Lines got = Of("T" + std::to_string(i));
        // For the first trigger, step 32 puts the walker at x = -0.36 and step 33 at -0.34, so
        // contact begins at 33. It lasts to step 67 at 0.34 and ends at 68 at 0.36. The limit of
        // 0.35 falls halfway between two steps, so small rounding in the position can't shift the
        // result.
        Lines want = {"Enter W@" + std::to_string(50 * i + 33)};
        for (int k = 50 * i + 34; k <= 50 * i + 67; ++k) want.push_back("Stay W@" + std::to_string(k));
        want.push_back("Exit W@" + std::to_string(50 * i + 68));
        EXPECT_EQ(got, want) << "trigger " << i;
    }
}

TEST_F(TriggerReceiversTest, PlainColliderTurningIntoATriggerFindsWhatItAlreadyOverlaps) {
    GameObject* a = Object("A", {0, 0});
    auto* box = Box(a, {2, 2});
    AddProbe(a);
    GameObject* b = Object("B", {0.5f, 0});
    Circle(b, 0.5f);
    StepFixed(2);
    EXPECT_TRUE(Of("A").empty());
    // Nothing moves from here on. The flag alone must bring in a contact that has existed since
    // the first step, and it is reported as a new Enter at step 3.
    box->isTrigger = true;
    StepFixed(2);
    EXPECT_EQ(Of("A"), (Lines{"Enter B@3", "Stay B@4"}));
    // The shapes still overlap, but with no trigger left in the pair it has to end with an Exit.
    box->isTrigger = false;
    StepFixed(1);
    EXPECT_EQ(Of("A"), (Lines{"Enter B@3", "Stay B@4", "Exit B@5"}));
}

TEST_F(TriggerReceiversTest, CloneIsANewerColliderWithPairsOfItsOwn) {
    GameObject* t = Object("T", {0, 0});
    Box(t, {2, 2}, true);
    AddProbe(t);
    GameObject* m = Object("M", {5, 0});
    auto* original = Circle(m, 0.5f);
    GameObject* copy = Instantiate(m);
    auto* cloned = copy->GetComponent<CircleCollider2D>();
    ASSERT_NE(cloned, nullptr);
    // The clone gets an index of its own instead of a copy of the original's. The order of events
    // below relies on that.
    EXPECT_GT(cloned->creationIndex(), original->creationIndex());
    EXPECT_FLOAT_EQ(cloned->radius, 0.5f);
    director->script = [&](int step) {
        if (step != 1) return;
        // The clone is moved first, so hearing M first shows that age decides and not the order of
        // the moves.
        MoveTo(copy, {0, 0});
        MoveTo(m, {0.1f, 0});
    };
    StepFixed(1);
    EXPECT_EQ(Of("T"), (Lines{"Enter M@1", "Enter M(Clone)@1"}));
}

TEST_F(TriggerReceiversTest, SceneUnloadEndsPairsWithSurvivorsBeforeObjectsGo) {
    SceneManager::RegisterScene(0, "Empty", [](Scene&) {});
    GameObject* t = Object("T", {0, 0});
    Box(t, {2, 2}, true);
    AddProbe(t);
    GameObject* survivor = Object("Survivor", {0, 0});
    Circle(survivor, 0.5f);
    AddProbe(survivor);
    // Keeps the survivor through the load, so it is still there to hear the Exit when the trigger
    // goes with its scene.
    DontDestroyOnLoad(survivor);
    StepFixed(1);
    SceneManager::LoadScene(0);
    Time::SetTimeScale(0);  // a frame with no fixed step, so only the unload speaks
    StepFrame();
    // The Exit is marked eof because the unload delivers it itself; no fixed step runs that could
    // have done so.
    EXPECT_EQ(Of("Survivor"), (Lines{"Enter T@1", "Exit T@eof"}));
    EXPECT_EQ(Physics2DWorld::Current().activePairCount(), 0u);
    EXPECT_EQ(Physics2DWorld::Current().pendingExitCount(), 0u);
}

TEST_F(TriggerReceiversTest, ASurvivorsExitDuringAnUnloadSeesTheOldSceneAndWhatItMakesGoesWithIt) {
    SceneManager::RegisterScene(0, "Empty", [](Scene&) {});
    GameObject* t = Object("T", {0, 0});
    Box(t, {2, 2}, true);
    GameObject* survivor = Object("Survivor", {0, 0});
    Circle(survivor, 0.5f);
    std::string seen;
    // Tells after the load whether the object made inside the Exit is still there.
    Ref<GameObject> made;
    AddProbe(survivor)->onEvent = [&](const std::string& event, Collider2D*) {
        if (event != "Exit") return;
        seen = SceneManager::GetActiveScene().name();
        // Created while the old scene is still active, so the object belongs to that scene and is
        // destroyed with it instead of leaking into the new one.
        made = GameObject::Create("dust");
    };
    DontDestroyOnLoad(survivor);
    StepFixed(1);
    // The name is taken before the load is requested, so it can be compared with what the callback
    // saw during the unload.
    const std::string before = SceneManager::GetActiveScene().name();
    SceneManager::LoadScene(0);
    StepFrame();
    EXPECT_EQ(seen, before) << "the scene being unloaded is still the active one";
    EXPECT_FALSE(made) << "what the exit made went with the old scene";
    // The new scene is built empty. The survivor isn't counted among its roots, and a leftover
    // from the Exit would make the count 1.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

}  // namespace
