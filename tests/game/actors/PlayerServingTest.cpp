/*
 * Puts the player on furniture triggers and checks, over simulated time, what serving, packing,
 * cleaning and opening panels do. Enter builds one of three maps with its player and must run
 * before the other helpers, which use the pointers and the map prefix it fills. Builders then
 * place desks, customers, cars and tables, StandAt and Leave move the player in and out of
 * triggers, and StepSeconds lets the loops run. Results are read from PlayerCollider's flags, the
 * furniture's counts and the shared DailyResourceManager. Most waits are chosen around a
 * one-second interval: 0.5 falls inside it, 1.1 just past it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/Car.h"
#include "actors/Joystick.h"
#include "actors/PlayerAnimation.h"
#include "actors/PlayerCollider.h"
#include "actors/PlayerController.h"
#include "actors/Waiter.h"
#include "actors/customer/Customer.h"
#include "actors/customer/CustomerFSM.h"
#include "actors/customer/CustomerResource.h"
#include "data/save/SkinSave.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameHud.h"
#include "flow/UIManager.h"
#include "flow/save/UIBtnManagerSave.h"
#include "flow/save/UIManagerSave.h"
#include "game/restaurant/CustomerWorld.h"
#include "progression/save/UIStaffPanelManagerSave.h"
#include "progression/save/UIUpgradeOfficeManagerSave.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/CirCleCollider.h"
#include "restaurant/furniture/ColliderComp.h"
#include "restaurant/furniture/PackCashDesk.h"
#include "restaurant/furniture/PackTable.h"
#include "restaurant/furniture/Toilet.h"
#include "restaurant/transfer/PutDownBurgerToCashCollider.h"
#include "rewards/SkinManager.h"
#include "scenes/prefabs/FurniturePrefabs.h"

using namespace engine;

namespace gg::testing {
namespace {

constexpr int kHospital = 1;
constexpr int kHamburger = 2;
constexpr int kFactory = 3;
// Kinds are kept as ints because KindOfName and AddDailyResourceFrom work with ints.
constexpr int kBurger = static_cast<int>(ResourceKind::Hamburger);
constexpr int kIceCream = static_cast<int>(ResourceKind::IceCream);
// Skeleton x scales: the hamburger map asks for one facing at the cash desk and the other at the pack cash desk.
constexpr float kFacingRight = -1;
constexpr float kFacingLeft = 1;

// Clear of the furniture these tests place, the farthest of which stands at (6, 6), so a player
// here is inside none of its triggers.
const Vector3 kAway{20, 20, 0};

/// A furniture trigger two levels below `furniture` (Furniture/Serving/<name>), where the player's collider looks for
/// its furniture.
GameObject* AddFurnitureTrigger(GameObject& furniture, ColliderActionType type, const std::string& name) {
    GameObject* group = GameObject::Create("Serving", furniture.transform());
    GameObject* trigger = GameObject::Create(name, group->transform());
    trigger->AddComponent<BoxCollider2D>()->isTrigger = true;
    trigger->AddComponent<ColliderComp>()->mColliderActionType = type;
    return trigger;
}

// Holds no map until a test calls Enter; up to then the pointers are null and the prefix is empty.
class PlayerServingTest : public CustomerWorld {
protected:
    void Enter(int buildIndex) {
        // Must come before the first Build call, which asks for furniture templates by name.
        RegisterFurniturePrefabs();
        EnterFloor(buildIndex);
        // The prefix picks the map's own templates, for example "HospitalCash" or
        // "FactoryPackTable".
        mapPrefix = buildIndex == kHospital ? "Hospital" : buildIndex == kHamburger ? "Hamburger" : "Factory";
        // The player starts away from the furniture, so a test's StandAt is what first brings it
        // into a trigger.
        player = BuildPlayer({.position = kAway});
        controller = PlayerController::Instance();
        serving = player->GetComponentInChildren<PlayerCollider>();
        animation = player->GetComponent<PlayerAnimation>();
        carried = DailyResourceManager::Instance();
        carried->baseResourceCount = 10;
        StepFrame();
    }
    // The sign of x is the facing; y and z are reset to one.
    void Face(float x) { controller->playerSkeleton->transform()->SetLocalScale({x, 1, 1}); }
    // Moves the player there at once, with no walking in between. The shift lets a test stand off
    // the centre of a trigger that overlaps another one.
    void StandAt(const GameObject* spot, Vector3 shift = {}) {
        player->transform()->SetPosition(spot->transform()->position() + shift);
    }
    void Leave() { player->transform()->SetPosition(kAway); }
    // The wait lets the last item settle on the stack. With n = 0 nothing is added, but the wait
    // still runs.
    void Carry(int kind, int n) {
        for (int i = 0; i < n; ++i) carried->AddDailyResourceFrom(kind, {1, 1, 0}, kAway);
        StepSeconds(0.3f);
    }

    /// This map's desk template with `items` on it, serving one item a second.
    CashDesk* Desk(int items, bool iceCream = false) {
        CashDesk* desk = Build<CashDesk>(mapPrefix + (iceCream ? "ICash" : "Cash"), {0, 0, 0});
        StepFrame();
        // Set after a frame has run, so whatever the desk does to its speed at the start cannot
        // replace this value.
        desk->speed = 1;
        // Taking the item name from the desk keeps burgers on a burger desk and ice cream on an
        // ice cream desk.
        for (int i = 0; i < items; ++i) desk->AddHamburger(Item(desk->ItemPoolName(), {3, 0, 0})->transform());
        StepSeconds(0.3f);
        return desk;
    }
    // Searches inactive children as well and returns the first match, or null if there is none.
    // StandAt dereferences the result, so ask only for a type the furniture has.
    static GameObject* Spot(const Component* furniture, ColliderActionType type) {
        for (auto* comp : furniture->gameObject()->GetComponentsInChildren<ColliderComp>(true))
            if (comp->mColliderActionType == type) return comp->gameObject();
        return nullptr;
    }
    /// A customer at `desk` wanting `food`, its machine held still in `state`.
    Customer* CustomerAt(CashDesk* desk, int food, CustomerState state = CustomerState::WaitingFood) {
        Customer* c = Build<Customer>(desk->isIceCreamCashDesk ? "IceCustomer" : "BurgerCustomer", {0, -1, 0});
        c->isIceCreamCustomer = desk->isIceCreamCashDesk;
        // The component is switched off so that the customer does not move on by itself; the
        // states are then added by hand, because StartState needs them to exist.
        c->customerFSM->SetEnabled(false);
        c->customerFSM->FSMAddStatus();
        c->customerFSM->fsm.StartState(state);
        // foodCount is what the customer still wants and falls by one with each item served, so
        // tests read progress from it.
        c->foodCount = c->foodNumber = food;
        c->cashDesk = desk;
        // Desk and customer must point at each other, and HadCustomer must agree with the pointer;
        // a test that removes the customer resets both.
        desk->customer = c;
        desk->HadCustomer = true;
        return c;
    }

    /// A pack cash desk with its serving spot, `boxes` on it, a car wanting `wanted` boxes; one box a second.
    PackCashDesk* CarDesk(int boxes, int wanted) {
        // Six units above the cash desk's place, so both desks can stand in one test without
        // sharing a trigger.
        auto* desk = Build<PackCashDesk>(mapPrefix + "PackCashDesk", {0, 6, 0});
        StepFrame();
        desk->speed = 1;
        desk->RebuildHamburger(boxes);
        GameObject* carObj = GameObject::Create("Car");
        carObj->transform()->SetPosition({4, 6, 0});
        auto* car = carObj->AddComponent<Car>();
        car->point = GameObject::Create("CarPoint", carObj->transform())->transform();
        // Counts down as boxes are handed over; at zero the car wants nothing more.
        car->packageCount = wanted;
        desk->car = car;
        // Kept apart from the pointer: clearing this flag alone tells the desk that the car is
        // gone.
        desk->hadCar = true;
        return desk;
    }
    /// This map's pack table with `burgers` waiting; speed 4, so one burger a second.
    PackTable* PackingTable(int burgers) {
        auto* table = Build<PackTable>(mapPrefix + "PackTable", {6, 6, 0});
        StepFrame();
        // A burger takes a quarter of the speed, 4 / 4 = 1 second, which keeps the table in step
        // with the desks.
        table->speed = 4;
        table->RebuildHamburger(burgers, 0, 0);
        return table;
    }

    std::string mapPrefix;
    GameObject* player = nullptr;
    PlayerController* controller = nullptr;
    PlayerCollider* serving = nullptr;
    PlayerAnimation* animation = nullptr;
    DailyResourceManager* carried = nullptr;
};

// ---- cash desk ----

class PlayerServingDeskTest : public PlayerServingTest, public ::testing::WithParamInterface<bool> {};

// Follows one serving from start to finish, once with burgers and once with ice cream. The flags
// light up as soon as the player stands there, while the first item takes a whole interval.
TEST_P(PlayerServingDeskTest, StandingStillAtTheDeskServesOneItemPerIntervalAndLightsTheSpot) {
    Enter(kHamburger);
    // On this map the cash desk serves only a player facing this way, so the test would see no
    // serving without it.
    Face(kFacingRight);
    CashDesk* desk = Desk(3, GetParam());
    Customer* c = CustomerAt(desk, 2);
    ASSERT_NE(desk->circleCollider.Get(), nullptr) << "the template's serving spot carries the marker";
    StandAt(Spot(desk, ColliderActionType::TakeFood));
    StepSeconds(0.5f);
    EXPECT_TRUE(serving->isCashing);
    EXPECT_TRUE(animation->isCashing);
    EXPECT_TRUE(desk->isCashing);
    EXPECT_TRUE(desk->circleCollider->isCashing);
    EXPECT_EQ(c->foodCount, 2) << "nothing before a full interval";
    // 0.5 + 0.6 = 1.1 seconds in total, just past the first interval.
    StepSeconds(0.6f);
    EXPECT_EQ(c->foodCount, 1);
    EXPECT_EQ(desk->hamburgerCount, 2);
    StepSeconds(1.1f);
    EXPECT_EQ(c->foodCount, 0);
    // Three more intervals pass with one item still on the desk, so the stop is due to the
    // customer's count and not to an empty desk.
    StepSeconds(3);
    EXPECT_EQ(desk->hamburgerCount, 1) << "a customer who has all he wants gets no more";
    // Both items must have reached the customer's own stack, not merely left the desk.
    ASSERT_EQ(c->customerResource->resourcesStack.size(), 2u);
    for (const auto& item : c->customerResource->resourcesStack)
        EXPECT_EQ(DailyResourceManager::KindOfName(item->name()), GetParam() ? kIceCream : kBurger);
}

INSTANTIATE_TEST_SUITE_P(Desks, PlayerServingDeskTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "IceCream" : "Burger"); });

// One map, desk and facing with the expected outcome. The label becomes part of the test's name,
// so it must be unique and made of letters, digits or underscores.
struct FacingCase {
    const char* label;
    int buildIndex;
    bool carDesk;
    float facing;
    bool serves;
};

class PlayerServingFacingTest : public PlayerServingTest, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(PlayerServingFacingTest, TheHamburgerMapAsksForOppositeFacingsAtTheTwoDesks) {
    const FacingCase& p = GetParam();
    Enter(p.buildIndex);
    Face(p.facing);
    int served = 0;
    if (p.carDesk) {
        PackCashDesk* desk = CarDesk(2, 2);
        StandAt(Spot(desk, ColliderActionType::TakePackBoxToCar));
        // One and a half intervals leave room for exactly one box, so served can be only 0 or 1.
        StepSeconds(1.5f);
        served = 2 - desk->packBoxCount;
    } else {
        CashDesk* desk = Desk(2);
        Customer* c = CustomerAt(desk, 2);
        StandAt(Spot(desk, ColliderActionType::TakeFood));
        StepSeconds(1.5f);
        // Both branches count from a starting amount of two, here by what the customer still wants
        // and above by what is left on the desk.
        served = 2 - c->foodCount;
    }
    EXPECT_EQ(served, p.serves ? 1 : 0);
}

// Only the hamburger map refuses a facing. The hospital desk serves a player facing left and the
// factory desk one facing right, the two facings for which the hamburger map's desks disagree.
INSTANTIATE_TEST_SUITE_P(
    Maps, PlayerServingFacingTest,
    ::testing::Values(FacingCase{"HamburgerDeskFacingRight", kHamburger, false, kFacingRight, true},
                      FacingCase{"HamburgerDeskFacingLeft", kHamburger, false, kFacingLeft, false},
                      FacingCase{"HamburgerCarDeskFacingLeft", kHamburger, true, kFacingLeft, true},
                      FacingCase{"HamburgerCarDeskFacingRight", kHamburger, true, kFacingRight, false},
                      FacingCase{"HospitalDeskFacingLeft", kHospital, false, kFacingLeft, true},
                      FacingCase{"FactoryDeskFacingRight", kFactory, false, kFacingRight, true},
                      FacingCase{"FactoryCarDeskFacingRight", kFactory, true, kFacingRight, true}),
    [](const auto& info) { return std::string(info.param.label); });

struct CarryingCase {
    const char* label;
    int kind;
};

class PlayerServingCarryingTest : public PlayerServingTest, public ::testing::WithParamInterface<CarryingCase> {};

// Visits all three kinds of serving spot in turn while holding one item. Each visit lasts longer
// than one interval, so a loop that had started would have changed a count.
TEST_P(PlayerServingCarryingTest, APlayerCarryingAnythingStartsNoServing) {
    Enter(kHospital);
    CashDesk* desk = Desk(2);
    // Customer, car and burgers are all ready, so the carried item is the one thing that can hold
    // serving back.
    Customer* c = CustomerAt(desk, 2);
    PackCashDesk* carDesk = CarDesk(2, 2);
    PackTable* table = PackingTable(4);
    Carry(GetParam().kind, 1);
    for (const GameObject* spot :
         {Spot(desk, ColliderActionType::TakeFood), Spot(carDesk, ColliderActionType::TakePackBoxToCar),
          Spot(table, ColliderActionType::PackBurger)}) {
        // The far side of each spot, clear of the desk's put-down trigger, which would take a carried burger.
        StandAt(spot, {0, 0.25f, 0});
        StepSeconds(1.5f);
    }
    EXPECT_FALSE(serving->isCashing);
    EXPECT_FALSE(serving->isPackCashing);
    EXPECT_FALSE(serving->isPackingBox);
    EXPECT_EQ(c->foodCount, 2);
    EXPECT_EQ(carDesk->packBoxCount, 2);
    EXPECT_EQ(table->hamburgerCount, 4);
    // The item is still in hand, which shows that no put-down trigger took it and emptied the
    // player's hands midway.
    EXPECT_EQ(carried->CarriedCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Items, PlayerServingCarryingTest,
                         ::testing::Values(CarryingCase{"TheDesksFood", kBurger},
                                           CarryingCase{"TheWrongFood", kIceCream}),
                         [](const auto& info) { return std::string(info.param.label); });

// The desk's put-down trigger and the player's serving are two sides of one desk: carried burgers go onto the desk
// there, and only the empty-handed player serves them at the spot beside it.
TEST_F(PlayerServingTest, BurgersPutDownOnTheDeskAreThenServedByTheEmptyHandedPlayer) {
    Enter(kHamburger);
    Face(kFacingRight);
    // The desk starts empty, so what is served later can only be what the player put down.
    CashDesk* desk = Desk(0);
    Customer* c = CustomerAt(desk, 2);
    Carry(kBurger, 2);
    StandAt(desk->GetComponentInChildren<PutDownBurgerToCashCollider>()->gameObject());
    StepSeconds(0.6f);
    ASSERT_EQ(carried->CarriedCount(), 0);
    ASSERT_EQ(desk->hamburgerCount, 2);
    EXPECT_EQ(c->foodCount, 2) << "the put-down spot does not serve";
    StandAt(Spot(desk, ColliderActionType::TakeFood));
    // Two full intervals, enough for both burgers: the customer's count goes 2, 1, 0 and the desk
    // ends empty.
    StepSeconds(2.2f);
    EXPECT_EQ(c->foodCount, 0);
    EXPECT_EQ(desk->hamburgerCount, 0);
    EXPECT_EQ(PileValue(desk->createMoneyPoint.Get()), 2 * 10) << "each item served pays on the desk's pile";
}

// Being on the spot arms the loop, but time counts only while the player stands still.
TEST_F(PlayerServingTest, WalkingKeepsTheClockAtZero) {
    Enter(kHospital);
    GameObject* stick = GameObject::Create("Joystick");
    Joystick* joystick = stick->AddComponent<Joystick>();
    controller->baseSpeed = 0.01f;  // walks, but stays on the spot
    CashDesk* desk = Desk(2);
    Customer* c = CustomerAt(desk, 2);
    StandAt(Spot(desk, ColliderActionType::TakeFood));
    joystick->direction = {0, 1};
    // Three intervals of walking would have been enough for both items, yet none is served.
    StepSeconds(3);
    EXPECT_TRUE(serving->isCashing);
    EXPECT_EQ(c->foodCount, 2);
    joystick->direction = {};
    // Had the walking time counted, an item would already have been served; only these 1.1 seconds
    // do, which makes one.
    StepSeconds(1.1f);
    EXPECT_EQ(c->foodCount, 1) << "a full interval standing still after the walk";
}

// Half an interval is spent at the desk and then dropped: the two seconds after leaving must not
// complete it.
TEST_F(PlayerServingTest, LeavingMidIntervalServesNothingAndClearsTheFlags) {
    Enter(kHospital);
    CashDesk* desk = Desk(2);
    Customer* c = CustomerAt(desk, 2);
    StandAt(Spot(desk, ColliderActionType::TakeFood));
    StepSeconds(0.5f);
    ASSERT_TRUE(desk->isCashing);
    Leave();
    StepSeconds(2);
    EXPECT_EQ(c->foodCount, 2);
    EXPECT_FALSE(serving->isCashing);
    EXPECT_FALSE(desk->isCashing);
    EXPECT_FALSE(desk->circleCollider->isCashing);
}

// A customer who is waiting for a chair blocks the desk, even though he still wants an item and
// the desk has two.
TEST_F(PlayerServingTest, ACustomerWaitingForAChairClearsTheFlagsInsteadOfBeingServed) {
    Enter(kHospital);
    CashDesk* desk = Desk(2);
    Customer* c = CustomerAt(desk, 1, CustomerState::WaitingChair);
    desk->HadWaitingChairCustomer = true;  // as the chair search marks it
    // Raised by hand, as if serving had been under way, so finding them false later proves that
    // they were cleared.
    desk->isCashing = true;
    animation->isCashing = true;
    StandAt(Spot(desk, ColliderActionType::TakeFood));
    StepSeconds(1.5f);
    EXPECT_FALSE(desk->isCashing);
    EXPECT_FALSE(animation->isCashing);
    EXPECT_EQ(c->foodCount, 1);
    EXPECT_EQ(desk->hamburgerCount, 2);
}

TEST_F(PlayerServingTest, AQueuedCustomerWithNothingLeftToReceiveIsSentToFindAChair) {
    Enter(kHospital);
    CashDesk* desk = Desk(1);
    // He wants nothing and his own state machine is switched off, so the change of state comes
    // from the player's serving.
    Customer* c = CustomerAt(desk, 0, CustomerState::CashDeskLineUp);
    StandAt(Spot(desk, ColliderActionType::TakeFood));
    StepSeconds(0.1f);
    EXPECT_EQ(c->customerState, CustomerState::FindingChair);
}

TEST_F(PlayerServingTest, ThePlayerTakesTheDeskOverFromItsWaiter) {
    Enter(kHospital);
    CashDesk* desk = Desk(1);
    CustomerAt(desk, 1);
    // The desk remembers its waiter through this pointer. The player's arrival empties it well
    // before the first item is due.
    desk->waiter = GameObject::Create("Waiter")->AddComponent<CirCleCollider>();
    StandAt(Spot(desk, ColliderActionType::TakeFood));
    StepSeconds(0.1f);
    EXPECT_FALSE(desk->waiter);
}

// The player stays on the spot throughout, so no new trigger entry can restart the loop for the
// second customer.
TEST_F(PlayerServingTest, TheLoopIdlesWithoutACustomerAndResumesWhenTheNextArrives) {
    Enter(kHospital);
    CashDesk* desk = Desk(3);
    Customer* first = CustomerAt(desk, 1);
    StandAt(Spot(desk, ColliderActionType::TakeFood));
    StepSeconds(1.1f);
    ASSERT_EQ(first->foodCount, 0);
    desk->customer = nullptr;
    desk->HadCustomer = false;
    StepSeconds(2);
    EXPECT_TRUE(serving->isCashing) << "the loop stays armed";
    // Idle time is not saved up: the clock sits at zero, and the second customer waits a full
    // interval like the first.
    EXPECT_FLOAT_EQ(serving->time, 0);
    EXPECT_FALSE(desk->isCashing);
    EXPECT_FALSE(animation->isCashing);
    Customer* second = CustomerAt(desk, 1);
    StepSeconds(1.1f);
    EXPECT_EQ(second->foodCount, 0) << "served without stepping out and back in";
    // Three items less one for each customer leaves one.
    EXPECT_EQ(desk->hamburgerCount, 1);
}

// ---- pack cash desk and pack table ----

TEST_F(PlayerServingTest, AtThePackCashDeskTheCarGetsOneBoxPerIntervalAndNoMoreThanItWants) {
    Enter(kHospital);
    PackCashDesk* desk = CarDesk(3, 2);
    StandAt(Spot(desk, ColliderActionType::TakePackBoxToCar));
    StepSeconds(1.1f);
    EXPECT_TRUE(serving->isPackCashing);
    EXPECT_EQ(desk->packBoxCount, 2);
    EXPECT_EQ(desk->car->packageCount, 1);
    // Four more intervals with boxes to spare: 3 boxes less the 2 wanted leaves 1.
    StepSeconds(4);
    EXPECT_EQ(desk->packBoxCount, 1) << "a car that wants nothing more takes no box";
    EXPECT_EQ(desk->car->packageCount, 0);
    // The car object is still there; dropping the flag is enough to put out the desk's and the
    // animation's flags.
    desk->hadCar = false;
    StepSeconds(0.1f);
    EXPECT_FALSE(desk->isCashing);
    EXPECT_FALSE(animation->isCashing);
}

// Follows five burgers through the table. Four are packed in the first 4.4 seconds and close a
// box, packing pauses while that box travels, and the fifth burger follows once it has landed.
TEST_F(PlayerServingTest, AtThePackTableABurgerIsPackedEveryQuarterOfTheTablesSpeed) {
    Enter(kHamburger);
    Face(kFacingLeft);  // packing asks for no facing
    PackTable* table = PackingTable(5);
    StandAt(Spot(table, ColliderActionType::PackBurger));
    StepSeconds(1.1f);
    EXPECT_TRUE(serving->isPackingBox);
    EXPECT_TRUE(table->circleCollider->isCashing);
    EXPECT_EQ(table->hamburgerCount, 4);
    // 4.4 seconds in all, so four burgers are gone and one is left.
    StepSeconds(3.3f);
    EXPECT_EQ(table->hamburgerCount, 1);
    EXPECT_TRUE(table->isPackBoxMoving) << "the fourth burger closes a box";
    // By 5.0 seconds a fifth burger would have been due if packing did not stop for the moving
    // box.
    StepSeconds(0.6f);
    EXPECT_EQ(table->hamburgerCount, 1) << "nobody packs while a box is on its way";
    EXPECT_EQ(table->packBoxCount, 0);
    // 1.2 seconds after the fourth-burger check the box has arrived and counts on the pile.
    StepSeconds(0.6f);
    EXPECT_EQ(table->packBoxCount, 1);
    StepSeconds(1.2f);
    EXPECT_EQ(table->hamburgerCount, 0) << "packing goes on once the box is on the pile";
}

// ---- exits ----

struct ExitCase {
    // Says which staff the furniture has and whether its flags should outlive the player's visit.
    // The waiter is read only for the pack table.
    const char* label;
    ColliderActionType type;
    bool cashier;
    bool waiter;
    bool flagsKept;
};

class PlayerServingExitTest : public PlayerServingTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(PlayerServingExitTest, LeavingClearsTheSpotUnlessStaffWorksThere) {
    const ExitCase& p = GetParam();
    Enter(kHospital);
    // These pointers let the three kinds of furniture share the steps and checks below; each
    // branch must set all of them.
    Component* furniture = nullptr;
    bool* furnitureFlag = nullptr;
    CirCleCollider* circle = nullptr;
    bool* loopFlag = nullptr;
    if (p.type == ColliderActionType::TakeFood) {
        CashDesk* desk = Desk(2);
        CustomerAt(desk, 2);
        desk->isCreateCasher = p.cashier;
        furniture = desk;
        furnitureFlag = &desk->isCashing;
        circle = desk->circleCollider.Get();
        loopFlag = &serving->isCashing;
    } else if (p.type == ColliderActionType::TakePackBoxToCar) {
        PackCashDesk* desk = CarDesk(2, 2);
        desk->isCreateCasher = p.cashier;
        furniture = desk;
        furnitureFlag = &desk->isCashing;
        circle = desk->circleCollider.Get();
        loopFlag = &serving->isPackCashing;
    } else {
        PackTable* table = PackingTable(4);
        table->isCreateCasher = p.cashier;
        // A cashier alone does not keep the table's spot lit; it also needs this waiter, as the
        // last two table cases show.
        if (p.waiter) table->packBurgerWaiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
        furniture = table;
        furnitureFlag = &table->isCashing;
        circle = table->circleCollider.Get();
        loopFlag = &serving->isPackingBox;
    }
    StandAt(Spot(furniture, p.type));
    StepSeconds(0.1f);
    // The loop must have been running, or finding its flag down after leaving would prove nothing.
    ASSERT_TRUE(*loopFlag);
    // Staff at work keeps the spot lit.
    *furnitureFlag = true;
    circle->isCashing = true;
    Leave();
    StepSeconds(0.1f);
    EXPECT_EQ(*furnitureFlag, p.flagsKept);
    EXPECT_EQ(circle->isCashing, p.flagsKept);
    // The player's own loop flag goes down at both desks even when a cashier keeps the furniture
    // lit. Only a fully staffed pack table keeps it.
    EXPECT_EQ(*loopFlag, p.flagsKept && p.type == ColliderActionType::PackBurger);
}

// The table has three cases because it takes two members of staff: with the packer alone it is
// cleared like an unstaffed one.
INSTANTIATE_TEST_SUITE_P(
    Furniture, PlayerServingExitTest,
    ::testing::Values(ExitCase{"Desk", ColliderActionType::TakeFood, false, false, false},
                      ExitCase{"DeskWithCashier", ColliderActionType::TakeFood, true, false, true},
                      ExitCase{"CarDesk", ColliderActionType::TakePackBoxToCar, false, false, false},
                      ExitCase{"CarDeskWithCashier", ColliderActionType::TakePackBoxToCar, true, false, true},
                      ExitCase{"Table", ColliderActionType::PackBurger, false, false, false},
                      ExitCase{"TableWithPackerOnly", ColliderActionType::PackBurger, true, false, false},
                      ExitCase{"TableWithPackerAndWaiter", ColliderActionType::PackBurger, true, true, true}),
    [](const auto& info) { return std::string(info.param.label); });

// Adds one to the counter each frame and never ends by itself, so a counter that stands still
// means the routine was stopped. The int must outlive the routine.
Routine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame{};
    }
}

// Uses one endless routine on the player's collider for both visits: it must survive leaving the
// plain trigger and stop on leaving the machine's.
TEST_F(PlayerServingTest, LeavingAnyFurnitureTriggerStopsThePlayersRoutinesAndOtherTriggersDoNot) {
    Enter(kHospital);
    GameObject* plain = GameObject::Create("PlainTrigger");
    plain->transform()->SetPosition({-6, 0, 0});
    plain->AddComponent<BoxCollider2D>()->isTrigger = true;
    GameObject* machine = GameObject::Create("Machine");
    machine->transform()->SetPosition({-6, 6, 0});
    GameObject* furnitureTrigger = AddFurnitureTrigger(*machine, ColliderActionType::HamburgMachine, "MachineTrigger");
    int ticks = 0;
    serving->StartCoroutine(Forever(&ticks));
    StandAt(plain);
    StepSeconds(0.1f);
    Leave();
    StepSeconds(0.1f);
    // Read after the player has left, so growth past this value shows the routine still running.
    const int afterPlain = ticks;
    StepFrames(3);
    EXPECT_GT(ticks, afterPlain) << "a trigger without furniture stops nothing";
    StandAt(furnitureTrigger);
    StepSeconds(0.1f);
    Leave();
    StepSeconds(0.1f);
    // The same reading after the furniture trigger; three more frames must add nothing.
    const int afterFurniture = ticks;
    StepFrames(3);
    EXPECT_EQ(ticks, afterFurniture);
}

// ---- toilets ----

class PlayerToiletTest : public PlayerServingTest {
protected:
    // Adds a bare toilet with one trigger beneath it to the hospital map. The toilet is made dirty
    // by the tests, at the moment each of them needs.
    void SetUp() override {
        PlayerServingTest::SetUp();
        Enter(kHospital);
        GameObject* go = GameObject::Create("Toilet");
        go->transform()->SetPosition({0, 6, 0});
        toilet = go->AddComponent<Toilet>();
        spot = GameObject::Create("ToiletTrigger", go->transform());
        spot->AddComponent<BoxCollider2D>()->isTrigger = true;
        spot->AddComponent<ColliderComp>()->mColliderActionType = ColliderActionType::Toilet;
    }
    // Counts garbage alone, since the stack may also hold burgers, and skips empty entries.
    int Garbage() const {
        int n = 0;
        for (const auto& item : carried->dailyResourcesStack)
            if (item && DailyResourceManager::KindOfName(item->name()) == static_cast<int>(ResourceKind::Garbage)) ++n;
        return n;
    }
    Toilet* toilet = nullptr;
    GameObject* spot = nullptr;
};

TEST_F(PlayerToiletTest, WalkingIntoADirtyToiletCleansItOnceOntoTheStack) {
    // Dirty before the player comes in, so the cleaning happens on entry.
    toilet->MakeDirty();
    StandAt(spot);
    StepSeconds(0.1f);
    EXPECT_FALSE(toilet->isDirty);
    EXPECT_EQ(Garbage(), 1);
    StepSeconds(0.5f);
    EXPECT_EQ(Garbage(), 1) << "a clean toilet gives nothing";
}

// What the player carries on entry and whether it stays decide if a toilet that gets dirty later
// is cleaned.
struct ToiletCase {
    const char* label;
    int carriedOnEntry;
    bool staysInside;
    bool cleanedWhenDirtyAgain;
};

class PlayerToiletAgainTest : public PlayerToiletTest, public ::testing::WithParamInterface<ToiletCase> {};

TEST_P(PlayerToiletAgainTest, AToiletDirtiedWhileThePlayerStandsThere) {
    const ToiletCase& p = GetParam();
    Carry(kBurger, p.carriedOnEntry);
    StandAt(spot);
    // Long enough to use up a limited number of cleaning frames: with two items carried, two
    // frames are over well before the toilet gets dirty.
    StepSeconds(0.5f);
    if (!p.staysInside) {
        Leave();
        StepSeconds(0.1f);
    }
    toilet->MakeDirty();
    StepSeconds(0.2f);
    EXPECT_EQ(!toilet->isDirty, p.cleanedWhenDirtyAgain);
    // A cleaned toilet leaves one piece of garbage on the stack and an uncleaned one leaves none,
    // whatever else is carried.
    EXPECT_EQ(Garbage(), p.cleanedWhenDirtyAgain ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Visits, PlayerToiletAgainTest,
                         ::testing::Values(ToiletCase{"EmptyHandedKeepsCleaning", 0, true, true},
                                           ToiletCase{"CarryingCleansOnlyAsManyFramesAsItems", 2, true, false},
                                           ToiletCase{"LeavingStopsCleaning", 0, false, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- offices and the skin room ----

class PlayerOfficeTest : public PlayerServingTest, public ::testing::WithParamInterface<ColliderActionType> {
protected:
    // Builds the joystick, tip button and both panels and hooks each up to its save component,
    // which GameHud's link needs in place before the player walks in. The frame at the end runs
    // after all of these links are set.
    void SetUp() override {
        PlayerServingTest::SetUp();
        Enter(kHospital);
        GameHud::Install();  // the game's own link from the floor to the real HUD and panels
        joystick = GameObject::Create("Joystick")->AddComponent<Joystick>();
        auto* buttons = GameObject::Create("BtnManager")->AddComponent<BtnManager>();
        GameObject* tip = GameObject::Create("Btn_Tip", nullptr, std::make_unique<RectTransform>());
        buttons->btn_Tip = tip->AddComponent<Button>();
        GameObject::Create("UIBtnManagerSave")->AddComponent<UIBtnManagerSave>()->btnManager = buttons;
        staffPanel = GameObject::Create("StaffPanel");
        // Both panels start hidden, so one that is showing later was opened by the office.
        staffPanel->SetActive(false);
        auto* staff = GameObject::Create("StaffPanelManager")->AddComponent<StaffPanelManager>();
        staff->staffPanel = staffPanel;
        GameObject::Create("UIStaffPanelManagerSave")->AddComponent<UIStaffPanelManagerSave>()->staffPanelManager =
            staff;
        officePanel = GameObject::Create("UpgradeOfficePanel");
        officePanel->SetActive(false);
        auto* office = GameObject::Create("UpgradeOfficePanelManager")->AddComponent<UpgradeOfficePanelManager>();
        office->upgradeOfficePanel = officePanel;
        GameObject::Create("UIUpgradeOfficeManagerSave")
            ->AddComponent<UIUpgradeOfficeManagerSave>()
            ->upgradeOfficePanelManager = office;
        tipButton = tip;
        StepFrame();
    }
    // Puts an office with a trigger of the given type on the map and returns the trigger, the
    // place to stand.
    GameObject* Office(ColliderActionType type) {
        GameObject* go = GameObject::Create("Office");
        go->transform()->SetPosition({0, 6, 0});
        GameObject* trigger = GameObject::Create("OfficeTrigger", go->transform());
        trigger->AddComponent<BoxCollider2D>()->isTrigger = true;
        trigger->AddComponent<ColliderComp>()->mColliderActionType = type;
        return trigger;
    }
    Joystick* joystick = nullptr;
    GameObject* tipButton = nullptr;
    GameObject* staffPanel = nullptr;
    GameObject* officePanel = nullptr;
};

TEST_P(PlayerOfficeTest, AnOfficeOpensItsPanelWhileThePlayerIsInsideAndClosesItOnLeaving) {
    const ColliderActionType type = GetParam();
    // Keeping hold of the other panel as well lets the test catch an office that opens the wrong
    // one.
    GameObject* mine = type == ColliderActionType::HROffice ? staffPanel : officePanel;
    GameObject* other = type == ColliderActionType::HROffice ? officePanel : staffPanel;
    StandAt(Office(type));
    StepSeconds(0.1f);
    EXPECT_TRUE(mine->activeSelf());
    EXPECT_FALSE(other->activeSelf());
    EXPECT_FALSE(tipButton->activeSelf());
    EXPECT_FALSE(joystick->isInput);
    // Switched on from outside while the player stands there; it must be hidden again, so hiding
    // it once on entry would not be enough.
    tipButton->SetActive(true);
    StepSeconds(0.1f);
    EXPECT_FALSE(tipButton->activeSelf()) << "the tip button stays hidden while the player is inside";
    Leave();
    StepSeconds(0.1f);
    EXPECT_FALSE(mine->activeSelf());
    EXPECT_TRUE(tipButton->activeSelf());
    // Leaving undoes all three changes: the panel closes, the tip button returns and the joystick
    // takes input again.
    EXPECT_TRUE(joystick->isInput);
}

INSTANTIATE_TEST_SUITE_P(Offices, PlayerOfficeTest,
                         ::testing::Values(ColliderActionType::HROffice, ColliderActionType::UpgradeOffice),
                         [](const auto& info) {
                             return std::string(info.param == ColliderActionType::HROffice ? "Staff" : "Upgrade");
                         });

// Wires up the HUD, the skin manager and a skin room by hand, then checks the panel on both sides
// of the fade.
TEST_F(PlayerServingTest, TheSkinRoomOpensTheSkinPanelAfterTheScreenFade) {
    Enter(kHospital);
    GameHud::Install();  // the game's own link from the floor to the real HUD and panels
    auto* hud = GameObject::Create("UIManager")->AddComponent<UIManager>();
    GameObject::Create("UIManagerSave")->AddComponent<UIManagerSave>()->UIManager = hud;
    GameObject* panel = GameObject::Create("SkinPanel");
    // Starts hidden, so the first check below can tell waiting from opening at once.
    panel->SetActive(false);
    auto* skins = GameObject::Create("SkinManager")->AddComponent<SkinManager>();
    skins->skinPanel = panel->AddComponent<SkinPanel>();
    GameObject::Create("SkinSave")->AddComponent<SkinSave>()->skinManager = skins;
    GameObject* room = GameObject::Create("SkinRoom");
    room->transform()->SetPosition({0, 6, 0});
    GameObject* trigger = GameObject::Create("SkinRoomTrigger", room->transform());
    trigger->AddComponent<BoxCollider2D>()->isTrigger = true;
    trigger->AddComponent<ColliderComp>()->mColliderActionType = ColliderActionType::EnterSkinRoom;
    StepFrame();
    StandAt(trigger);
    StepSeconds(0.15f);
    EXPECT_FALSE(panel->activeSelf()) << "the panel waits for the fade";
    // 0.15 + 0.3 = 0.45 seconds after stepping in, by which time the fade has let the panel open.
    StepSeconds(0.3f);
    EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
}  // namespace gg::testing
