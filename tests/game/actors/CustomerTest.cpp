/*
 * Plays a customer's life from the spawner's queue through ordering, seating, eating, phoning and
 * sleeping to the return to the pool. Some tests hold the state machine still and call the
 * spawner, the customer or the machine by hand; others let frames run until a state is reached.
 * Desk, spawner, table and chairs hold links to the same customer, so many checks look at both
 * ends of a link. The last test replays a longer stretch and compares hashes of the final state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <set>

#include "actors/CustomerSpawner.h"
#include "actors/customer/Customer.h"
#include "actors/customer/CustomerAnimation.h"
#include "actors/customer/CustomerFSM.h"
#include "actors/customer/CustomerResource.h"
#include "core/WaitTimeCounter.h"
#include "engine/time/Random.h"
#include "game/restaurant/CustomerWorld.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/ChairManager.h"
#include "restaurant/furniture/Table.h"
#include "support/CaseName.h"

namespace gg::testing {
namespace {

// The shared scene is one desk and one spawner, without a table. Tests that need seats build their
// own, so a test that builds none also covers the case without a free chair.
class CustomerTest : public CustomerWorld {
protected:
    void SetUp() override {
        CustomerWorld::SetUp();
        EnterFloor(2);
        // Built before the spawner and not assigned to it: the spawner has to find the desk by
        // itself.
        desk = Build<CashDesk>("HamburgerCash", {0, 0, 0});
        engine::GameObject* holder = engine::GameObject::Create("CustomerSpawner");
        holder->transform()->SetPosition({-6, -1, 0});
        spawner = holder->AddComponent<CustomerSpawner>();
        spawner->createPoint = engine::GameObject::Create("CreatePoint", holder->transform());
        spawner->chairExitToDoorTransform = Point("Door", {6, -3, 0});
        spawner->doorExitToDestroyTransform = Point("Gone", {9, -3, 0});
        // One arrival per second lets the loop tests predict the queue length from the time
        // stepped.
        spawner->SpawnCustomerInterval = 1;
        // Runs after the points and the interval are filled in, so the spawner's first frame
        // already sees them.
        StepFrame();
    }

    engine::Transform* Point(const std::string& name, engine::Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }

    /// A queued customer whose machine is held still, so a test drives the queue by hand.
    Customer* QueueStill() {
        Customer* c = spawner->SpawnOneCustomer();
        // Switched off in the same call as the spawn, before a frame can pass, so the customer
        // keeps the state the spawner gave it.
        c->customerFSM->SetEnabled(false);
        return c;
    }

    CashDesk* desk = nullptr;
    CustomerSpawner* spawner = nullptr;
};

TEST_F(CustomerTest, TheSpawnerFindsItsOnlyDeskAndTheQueueStartsAtTheServingPoint) {
    EXPECT_EQ(spawner->cashDesk.Get(), desk);
    Customer* c = QueueStill();
    ASSERT_NE(c, nullptr);
    // customerIndex counts from 1 while the lists count from 0, so the head of the queue has index
    // 1 and sits in slot 0.
    EXPECT_EQ(c->customerIndex, 1);
    EXPECT_EQ(spawner->SpawnCustomerCount, 1);
    EXPECT_NEAR(spawner->customerWaitingList[0].x, desk->cashDeskTrans->position().x, 1e-4f);
    // The vertical tolerance is wider than the horizontal one because a place is scattered by up
    // to 0.03 in y.
    EXPECT_NEAR(spawner->customerWaitingList[0].y, desk->cashDeskTrans->position().y, 0.031f);
    EXPECT_EQ(c->cashDesk.Get(), desk);
    EXPECT_EQ(c->customerSpawner.Get(), spawner);
}

TEST_F(CustomerTest, AFreshCustomersAgentIsReadyForTheFirstDestination) {
    Customer* c = QueueStill();
    ASSERT_TRUE(c->agent);
    // No frame is stepped after the spawn, so the path must already exist at this point.
    EXPECT_TRUE(c->agent->hasPath()) << "the spawner's destination must reach the agent before the first Start";
    EXPECT_GT(c->agent->remainingDistance(), 1.0f);
}

// One state of the spawner before a draw. The allowed set works both ways: no other type may
// appear, and each listed type has to turn up at least once.
struct DrawCase {
    bool iceCream;
    bool special;
    bool hadVip;
    bool hadBigEater;
    std::set<CustomerType> allowed;
};

void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << (c.iceCream ? "ice cream" : "burger") << (c.special ? " special" : "") << (c.hadVip ? " hadVip" : "")
        << (c.hadBigEater ? " hadBigEater" : "");
}

class CustomerDrawTest : public CustomerTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(CustomerDrawTest, SkinTypeAndOrderStayInTheirRanges) {
    const DrawCase p = GetParam();
    // Star level 1 would pin normal orders to a single item, so the range checks need a higher
    // level.
    hud.starLevel = 20;
    if (p.iceCream) {
        Build<CashDesk>("HamburgerICash", {0, 4, 0});
        spawner->isIceCream = true;
    }
    spawner->isOpenSpecialCustomer = p.special;
    std::set<CustomerType> seen;
    for (int i = 0; i < 200; ++i) {
        // Set again on each pass, so a flag changed by an earlier draw cannot turn this case into
        // another one.
        spawner->isHadVipCustomer = p.hadVip;
        spawner->isHadDaWeiWangCustomer = p.hadBigEater;
        Customer* c = spawner->SpawnOneCustomer();
        ASSERT_NE(c, nullptr);
        seen.insert(c->customerType);
        EXPECT_TRUE(p.allowed.count(c->customerType)) << "skin " << spawner->customerIndex;
        EXPECT_GE(c->foodCount, 1);
        switch (c->customerType) {
            case CustomerType::Normal:
                EXPECT_LE(c->foodCount, 8);
                break;
            case CustomerType::Vip:
                EXPECT_LE(c->foodCount, 12);
                break;
            case CustomerType::DaWeiWang:
                EXPECT_EQ(c->foodCount, 20);
                break;
        }
        // foodNumber keeps the size of the order while foodCount is what is still owed; before any
        // delivery the two are equal.
        EXPECT_EQ(c->foodNumber, c->foodCount);
        // Pooling the customer does not stand in for leaving the queue here, so both lists and the
        // counter are emptied by hand. Each of the 200 draws then starts with an empty line and
        // does not run into a queue limit.
        pools->ReturnObjectToPool(c->gameObject());
        spawner->customerList.clear();
        spawner->customerWaitingList.clear();
        spawner->SpawnCustomerCount = 0;
    }
    // Comparing the whole set also catches a type that is allowed but was never drawn.
    EXPECT_EQ(seen, p.allowed);
}

// The two presence flags act separately: a big eater rules out a second big eater, and only both
// flags together rule out a VIP. The ice cream rows never allow a big eater, even with special
// customers open.
INSTANTIATE_TEST_SUITE_P(
    Draws, CustomerDrawTest,
    ::testing::Values(
        DrawCase{false, false, false, false, {CustomerType::Normal}},
        DrawCase{false, true, false, false, {CustomerType::Normal, CustomerType::Vip, CustomerType::DaWeiWang}},
        // A second VIP is possible while one is present, as long as no big eater is.
        DrawCase{false, true, true, false, {CustomerType::Normal, CustomerType::Vip, CustomerType::DaWeiWang}},
        DrawCase{false, true, false, true, {CustomerType::Normal, CustomerType::Vip}},
        DrawCase{false, true, true, true, {CustomerType::Normal}},
        DrawCase{true, true, false, false, {CustomerType::Normal, CustomerType::Vip}},
        DrawCase{true, false, false, false, {CustomerType::Normal}}),
    testsupport::CaseName());

TEST_F(CustomerTest, AtStarLevelOneANormalCustomerOrdersExactlyOne) {
    hud.starLevel = 1;
    // The draw is random, so one customer would prove little; twenty orders in a row must all be
    // 1.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(QueueStill()->foodCount, 1);
}

TEST_F(CustomerTest, TheSpawnLoopNeverQueuesMoreThanTheLimit) {
    spawner->maxCustomerCount = 3;
    spawner->SpawnCustomer();
    // Ten seconds at one arrival per second would bring about ten customers without the limit.
    // Nothing is on the desk to serve, so no departure makes room and the count stays at 3.
    StepSeconds(10);
    EXPECT_EQ(spawner->customerList.size(), 3u);
    EXPECT_EQ(spawner->SpawnCustomerCount, 3);
}

TEST_F(CustomerTest, StartingTheLoopTwiceKeepsOneLoop) {
    spawner->SpawnCustomer();
    const std::uint64_t first = spawner->SpawnLoopId();
    // A running loop has a nonzero id; without this check two zeros would compare equal below and
    // prove nothing.
    ASSERT_NE(first, 0u);
    spawner->SpawnCustomer();
    EXPECT_EQ(spawner->SpawnLoopId(), first) << "a second start must not add a loop";
    // The extra 0.05 s puts the check just past the first arrival and clear of rounding in the
    // frame times. Two loops would have queued two customers by now; at 2.05 s the single loop has
    // queued its second.
    StepSeconds(1.05f);
    EXPECT_EQ(spawner->customerList.size(), 1u);
    StepSeconds(1.0f);
    EXPECT_EQ(spawner->customerList.size(), 2u);
}

TEST_F(CustomerTest, ALongDayOfArrivalsAndDeparturesLeavesTheLineWhereItStarted) {
    // Each newcomer's place is scattered a little; the line itself must not wander with it, or after enough
    // customers its head stands out of the desk's reach and nobody orders again.
    const engine::Vector3 start = desk->customerWaitingArea->position();
    for (int i = 0; i < 400; ++i) {
        Customer* c = QueueStill();
        ASSERT_NE(c, nullptr);
        EXPECT_NEAR(spawner->customerWaitingList.front().y, desk->cashDeskTrans->position().y, 0.03f + 1e-4f);
        // Takes the head out of the queue, so each round is one arrival and one departure and the
        // line is empty again before the next.
        spawner->UpdateCustomerWaitTransform(true);
        pools->ReturnObjectToPool(c->gameObject());
    }
    // The bound covers all 400 rounds together, so even a steady drift of 0.0000025 per round
    // would use it up.
    EXPECT_NEAR(desk->customerWaitingArea->position().x, start.x, 1e-3f);
    EXPECT_NEAR(desk->customerWaitingArea->position().y, start.y, 1e-3f);
}

// The parameter is the number of customers who leave the queue while the call goes on.
class PhoneCallTest : public CustomerTest, public ::testing::WithParamInterface<int> {};

TEST_P(PhoneCallTest, TheQueueCountEqualsTheQueueAfterACall) {
    const int departures = GetParam();
    for (int i = 0; i < 4; ++i) QueueStill();
    // The third of four customers makes the call. With at most two departures, both come from in
    // front of it, so the caller itself is still in the queue when the call ends.
    Customer* caller = spawner->customerList[2].Get();
    // The call is set up by hand: the caller's flag and the spawner's flag, count and index belong
    // together. The index is the customer's number, which counts from 1, and not its slot in the
    // list.
    caller->isPhone = true;
    spawner->customer_IsTakingPhone = true;
    spawner->customer_IsTakingPhoneCount = 1;
    spawner->customer_TakingPhone_Index = caller->customerIndex;
    for (int i = 0; i < departures; ++i) spawner->UpdateCustomerWaitTransform(true);
    EXPECT_EQ(spawner->SpawnCustomerCount, 4) << "departures are held during the call";
    EXPECT_EQ(spawner->customerWaitingList.size(), 4u);
    // Applies the departures held back so far. Afterwards counter, both lists and the numbering
    // from 1 must agree again, whatever the number of departures was.
    spawner->EndTalkingPhone();
    EXPECT_EQ(spawner->SpawnCustomerCount, static_cast<int>(spawner->customerList.size()));
    EXPECT_EQ(spawner->customerWaitingList.size(), spawner->customerList.size());
    EXPECT_EQ(spawner->customer_ReduceIndex, 0);
    EXPECT_FALSE(caller->isPhone);
    for (std::size_t i = 0; i < spawner->customerList.size(); ++i)
        EXPECT_EQ(spawner->customerList[i]->customerIndex, static_cast<int>(i) + 1);
}

INSTANTIATE_TEST_SUITE_P(Departures, PhoneCallTest, ::testing::Values(0, 1, 2), testsupport::CaseName());

// LeaveChair adds a bonus to the agent's speed and the return to the pool has to take it off. If
// it stayed, the fifth visit would start four bonuses too fast.
TEST_F(CustomerTest, WalkingSpeedDoesNotDriftAcrossPoolVisits) {
    Customer* c = QueueStill();
    const float base = c->agent->speed;
    for (int visit = 0; visit < 5; ++visit) {
        c->LeaveChair();
        EXPECT_FLOAT_EQ(c->agent->speed, base + Customer::kLeaveSpeedBonus);
        pools->ReturnObjectToPool(c->gameObject());
        EXPECT_FLOAT_EQ(c->agent->speed, base);
        spawner->customerList.clear();
        spawner->customerWaitingList.clear();
        spawner->SpawnCustomerCount = 0;
        Customer* again = QueueStill();
        // With a different object the loop would compare fresh agents and could not notice a bonus
        // left over from the last visit.
        ASSERT_EQ(again, c) << "the pool hands the same object back";
    }
}

TEST_F(CustomerTest, APooledCustomerKeepsItsRangeNumber) {
    Customer* c = spawner->SpawnOneCustomer();
    // The number is drawn when the customer starts, so a frame has to pass before it can be read.
    StepFrame();
    const int drawn = c->rangeNumber;
    pools->ReturnObjectToPool(c->gameObject());
    spawner->customerList.clear();
    spawner->customerWaitingList.clear();
    spawner->SpawnCustomerCount = 0;
    // Moves the random sequence on, so a second draw on the next visit would most likely give
    // another number.
    for (int i = 0; i < 20; ++i) engine::Random::Range(0, 10);
    Customer* again = spawner->SpawnOneCustomer();
    ASSERT_EQ(again, c);
    StepFrame();
    EXPECT_EQ(again->rangeNumber, drawn);
}

// The customer's machine component stays off in these tests, so a call to fsm.Update() is exactly
// one step and the values set just before it are the ones it sees.
class BigEaterTest : public CustomerTest {
protected:
    /// A big eater seated at a two-seat table, waiting for its order.
    Customer* SeatedBigEater() {
        table = Build<Table>("HamburgerTableTwo", {3, 3, 0});
        Customer* c = QueueStill();
        // The spawned customer is turned into a big eater by hand, since its type and order come
        // from a draw. Both food fields are set, as the count text is made from the two of them.
        c->customerType = CustomerType::DaWeiWang;
        c->foodCount = c->foodNumber = 20;
        // The component is off and has not set itself up, so the states are registered here before
        // one of them is started.
        c->customerFSM->FSMAddStatus();
        c->customerFSM->fsm.StartState(CustomerState::GoingToCashDesk);
        Chair* chair = table->chairs[0].Get();
        // The link is kept at both ends, on the customer and on the chair, and leaving has to
        // clear both.
        c->chair = chair;
        chair->customer = c;
        c->customerFSM->ChangeFSMStatus(CustomerState::SpecialWaitingFood);
        return c;
    }
    Table* table = nullptr;
};

TEST_F(BigEaterTest, TheCountdownRunsAtItsTable) {
    Customer* c = SeatedBigEater();
    EXPECT_TRUE(c->waitTimeCounter->isAction);
    EXPECT_FLOAT_EQ(c->waitTimeCounter->timeCounter, WaitTimeCounter::kWaitSeconds);
    EXPECT_TRUE(c->obj_ShowCount->activeSelf());
    // 20 ordered and 15 still owed means 5 delivered, which the text shows as 5/20.
    c->foodCount = 15;
    c->customerFSM->fsm.Update();
    EXPECT_EQ(c->showCountText, "5/20");
}

TEST_F(BigEaterTest, OnTimeoutTheCountdownStopsAndTheUpdateEndsAfterLeavingTheChair) {
    Customer* c = SeatedBigEater();
    Chair* chair = c->chair.Get();
    // Timeout and complete order are now both true for one update. The timeout must win and end
    // the update: if it ran on into the check for a complete order, the customer would start a
    // meal on a chair it has just left.
    c->waitTimeCounter->timeCounter = 0;
    c->foodCount = 0;  // the last delivery lands in the same frame
    c->customerFSM->fsm.Update();
    EXPECT_EQ(c->customerFSM->fsm.CurrentStateId(), CustomerState::GoingToDoor);
    EXPECT_FALSE(c->chair);
    EXPECT_FALSE(chair->customer);
    EXPECT_FALSE(c->waitTimeCounter->isAction);
    // The time is put back to its full length as well, so the next countdown does not begin at
    // zero.
    EXPECT_FLOAT_EQ(c->waitTimeCounter->timeCounter, WaitTimeCounter::kWaitSeconds);
    EXPECT_FALSE(table->isEating);
    EXPECT_TRUE(spawner->isGetDaWeiWangLeave);
}

TEST_F(BigEaterTest, ACompleteOrderStartsTheMeal) {
    Customer* c = SeatedBigEater();
    // Same zero count as in the timeout test, but with time left on the clock, so here the
    // customer eats.
    c->foodCount = 0;
    c->customerFSM->fsm.Update();
    EXPECT_EQ(c->customerFSM->fsm.CurrentStateId(), CustomerState::Eating);
    EXPECT_FALSE(c->waitTimeCounter->isAction);
    EXPECT_TRUE(table->isEating);
}

TEST_F(CustomerTest, AQueuePlaceAwayFromTheDeskMeansLiningUpUntilTheQueueMovesUp) {
    QueueStill();
    Customer* second = spawner->SpawnOneCustomer();
    // Only the head's machine was held still; it runs now, so both customers walk towards their
    // own places.
    spawner->customerList[0]->customerFSM->SetEnabled(true);
    StepUntil([&] { return second->customerState == CustomerState::CashDeskLineUp; }, 5);
    EXPECT_EQ(second->customerState, CustomerState::CashDeskLineUp);
    EXPECT_FALSE(second->foodSign->activeSelf());
    // Stands in for the head being served. The second customer must change state inside this call,
    // as no frame passes before the next check.
    spawner->UpdateCustomerWaitTransform(true);
    EXPECT_EQ(second->customerState, CustomerState::GoingToCashDesk);
    EXPECT_TRUE(StepUntil([&] { return second->customerState == CustomerState::WaitingFood; }, 5))
        << "after moving up to the serving point the customer orders";
    EXPECT_EQ(desk->customer.Get(), second);
}

// Queue places lie closer together on some maps (the factory's 0.5) than the reach of the desk's serving point
// (0.595), so the second place is within it: only the head of the queue may order there, or the second customer
// takes the desk from the first, whose place the next departure then gives away, leaving it stranded at the desk.
class QueueHeadTest : public CustomerWorld, public ::testing::WithParamInterface<int> {};

TEST_P(QueueHeadTest, TheSecondInTheQueueLinesUpWhileTheFirstWaitsAtTheDesk) {
    // The parameter is the floor: 3 is the factory map and 2 the hamburger map. The name prefix
    // below has to match it.
    EnterFloor(GetParam());
    const std::string map = GetParam() == 3 ? "Factory" : "Hamburger";
    CashDesk* desk = Build<CashDesk>(map + "Cash", {0, 0, 0});
    // Gives the served head a seat to go to; without a free chair it would keep the desk and the
    // second could never move up.
    Build<Table>(map + "TableTwo", {3, 3, 0});
    engine::GameObject* holder = engine::GameObject::Create("CustomerSpawner");
    auto* spawner = holder->AddComponent<CustomerSpawner>();
    spawner->createPoint = engine::GameObject::Create("CreatePoint", holder->transform());
    StepFrame();
    Customer* first = spawner->SpawnOneCustomer();
    // The head must already hold the desk before the second customer exists, or this would test
    // who walks faster.
    ASSERT_TRUE(StepUntil([&] { return first->customerState == CustomerState::WaitingFood; }, 10));
    Customer* second = spawner->SpawnOneCustomer();
    ASSERT_TRUE(StepUntil(
        [&] {
            // Either state ends the wait, so a second customer who wrongly orders fails at the
            // check on its state and not through a timeout.
            return second->customerState == CustomerState::CashDeskLineUp ||
                   second->customerState == CustomerState::WaitingFood;
        },
        10));
    EXPECT_EQ(second->customerState, CustomerState::CashDeskLineUp);
    EXPECT_EQ(desk->customer.Get(), first) << "the head keeps the desk";

    // Served, the head leaves the queue and the second moves up and orders in its turn.
    desk->AddHamburger(Item("Hamburger")->transform());
    desk->CustomerTakeFood();
    ASSERT_TRUE(StepUntil([&] { return second->customerState == CustomerState::WaitingFood; }, 10));
    EXPECT_EQ(desk->customer.Get(), second);
    ASSERT_EQ(spawner->customerList.size(), 1u);
    EXPECT_EQ(spawner->customerList.front().Get(), second);
}

INSTANTIATE_TEST_SUITE_P(Maps, QueueHeadTest, ::testing::Values(2, 3), [](const ::testing::TestParamInfo<int>& info) {
    return info.param == 3 ? std::string("Factory") : std::string("Hamburger");
});

TEST_F(CustomerTest, WithoutAFreeChairTheCustomerWaitsAtTheDeskAndBlocksIt) {
    Customer* c = spawner->SpawnOneCustomer();
    // The item is on the desk early, but nobody serves it until CustomerTakeFood is called below.
    desk->AddHamburger(Item("Hamburger")->transform());
    ASSERT_TRUE(StepUntil([&] { return c->customerState == CustomerState::WaitingFood; }, 5));
    desk->CustomerTakeFood();
    ASSERT_TRUE(StepUntil([&] { return c->customerState == CustomerState::WaitingChair; }, 5));
    // Waiting must last: after two more seconds the customer still holds the desk, so the next one
    // cannot order.
    StepSeconds(2);
    EXPECT_EQ(c->customerState, CustomerState::WaitingChair);
    EXPECT_TRUE(c->noChair->activeSelf());
    EXPECT_EQ(desk->customer.Get(), c);
    EXPECT_TRUE(desk->HadWaitingChairCustomer);
    // Nothing tells the customer about the new table. It has to keep looking for a chair while it
    // waits, and it lets go of the desk once it has one.
    Build<Table>("HamburgerTableTwo", {3, 3, 0});
    EXPECT_TRUE(StepUntil([&] { return c->customerState == CustomerState::GoingToChair; }, 2));
    EXPECT_FALSE(desk->customer);
}

TEST_F(CustomerTest, ACustomerWithNothingToOrderLinesUpAndThenLooksForAChair) {
    Customer* c = spawner->SpawnOneCustomer();
    // Changed before the first frame, so the machine never sees the order that was drawn.
    c->foodCount = c->foodNumber = 0;
    StepFrame();  // the machine starts
    std::vector<CustomerState> seen;
    // Notes a state only when it differs from the last one, which turns many frames into the list
    // of steps taken. The wait also ends on GoingToChair, so finding a seat in a scene without a
    // table would show up as a wrong last entry.
    StepUntil(
        [&] {
            if (seen.empty() || seen.back() != c->customerState) seen.push_back(c->customerState);
            return c->customerState == CustomerState::WaitingChair || c->customerState == CustomerState::GoingToChair;
        },
        5);
    EXPECT_EQ(seen, (std::vector<CustomerState>{CustomerState::GoingToCashDesk, CustomerState::CashDeskLineUp,
                                                CustomerState::FindingChair, CustomerState::WaitingChair}));
    EXPECT_FALSE(c->foodSign->activeSelf()) << "nothing was ordered";
}

TEST_F(CustomerTest, APhoneCallLastsThreeMinutesThenBlocksCallsForFive) {
    // Fills the head's place, so the caller is second and goes back to lining up when the call is
    // over.
    QueueStill();
    Customer* caller = spawner->SpawnOneCustomer();
    // Lets the caller's machine start before a state is forced on it.
    StepFrame();
    caller->isPhone = true;
    spawner->customer_IsTakingPhone = true;
    spawner->customer_IsTakingPhoneCount = 1;
    spawner->customer_TakingPhone_Index = caller->customerIndex;
    caller->customerFSM->ChangeFSMStatus(CustomerState::TalkingPhone);
    EXPECT_TRUE(caller->customerAnimation->TakingPhone);
    // 179 s is just short of the three minutes and 181 s just past them, which pins the length
    // without depending on a single frame. The 301 s further down do the same for the five-minute
    // block.
    StepSeconds(179);
    EXPECT_EQ(caller->customerState, CustomerState::TalkingPhone);
    StepSeconds(2);
    EXPECT_EQ(caller->customerState, CustomerState::CashDeskLineUp);
    EXPECT_FALSE(caller->isPhone);
    EXPECT_TRUE(spawner->customer_IsTakingPhone) << "no calls during the cool-down";
    EXPECT_EQ(spawner->SpawnCustomerCount, static_cast<int>(spawner->customerList.size()));
    StepSeconds(301);
    EXPECT_FALSE(spawner->customer_IsTakingPhone);
}

class LeaveChairTest : public CustomerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LeaveChairTest, GettingUpTiltsTheChairUnlessTheTableFacesASofa) {
    const bool faceSofa = GetParam();
    Table* table = Build<Table>("HamburgerTableTwo", {3, 3, 0});
    table->isFaceSofa = faceSofa;
    Customer* c = QueueStill();
    Chair* chair = table->chairs[1].Get();  // the right chair tilts to -10
    c->chair = chair;
    chair->customer = c;
    c->LeaveChair();
    EXPECT_FALSE(c->chair);
    EXPECT_FALSE(chair->customer);
    // Getting up also moves the customer from the seat back under the spawner's point, so it no
    // longer hangs on the furniture.
    EXPECT_EQ(c->transform()->parent(), spawner->createPoint->transform());
    // The table opens for cleaning with a delay: not yet at 0.4 s, but by 0.6 s. The angle is read
    // after that, when the tilt has finished.
    StepSeconds(0.4f);
    EXPECT_FALSE(table->isCanClean);
    StepSeconds(0.2f);
    EXPECT_TRUE(table->isCanClean);
    float z = chair->transform()->localEulerAngles().z;
    // An angle of -10 may read as 350; taking off 360 brings it back to the signed value.
    if (z > 180) z -= 360;
    EXPECT_NEAR(z, faceSofa ? 0.0f : -10.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(FaceSofa, LeaveChairTest, ::testing::Bool(), testsupport::CaseName());

TEST_F(CustomerTest, ASleeperWakesAfterThreeMinutesAndNobodySleepsForFiveMore) {
    Table* table = Build<Table>("HamburgerTableTwo", {3, 3, 0});
    // Far more food than one meal needs, so the table cannot run empty and end the meal before the
    // customer falls asleep.
    for (int i = 0; i < 50; ++i) table->AddBurger(Item("Hamburger", {3, 3, 0}));
    Customer* c = QueueStill();
    StepFrame();  // the customer's own start draws its number first
    spawner->customerList.clear();
    c->rangeNumber = 1;
    spawner->isOpenCustomerSpecialStatus = true;
    Chair* chair = table->chairs[0].Get();
    c->chair = chair;
    // A table eats once its chairs are taken. Only one customer sits here, so the other chair is
    // marked as taken by hand.
    for (auto& ch : table->chairs) ch->isFull = true;
    // Drops the walk to the queue that the spawner gave the customer, which would otherwise pull
    // it away from its seat.
    c->agent->ResetPath();
    c->customerFSM->FSMAddStatus();
    c->customerFSM->fsm.StartState(CustomerState::Eating);
    // Switched on only after the states are registered and Eating is running, so the first update
    // continues the meal.
    c->customerFSM->SetEnabled(true);
    table->isEating = true;
    ASSERT_TRUE(StepUntil([&] { return c->customerState == CustomerState::Sleeping; }, 13));
    EXPECT_EQ(spawner->customer_SleepingCount, 1);
    EXPECT_TRUE(c->particle[0]->activeSelf());
    EXPECT_TRUE(table->chairHadSleepCustomer);
    const int foodWhenAsleep = table->foodCount;
    StepSeconds(179);
    EXPECT_EQ(c->customerState, CustomerState::Sleeping);
    EXPECT_EQ(table->foodCount, foodWhenAsleep) << "the table does not eat while a guest sleeps";
    StepSeconds(2);
    EXPECT_EQ(c->customerState, CustomerState::Eating);
    EXPECT_FALSE(c->isSleeped);
    EXPECT_TRUE(c->isHappy);
    // Waking shows one of two effects, and the test accepts either.
    EXPECT_TRUE(c->particle[1]->activeSelf() || c->particle[3]->activeSelf());
    // The count is not lowered on waking: staying at 1 is what keeps others from sleeping, and it
    // drops to 0 when the five minutes are over.
    EXPECT_EQ(spawner->customer_SleepingCount, 1) << "sleeping stays blocked after waking";
    StepSeconds(301);
    EXPECT_EQ(spawner->customer_SleepingCount, 0);
}

// The main road: a customer spawned by the spawner walks to the desk, orders, is served, pays, sits, eats, leaves
// garbage and goes. A two-seat table eats once both chairs are taken, so two customers make the scenario.
TEST_F(CustomerTest, TwoCustomersOrderPaySitEatLeaveGarbageAndGo) {
    Table* table = Build<Table>("HamburgerTableTwo", {3, 3, 0});
    // Exactly two items for two customers. Later arrivals up to the limit of ten find nothing on
    // the desk and cannot change the sums checked below.
    for (int i = 0; i < 2; ++i) desk->AddHamburger(Item("Hamburger", {0, 2, 0})->transform());
    spawner->maxCustomerCount = 10;
    spawner->SpawnCustomer();
    std::vector<engine::Ref<Customer>> served;
    // The player stands at the desk and serves one item every `speed` seconds.
    float sinceServe = 0;
    auto play = [&] {
        sinceServe += kFrame;
        Customer* at = desk->customer.Get();
        if (at && at->foodCount > 0 && sinceServe >= desk->speed) {
            sinceServe = 0;
            const int before = desk->hamburgerCount;
            desk->CustomerTakeFood();
            // The call hands over nothing when the desk has no item ready, so a drop in the count
            // is the proof of a sale. The search keeps a customer with a larger order from being
            // listed twice.
            if (desk->hamburgerCount < before &&
                std::find(served.begin(), served.end(), engine::Ref<Customer>(at)) == served.end())
                served.emplace_back(at);
        }
    };
    ASSERT_TRUE(StepUntil(
        [&] {
            play();

            // Both must be eating at the same moment, as the table waits for its second guest.
            return served.size() == 2 && served[0]->customerState == CustomerState::Eating &&
                   served[1]->customerState == CustomerState::Eating;
        },
        30))
        << "both customers should be served and seated";
    EXPECT_EQ(PileValue(desk->createMoneyPoint.Get()), 2 * 10) << "two level-1 sales in the hamburger scene";
    EXPECT_EQ(desk->hamburgerCount, 0);
    for (auto& c : served) EXPECT_EQ(c->transform()->parent(), table->transform());

    // The player no longer serves from here on, so the meal and the departure run without further
    // sales.
    ASSERT_TRUE(StepUntil([&] { return table->foodIsEmpty; }, 15)) << "two items at 5 s each";
    EXPECT_EQ(table->garbageCount, 2);
    EXPECT_EQ(PileValue(table->moneyPoint.Get()), 8);

    ASSERT_TRUE(
        StepUntil([&] { return !served[0]->gameObject()->activeSelf() && !served[1]->gameObject()->activeSelf(); }, 20))
        << "both customers walk out and return to the pool";
    for (auto& c : served) {
        // A pooled customer is already back in its first state, without chair or items, so the
        // next spawn can use it as it is.
        EXPECT_EQ(c->customerState, CustomerState::GoingToCashDesk);
        EXPECT_FALSE(c->chair);
        EXPECT_EQ(c->customerResource->resCount, 0);
    }
    for (auto& chair : table->chairs) {
        EXPECT_FALSE(chair->customer);
        EXPECT_TRUE(chair->isFull) << "the chairs stay taken until the garbage is cleared";
    }
    EXPECT_TRUE(table->isCanClean);
    EXPECT_EQ(saves.tables->InteractiveTableList.size(), 1u) << "the table offers its clearing job";
}

// Two runs of the same restaurant minute, on fresh engines with the same seed, end in the same state.
class CustomerDeterminismTest : public CustomerTest {
protected:
    // Plays 7200 frames with two tables and six items, serving whenever the desk's pace allows,
    // and folds the result into one number. Time comes from counted frames and not from a clock,
    // which is what makes two runs comparable.
    std::uint64_t RunTwoMinutes() {
        Build<Table>("HamburgerTableTwo", {3, 3, 0});
        Build<Table>("HamburgerTableTwo", {3, 6, 0});
        for (int i = 0; i < 6; ++i) desk->AddHamburger(Item("Hamburger", {0, 2, 0})->transform());
        spawner->SpawnCustomer();
        float sinceServe = 0;
        for (int frame = 0; frame < 120 * 60; ++frame) {
            sinceServe += kFrame;
            if (desk->customer && desk->customer->foodCount > 0 && sinceServe >= desk->speed) {
                sinceServe = 0;
                desk->CustomerTakeFood();
            }
            StepFrame();
        }
        std::uint64_t h = 1469598103934665603ull;
        // Each value is mixed in by xor and then multiplied, so the result depends on the order of
        // the values as well as on the values themselves.
        auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
        // Covers the customers still in the queue. Those who were served count through the money
        // on the desk and the spawner's counter.
        for (auto& c : spawner->customerList) {
            mix(static_cast<std::uint64_t>(c->customerState));
            mix(static_cast<std::uint64_t>(c->foodCount));
            // Rounded to thousandths, so 1.2344 enters as 1234 and differences below that step
            // mostly vanish. A negative value wraps to a large unsigned one, which is well defined
            // and the same on each run.
            mix(static_cast<std::uint64_t>(std::lround(c->transform()->position().x * 1000)));
            mix(static_cast<std::uint64_t>(std::lround(c->transform()->position().y * 1000)));
        }
        mix(static_cast<std::uint64_t>(PileValue(desk->createMoneyPoint.Get())));
        mix(static_cast<std::uint64_t>(spawner->SpawnCustomerCount));
        return h;
    }
};

// The state's hash after those two minutes. A compiler, library or flag change that moves it is a fault to find;
// a change meant to alter play (movement, orders, money, the random draws) updates it: run this test and copy the
// "first run" value from its failure message here.
constexpr std::uint64_t kTwoMinutesHash = 0x8eff2df0d5cef449;

TEST_F(CustomerDeterminismTest, TheSameSeedPlaysTheSameTwoMinutes) {
    const std::uint64_t first = RunTwoMinutes();
    // Rebuilds the whole world inside one test, which also points desk and spawner at new objects.
    // The framework's own TearDown at the end then belongs to the second world.
    TearDown();
    SetUp();
    EXPECT_EQ(RunTwoMinutes(), first);
    EXPECT_EQ(first, kTwoMinutesHash) << "first run: 0x" << std::hex << first;
    // Reads the desk of the second run. Two runs in which nothing happened would also match, so at
    // least one sale is required.
    EXPECT_GT(PileValue(desk->createMoneyPoint.Get()), 0);
}

}  // namespace
}  // namespace gg::testing
