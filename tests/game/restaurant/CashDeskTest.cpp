/*
 * Exercises a cash desk from both serving sides: CustomerTakeFood is the player's route and
 * WaiterTakeFood the waiter's. Tests stock the desk, place a customer whose state machine is held
 * still, serve, and then read the stack, the money pile and the customer's counts. Stocking and
 * serving act at once, while sending a customer off to find a chair takes time to pass.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "actors/customer/Customer.h"
#include "actors/customer/CustomerFSM.h"
#include "actors/customer/CustomerResource.h"
#include "game/restaurant/CustomerWorld.h"
#include "restaurant/furniture/CashDesk.h"

namespace gg::testing {
namespace {

class CashDeskTest : public CustomerWorld {
protected:
    void SetUp() override {
        CustomerWorld::SetUp();
        EnterFloor(2);
        desk = Build<CashDesk>("HamburgerCash", {0, 0, 0});
        StepFrame();
    }

    /// A customer at the desk, its machine held still (started in `state` but never updated).
    Customer* CustomerAtDesk(int foodCount, CustomerType type = CustomerType::Normal,
                             CustomerState state = CustomerState::WaitingFood) {
        // With the machine disabled, its states are registered by hand before one is started.
        // Customer and desk are then linked in both directions, since serving reads the desk's
        // side and the tests read the customer's. foodCount is what is still wanted and goes down
        // by one per item served.
        Customer* c = Build<Customer>("BurgerCustomer", {0, -1, 0});
        c->customerFSM->SetEnabled(false);
        c->customerFSM->FSMAddStatus();
        c->customerFSM->fsm.StartState(state);
        c->customerType = type;
        c->foodCount = c->foodNumber = foodCount;
        c->cashDesk = desk;
        desk->customer = c;
        desk->HadCustomer = true;
        return c;
    }

    // Items begin at x = 3, away from the desk, so a later x of 0 shows that they moved onto the
    // stack.
    void Stock(int n) {
        for (int i = 0; i < n; ++i) desk->AddHamburger(Item("Hamburger", {3, 0, 0})->transform());
    }

    CashDesk* desk = nullptr;
};

// Heights follow 0.3 + index x 0.15, so the third item, index 2, sits at 0.6. The map flags are
// switched before stocking, and the half second lets the items arrive.
TEST_F(CashDeskTest, HospitalStackStartsAtPointThreeAndRisesByPointOneFive) {
    AppConfig::Instance()->isMap_Hamburger = false;
    AppConfig::Instance()->isMap_Hospital = true;
    Stock(3);
    StepSeconds(0.5f);
    ASSERT_EQ(desk->HamburgerStack.size(), 3u);
    EXPECT_NEAR(desk->HamburgerStack[0]->transform()->localPosition().y, 0.3f, 1e-4f);
    EXPECT_NEAR(desk->HamburgerStack[2]->transform()->localPosition().y, 0.6f, 1e-4f);
    EXPECT_NEAR(desk->HamburgerStack[2]->transform()->localPosition().x, 0.0f, 1e-4f);
}

// Fifty is the limit. The counter and the stack are both checked because they have to stay in step
// when an item is turned away.
TEST_F(CashDeskTest, TheFiftyFirstItemIsRefused) {
    Stock(50);
    EXPECT_EQ(desk->hamburgerCount, 50);
    engine::GameObject* extra = Item("Hamburger");
    desk->AddHamburger(extra->transform());
    EXPECT_EQ(desk->hamburgerCount, 50);
    EXPECT_EQ(desk->HamburgerStack.size(), 50u);
}

TEST_F(CashDeskTest, NoFoodSignShowsExactlyWhileEmpty) {
    EXPECT_TRUE(desk->obj_NoFoodSign->activeSelf());
    Stock(1);
    EXPECT_FALSE(desk->obj_NoFoodSign->activeSelf());
    CustomerAtDesk(1);
    desk->CustomerTakeFood();
    EXPECT_TRUE(desk->obj_NoFoodSign->activeSelf());
}

// The extra in these cases is 0, 2 and 4 for levels 1, 2 and 3. Level 2 gives 2 + 10 = 12, or 24
// for a VIP. At level 1 a moneyValue of 1 or 2 leads to the same ten before doubling.
struct PayCase {
    int level;
    int moneyValue;
    CustomerType type;
    int expectedValue;
};

void PrintTo(const PayCase& c, std::ostream* os) {
    *os << "level " << c.level << " base " << c.moneyValue << " type " << static_cast<int>(c.type);
}

class CashDeskPayTest : public CashDeskTest, public ::testing::WithParamInterface<PayCase> {};

// The customer wants two items and two are in stock, yet one call hands over only one, leaving one
// on the desk and one still wanted. The five notes are checked by count and by total, not one by
// one.
TEST_P(CashDeskPayTest, EachItemServedDropsFiveNotesOfBaseFive) {
    const PayCase p = GetParam();
    desk->furnitureLevel = p.level;
    desk->moneyValue = p.moneyValue;
    Stock(2);
    Customer* c = CustomerAtDesk(2, p.type);
    desk->CustomerTakeFood();
    EXPECT_EQ(PileNotes(desk->createMoneyPoint.Get()), 5);
    EXPECT_EQ(PileValue(desk->createMoneyPoint.Get()), p.expectedValue);
    EXPECT_EQ(desk->hamburgerCount, 1);
    EXPECT_EQ(c->foodCount, 1);
    EXPECT_EQ(c->customerResource->resCount, 1);
    EXPECT_EQ(c->customerResource->resourcesStack.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Levels, CashDeskPayTest,
                         // Hamburger scene (index 2): (extra + 5 x 2) per item, twice that for a VIP.
                         ::testing::Values(PayCase{1, 2, CustomerType::Normal, 10},
                                           PayCase{2, 2, CustomerType::Normal, 12},
                                           PayCase{3, 4, CustomerType::Normal, 14},
                                           PayCase{1, 1, CustomerType::Vip, 20}, PayCase{2, 2, CustomerType::Vip, 24}));

TEST_F(CashDeskTest, ACustomerWaitingForAChairIsNotServedByThePlayer) {
    Stock(2);
    CustomerAtDesk(2, CustomerType::Normal, CustomerState::WaitingChair);
    // The helper only starts the state machine, so the customer's own state field is set here to
    // agree with it.
    desk->customer->customerState = CustomerState::WaitingChair;
    desk->CustomerTakeFood();
    EXPECT_EQ(desk->hamburgerCount, 2);
    EXPECT_EQ(PileValue(desk->createMoneyPoint.Get()), 0);
}

TEST_F(CashDeskTest, PlayerServesNothingWithoutACustomerOrToOneWhoNeedsNothing) {
    Stock(2);
    desk->CustomerTakeFood();
    EXPECT_EQ(desk->hamburgerCount, 2);
    CustomerAtDesk(0);
    desk->CustomerTakeFood();
    EXPECT_EQ(desk->hamburgerCount, 2);
    EXPECT_EQ(PileValue(desk->createMoneyPoint.Get()), 0);
}

// The flag is set before stocking because the first item added raises tip 2005; serving then
// raises 9999 and clears the flag.
TEST_F(CashDeskTest, FirstTipIsClearedByTheFirstServing) {
    desk->isFirstTip = true;
    Stock(1);
    EXPECT_EQ(tips, (std::vector<std::string>{"2005"}));
    CustomerAtDesk(1);
    desk->CustomerTakeFood();
    EXPECT_FALSE(desk->isFirstTip);
    EXPECT_EQ(tips.back(), "9999");
}

// The desk is freed at once, but the customer changes state only later. Checks at 0.4 s and 0.6 s
// bracket the half-second delay.
TEST_F(CashDeskTest, AfterTheWaitersLastItemTheCustomerLooksForAChairHalfASecondLater) {
    Stock(1);
    Customer* c = CustomerAtDesk(1);
    desk->isCashing = true;
    desk->WaiterTakeFood();
    EXPECT_FALSE(desk->HadCustomer);
    EXPECT_FALSE(desk->isCashing);
    EXPECT_FALSE(c->foodSign->activeSelf());
    StepSeconds(0.4f);
    EXPECT_EQ(c->customerFSM->fsm.CurrentStateId(), CustomerState::WaitingFood);
    StepSeconds(0.2f);
    EXPECT_EQ(c->customerFSM->fsm.CurrentStateId(), CustomerState::FindingChair);
}

// The delayed change depends on the desk still having its customer when the time comes, so
// clearing the link in between leaves the state as it was.
TEST_F(CashDeskTest, ACustomerWhoLeftTheDeskIsNotSentToFindAChair) {
    Stock(1);
    Customer* c = CustomerAtDesk(1);
    desk->WaiterTakeFood();
    desk->customer = nullptr;
    StepSeconds(0.6f);
    EXPECT_EQ(c->customerFSM->fsm.CurrentStateId(), CustomerState::WaitingFood);
}

TEST_F(CashDeskTest, WaiterWithoutACustomerOnlyClearsCashing) {
    Stock(1);
    desk->isCashing = true;
    desk->WaiterTakeFood();
    EXPECT_FALSE(desk->isCashing);
    EXPECT_EQ(desk->hamburgerCount, 1);
    EXPECT_EQ(PileValue(desk->createMoneyPoint.Get()), 0);
}

TEST_F(CashDeskTest, WaiterDoesNotOverServeACustomerWhoNeedsNothingMore) {
    Stock(2);
    CustomerAtDesk(0);
    desk->WaiterTakeFood();
    EXPECT_EQ(desk->hamburgerCount, 2);
    EXPECT_EQ(PileValue(desk->createMoneyPoint.Get()), 0);
}

// The list is brought up to date by GetFurnitureStatusAndWaiter, so the call is repeated after
// each change. Once isCashing is set the desk must drop out again, or a second waiter could be
// sent to it.
TEST_F(CashDeskTest, DeskIsListedForWaitersOnlyWithACustomerFoodAndNobodyServing) {
    Stock(1);
    EXPECT_TRUE(saves.desks->InteractiveCashDeskList.empty());
    CustomerAtDesk(1);
    desk->GetFurnitureStatusAndWaiter();
    EXPECT_EQ(saves.desks->InteractiveCashDeskList.size(), 1u);
    desk->isCashing = true;
    desk->GetFurnitureStatusAndWaiter();
    EXPECT_TRUE(saves.desks->InteractiveCashDeskList.empty());
}

// Unlike AddHamburger, rebuilding leaves the counter alone, so the saved count is set first and
// must still be 3 afterwards. Items are in place without any time passing, at index x 0.19, which
// puts the third at 0.38.
TEST_F(CashDeskTest, RebuildPlacesTheSavedCountWithoutChangingIt) {
    desk->hamburgerCount = 3;
    desk->RebuildHamburger(3);
    EXPECT_EQ(desk->HamburgerStack.size(), 3u);
    EXPECT_EQ(desk->hamburgerCount, 3);
    EXPECT_NEAR(desk->HamburgerStack[2]->transform()->localPosition().y, 2 * 0.19f, 1e-4f);
    EXPECT_FALSE(desk->obj_NoFoodSign->activeSelf());
}

TEST_F(CashDeskTest, FreshlyBuiltDeskTakesLevelOneDefaults) {
    CashDesk* fresh = Build<CashDesk>("HamburgerCash", {5, 0, 0});
    // Both fields are set before the desk's first frame. That frame replaces level 3 with the
    // defaults and clears the flag, so the defaults are not applied again.
    fresh->isFirstCreate = true;
    fresh->furnitureLevel = 3;
    StepFrame();
    EXPECT_EQ(fresh->furnitureLevel, 1);
    EXPECT_FLOAT_EQ(fresh->speed, 2);
    EXPECT_EQ(fresh->moneyValue, 1);
    EXPECT_FALSE(fresh->isFirstCreate);
}

}  // namespace
}  // namespace gg::testing
