// A take-away customer on a bare floor (straight walks, no navigation mesh): the spawner's timers, the order, the
// hand-over trigger's rules, the angry and happy routines and the carried burgers leaving with the customer.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "actors/TakeAwayCustomer.h"
#include "actors/TakeAwayCustomerSpawner.h"
#include "actors/customer/CustomerResource.h"
#include "core/WaitTimeCounter.h"
#include "engine/anim/Animator.h"
#include "engine/core/ObjectOps.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "game/restaurant/CustomerWorld.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/transfer/PutDownBurgerToTakeAwayCustomerCollider.h"
#include "scenes/prefabs/RestaurantPrefabs.h"
#include "scenes/prefabs/TakeAwayPrefabs.h"
#include "support/CaseName.h"

namespace gg::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// The counter stands well away from the door, so the way out is long enough for the happy effects.
const TakeAwayRoute kRoute{.create = {0, -10, 0},
                           .counter = {0, -6, 0},
                           .door = {16, -6, 0},
                           .disappear = {16, -10, 0},
                           .firstSeconds = 5,
                           .delaySeconds = 10};
// Far from the whole route, so a player parked here cannot touch the customer's trigger.
const Vector3 kAway{30, 30, 0};

// Puts one spawner, its customer pool and a player into a floor. Tests get the customer from the
// spawner, set its remaining order or timers directly to shorten a visit, and move the player in
// and out of its trigger.
class TakeAwayCustomerTest : public CustomerWorld {
protected:
    void SetUp() override {
        CustomerWorld::SetUp();
        RegisterTakeAwayPrefabs();
        EnterFloor(2);
        GameObject* go = GameObject::Create("CustomerTakeAwayPool", pools->transform());
        auto* tool = go->AddComponent<PoolTool>();
        tool->objTemplate = engine::Prefab{"CustomerTakeAway"};
        spawner = BuildTakeAwaySpawner(kRoute);
        // Pooled customers are parented to the spawner's creation point, so the spawner has to
        // exist first, and both template and parent are set before the pool is rebuilt.
        tool->objParent = spawner->createTran;
        tool->ReBuildPools();
        pools->poolTools.emplace_back(tool);
        player = BuildPlayer({.position = kAway});
        carried = DailyResourceManager::Instance();
        // Raised well above the largest load in these tests (5), so the player's own carrying
        // limit never decides how many burgers change hands.
        carried->baseResourceCount = 30;
        StepFrame();
    }

    /// Switches the spawner on and waits for its customer to reach the counter.
    TakeAwayCustomer* Arrived() {
        // Gives null when either wait times out, which is why callers assert on the result before
        // using it. The first wait allows 5 + 1 = 6 s, the walk to the counter 10 s.
        spawner->isStartCreateTakeAwayCustomerTimeCounter = true;
        if (!StepUntil([&] { return spawner->current() != nullptr; }, kRoute.firstSeconds + 1)) return nullptr;
        TakeAwayCustomer* c = spawner->current();
        if (!StepUntil([&] { return c->takeAwayCustomerStatus == TakeAwayCustomerStatus::Waiting; }, 10))
            return nullptr;
        return c;
    }
    // Kind 0 is a burger and kind 4 ice cream in the cases below.
    void Carry(int kind, int n) {
        for (int i = 0; i < n; ++i) carried->AddDailyResource(kind, {1, 1, 0}, nullptr);
    }
    static bool TriggerOn(const TakeAwayCustomer* c) { return c->coll->gameObject()->activeSelf(); }
    static int LiveCustomers() { return static_cast<int>(engine::FindObjectsOfType<TakeAwayCustomer>().size()); }
    // Moves the player in one jump, without walking. The trigger reacts only in later frames, so a
    // test has to step afterwards.
    void StandAt(const TakeAwayCustomer* c) { player->transform()->SetPosition(c->transform()->position()); }
    void StepAway() { player->transform()->SetPosition(kAway); }

    TakeAwayCustomerSpawner* spawner = nullptr;
    GameObject* player = nullptr;
    DailyResourceManager* carried = nullptr;
};

TEST_F(TakeAwayCustomerTest, OrdersStayWithinEighteenAndTwentyTwoAndOnlyOneCustomerIsEverPresent) {
    std::vector<int> seen;
    // Forty visits make the checks for 18 and 22 dependable: if the five possible orders are
    // equally likely, a given one is absent with a chance of 0.8^40, about 0.013 %.
    for (int visit = 0; visit < 40; ++visit) {
        spawner->CreateTakeAwayCustomer();
        TakeAwayCustomer* c = spawner->current();
        ASSERT_NE(c, nullptr);
        // With a customer present the call must change nothing: same pointer, still one customer
        // in the scene.
        spawner->CreateTakeAwayCustomer();
        EXPECT_EQ(spawner->current(), c) << "a second is never created while one is present";
        EXPECT_EQ(LiveCustomers(), 1);
        EXPECT_EQ(c->takeAwayCount, c->takeAwayNumber);
        seen.push_back(c->takeAwayNumber);
        // Gone: back to the pool as its last step does.
        spawner->isCreateTakeAwayCustomer = false;
        // The customer never walks out here, so the test ends the visit itself. Both the flag and
        // the return to the pool are needed before the next round can create one.
        pools->ReturnObjectToPool(c->gameObject());
    }
    for (int n : seen) {
        EXPECT_GE(n, TakeAwayCustomerSpawner::kMinOrder);
        EXPECT_LE(n, TakeAwayCustomerSpawner::kMaxOrder);
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), 18), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), 22), seen.end());
}

TEST_F(TakeAwayCustomerTest, TheFirstComesAfterTimeAndTheNextDelayTimeAfterTheFirstHasGone) {
    spawner->isStartCreateTakeAwayCustomerTimeCounter = true;
    // Nobody may come in the first 4.8 s, and the customer must be there by 5.3 s, which brackets
    // the 5 s timer from both sides.
    StepSeconds(kRoute.firstSeconds - 0.2f);
    EXPECT_EQ(spawner->current(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return spawner->current() != nullptr; }, 0.5f));
    TakeAwayCustomer* first = spawner->current();
    // Creating the customer hands over from the one-time first timer to the repeating pause, whose
    // flag is armed at once although its counter waits for the customer to go.
    EXPECT_FALSE(spawner->isStartCreateTakeAwayCustomerTimeCounter);
    EXPECT_TRUE(spawner->isStartDelayTimeCounter);
    // While it is present, the pause does not run.
    StepSeconds(kRoute.delaySeconds + 1);
    EXPECT_EQ(spawner->current(), first);
    EXPECT_EQ(LiveCustomers(), 1);
    // After 11 s, longer than the whole 10 s pause, the counter is still at 0, so the pause has
    // not even begun.
    EXPECT_FLOAT_EQ(spawner->delayTimeCounter, 0);
}

TEST_F(TakeAwayCustomerTest, TheTriggerIsOnOnlyWhileTheCustomerWaits) {
    spawner->isStartCreateTakeAwayCustomerTimeCounter = true;
    ASSERT_TRUE(StepUntil([&] { return spawner->current() != nullptr; }, kRoute.firstSeconds + 1));
    TakeAwayCustomer* c = spawner->current();
    // Five frames are far too few for the 4 units from the creation point to the counter, so the
    // customer is caught on its way.
    StepFrames(5);
    EXPECT_EQ(c->takeAwayCustomerStatus, TakeAwayCustomerStatus::Coming);
    EXPECT_FALSE(TriggerOn(c)) << "not on the way in";
    EXPECT_FALSE(c->obj_ShowPanel->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return c->takeAwayCustomerStatus == TakeAwayCustomerStatus::Waiting; }, 10));
    EXPECT_TRUE(TriggerOn(c));
    EXPECT_TRUE(c->obj_ShowPanel->activeSelf());
    EXPECT_TRUE(c->waitTimeCounter->isAction) << "the five minutes start at the counter";
    // The label shows burgers received over burgers ordered, while takeAwayCount holds those still
    // missing. For an order of 20 it reads 20 - 20 = 0, so "0/20".
    EXPECT_EQ(c->text_Count->text, "0/" + std::to_string(c->takeAwayNumber));
    // Zero missing burgers means a complete order, so the next frame sends the customer off
    // without any hand-over.
    c->takeAwayCount = 0;
    StepFrame();
    EXPECT_EQ(c->takeAwayCustomerStatus, TakeAwayCustomerStatus::LeavingToDoor);
    EXPECT_FALSE(TriggerOn(c)) << "a complete order takes no more";
    EXPECT_FALSE(c->waitTimeCounter->isAction);
}

/// The hand-over trigger: who may hand over, what, and how much.
struct HandOverCase {
    const char* name;
    int carriedKind;
    int carriedCount;
    // Replaces the missing count of the random order, so that a case does not depend on the 18 to
    // 22 drawn.
    int wanted;
    const char* tag;  // the tag of the collider walking in
    bool arrived;     // the customer stands at its place
    // The smaller of carried and wanted, as in min(5, 2) = 2 or min(4, 10) = 4, and 0 where kind,
    // tag or walking rules the hand-over out.
    int handed;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of the struct's raw bytes.
void PrintTo(const HandOverCase& c, std::ostream* os) {
    *os << c.name;
}

class TakeAwayHandOverTest : public TakeAwayCustomerTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(TakeAwayHandOverTest, OnlyThePlayersBurgersGoAndNoMoreThanTheOrderWants) {
    const HandOverCase& p = GetParam();
    TakeAwayCustomer* c = Arrived();
    ASSERT_NE(c, nullptr);
    c->takeAwayCount = p.wanted;
    Carry(p.carriedKind, p.carriedCount);
    // The tag is changed on the child that carries the collider, since that is what enters the
    // trigger, not the player's root object.
    GameObject* trigger = player->transform()->Find("PlayerCollider")->gameObject();
    trigger->tag = p.tag;
    // Sends a customer that had already arrived off again, so the player meets it while it walks.
    if (!p.arrived) c->SetDestination(c->transform()->position() + Vector3{5, 0, 0});
    StandAt(c);
    StepSeconds(0.5f);
    // The three counts must agree. In WantsTwoOfFive the player keeps 5 - 2 = 3, the customer
    // holds 2 and 2 - 2 = 0 are missing.
    EXPECT_EQ(carried->CarriedCount(), p.carriedCount - p.handed);
    EXPECT_EQ(c->customerResource->resCount, p.handed);
    EXPECT_EQ(c->takeAwayCount, p.wanted - p.handed);
    if (p.handed > 0) {
        // Either flag will do: a completed order sets the customer walking (holdRun), a partly
        // filled one leaves it standing (hold).
        EXPECT_TRUE(c->anim->GetBool("hold") || c->anim->GetBool("holdRun")) << "it holds what it was given";
        EXPECT_EQ(c->customerResource->resourcesStack.back()->transform()->parent(), c->customerResource->transform());
    }
}

// The four refusals carry 3 and want 10, and each breaks a single condition: kind, tag (twice) or
// arrival. A 0 can therefore come only from that condition.
INSTANTIATE_TEST_SUITE_P(Cases, TakeAwayHandOverTest,
                         ::testing::Values(HandOverCase{"WantsTwoOfFive", 0, 5, 2, "Player", true, 2},
                                           HandOverCase{"WantsTenOfFour", 0, 4, 10, "Player", true, 4},
                                           HandOverCase{"IceCreamIsNotTaken", 4, 3, 10, "Player", true, 0},
                                           HandOverCase{"AWaiterHandsNothing", 0, 3, 10, "Waiter", true, 0},
                                           HandOverCase{"AnUntaggedColliderHandsNothing", 0, 3, 10, "Untagged", true,
                                                        0},
                                           HandOverCase{"NothingWhileItWalks", 0, 3, 10, "Player", false, 0}),
                         testsupport::CaseName());

TEST_F(TakeAwayCustomerTest, AnExpiredOrderTurnsAngryOnceAndTheCustomerNeverWalksBack) {
    TakeAwayCustomer* c = Arrived();
    ASSERT_NE(c, nullptr);
    // Two burgers cannot complete an order of at least 18, so the customer is still waiting when
    // its time runs out, but has something to carry away.
    Carry(0, 2);
    StandAt(c);
    StepSeconds(0.2f);
    StepAway();
    ASSERT_EQ(c->customerResource->resCount, 2);
    // A door a step away: the customer is there long before 3 s more have passed.
    c->leaveToDoorTran = c->transform()->position() + Vector3{1, 0, 0};
    // Cuts the five-minute wait down to 0.05 s.
    c->waitTimeCounter->timeCounter = 0.05f;
    ASSERT_TRUE(StepUntil([&] { return c->takeAwayCustomerStatus == TakeAwayCustomerStatus::Angry; }, 1));
    StepFrame();
    EXPECT_TRUE(c->particle[0]->activeSelf()) << "the angry effect";
    EXPECT_FALSE(c->obj_ShowPanel->activeSelf());
    EXPECT_FALSE(TriggerOn(c)) << "an expired order takes no more burgers";
    // Steps 3 - 0.2 = 2.8 s, just short of the end of the angry stand; the next wait then catches
    // the change.
    StepSeconds(TakeAwayCustomer::kAngrySeconds - 0.2f);
    EXPECT_EQ(c->takeAwayCustomerStatus, TakeAwayCustomerStatus::Angry) << "it stands for 3 s";
    ASSERT_TRUE(StepUntil([&] { return c->takeAwayCustomerStatus == TakeAwayCustomerStatus::LeavingToDoor; }, 0.5f));
    EXPECT_FALSE(c->particle[0]->activeSelf());
    EXPECT_TRUE(c->anim->GetBool("holdRun")) << "it carries its two burgers out";
    EXPECT_FALSE(c->anim->GetBool("hold"));
    // The door is a step away: it is through it at once, where a late copy of the angry routine would hold it.
    EXPECT_TRUE(
        StepUntil([&] { return c->takeAwayCustomerStatus == TakeAwayCustomerStatus::DoorLeavingToDestroy; }, 0.6f));
    // Holds the current status and gains an entry only on a change, so a single step back to an
    // earlier status would leave a second entry and fail the comparison.
    std::vector<TakeAwayCustomerStatus> statuses{c->takeAwayCustomerStatus};
    // The reference turns false if the customer is destroyed, so the loop can test it before each
    // read.
    const engine::Ref<TakeAwayCustomer> ref(c);
    for (float t = 0; t < 12 && ref && ref->gameObject()->activeSelf(); t += kFrame) {
        StepFrame();
        if (ref && statuses.back() != ref->takeAwayCustomerStatus) statuses.push_back(ref->takeAwayCustomerStatus);

        EXPECT_FALSE(ref && ref->angryRunning() && statuses.size() > 1);
    }
    EXPECT_EQ(statuses, std::vector<TakeAwayCustomerStatus>{TakeAwayCustomerStatus::DoorLeavingToDestroy})
        << "and from there on its way out, never back";
    EXPECT_FALSE(c->gameObject()->activeSelf()) << "gone, back to the pool";
}

TEST_F(TakeAwayCustomerTest, LeavingHappyShowsOneEffectEveryFiveSecondsFromOneRoutine) {
    TakeAwayCustomer* c = Arrived();
    ASSERT_NE(c, nullptr);
    // Completes the order without burgers, which starts the happy way out.
    c->takeAwayCount = 0;
    StepFrame();
    ASSERT_EQ(c->takeAwayCustomerStatus, TakeAwayCustomerStatus::LeavingToDoor);
    // The way out is 20 long: more than 6 s at the customer's speed.
    int shownFrames = 0;
    float firstShown = -1;
    for (float t = 0; t < 6; t += kFrame) {
        StepFrame();
        // Particles 1 and 2 are both happy effects, and either one counts as shown.
        if (!c->particle[1]->activeSelf() && !c->particle[2]->activeSelf()) continue;
        ++shownFrames;
        if (firstShown < 0) firstShown = t;
    }
    // The effect is due at 3 + 2 = 5 s. A second round would end at about 10 s, outside the 6 s
    // window, so one showing is expected.
    EXPECT_NEAR(firstShown, TakeAwayCustomer::kHappyQuietSeconds + TakeAwayCustomer::kHappyWaitSeconds, 0.1f);
    // Each copy ending shows it again and starts the quiet span anew: a copy a frame would keep it on for 2 s.
    EXPECT_EQ(shownFrames, 1) << "one happy effect after 3 s and 2 s, from one routine";
    // At 6 s the new quiet span is about 1 s old, so the next routine has not started yet.
    EXPECT_FALSE(c->happyRunning());
}

TEST_F(TakeAwayCustomerTest, TheCarriedBurgersAreDestroyedWhenTheCustomerDisappearsAndTheNextVisitStartsEmpty) {
    TakeAwayCustomer* c = Arrived();
    ASSERT_NE(c, nullptr);
    // Exactly as many missing as the player carries, so the last burger completes the order and
    // the customer leaves by itself.
    c->takeAwayCount = 3;
    Carry(0, 3);
    StandAt(c);
    ASSERT_TRUE(StepUntil([&] { return c->takeAwayCustomerStatus == TakeAwayCustomerStatus::LeavingToDoor; }, 2));
    StepAway();
    // Copied before the customer empties its own stack; each reference turns false once its burger
    // is destroyed.
    std::vector<engine::Ref<GameObject>> burgers(c->customerResource->resourcesStack);
    ASSERT_EQ(burgers.size(), 3u);
    EXPECT_TRUE(c->anim->GetBool("holdRun"));
    ASSERT_TRUE(StepUntil([&] { return !c->gameObject()->activeSelf(); }, 15));
    for (const auto& burger : burgers) EXPECT_FALSE(burger) << "destroyed with the visit";
    EXPECT_TRUE(c->customerResource->resourcesStack.empty()) << "no dead entries left on the stack";
    EXPECT_EQ(c->customerResource->resCount, 0);
    // The customer clears this flag itself on its way out, and the pause before the next one
    // depends on it.
    EXPECT_FALSE(spawner->isCreateTakeAwayCustomer);

    ASSERT_TRUE(StepUntil([&] { return spawner->isCreateTakeAwayCustomer; }, kRoute.delaySeconds + 1));
    // The pool may hand out the same object again, so anything left over from the first visit
    // would show up here.
    TakeAwayCustomer* next = spawner->current();
    ASSERT_TRUE(StepUntil([&] { return next->takeAwayCustomerStatus == TakeAwayCustomerStatus::Waiting; }, 10));
    Carry(0, 1);
    StandAt(next);
    StepSeconds(0.2f);
    // Three dead entries left behind would make this 3 + 1 = 4.
    ASSERT_EQ(next->customerResource->resourcesStack.size(), 1u);
    EXPECT_TRUE(next->customerResource->resourcesStack[0]) << "the only entry is the burger just handed over";
    // The happy effects of the first visit must not reappear on a customer that has only just
    // arrived.
    EXPECT_FALSE(next->particle[1]->activeSelf() || next->particle[2]->activeSelf());
}

}  // namespace
}  // namespace gg::testing
