/*
 * Follows packed food from loose burgers to a paid hand-over: burgers land on a PackTable, four
 * packs close a box, the box flies to the pile, and a PackCashDesk hands boxes to a waiting car
 * for notes. Boxes take time to move, so the counters and the visible objects need not change at
 * the same moment, and the tests step time between actions to look at a chosen stage. Car, waiter
 * and player are mostly placed by hand, and the table and desk methods are called directly. The
 * later tests cover pay, guidance tips, restoring saved counts and the lists of open jobs.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "actors/Car.h"
#include "actors/Waiter.h"
#include "actors/WaiterResource.h"
#include "game/restaurant/CustomerWorld.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/PackCashDesk.h"
#include "restaurant/furniture/PackTable.h"
#include "restaurant/save/PackSave.h"
#include "scenes/prefabs/RestaurantPrefabs.h"

namespace gg::testing {
namespace {

constexpr int kHospital = 1;
constexpr int kHamburger = 2;
constexpr int kFactory = 3;

class PackFurnitureTest : public CustomerWorld {
protected:
    void Enter(int buildIndex) {
        EnterFloor(buildIndex);
        // Picks the name prefix of both pieces of furniture; an index other than 1 or 2 gives the
        // Factory ones.
        const std::string prefix = buildIndex == kHospital    ? "Hospital"
                                   : buildIndex == kHamburger ? "Hamburger"
                                                              : "Factory";
        table = Build<PackTable>(prefix + "PackTable", {0, 0, 0});
        desk = Build<PackCashDesk>(prefix + "PackCashDesk", {4, 0, 0});
        StepFrame();
    }
    void PutBurgers(int n) {
        for (int i = 0; i < n; ++i) table->AddHamburger(Item("Hamburger", {-3, 0, 0})->transform(), true);
    }
    void PutBoxes(int n) {
        for (int i = 0; i < n; ++i) desk->PutDownPackedBox(Item("PackBox", {-3, 0, 0})->transform(), true);
    }
    // Stands in for a car driving up: the desk is given its car and hadCar by hand. packageCount
    // is the number of boxes still wanted and falls by one for each box handed over. The child
    // point is where the box is sent.
    Car* CarAtDesk(int wanted, CarType type = CarType::Normal) {
        engine::GameObject* go = engine::GameObject::Create("Car");
        go->transform()->SetPosition({8, 0, 0});
        auto* car = go->AddComponent<Car>();
        car->point = engine::GameObject::Create("Point", go->transform())->transform();
        car->packageCount = wanted;
        car->carType = type;
        desk->car = car;
        desk->hadCar = true;
        return car;
    }
    /// Every burger the table counts is really there: waiting, in the open box, or packed four to a box.
    void ExpectBurgersAccountedFor(int total) const {
        // Entries in the stack can be empty, so only the filled ones are counted and compared with
        // the table's own counter.
        int waiting = 0;
        for (const auto& b : table->HamburgerStack) waiting += b ? 1 : 0;
        EXPECT_EQ(waiting, table->hamburgerCount);
        EXPECT_GE(table->hamburgerCount, 0);
        EXPECT_LE(table->packBurgerCount, PackTable::kBurgersPerBox);
        const int boxed = table->packBoxCount * PackTable::kBurgersPerBox;
        // A closed box on its way is no longer in packBurgerCount but not yet in packBoxCount, so
        // it is counted here as four. With nine burgers and the first box moving that gives 5 + 4
        // + 0 = 9, and after landing 5 + 0 + 4 = 9. While packBurgerCount still holds the four, it
        // is used as it stands, so they are not counted twice.
        const int inBox =
            table->isPackBoxMoving && table->packBurgerCount == 0 ? PackTable::kBurgersPerBox : table->packBurgerCount;
        EXPECT_EQ(table->hamburgerCount + inBox + boxed, total);
    }

    PackTable* table = nullptr;
    PackCashDesk* desk = nullptr;
};

TEST_F(PackFurnitureTest, FourPacksCloseABoxThatReachesThePileBeforeTheNextIsPacked) {
    Enter(kHospital);
    PutBurgers(5);
    StepSeconds(0.3f);
    // No time passes between the packs, so the fifth call below comes while the box is closed and
    // has to be ignored.
    for (int i = 0; i < 4; ++i) table->PackFood(true);
    EXPECT_TRUE(table->isPackBoxMoving);
    table->PackFood(true);
    EXPECT_EQ(table->hamburgerCount, 1) << "the fifth burger waits while the box is closed";
    StepSeconds(0.3f);
    EXPECT_TRUE(table->packedBurgerPre->activeSelf()) << "the full box rests before it moves";
    // By now 1.2 s have passed since the fourth pack, enough for the rest and the flight. Only
    // then does packBoxCount rise, and the next pack starts a new box with one burger.
    StepSeconds(0.9f);
    EXPECT_FALSE(table->isPackBoxMoving);
    EXPECT_EQ(table->packBoxCount, 1);
    EXPECT_FALSE(table->packedBurgerPre->activeSelf());
    table->PackFood(true);
    EXPECT_EQ(table->hamburgerCount, 0);
    EXPECT_EQ(table->packBurgerCount, 1);
}

// Packing quicker than a burger's flight (a premium level-3 table packs every 0.06 s) never reuses a burger, never
// counts below zero and never fills a box past four.
TEST_F(PackFurnitureTest, RapidPackingKeepsEveryBurgerAccountedFor) {
    Enter(kHospital);
    PutBurgers(9);
    StepSeconds(0.3f);
    // Sixty calls for nine burgers means that many find nothing to pack or a box on the move. The
    // balance is checked after each step, not just at the end, so a burger lost or used twice for
    // a moment is caught too.
    for (int i = 0; i < 60; ++i) {
        table->PackFood(true);
        StepSeconds(0.06f);
        ExpectBurgersAccountedFor(9);
    }
    // Lets the last flight end. Nine burgers make two boxes of four with one left in the open box.
    StepSeconds(2);
    EXPECT_EQ(table->packBoxCount, 2);
    EXPECT_EQ(table->hamburgerCount, 0);
    EXPECT_EQ(table->packBurgerCount, 1);
    EXPECT_EQ(table->packBoxStack.size(), 2u);
    EXPECT_EQ(table->packedTransform->childCount(), 2);
}

TEST_F(PackFurnitureTest, AWaiterTakesNoBoxThatIsStillFlyingToThePile) {
    Enter(kHospital);
    auto* waiter = engine::PrefabRegistry::Build("Waiter", nullptr, {})->GetComponent<Waiter>();
    // Room for three boxes, so the refusal below cannot come from a full waiter.
    waiter->currentCapacity = 3;
    table->takePackedBoxWaiter = waiter;
    PutBurgers(4);
    StepSeconds(0.3f);
    for (int i = 0; i < 4; ++i) table->PackFood(false);
    StepSeconds(0.7f);
    // These asserts pin the stage the test is about: the box already hangs under the pile's
    // transform while still moving. If the timings change, the test stops here instead of passing
    // without checking the flight.
    ASSERT_TRUE(table->isPackBoxMoving);
    ASSERT_EQ(table->packedTransform->childCount(), 1) << "the box is on its way";
    table->WaiterTakePackedBox();
    EXPECT_EQ(waiter->waiterResource->currentResCount, 0);
    StepSeconds(0.5f);
    table->WaiterTakePackedBox();
    EXPECT_EQ(waiter->waiterResource->currentResCount, 1);
    EXPECT_EQ(table->packBoxCount, 0);
}

// A box put down while the previous one flies into the car stays on the desk.
TEST_F(PackFurnitureTest, TheBoxHandedToTheCarLeavesTheDeskAtOnce) {
    Enter(kHospital);
    PutBoxes(1);
    StepSeconds(0.3f);
    Car* car = CarAtDesk(2);
    desk->TakePackedBox(car->point.Get(), true);
    EXPECT_EQ(desk->packBoxCount, 0);
    // No time is stepped after the hand-over, so this box arrives at the desk while the first is
    // still in flight. The desk must end with just the new one.
    PutBoxes(1);
    StepSeconds(0.5f);
    EXPECT_EQ(desk->packBoxCount, 1);
    EXPECT_EQ(desk->packedBoxStack.size(), 1u);
    EXPECT_EQ(desk->packBoxTransform->childCount(), 1);
    EXPECT_EQ(car->point->childCount(), 0) << "the handed box went back to its pool on landing";
    EXPECT_EQ(car->packageCount, 1);
}

// The label becomes part of the test name, so it has to be unique and made of letters, digits or
// underscores. lastBurgerY is the height of the top burger, and the first burger already sits one
// step up: 1 * 0.19, 3 * 0.115 = 0.345 and 2 * 0.15 = 0.30.
struct LayoutCase {
    const char* label;
    int buildIndex;
    int burgers;
    float lastBurgerY;
};

class PackLayoutTest : public PackFurnitureTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(PackLayoutTest, BurgersBoxesAndDeskBoxesStackByTheirSteps) {
    const LayoutCase& p = GetParam();
    Enter(p.buildIndex);
    PutBurgers(p.burgers);
    PutBoxes(3);
    // The arguments are the burgers waiting, the burgers in the open box and the boxes on the
    // pile.
    table->RebuildHamburger(p.burgers, 0, 3);
    StepSeconds(0.5f);
    EXPECT_NEAR(table->hamburgerTransform->GetChild(p.burgers - 1)->localPosition().y, p.lastBurgerY, 1e-4f);
    EXPECT_NEAR(table->packedTransform->GetChild(2)->localPosition().y, 0.5f, 1e-4f);
    EXPECT_NEAR(desk->packBoxTransform->GetChild(2)->localPosition().y, 0.5f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Maps, PackLayoutTest,
                         ::testing::Values(LayoutCase{"HamburgerFirst", kHamburger, 1, 0.19f},
                                           LayoutCase{"FactoryThird", kFactory, 3, 0.345f},
                                           LayoutCase{"HospitalSecond", kHospital, 2, 0.30f}),
                         [](const auto& info) { return std::string(info.param.label); });

// moneyValue is the extra that a desk adds from its level. At level 1 an extra of 4 is ignored and
// the box pays 24; at level 2 it pays 24 + 4 = 28, and a VIP car doubles that to 56.
struct PayCase {
    int level;
    int moneyValue;
    CarType type;
    int expectedValue;
};

void PrintTo(const PayCase& c, std::ostream* os) {
    *os << "level " << c.level << " extra " << c.moneyValue << " type " << static_cast<int>(c.type);
}

class PackCashDeskPayTest : public PackFurnitureTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(PackCashDeskPayTest, EachBoxDropsEightNotesOfBaseTwentyFour) {
    const PayCase& p = GetParam();
    Enter(kHospital);
    desk->furnitureLevel = p.level;
    desk->moneyValue = p.moneyValue;
    PutBoxes(2);
    Car* car = CarAtDesk(2, p.type);
    // One call hands over one box even though two are on the desk and the car wants both, so the
    // pile holds the notes of a single box.
    desk->TakePackedBox(car->point.Get(), false);
    EXPECT_EQ(PileNotes(desk->createMoneyPoint.Get()), PackCashDesk::kNotesPerBox);
    EXPECT_EQ(PileValue(desk->createMoneyPoint.Get()), p.expectedValue);
    EXPECT_EQ(car->packageCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, PackCashDeskPayTest,
                         // Hospital scene (index 1): extra + 24 per box, twice that for a VIP car.
                         ::testing::Values(PayCase{1, 4, CarType::Normal, 24}, PayCase{2, 4, CarType::Normal, 28},
                                           PayCase{2, 4, CarType::Vip, 56}));

TEST_F(PackFurnitureTest, ADeskHandsNothingWithoutACarOrToACarThatWantsNoMore) {
    Enter(kHospital);
    PutBoxes(2);
    desk->TakePackedBox(nullptr, false);
    EXPECT_EQ(desk->packBoxCount, 2);
    // A car that wants 0 boxes is treated like no car: the boxes stay and no money is dropped.
    Car* car = CarAtDesk(0);
    desk->TakePackedBox(car->point.Get(), false);
    EXPECT_EQ(desk->packBoxCount, 2);
    EXPECT_EQ(PileValue(desk->createMoneyPoint.Get()), 0);
}

TEST_F(PackFurnitureTest, HospitalGuidanceStepsThroughItsTips) {
    Enter(kHospital);
    // Five flags are set for five tips, and each must be cleared by its own step. The list
    // compared at the end also fixes the order, so the steps below cannot be swapped.
    table->isFirstTip = table->isSecondTip = table->isThirdTip = true;
    desk->isFirstTip = desk->isSecondTip = true;
    PutBurgers(4);
    EXPECT_TRUE(table->arrow2->activeSelf());
    for (int i = 0; i < 4; ++i) table->PackFood(true);
    StepSeconds(1.2f);
    EXPECT_TRUE(table->arrow3->activeSelf());
    // The player is built far from the furniture so that no trigger acts on it, and the boxes are
    // moved by direct calls.
    BuildPlayer({.position = {20, 20, 0}});
    StepFrame();
    DailyResourceManager::Instance()->baseResourceCount = 5;
    table->TakePackedBox();
    EXPECT_EQ(DailyResourceManager::Instance()->CarriedCount(), 1);
    EXPECT_TRUE(desk->arrow1->activeSelf()) << "the first box taken points to the first pack cash desk";
    PutBoxes(1);
    Car* car = CarAtDesk(1);
    desk->TakePackedBox(car->point.Get(), true);
    EXPECT_EQ(tips, (std::vector<std::string>{"1007", "0010", "0011", "0012", "9999"}));
    EXPECT_FALSE(table->isFirstTip || table->isSecondTip || table->isThirdTip || desk->isFirstTip || desk->isSecondTip);
}

TEST_F(PackFurnitureTest, ARestoredOpenBoxShowsItsBurgersUnlessItWasFull) {
    Enter(kHospital);
    // The same table is rebuilt for each pair, so a rebuild also has to clear what the one before
    // showed: after 2 burgers, a stored 4 must show none. Counts of four or more leave the open
    // box empty and hidden.
    for (const auto& [packed, shown] : std::vector<std::pair<int, int>>{{2, 2}, {4, 0}, {7, 0}, {0, 0}}) {
        table->RebuildHamburger(1, packed, 0);
        int images = 0;
        for (const auto& slot : table->packedBurgerObjList) images += slot->activeSelf() ? 1 : 0;
        EXPECT_EQ(images, shown) << packed;
        EXPECT_EQ(table->packedBurgerPre->activeSelf(), shown > 0) << packed;
        EXPECT_EQ(table->packBurgerCount, shown) << packed;
    }
}

TEST_F(PackFurnitureTest, StatusRowsFollowTheWorkOnOffer) {
    Enter(kHospital);
    PackSave* save = saves.packs;
    PutBurgers(1);
    EXPECT_EQ(save->InteractivePackBurgerPackTableList.size(), 1u);
    table->isCreateCasher = true;
    // Called directly so that the row follows the new flag at once, without stepping a frame.
    table->GetFurnitureStatusAndWaiter();
    EXPECT_TRUE(save->InteractivePackBurgerPackTableList.empty()) << "a hired packer takes the packing job";
    table->RebuildHamburger(0, 0, 2);
    table->GetFurnitureStatusAndWaiter();
    EXPECT_EQ(save->InteractiveTakePackBoxPackTableList.size(), 1u);
    // A desk needs both a box and a car to be listed; the same box gives a row once the car is
    // there.
    PutBoxes(1);
    EXPECT_TRUE(save->InteractivePackCashDeskList.empty()) << "no car, no job";
    CarAtDesk(1);
    desk->GetFurnitureStatusAndWaiter();
    EXPECT_EQ(save->InteractivePackCashDeskList.size(), 1u);
}

TEST_F(PackFurnitureTest, TheBoxTriggerTakesAsManyStepsAsThePlayerHasRoomForWhenItStarts) {
    Enter(kHospital);
    table->RebuildHamburger(0, 0, 2);
    engine::GameObject* player = BuildPlayer({.position = {20, 0, 0}});
    DailyResourceManager* carried = DailyResourceManager::Instance();
    carried->baseResourceCount = 10;
    // Four carried items of kind 3 leave room for six under the limit of 10, and being of this
    // kind they do not stop boxes from being added.
    for (int i = 0; i < 4; ++i) carried->AddDailyResource(3, {1, 1, 0}, nullptr);
    StepFrame();
    const engine::Transform* trigger = table->transform()->Find("TakePackBoxTrigger");
    ASSERT_NE(trigger, nullptr);
    player->transform()->SetPosition(trigger->position());
    // Six steps of 1/60 s for a limit of 10 with 4 carried: the two boxes there, then four that find none.
    StepSeconds(0.05f);
    EXPECT_EQ(carried->CarriedCount(), 6);
    EXPECT_EQ(table->packBoxCount, 0);
    // Together with the 0.05 s before, 0.15 s have passed, more than the 0.1 s that six steps
    // take. The new box therefore comes after the last step, with the player still inside the
    // trigger.
    StepSeconds(0.1f);
    table->RebuildHamburger(0, 0, 1);
    StepSeconds(0.2f);
    EXPECT_EQ(carried->CarriedCount(), 6) << "a box packed after the six steps waits for the next entry";
    EXPECT_EQ(table->packBoxCount, 1);
}

}  // namespace
}  // namespace gg::testing
