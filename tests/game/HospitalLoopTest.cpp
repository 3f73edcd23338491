// The restaurant's main loop in the hospital, played with the joystick on a returning player's restaurant (the first
// machine, desk and table built, every build panel paid): the machine makes burgers, the player carries them to the
// desk and serves the queue, collects the money, and clears the table into the bin once the customer has eaten and
// gone. Quitting and relaunching brings the furniture, what stands on it and the money back.
#include <gtest/gtest.h>

#include "actors/CustomerSpawner.h"
#include "actors/customer/Customer.h"
#include "data/GlobalData.h"
#include "flow/UIManager.h"
#include "game/HospitalWorld.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/ProductionMachineCollider.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/transfer/GarbageBinCollider.h"
#include "restaurant/transfer/PutDownBurgerToCashCollider.h"
#include "restaurant/transfer/TakeGarbageFromTableCollider.h"

namespace gg {
namespace {

using engine::Vector3;

const std::vector<std::string> kBuilt = {"HamburgerMachine-01", "Cash-01", "TableTwo-01"};

class HospitalLoopTest : public testworld::HospitalWorldTest {
protected:
    /// A returning player: the built layout stored, one visit that switched the machine on (as the guided start
    /// leaves it) and quit, then the visit under test.
    void EnterReturningRestaurant() {
        RelaunchWith([] { StoreBuiltLayout(kBuilt); });
        ASSERT_TRUE(StartGame(1));
        ASSERT_NE(Machine(), nullptr);
        Machine()->isCreating = true;
        QuitAndRelaunch();
        ASSERT_TRUE(StartGame(1));
    }

    static HamburgerMachine* Machine() { return BuiltPart<HamburgerMachine>("HamburgerMachine-01"); }
    static CashDesk* Desk() { return BuiltPart<CashDesk>("Cash-01"); }
    static Table* FirstTable() { return BuiltPart<Table>("TableTwo-01"); }
    static DailyResourceManager* Carried() { return DailyResourceManager::Instance(); }

    template <class T>
    static Vector3 PartAt(const std::string& piece) {
        T* part = BuiltPart<T>(piece);
        return part ? part->transform()->position() : Vector3{};
    }
    static Vector3 BinTrigger() {
        auto* bin = engine::FindObjectOfType<GarbageBinCollider>();
        return bin ? bin->transform()->position() : Vector3{};
    }
};

TEST_F(HospitalLoopTest, BurgersGoFromTheMachineThroughTheDeskToACustomerAndTheMoneyAndGarbageFollow) {
    EnterReturningRestaurant();
    HamburgerMachine* machine = Machine();
    ASSERT_NE(machine, nullptr);
    ASSERT_NE(Desk(), nullptr);
    ASSERT_NE(FirstTable(), nullptr);
    ASSERT_TRUE(machine->isCreating) << "the machine's production came back with the save";

    // One burger every 5 s, up to the machine's 4.
    const int before = machine->currentCount;
    StepSeconds(5.05f);
    EXPECT_EQ(machine->currentCount, std::min(before + 1, 4));
    ASSERT_TRUE(StepUntil([&] { return machine->currentCount == 4; }, 20.5f));
    StepSeconds(6);
    EXPECT_EQ(machine->currentCount, 4) << "a full machine stops";

    ASSERT_TRUE(WalkTo(PartAt<ProductionMachineCollider>("HamburgerMachine-01")));
    // A new player carries two at a time; the rest stay on the machine.
    const int hands = Carried()->GetMaxResourceCount();
    ASSERT_TRUE(StepUntil([&] { return Carried()->CarriedCount() == hands; }, 5)) << Carried()->CarriedCount();
    StepSeconds(1);
    EXPECT_EQ(Carried()->CarriedCount(), hands) << "full hands take no more";

    ASSERT_TRUE(WalkTo(PartAt<PutDownBurgerToCashCollider>("Cash-01")));
    ASSERT_TRUE(StepUntil([&] { return Carried()->CarriedCount() == 0; }, 5));
    // The way from the machine to the desk brushes the machine's pickup, so the desk may hold more than one trip.
    EXPECT_GE(Desk()->hamburgerTransform->childCount(), hands);

    // Customers queue at the desk; the player serves the first two from the serving spot, one table's worth.
    ASSERT_TRUE(StepUntil([&] { return Desk()->customer.Get() != nullptr; }, 40)) << "a customer reaches the desk";
    Customer* first = Desk()->customer.Get();
    const int firstWants = first->foodCount;
    ASSERT_GT(firstWants, 0);
    ASSERT_TRUE(WalkTo(ServeSpot("Cash-01")));
    ASSERT_TRUE(StepUntil([&] { return Desk()->customer.Get() && Desk()->customer.Get() != first; }, 15))
        << "the first order is handed over and the next customer steps up";
    Customer* second = Desk()->customer.Get();
    const int secondWants = second->foodCount;
    ASSERT_TRUE(StepUntil([&] { return Desk()->customer.Get() != second; }, 15));
    ASSERT_TRUE(WalkTo(PartAt<PutDownBurgerToCashCollider>("Cash-01")));

    // Level 1 in the hospital: each item pays 5 x the build index, no bonuses.
    MoneyCollider* pile = Desk()->createMoneyPoint->gameObject()->GetComponent<MoneyCollider>();
    const int sale = pile->accumulatedMoney;
    EXPECT_EQ(sale, 5 * (firstWants + secondWants));
    EXPECT_GT(pile->transform()->childCount(), 0);
    const int money = Money();
    // Round the desk's far end and along its front: the short way brushes the machine's pickup, and full hands
    // would take no garbage later.
    for (const engine::Vector3 round : {engine::Vector3{-1.5f, 1.2f, 0}, engine::Vector3{-1.2f, -1.0f, 0}})
        ASSERT_TRUE(WalkTo(Desk()->transform()->position() + round, 0.3f));
    ASSERT_TRUE(WalkTo(Desk()->createMoneyPoint->position(), 0.3f));
    ASSERT_TRUE(StepUntil([&] { return Money() == money + sale; }, 3)) << Money();
    EXPECT_EQ(pile->accumulatedMoney, 0);

    // Both sit at the two-seat table, eat once both are there, leave garbage and go; the player clears it into the
    // bin.
    // The HUD's eat-speed boost (restored from a save, or given by an advert) reaches the table through the game's
    // HUD link: the meal runs at twice the speed.
    Table* table = FirstTable();
    ASSERT_EQ(table->isOpenEatFoodSpeed, 1);
    // A boost comes with its time (the level-up gives 300 s); one without any ends at once.
    Hud()->isOpenEatFoodSpeed = true;
    Hud()->eatFoodSpeedTime = 300;
    bool boosted = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            boosted = boosted || table->isOpenEatFoodSpeed == 2;
            return table->garbageCount > 0 && !first->gameObject()->activeInHierarchy() &&
                   !second->gameObject()->activeInHierarchy();
        },
        90))
        << "food " << table->foodCount << ", garbage " << table->garbageCount;
    EXPECT_TRUE(boosted) << "the table ate at the boosted speed";
    const int garbage = table->garbageCount;
    ASSERT_TRUE(WalkTo(PartAt<TakeGarbageFromTableCollider>("TableTwo-01")));
    ASSERT_TRUE(StepUntil([&] { return Carried()->CarriedCount() == garbage; }, 5));
    EXPECT_EQ(table->garbageCount, 0);
    ASSERT_TRUE(WalkTo(BinTrigger()));
    ASSERT_TRUE(StepUntil([&] { return Carried()->CarriedCount() == 0; }, 5));

    // What stands on the furniture and the money in the purse come back with the next launch.
    const int deskItems = Desk()->hamburgerTransform->childCount();
    const int machineItems = Machine()->currentCount;
    const int purse = Money();
    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(1));
    ASSERT_NE(Machine(), nullptr);
    ASSERT_NE(Desk(), nullptr);
    ASSERT_NE(FirstTable(), nullptr);
    EXPECT_TRUE(Machine()->gameObject()->activeSelf());
    EXPECT_EQ(Machine()->currentCount, machineItems);
    EXPECT_EQ(Desk()->hamburgerTransform->childCount(), deskItems);
    EXPECT_EQ(FirstTable()->garbageCount, 0);
    EXPECT_EQ(Money(), purse);
}

}  // namespace
}  // namespace gg
