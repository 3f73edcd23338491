/*
 * Plays a two-chair hamburger table through a meal in simulated time: food lands, the full table
 * eats it item by item, garbage and money pile up, and the player clears the garbage so that the
 * chairs open again. The fixture builds the table on floor 2, and the tests mostly set chair and
 * table flags by hand, then step the clock and read the counts. Bring, SeatAll, StepSeconds is the
 * usual order, because the eating interval runs from the moment the table is full. The clearing
 * fixture plays a whole meal first, so its tests start with garbage and no food.
 */
#include <gtest/gtest.h>

#include "actors/customer/Customer.h"
#include "actors/customer/CustomerFSM.h"
#include "actors/customer/CustomerResource.h"
#include "engine/core/ObjectOps.h"
#include "game/restaurant/CustomerWorld.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/ChairManager.h"
#include "restaurant/furniture/GarbageBin.h"
#include "restaurant/furniture/Table.h"
#include "support/CaseName.h"

namespace gg::testing {
namespace {

class TableTest : public CustomerWorld {
protected:
    void SetUp() override {
        CustomerWorld::SetUp();
        EnterFloor(2);
        table = Build<Table>("HamburgerTableTwo", {0, 0, 0});
        StepFrame();
    }

    // The 0.3 s covers the flight from two units away; the layout test reads the final heights
    // straight after this call.
    void Bring(int n) {
        for (int i = 0; i < n; ++i) table->AddBurger(Item("Hamburger", {2, 0, 0}));
        StepSeconds(0.3f);
    }
    // Fills the table by flags alone. No Customer is put in a chair, so a test that needs one must
    // set chairs[i]->customer itself.
    void SeatAll() {
        for (auto& c : table->chairs) c->isFull = true;
        table->isEating = true;
    }

    Table* table = nullptr;
};

TEST_F(TableTest, ChairsRegisterWithTheirTableAndTheManager) {
    ASSERT_EQ(table->chairs.size(), 2u);
    EXPECT_TRUE(table->chairs[0]->isCanGo);
    ASSERT_NE(ChairManager::Instance(), nullptr);
    EXPECT_EQ(ChairManager::Instance()->hamburgerChairList.size(), 2u);
}

TEST_F(TableTest, OneOfTwoChairsTakenDoesNotEatTheSecondStartsIt) {
    Bring(2);
    table->chairs[0]->isFull = true;
    table->isEating = true;
    // Six seconds is longer than the 5 s interval, yet nothing may be eaten while one chair is
    // free, even with isEating set.
    StepSeconds(6);
    EXPECT_EQ(table->foodCount, 2);
    table->chairs[1]->isFull = true;
    // The interval starts afresh when the second chair is taken. Had the earlier 6 s been carried
    // over, two items would be gone by now instead of one.
    StepSeconds(5.1f);
    EXPECT_EQ(table->foodCount, 1);
    EXPECT_EQ(table->garbageCount, 1);
}

class TableEatIntervalTest : public TableTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TableEatIntervalTest, LevelOneEatsEveryFiveSecondsOrTwoAndAHalfWithTheBoost) {
    hud.boost = GetParam();
    const float interval = GetParam() ? 2.5f : 5.0f;
    Bring(3);
    SeatAll();
    // The two reads stand 0.1 s either side of the bite: 4.9 and 5.1 s at normal pace, 2.4 and 2.6
    // s with the boost.
    StepSeconds(interval - 0.1f);
    EXPECT_EQ(table->foodCount, 3);
    StepSeconds(0.2f);
    EXPECT_EQ(table->foodCount, 2);
    EXPECT_EQ(table->isOpenEatFoodSpeed, GetParam() ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Boost, TableEatIntervalTest, ::testing::Bool(), testsupport::CaseName());

TEST_F(TableTest, FourItemsEatenGiveFourGarbageFourDropsAndAnEmptyTable) {
    Bring(4);
    SeatAll();
    // Four bites fall at 5, 10, 15 and 20 s; the last second lets the garbage and money settle.
    // The pile then holds 16 notes worth 16, which is four notes of value one for each item.
    StepSeconds(21);
    EXPECT_EQ(table->garbageCount, 4);
    EXPECT_TRUE(table->foodStack.empty());
    EXPECT_TRUE(table->foodIsEmpty);
    EXPECT_EQ(PileNotes(table->moneyPoint.Get()), 16);
    EXPECT_EQ(PileValue(table->moneyPoint.Get()), 16);
}

TEST_F(TableTest, ATableWithNothingToEatPaysNothing) {
    SeatAll();
    StepSeconds(6);
    EXPECT_EQ(PileValue(table->moneyPoint.Get()), 0);
    EXPECT_TRUE(table->foodIsEmpty);
    EXPECT_EQ(table->foodCount, 0);
}

TEST_F(TableTest, FoodStillFlyingOntoAFullTableIsWaitedFor) {
    // Seating comes before the food here, so the table is full while its stack is still empty. It
    // must not take that for a finished meal.
    SeatAll();
    table->AddBurger(Item("Hamburger", {2, 0, 0}));
    StepFrames(3);
    EXPECT_FALSE(table->foodIsEmpty) << "the item has not landed yet";
    // Allows 0.3 s for the flight and 5 s for the single bite.
    StepSeconds(5.3f);
    EXPECT_EQ(table->garbageCount, 1);
    EXPECT_TRUE(table->foodIsEmpty);
}

TEST_F(TableTest, ABigEaterStillWaitingHoldsTheMeal) {
    Bring(2);
    SeatAll();
    Customer* big = Build<Customer>("BurgerCustomer", {0, 0, 0});
    // With the state machine off, the state and count set below stay as they are until the test
    // changes them.
    big->customerFSM->SetEnabled(false);
    big->customerType = CustomerType::DaWeiWang;
    big->foodCount = 5;
    big->customerState = CustomerState::SpecialWaitingFood;
    table->chairs[0]->customer = big;
    StepSeconds(6);
    EXPECT_EQ(table->foodCount, 2);
    // Dropping the customer's foodCount to 0 is enough to release the meal, although customerState
    // is unchanged. A whole interval then runs, so 5.1 s removes one item.
    big->foodCount = 0;
    StepSeconds(5.1f);
    EXPECT_EQ(table->foodCount, 1);
}

TEST_F(TableTest, HamburgerLayoutThirdFoodAtPointThreeEightThirdGarbageAtPointFiveSeven) {
    Bring(3);
    ASSERT_EQ(table->foodStack.size(), 3u);
    // Items are 0.19 apart. Food starts at height 0, so the third lies at 2 x 0.19 = 0.38; garbage
    // starts one step up, so its third lies at 3 x 0.19 = 0.57.
    EXPECT_NEAR(table->foodStack[0]->transform()->localPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(table->foodStack[2]->transform()->localPosition().y, 0.38f, 1e-4f);
    for (int i = 0; i < 3; ++i) table->AddGarbage({0, 0, 0});
    StepSeconds(0.3f);
    ASSERT_EQ(table->garbageStack.size(), 3u);
    EXPECT_NEAR(table->garbageStack[0]->transform()->localPosition().y, 0.19f, 1e-4f);
    EXPECT_NEAR(table->garbageStack[2]->transform()->localPosition().y, 0.57f, 1e-4f);
}

TEST_F(TableTest, ACustomersMealPutDownFrameByFrameTakesOneSlotPerItem) {
    Customer* guest = Build<Customer>("BurgerCustomer", {2, 0, 0});
    guest->customerFSM->SetEnabled(false);
    CustomerResource* hands = guest->customerResource.Get();
    ASSERT_NE(hands, nullptr);
    for (int i = 0; i < 3; ++i) hands->AddDailyResource(0, {2, 0, 0}, {0, 0.2f * static_cast<float>(i), 0});
    StepSeconds(0.3f);
    // The items leave the hands over several frames, so the table is asked for places while
    // earlier ones are still in the air. Each must get its own slot, at 0, 0.19 and 0.38; a slot
    // shared by two items would show as a wrong height.
    hands->AddResourceToDesk(table);
    EXPECT_EQ(table->foodCount, 1) << "the first item counts as soon as it is on its way";
    StepSeconds(0.3f);
    ASSERT_EQ(table->foodStack.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(table->foodStack[static_cast<std::size_t>(i)]->transform()->localPosition().y,
                    0.19f * static_cast<float>(i), 1e-4f)
            << "item " << i;
    EXPECT_EQ(table->foodCount, 3);
}

TEST_F(TableTest, FoodOfAnUnknownKindIsIgnored) {
    engine::GameObject* odd = engine::GameObject::Create("Pancake");
    table->AddBurger(odd);
    StepSeconds(0.3f);
    EXPECT_TRUE(table->foodStack.empty());
    EXPECT_EQ(table->foodCount, 0);
}

class TableClearingTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        BuildPlayer();
        Bring(4);
        SeatAll();
        StepSeconds(21);
        ASSERT_EQ(table->garbageCount, 4);
        // Tilts the chairs by hand so that the clearing test can see them set straight again.
        for (auto& c : table->chairs) c->transform()->SetLocalEulerAngles({0, 0, 10});
    }
};

TEST_F(TableClearingTest, FourGarbageTakeFourStepsAPointOneApartAndFreeTheChairs) {
    DailyResourceManager* player = DailyResourceManager::Instance();
    ASSERT_NE(player, nullptr);
    table->TakeGarbage();
    EXPECT_EQ(table->garbageCount, 3);
    // One piece goes at once and the others 0.1 s apart: 3 left at 0 s, 2 after 0.11 s, none after
    // 0.31 s. The further 0.7 s lets the last pieces reach the player's hands.
    StepSeconds(0.11f);
    EXPECT_EQ(table->garbageCount, 2);
    StepSeconds(0.2f);
    EXPECT_EQ(table->garbageCount, 0);
    StepSeconds(0.7f);
    EXPECT_EQ(player->CarriedCount(), 4);
    EXPECT_TRUE(player->isGarbage);
    for (auto& c : table->chairs) {
        EXPECT_TRUE(c->isCanGo);
        EXPECT_FALSE(c->isFull);
        EXPECT_NEAR(c->transform()->localEulerAngles().z, 0.0f, 0.01f);
    }
    EXPECT_FALSE(table->foodIsEmpty);
}

TEST_F(TableClearingTest, FirstTableWaitsForItsCustomersThenShowsTheBinTip) {
    auto* bin = engine::GameObject::Create("Bin")->AddComponent<GarbageBin>();
    bin->arrow = engine::GameObject::Create("BinArrow");
    bin->arrow->SetActive(false);
    table->isNeedTip = true;
    Customer* seated = Build<Customer>("BurgerCustomer", {0, 0, 0});
    seated->customerFSM->SetEnabled(false);
    table->chairs[1]->customer = seated;
    // The customer left in chair 1 blocks this call, so all four pieces are still there half a
    // second later.
    table->TakeGarbage();
    StepSeconds(0.5f);
    EXPECT_EQ(table->garbageCount, 4);
    table->chairs[1]->customer = nullptr;
    table->TakeGarbage();
    // No frame is stepped after the second call: the arrow, the cleared flag and the tip all come
    // from TakeGarbage itself.
    EXPECT_TRUE(bin->arrow->activeSelf());
    EXPECT_FALSE(table->isNeedTip);
    EXPECT_EQ(tips.back(), "0013");
}

TEST_F(TableClearingTest, APlayerCarryingFoodCannotClear) {
    DailyResourceManager* player = DailyResourceManager::Instance();
    player->AddDailyResourceFrom(0, {1, 1, 1}, {0, 0, 0});
    table->TakeGarbage();
    // Half a second would be enough to clear all four pieces if the carried food did not forbid
    // it.
    StepSeconds(0.5f);
    EXPECT_EQ(table->garbageCount, 4);
}

TEST_F(TableTest, RestoredWithGarbageAllChairsAreTakenAndTilted) {
    // Only the count is set; RebuildTable must work out the stack, the flags and the chairs from
    // it.
    table->garbageCount = 2;
    table->RebuildTable();
    EXPECT_EQ(table->garbageStack.size(), 2u);
    EXPECT_TRUE(table->isCanClean);
    EXPECT_TRUE(table->foodIsEmpty);
    for (auto& c : table->chairs) {
        EXPECT_TRUE(c->isFull);
        EXPECT_FALSE(c->isCanGo);
        // Euler angles may read back between 0 and 360, so a tilt of -10 appears as 350.
        // Subtracting 360 and taking the absolute value accepts a tilt to either side.
        EXPECT_NEAR(std::abs(c->transform()->localEulerAngles().z > 180 ? c->transform()->localEulerAngles().z - 360
                                                                        : c->transform()->localEulerAngles().z),
                    10.0f, 0.01f);
    }
    EXPECT_EQ(ChairManager::Instance()->GetHamburgerFreeChair(), nullptr);
}

TEST_F(TableTest, AnInactiveTableOffersNoIceCreamChair) {
    Table* ice = Build<Table>("HamburgerTableTwo", {5, 0, 0});
    for (auto& c : ice->chairs) {
        c->isIceCream = true;
        ChairManager::Instance()->iceCreamChairList.push_back(c);
    }
    // The chairs stay in the manager's list while their table is off, so the manager has to check
    // the table and not just the chair flags.
    ice->gameObject()->SetActive(false);
    EXPECT_EQ(ChairManager::Instance()->GetIceCreamFreeChair(), nullptr);
    ice->gameObject()->SetActive(true);
    Chair* got = ChairManager::Instance()->GetIceCreamFreeChair();
    ASSERT_NE(got, nullptr);
    // The manager reserves the chair as it hands it out, so a second caller cannot be given the
    // same one.
    EXPECT_TRUE(got->isFull);
    EXPECT_FALSE(got->isCanGo);
}

TEST_F(TableTest, TableIsListedForWaitersWithGarbageAndNoFood) {
    table->garbageCount = 1;
    // The same call adds the table to the list and takes it off again, depending on the garbage
    // count at that moment.
    table->GetFurnitureStatusAndWaiter();
    EXPECT_EQ(saves.tables->InteractiveTableList.size(), 1u);
    table->garbageCount = 0;
    table->GetFurnitureStatusAndWaiter();
    EXPECT_TRUE(saves.tables->InteractiveTableList.empty());
}

}  // namespace
}  // namespace gg::testing
