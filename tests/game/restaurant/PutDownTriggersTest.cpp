/*
 * Checks the trigger zones of the cash desk, the table and the garbage bin in a running restaurant
 * scene. The shared base loads floor 2 and parks the player far away; a test then prepares the
 * furniture, loads the player where needed, places it on the trigger's own position and steps
 * time. Results are mostly compared on both sides, what the player still carries and what the
 * furniture has gained or lost, so that an item lost or doubled on the way shows up.
 */
#include <gtest/gtest.h>

#include "actors/customer/Customer.h"
#include "actors/customer/CustomerFSM.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/restaurant/CustomerWorld.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/GarbageBin.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/transfer/GarbageBinCollider.h"
#include "restaurant/transfer/PutDownBurgerToCashCollider.h"
#include "restaurant/transfer/PutDownBurgerToTableCollider.h"
#include "restaurant/transfer/TakeGarbageFromTableCollider.h"

using namespace engine;

namespace gg::testing {
namespace {

constexpr int kBurger = static_cast<int>(ResourceKind::Hamburger);
constexpr int kGarbage = static_cast<int>(ResourceKind::Garbage);
constexpr int kIceCream = static_cast<int>(ResourceKind::IceCream);

// Far from the furniture, which stands at the origin or at x = 6, and from the loose trigger at
// {8, 8}, so a parked player overlaps none of them.
const Vector3 kAway{20, 20, 0};

class TriggerWorld : public CustomerWorld {
protected:
    void SetUp() override {
        CustomerWorld::SetUp();
        EnterFloor(2);
        player = BuildPlayer({.position = kAway});
        carried = DailyResourceManager::Instance();
        carried->baseResourceCount = 10;
        StepFrame();
    }
    // Advances time by 0.3 s itself, so call it while the player is outside the trigger under
    // test. Inside it, items could already be leaving before the test starts to measure.
    void Carry(int kind, int n) {
        for (int i = 0; i < n; ++i) carried->AddDailyResourceFrom(kind, {1, 1, 0}, kAway);
        StepSeconds(0.3f);  // the flights to the carry point end
    }
    void StandAt(Vector3 where) { player->transform()->SetPosition(where); }
    void Leave() { StandAt(kAway); }

    GameObject* player = nullptr;
    DailyResourceManager* carried = nullptr;
};

// ---- cash desk ----

class CashDeskTriggerTest : public TriggerWorld {
protected:
    CashDesk* MakeDesk(bool iceCream) {
        desk = Build<CashDesk>(iceCream ? "HamburgerICash" : "HamburgerCash", {0, 0, 0});
        StepFrame();
        return desk;
    }
    // Asks the built desk for the position, so the tests do not depend on the offset in the
    // template. Without a trigger it returns the origin, where the desk stands, and the caller
    // then fails on its counts instead of crashing on a null pointer.
    Vector3 TriggerPoint() const {
        const auto* t = desk->GetComponentInChildren<PutDownBurgerToCashCollider>();
        return t ? t->transform()->position() : Vector3{};
    }
    CashDesk* desk = nullptr;
};

TEST_F(CashDeskTriggerTest, TheDeskTemplateCarriesATriggerPointingToIt) {
    MakeDesk(false);
    auto* trigger = desk->GetComponentInChildren<PutDownBurgerToCashCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->cash.Get(), desk);
    EXPECT_NE(trigger->gameObject()->GetComponent<BoxCollider2D>(), nullptr);
}

TEST_F(CashDeskTriggerTest, BurgersGoOntoTheDeskAboutOneEveryTenthOfASecond) {
    MakeDesk(false);
    Carry(kBurger, 5);
    StandAt(TriggerPoint());
    ASSERT_TRUE(StepUntil([&] { return carried->CarriedCount() == 4; }, 0.2f));
    // Shorter than the 0.1 s interval, so a second item leaving in this span would mean that the
    // pacing is broken.
    StepSeconds(0.08f);
    EXPECT_EQ(carried->CarriedCount(), 4) << "not two within a tenth of a second";
    // Four items are left at roughly 0.1 s each, so 0.6 s is enough with some slack for rounding
    // to fixed steps.
    ASSERT_TRUE(StepUntil([&] { return carried->CarriedCount() == 0; }, 0.6f));
    // The carried count drops before the desk is examined, and the extra half second gives items
    // still on their way time to arrive.
    StepSeconds(0.5f);
    EXPECT_EQ(desk->hamburgerCount, 5);
    EXPECT_EQ(desk->HamburgerStack.size(), 5u);
    EXPECT_EQ(carried->currentResourceCount, 0);
}

TEST_F(CashDeskTriggerTest, LeavingStopsThePutDown) {
    MakeDesk(false);
    Carry(kBurger, 5);
    StandAt(TriggerPoint());
    // Stops after two of five items. The second that follows would be long enough for the other
    // three, so a count still at 3 shows that leaving ended the put-down.
    ASSERT_TRUE(StepUntil([&] { return carried->CarriedCount() == 3; }, 0.5f));
    Leave();
    StepSeconds(1.0f);
    EXPECT_EQ(carried->CarriedCount(), 3);
    EXPECT_EQ(carried->currentResourceCount, 3);
    EXPECT_EQ(desk->hamburgerCount, 2);
}

TEST_F(CashDeskTriggerTest, AFullDeskLeavesTheRestCarried) {
    MakeDesk(false);
    // Leaves exactly one free place, so of three carried burgers one goes onto the desk and two
    // stay.
    for (int i = 0; i < CashDesk::kMaxItems - 1; ++i) desk->AddHamburger(Item("Hamburger", {3, 0, 0})->transform());
    Carry(kBurger, 3);
    StandAt(TriggerPoint());
    StepSeconds(1.0f);
    EXPECT_EQ(desk->hamburgerCount, CashDesk::kMaxItems);
    EXPECT_EQ(carried->CarriedCount(), 2) << "what the desk has no room for stays with the player";
    EXPECT_EQ(carried->currentResourceCount, 2);
}

struct DeskKindCase {
    // Becomes the last part of the test name, so gtest needs it to be unique and made of letters,
    // digits and underscores.
    const char* label;
    bool iceCreamDesk;
    int carriedKind;
    // All or nothing: true means that both carried items end up on the desk, false that neither
    // does.
    bool moves;
};

class CashDeskKindTest : public CashDeskTriggerTest, public ::testing::WithParamInterface<DeskKindCase> {};

TEST_P(CashDeskKindTest, OnlyTheDesksKindGoesOnIt) {
    const DeskKindCase& c = GetParam();
    MakeDesk(c.iceCreamDesk);
    Carry(c.carriedKind, 2);
    StandAt(TriggerPoint());
    StepSeconds(1.0f);
    EXPECT_EQ(carried->CarriedCount(), c.moves ? 0 : 2);
    StepSeconds(0.5f);
    // The same counter serves both desks: on the ice-cream desk hamburgerCount counts the ice
    // creams, and the matching case expects 2 there.
    EXPECT_EQ(desk->hamburgerCount, c.moves ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CashDeskKindTest,
                         ::testing::Values(DeskKindCase{"BurgerOnBurgerDesk", false, kBurger, true},
                                           DeskKindCase{"IceCreamOnBurgerDesk", false, kIceCream, false},
                                           DeskKindCase{"IceCreamOnIceCreamDesk", true, kIceCream, true},
                                           DeskKindCase{"BurgerOnIceCreamDesk", true, kBurger, false},
                                           DeskKindCase{"GarbageOnBurgerDesk", false, kGarbage, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(CashDeskTriggerTest, SomeoneElseInTheTriggerStartsNothing) {
    MakeDesk(false);
    Carry(kBurger, 2);
    // The player is loaded but stays away while another collider sits in the trigger. If the
    // trigger reacted to whatever enters it, the two burgers would leave the player.
    GameObject* stranger = GameObject::Create("Waiter");
    stranger->transform()->SetPosition(TriggerPoint());
    stranger->AddComponent<BoxCollider2D>()->isTrigger = true;
    StepSeconds(1.0f);
    EXPECT_EQ(carried->CarriedCount(), 2);
    EXPECT_EQ(desk->hamburgerCount, 0);
}

// ---- table: the player takes the garbage ----

class TableGarbageTriggerTest : public TriggerWorld {
protected:
    void SetUp() override {
        TriggerWorld::SetUp();
        table = Build<Table>("HamburgerTableTwo", {0, 0, 0});
        StepFrame();
        // The garbage comes from a real meal and is not set directly: four burgers are put on the
        // table, the chairs are marked as taken without building guests, and 21 s let the burgers
        // turn into four pieces of garbage.
        for (int i = 0; i < 4; ++i) table->AddBurger(Item("Hamburger", {2, 0, 0}));
        StepSeconds(0.3f);
        for (auto& c : table->chairs) c->isFull = true;
        table->isEating = true;
        StepSeconds(21);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on four
        // pieces of garbage and a trigger that is not null.
        ASSERT_EQ(table->garbageCount, 4);
        trigger = table->GetComponentInChildren<TakeGarbageFromTableCollider>();
        ASSERT_NE(trigger, nullptr);
    }
    Table* table = nullptr;
    TakeGarbageFromTableCollider* trigger = nullptr;
};

TEST_F(TableGarbageTriggerTest, TheTriggerFindsTheTableTwoLevelsUp) {
    EXPECT_EQ(trigger->table.Get(), table);
    // Fixes the nesting in the template: the trigger's parent sits directly under the table.
    // Another level between them would break this test.
    EXPECT_EQ(trigger->transform()->parent()->parent(), table->transform());
}

TEST_F(TableGarbageTriggerTest, WalkingInOnceTheGuestsHaveGoneTakesAllTheGarbage) {
    // Set by hand, since no real guests sit here whose departure could release the table.
    table->isCanClean = true;
    StandAt(trigger->transform()->position());
    // The table clears one item per 0.1 s and goes on after the player has left.
    StepSeconds(0.05f);
    Leave();
    // Four items at one per 0.1 s take about 0.4 s, well inside the limit. The player was in the
    // zone for only 0.05 s, so most of the clearing happens after it left.
    ASSERT_TRUE(StepUntil([&] { return carried->CarriedCount() == 4; }, 1.5f));
    EXPECT_EQ(table->garbageCount, 0);
    StepSeconds(0.2f);
    EXPECT_TRUE(carried->isGarbage);
    EXPECT_FALSE(table->isCanClean);
    EXPECT_EQ(carried->SwitchPoolTool(), kGarbage);
}

TEST_F(TableGarbageTriggerTest, NothingIsTakenWhileTheTableMayNotBeCleared) {
    table->isCanClean = false;
    StandAt(trigger->transform()->position());
    StepSeconds(1.0f);
    EXPECT_EQ(table->garbageCount, 4);
    EXPECT_EQ(carried->CarriedCount(), 0);
}

TEST_F(TableGarbageTriggerTest, APlayerCarryingFoodTakesNoGarbage) {
    // Clearing is allowed here, so the carried burger is the only thing that can hold the garbage
    // back.
    table->isCanClean = true;
    Carry(kBurger, 1);
    StandAt(trigger->transform()->position());
    StepSeconds(1.0f);
    EXPECT_EQ(table->garbageCount, 4);
    EXPECT_EQ(carried->CarriedCount(), 1);
}

TEST_F(TableGarbageTriggerTest, ATriggerWithoutATableDoesNothing) {
    GameObject* loose = GameObject::Create("Loose");
    loose->transform()->SetPosition({8, 8, 0});
    loose->AddComponent<BoxCollider2D>()->isTrigger = true;
    // This object has no parent, so the search two levels up ends without a table and the pointer
    // stays null.
    auto* lone = loose->AddComponent<TakeGarbageFromTableCollider>();
    EXPECT_EQ(lone->table.Get(), nullptr);
    // The real table is ready to be cleared, so a loose trigger that reached it by some other way
    // would change its garbage count.
    table->isCanClean = true;
    StandAt({8, 8, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(table->garbageCount, 4);
    EXPECT_EQ(carried->CarriedCount(), 0);
}

// ---- table: burgers for the special guests ----

class TableServeTriggerTest : public TriggerWorld {
protected:
    void SetUp() override {
        TriggerWorld::SetUp();
        table = Build<Table>("HamburgerTableTwo", {0, 0, 0});
        StepFrame();
        trigger = table->GetComponentInChildren<PutDownBurgerToTableCollider>();
        ASSERT_NE(trigger, nullptr);
        ASSERT_EQ(table->chairs.size(), 2u);
    }
    /// A guest held still in chair `index`.
    Customer* Seat(int index, CustomerType type, int wants) {
        Customer* c = Build<Customer>("BurgerCustomer", {10, 10, 0});
        // With its state machine off, the guest does not act by itself, and a change of foodCount
        // during the test comes from the serving.
        c->customerFSM->SetEnabled(false);
        c->customerType = type;
        c->foodCount = wants;
        table->chairs[index]->customer = c;
        return c;
    }
    void Enter() { StandAt(trigger->transform()->position()); }

    Table* table = nullptr;
    PutDownBurgerToTableCollider* trigger = nullptr;
};

TEST_F(TableServeTriggerTest, SpecialGuestsAreServedInChairOrderFromWhatIsCarried) {
    EXPECT_EQ(trigger->table.Get(), table);
    Customer* first = Seat(0, CustomerType::DaWeiWang, 2);
    Customer* second = Seat(1, CustomerType::DaWeiWang, 1);
    Carry(kBurger, 5);
    Enter();
    // Stops as soon as the first guest has its two burgers. The second guest must still want its
    // one at that moment, which a trigger serving the chairs in turns would fail.
    ASSERT_TRUE(StepUntil([&] { return first->foodCount == 0; }, 0.3f));
    EXPECT_EQ(second->foodCount, 1) << "the first chair is served first";
    ASSERT_TRUE(StepUntil([&] { return second->foodCount == 0; }, 0.3f));
    StepSeconds(0.5f);
    // Five carried less 2 + 1 served leaves 2, and the table's own count rises by the same 3.
    EXPECT_EQ(carried->CarriedCount(), 2);
    EXPECT_EQ(carried->currentResourceCount, 2);
    EXPECT_EQ(table->foodCount, 3);
}

TEST_F(TableServeTriggerTest, OrdinaryGuestsAndOtherKindsGetNothing) {
    Customer* normal = Seat(0, CustomerType::Normal, 2);
    Carry(kBurger, 2);
    Enter();
    StepSeconds(0.5f);
    EXPECT_EQ(normal->foodCount, 2);
    EXPECT_EQ(carried->CarriedCount(), 2);

    Leave();
    StepSeconds(0.1f);
    // Empties the player's hands of the two burgers from the first half. Otherwise the final count
    // would be 4 and not 2, and the burgers could be served to the special guest.
    carried->LoadScene();
    Customer* special = Seat(1, CustomerType::DaWeiWang, 2);
    Carry(kIceCream, 2);
    Enter();
    StepSeconds(0.5f);
    EXPECT_EQ(special->foodCount, 2);
    EXPECT_EQ(carried->CarriedCount(), 2);
}

TEST_F(TableServeTriggerTest, LeavingStopsTheServing) {
    Customer* guest = Seat(0, CustomerType::DaWeiWang, 4);
    Carry(kBurger, 4);
    Enter();
    // Stops after one of four burgers. Guest and player must then both stay at 3.
    ASSERT_TRUE(StepUntil([&] { return guest->foodCount == 3; }, 0.3f));
    Leave();
    StepSeconds(0.5f);
    EXPECT_EQ(guest->foodCount, 3);
    EXPECT_EQ(carried->CarriedCount(), 3);
}

// ---- garbage bin ----

class GarbageBinTriggerTest : public TriggerWorld {
protected:
    // Assembles the bin by hand from a root at {6, 0, 0}, a destroy point 0.5 above it and a
    // trigger 1 below it, which puts the trigger at {6, -1, 0}. The links between them are set
    // before the first frame is stepped, so the components already have them when they first run.
    void SetUp() override {
        TriggerWorld::SetUp();
        GameObject* root = GameObject::Create("GarbageBin");
        root->transform()->SetPosition({6, 0, 0});
        bin = root->AddComponent<GarbageBin>();
        GameObject* destroy = GameObject::Create("DestroyPoint", root->transform());
        destroy->transform()->SetLocalPosition({0, 0.5f, 0});
        bin->destroyPoint = destroy->transform();
        GameObject* t = GameObject::Create("GarbageTrigger", root->transform());
        t->transform()->SetLocalPosition({0, -1, 0});
        t->AddComponent<BoxCollider2D>()->isTrigger = true;
        trigger = t->AddComponent<GarbageBinCollider>();
        trigger->garbageBin = bin;
        StepFrame();
    }
    void Enter() { StandAt(trigger->transform()->position()); }

    GarbageBin* bin = nullptr;
    GarbageBinCollider* trigger = nullptr;
};

TEST_F(GarbageBinTriggerTest, CarriedGarbageIsThrownOnePerFrameAndLeavingKeepsTheRest) {
    Carry(kGarbage, 5);
    Enter();
    ASSERT_TRUE(StepUntil([&] { return carried->CarriedCount() == 4; }, 0.2f));
    // The wait above ends in the frame in which the first item goes, so one further frame must
    // take exactly one more: 4 becomes 3.
    StepFrame();
    EXPECT_EQ(carried->CarriedCount(), 3) << "one item per 1/60 s frame";
    Leave();
    StepSeconds(0.5f);
    EXPECT_EQ(carried->CarriedCount(), 3);
    EXPECT_EQ(carried->currentResourceCount, 3);
    EXPECT_EQ(carried->point->childCount(), 3);
}

TEST_F(GarbageBinTriggerTest, EverythingCarriedGoesAndFliesToTheDestroyPoint) {
    Carry(kGarbage, 4);
    Enter();
    // At one item per frame, four items need about 0.07 s once the throwing has started.
    ASSERT_TRUE(StepUntil([&] { return carried->CarriedCount() == 0; }, 0.3f));
    EXPECT_EQ(carried->currentResourceCount, 0);
    EXPECT_FALSE(carried->isGarbage);
    // The carried count reaches zero before the items have finished flying, so the carry point is
    // examined only after this wait.
    StepSeconds(0.4f);
    EXPECT_EQ(carried->point->childCount(), 0) << "the thrown items went back to their pool";
}

TEST_F(GarbageBinTriggerTest, TheBinTakesFoodAsWell) {
    // The bin is where a player also gets rid of food it cannot place.
    Carry(kBurger, 2);
    Enter();
    ASSERT_TRUE(StepUntil([&] { return carried->CarriedCount() == 0; }, 0.3f));
}

TEST_F(GarbageBinTriggerTest, CarryingNothingStartsNothingAndOthersAreIgnored) {
    Enter();
    StepSeconds(0.2f);
    EXPECT_EQ(carried->CarriedCount(), 0);
    // The player has to leave before being loaded, or the garbage could be thrown by the player
    // itself and the stranger's part would prove nothing.
    Leave();
    StepSeconds(0.1f);
    Carry(kGarbage, 2);
    GameObject* stranger = GameObject::Create("Customer");
    stranger->transform()->SetPosition(trigger->transform()->position());
    stranger->AddComponent<BoxCollider2D>()->isTrigger = true;
    StepSeconds(0.5f);
    EXPECT_EQ(carried->CarriedCount(), 2);
}

}  // namespace
}  // namespace gg::testing
