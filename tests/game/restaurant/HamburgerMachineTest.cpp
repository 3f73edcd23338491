/*
 * Runs a burger or ice cream machine on a simulated restaurant floor and checks its production
 * timing, item layout, taking by the player, first-frame defaults and its rows in the save object.
 * Enter builds the scene, the save object, the machine and then the player, and steps one frame,
 * so later timings count from a machine that has had its first frame. Tests then advance time with
 * the Step helpers, or call the machine directly, and read its public fields. A full machine
 * stops, and a take both feeds the carried stack and starts production again.
 */
#include "restaurant/furniture/HamburgerMachine.h"

#include <gtest/gtest.h>

#include <ostream>

#include "RestaurantFixture.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/ProductionMachineCollider.h"
#include "restaurant/save/BurgerMachineSave.h"
#include "support/CaseName.h"

using namespace engine;

namespace gg::testing {
namespace {

class HamburgerMachineTest : public RestaurantTest {
protected:
    // The definition is taken by value, and its position and pickup offset are overwritten, so a
    // test can choose the name, kind or isCreating but not the place. The machine built here
    // becomes record 0 of the save object.
    void Enter(int buildIndex, MachineDef def = {}) {
        EnterScene(buildIndex);
        save = BuildBurgerMachineSave();
        def.position = {0, 0, 0};
        def.pickupOffset = {0, -2, 0};
        machine = BuildHamburgerMachine(def);
        // Twenty units away is outside the pickup area, so nothing is taken until a test moves the
        // player or calls TakeHamburger itself.
        player = BuildPlayer({.position = {20, 0, 0}});
        carried = DailyResourceManager::Instance();
        StepFrame();
    }
    // With the machine at the origin, this world position equals the pickupOffset set in Enter, so
    // the two have to change together.
    void StandAtPickup() { player->transform()->SetPosition({0, -2, 0}); }
    void WalkAway() { player->transform()->SetPosition({20, 0, 0}); }

    BurgerMachineSave* save = nullptr;
    HamburgerMachine* machine = nullptr;
    GameObject* player = nullptr;
    DailyResourceManager* carried = nullptr;
};

TEST_F(HamburgerMachineTest, ALevelOneMachineMakesABurgerEveryFiveSecondsUpToFour) {
    Enter(2);
    EXPECT_FLOAT_EQ(machine->speed, 5.0f);
    EXPECT_EQ(machine->capacity, 4);
    // The steps bracket the 5 s interval: nothing at 4.9 s, one burger at 5.1 s. Another 15 s
    // brings the total to 20.1 s, just past the four intervals needed to fill up.
    StepSeconds(4.9f);
    EXPECT_EQ(machine->currentCount, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(machine->currentCount, 1);
    StepSeconds(15.0f);
    EXPECT_EQ(machine->currentCount, 4);
    EXPECT_FALSE(machine->isCreating) << "production stops when full";
    EXPECT_TRUE(machine->maxText->activeSelf());
    // Twenty more seconds would be enough for four further burgers. Both the counter and the
    // number of child objects must stay at 4, so neither runs ahead of the other.
    StepSeconds(20.0f);
    EXPECT_EQ(machine->currentCount, 4);
    EXPECT_EQ(machine->createTransform->childCount(), 4);
}

TEST_F(HamburgerMachineTest, TakingFromAFullMachineHidesTheMarkerAndRestartsProductionFromZero) {
    Enter(2);
    // The limit of 30 leaves room beyond the 20 s that four intervals take. The result is not
    // checked here, so a machine that fails to fill shows up in the count after the take.
    StepUntil([&] { return machine->currentCount == 4; }, 30);
    machine->TakeHamburger();
    EXPECT_EQ(machine->currentCount, 3);
    EXPECT_FALSE(machine->maxText->activeSelf());
    EXPECT_TRUE(machine->isCreating);
    EXPECT_EQ(carried->CarriedCount(), 1);
    EXPECT_EQ(carried->currentResourceCount, 1);
    // The interval runs from the take: the count is still 3 after 4.9 s and reaches 4 by 5.2 s.
    StepSeconds(4.9f);
    EXPECT_EQ(machine->currentCount, 3);
    StepSeconds(0.3f);
    EXPECT_EQ(machine->currentCount, 4);
}

TEST_F(HamburgerMachineTest, SwitchingProductionOnWhenFullEndsTheNextIntervalFullAgain) {
    Enter(2);
    StepUntil([&] { return machine->currentCount == 4; }, 30);
    // Sets up by hand a full machine with its marker hidden and production on. When the interval
    // ends there is no room, so no item may be added, and the machine has to switch production off
    // and show the marker again.
    machine->maxText->SetActive(false);
    machine->isCreating = true;
    StepSeconds(5.2f);
    EXPECT_EQ(machine->currentCount, 4);
    EXPECT_FALSE(machine->isCreating);
    EXPECT_TRUE(machine->maxText->activeSelf());
}

// The position is a zero-based place in the stack, and x and y are the expected local offset. In
// scene 2 burgers 4 and 5 share the third row at 0.38, two steps of 0.19, at x 0 and 0.36. Scene 3
// burgers differ: place 3 is expected at x 0 and y 0.345, while scene 0 gives a zero offset.
struct LayoutCase {
    int scene;
    bool iceCream;
    int position;
    float x, y;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it
// must stay in the namespace of LayoutCase.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << "scene " << c.scene << (c.iceCream ? " ice cream" : " burger") << " at " << c.position;
}

class HamburgerMachineLayoutTest : public HamburgerMachineTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(HamburgerMachineLayoutTest, ItemsStackTwoToARowBySceneAndKind) {
    const LayoutCase c = GetParam();
    Enter(c.scene, {.isIceCream = c.iceCream, .isCreating = false});
    const Vector3 p = machine->CalculateHamburgerTransform(c.position);
    EXPECT_NEAR(p.x, c.x, 1e-5f);
    EXPECT_NEAR(p.y, c.y, 1e-5f);
    EXPECT_EQ(p.z, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Scenes, HamburgerMachineLayoutTest,
                         ::testing::Values(LayoutCase{2, false, 4, 0, 0.38f}, LayoutCase{2, false, 5, 0.36f, 0.38f},
                                           LayoutCase{2, true, 3, 0.36f, 0.23f}, LayoutCase{1, false, 3, 0.38f, 0.15f},
                                           LayoutCase{1, true, 2, 0, 0.23f}, LayoutCase{3, false, 3, 0, 0.345f},
                                           LayoutCase{3, true, 3, 0.475f, 0.285f}, LayoutCase{0, false, 3, 0, 0}),
                         testsupport::CaseName());

TEST_F(HamburgerMachineTest, SortingOrderIsTheRowAndFactoryItemsAreTurnedExceptRebuiltOnes) {
    Enter(3, {.name = "HamburgerMachine-02", .isCreating = false});
    machine->isCreating = true;
    // Room for six keeps the machine from being full when the fourth item arrives.
    machine->capacity = 6;
    StepUntil([&] { return machine->currentCount == 4; }, 30);
    Transform* fourth = machine->createTransform->GetChild(3);
    EXPECT_NEAR(fourth->localPosition().y, 0.345f, 1e-5f);
    // A turn of -90 degrees reads back as 270. The sorting order below is the row, counted two to
    // a row: child 3 gives 3 / 2 = 1.
    EXPECT_NEAR(fourth->localEulerAngles().z, 270.0f, 0.01f);
    EXPECT_EQ(fourth->gameObject()->GetComponent<SpriteRenderer>()->sortingOrder, 1);

    HamburgerMachine* other = BuildHamburgerMachine({.name = "HamburgerMachine-03", .position = {5, 0, 0}});
    other->RebuildHamburger(2);
    EXPECT_EQ(other->hamburgerStack.size(), 2u);
    EXPECT_NEAR(other->createTransform->GetChild(1)->localEulerAngles().z, 0.0f, 0.01f);
}

TEST_F(HamburgerMachineTest, APlayerCarryingIceCreamTakesNoBurger) {
    Enter(2);
    StepUntil([&] { return machine->currentCount == 1; }, 30);
    // One item of kind 4 is below the carrying limit of 2 and the machine has a burger ready, so
    // only the difference in kind can refuse the take. SwitchPoolTool then still reports 4.
    carried->AddDailyResource(4, {1, 1, 0}, nullptr);
    machine->TakeHamburger();
    EXPECT_EQ(machine->currentCount, 1);
    EXPECT_EQ(carried->CarriedCount(), 1);
    EXPECT_EQ(carried->SwitchPoolTool(), 4);
}

TEST_F(HamburgerMachineTest, TheFirstTakeShowsTheGuidanceTipOnce) {
    Enter(2);
    std::vector<std::string> tips;
    int arrows = 0;
    hud.updateTip = [&tips](const std::string& key) { tips.push_back(key); };
    hud.showFirstCashDeskArrow = [&arrows] { ++arrows; };
    // The flag and arrow are set by hand. Waiting for two items lets both takes succeed, which
    // shows that the first one clears the flag and the second sends neither tip nor arrow.
    machine->isFirstTip = true;
    machine->arrow->SetActive(true);
    StepUntil([&] { return machine->currentCount == 2; }, 30);
    machine->TakeHamburger();
    machine->TakeHamburger();
    EXPECT_EQ(tips, std::vector<std::string>{"2004"});
    EXPECT_EQ(arrows, 1);
    EXPECT_FALSE(machine->arrow->activeSelf());
    EXPECT_FALSE(machine->isFirstTip);
}

TEST_F(HamburgerMachineTest, StatusListsAMachineWithItemsAndDropsItWhenClaimedOrEmpty) {
    Enter(2);
    EXPECT_TRUE(save->InteractiveHamburgerMachineList.empty());
    StepUntil([&] { return machine->currentCount == 4; }, 30);
    ASSERT_EQ(save->InteractiveHamburgerMachineList.size(), 1u);
    save->UpdateStatus();
    EXPECT_EQ(save->InteractiveHamburgerMachineList.size(), 1u) << "never listed twice";
    EXPECT_TRUE(save->InteractiveIceCreamMachineList.empty());

    // isHadWaiter marks the machine as claimed. Clearing it is enough for the next UpdateStatus to
    // list the machine again, since it still holds items.
    machine->isHadWaiter = true;
    save->UpdateStatus();
    EXPECT_TRUE(save->InteractiveHamburgerMachineList.empty()) << "a claimed machine leaves at once";
    machine->isHadWaiter = false;
    save->UpdateStatus();
    ASSERT_EQ(save->InteractiveHamburgerMachineList.size(), 1u);

    machine->gameObject()->SetActive(false);
    machine->GetFurnitureStatusAndWaiter();
    EXPECT_EQ(save->InteractiveHamburgerMachineList.size(), 1u) << "an inactive full machine already listed stays";
}

TEST_F(HamburgerMachineTest, MachinesRegisterInCreationOrder) {
    Enter(2);
    HamburgerMachine* second = BuildHamburgerMachine({.name = "IceCreamMachine-01", .position = {5, 0, 0}});
    ASSERT_EQ(save->burgerMachineSaveList.size(), 2u);
    EXPECT_EQ(save->burgerMachineSaveList[1].index, 1);
    EXPECT_EQ(save->MachineAt(0), machine);
    EXPECT_EQ(save->MachineAt(1), second);
    EXPECT_EQ(save->MachineAt(2), nullptr);
    // The record stays in the list but its machine reads null, without a frame being stepped.
    // Saving then writes one detail from the two records.
    Destroy(second->gameObject());
    EXPECT_EQ(save->MachineAt(1), nullptr) << "a destroyed machine's record reads null";
    save->SaveBurgerMachineData();
    EXPECT_EQ(save->burgerMachineDataDetails.size(), 1u);
}

TEST_F(HamburgerMachineTest, AFreshlyBuiltMachineTakesLevelOneDefaultsOnItsFirstFrame) {
    EnterScene(2);
    save = BuildBurgerMachineSave();
    // Level 3 values come from the lookups when enabled; the first frame of a just-built piece overrides them.
    GameObject* go = GameObject::Create("HamburgerMachine-09");
    // The object stays inactive while its name, level and flag are set, because enabling it runs
    // the lookups that depend on them. Enter is not used, since it would already step the first
    // frame.
    go->SetActive(false);
    auto* built = go->AddComponent<HamburgerMachine>();
    built->furnitureName = "HamburgerMachine-09";
    built->furnitureLevel = 3;
    built->isFirstCreate = true;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(built->speed, 1.65f);
    EXPECT_EQ(built->capacity, 10);
    StepFrame();
    EXPECT_FLOAT_EQ(built->speed, 5.0f);
    EXPECT_EQ(built->capacity, 4);
    EXPECT_EQ(built->furnitureLevel, 1);
    EXPECT_FALSE(built->isFirstCreate);
}

// The restaurant's first loop: the machine fills, the player walks into the pickup area and takes burgers one about
// every 0.1 s into the carried stack, up to the carrying limit of 2; the machine makes more meanwhile.
TEST_F(HamburgerMachineTest, ThePlayerTakesBurgersFromTheMachineUpToItsCarryingLimit) {
    Enter(2);
    ASSERT_TRUE(StepUntil([&] { return machine->currentCount == 4; }, 25)) << "four burgers within 20 s";
    StandAtPickup();
    ASSERT_TRUE(StepUntil([&] { return carried->CarriedCount() == 1; }, 1));
    StepSeconds(0.15f);
    EXPECT_EQ(carried->CarriedCount(), 2);
    StepSeconds(2.0f);
    EXPECT_EQ(carried->CarriedCount(), 2) << "the carrying limit is 2";
    EXPECT_EQ(carried->currentResourceCount, 2);
    // Four minus the two taken. Little more than 2 s have passed since the first take, less than
    // the 5 s a new burger needs.
    EXPECT_EQ(machine->currentCount, 2);
    EXPECT_EQ(carried->point->childCount(), 2);
    EXPECT_EQ(carried->SwitchPoolTool(), 0);

    carried->resourceCountPercent = 1.8f;  // the glove: int(2 × 1.8) = 3
    // The player has not left the pickup area, so a higher limit alone lets taking go on, with no
    // new entry needed.
    StepSeconds(0.3f);
    EXPECT_EQ(carried->CarriedCount(), 3);
    WalkAway();
    StepSeconds(1.0f);
    EXPECT_EQ(carried->CarriedCount(), 3) << "leaving stops taking";
    EXPECT_FALSE(machine->GetComponentInChildren<ProductionMachineCollider>()->isStartTime);
}

}  // namespace
}  // namespace gg::testing
