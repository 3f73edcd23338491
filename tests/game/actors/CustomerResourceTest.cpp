/*
 * Checks how a customer's carried items are stacked, handed to a table and oriented on one map.
 * The fixture builds a table and a customer with its state machine off, so the stack changes
 * through the tests' own calls. Items arrive through the add methods and leave through
 * AddResourceToDesk, and the tests compare the customer's count and stack with the table's.
 */
#include <gtest/gtest.h>

#include "actors/customer/Customer.h"
#include "actors/customer/CustomerAnimation.h"
#include "actors/customer/CustomerFSM.h"
#include "actors/customer/CustomerResource.h"
#include "game/restaurant/CustomerWorld.h"
#include "restaurant/furniture/Table.h"

namespace gg::testing {
namespace {

class CustomerResourceTest : public CustomerWorld {
protected:
    void SetUp() override {
        CustomerWorld::SetUp();
        EnterFloor(2);
        table = Build<Table>("HamburgerTableTwo", {3, 0, 0});
        customer = Build<Customer>("BurgerCustomer", {0, 0, 0});
        // Off before the first frame, or the machine could walk the customer away or take items
        // while a test is looking at them.
        customer->customerFSM->SetEnabled(false);
        res = customer->customerResource.Get();
        StepFrame();
    }
    Table* table = nullptr;
    Customer* customer = nullptr;
    CustomerResource* res = nullptr;
};

TEST_F(CustomerResourceTest, ReceivingTakesTheHoldingPoseAndStacksInOrder) {
    res->NormalCustomerAddResource(0, {5, 5, 0}, customer);
    res->VipCustomerAddResource(0, {5, 5, 0}, customer);
    EXPECT_EQ(res->resCount, 2);
    ASSERT_EQ(res->resourcesStack.size(), 2u);
    EXPECT_TRUE(customer->customerAnimation->isHold);
    EXPECT_FALSE(customer->customerAnimation->isIdle);
    EXPECT_EQ(res->resourcesStack[1]->transform()->parent(), res->transform());
    // No frame has run since the add: the item already hangs under the holder but keeps its world
    // position.
    EXPECT_NEAR(res->resourcesStack[1]->transform()->position().x, 5.0f, 1e-4f) << "an item starts where it was";
}

TEST_F(CustomerResourceTest, PuttingTheFoodOnTheTableEmptiesTheHandsForTheNextVisit) {
    for (int i = 0; i < 3; ++i) res->NormalCustomerAddResource(0, {0, 0, 0}, customer);
    res->AddResourceToDesk(table);
    StepSeconds(0.5f);
    EXPECT_EQ(res->resCount, 0);
    EXPECT_TRUE(res->resourcesStack.empty());
    // Counter, stack and child transforms must agree; a child left behind would still show in the
    // hands on the next visit.
    EXPECT_EQ(res->transform()->childCount(), 0);
    EXPECT_EQ(table->foodStack.size(), 3u);
    EXPECT_EQ(table->foodCount, 3);
}

TEST_F(CustomerResourceTest, ACustomerWithNoItemsPutsNothingOnTheTable) {
    res->AddResourceToDesk(table);
    StepSeconds(0.5f);
    EXPECT_TRUE(table->foodStack.empty());
    EXPECT_EQ(table->foodCount, 0);
}

TEST_F(CustomerResourceTest, OnTheFactoryMapEveryCarriedItemIsTurned) {
    AppConfig::Instance()->isMap_Hamburger = false;
    AppConfig::Instance()->isMap_Factory = true;
    res->NormalCustomerAddResource(4, {0, 0, 0}, customer);
    ASSERT_EQ(res->resourcesStack.size(), 1u);
    float z = res->resourcesStack[0]->transform()->localEulerAngles().z;
    // Euler angles may come back as 0 to 360, so a turn of -90 can read as 270; 270 - 360 gives
    // -90 again.
    if (z > 180) z -= 360;
    EXPECT_NEAR(z, -90.0f, 0.01f);
    EXPECT_NE(res->resourcesStack[0]->name().find("IceCream"), std::string::npos);
}

}  // namespace
}  // namespace gg::testing
