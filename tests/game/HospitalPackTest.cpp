// The hospital's drive-through as a returning player has it: the burger machine, the pack table and the pack cash
// desk stand. Cars drive up to the desk; the player carries burgers from the machine to the pack table, packs them
// four to a box, carries the box to the desk and hands it to the car, which pays and drives off; then a hired cashier
// loads the next car alone. Relaunching brings the cars, the cashiers and the pack furniture back as they were left.
#include <gtest/gtest.h>

#include "actors/Car.h"
#include "actors/CarManager.h"
#include "actors/Casher.h"
#include "actors/CasherManager.h"
#include "actors/PackCustomer.h"
#include "actors/PackCustomerManager.h"
#include "actors/customer/CustomerResource.h"
#include "actors/save/CarSave.h"
#include "actors/save/CasherSave.h"
#include "actors/save/PackCustomerSave.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "game/HospitalWorld.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/ColliderComp.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/PackCashDesk.h"
#include "restaurant/furniture/PackTable.h"
#include "restaurant/furniture/ProductionMachineCollider.h"
#include "restaurant/furniture/SelfPack.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/transfer/PackTransferColliders.h"

namespace gg {
namespace {

using engine::Vector3;

// Plays the drive-through and the self-service shelf through the triggers of the built furniture:
// helpers look up a trigger's position, the player walks in, and StepUntil waits for the counters
// on machine, table, desk and hands to change. The layout has to be stored before the hospital is
// entered, and scene objects are looked up only afterwards. A relaunch replaces those objects, so
// pointers from before it must be fetched again, while numbers to compare are copied out first.
// Both tests switch on production and arrivals by hand, then finish with a relaunch.
const std::vector<std::string> kBuilt = {"HamburgerMachine-01", "PackTable-01", "PackCashDesk-01"};

class HospitalPackTest : public testworld::HospitalWorldTest {
protected:
    // A piece that is not built, or has no such trigger, gives the zero vector, so the mistake
    // shows up as a failed walk or wait instead of a null dereference.
    template <class Trigger>
    static Vector3 TriggerOf(const std::string& piece) {
        engine::GameObject* go = Built(piece);
        Trigger* t = go ? go->GetComponentInChildren<Trigger>() : nullptr;
        return t ? t->transform()->position() : Vector3{};
    }
    // Action spots share one component class and differ only in their action type, so the type
    // alone cannot pick one; the first spot with the wanted action wins, and no match gives the
    // zero vector.
    static Vector3 SpotOf(const std::string& piece, ColliderActionType type) {
        engine::GameObject* go = Built(piece);
        if (!go) return {};
        for (ColliderComp* c : go->GetComponentsInChildren<ColliderComp>())
            if (c->mColliderActionType == type) return c->transform()->position();
        return {};
    }
    // Goes through the save instead of searching for the manager, so a null result also reveals a
    // save that is not linked to the scene's manager.
    static CarManager* Cars() {
        CarSave* save = engine::FindObjectOfType<CarSave>(true);
        return save ? save->carManager.Get() : nullptr;
    }
    /// Walks into a trigger from a step away, so its entry fires.
    bool StepInto(const Vector3& at) { return WalkTo(at + Vector3{-1.2f, 0, 0}, 0.15f) && WalkTo(at, 0.08f); }
};

TEST_F(HospitalPackTest, CarsAreServedPackedBoxesAndComeBackAfterARelaunch) {
    // SetUp has already launched the game once, so the layout is written between that process and
    // the next, before the hospital loads.
    RelaunchWith([] { StoreBuiltLayout(kBuilt); });
    {
        // The capture has to exist before StartGame to see the build messages, and the block ends
        // it before play begins.
        engine::LogCapture log;
        ASSERT_TRUE(StartGame(1));
        // The searched text is Chinese for "finished loading objects" and must match the logged
        // message exactly.
        EXPECT_TRUE(log.Contains("结束加载物体")) << "the hospital was built";
        EXPECT_EQ(log.Count("no spawn point"), 0) << "every pool of the scene's people has its spawn point";
    }
    auto* machine = BuiltPart<HamburgerMachine>("HamburgerMachine-01");
    auto* table = BuiltPart<PackTable>("PackTable-01");
    auto* desk = BuiltPart<PackCashDesk>("PackCashDesk-01");
    ASSERT_TRUE(machine && table && desk);
    CarManager* cars = Cars();
    ASSERT_NE(cars, nullptr) << "the run-wide car save is linked to the scene's car manager";
    // As when the player has just built the desk.
    cars->isCreateCar = true;
    machine->isCreating = true;
    DailyResourceManager* carried = DailyResourceManager::Instance();
    ASSERT_NE(carried, nullptr);
    // A box takes four burgers, and a new player carries two at a time. With the base left alone,
    // the wait below for four in hand would time out.
    carried->baseResourceCount = 4;

    ASSERT_TRUE(StepUntil([&] { return desk->car && desk->hadCar; }, 40)) << "a car drives up to the loading spot";
    Car* car = desk->car.Get();
    // Copied before the loop because the car's own count falls with each box. With an order of 2,
    // a loop reading the live count would stop after one box: the index would be 1 and the count
    // 1.
    const int wanted = car->packageCount;
    ASSERT_GE(wanted, 1);
    EXPECT_NEAR(car->transform()->position().x, cars->targetTran->position().x, Car::kLoadingDistance);

    // Each round empties the hands, the table and the desk again, which is what lets the checks
    // inside ask for exact counts such as one box.
    for (int box = 0; box < wanted; ++box) {
        // At one burger every 5 seconds, four take about 20, so 40 seconds leaves room for a
        // machine that starts empty.
        ASSERT_TRUE(StepUntil([&] { return machine->currentCount >= PackTable::kBurgersPerBox; }, 40))
            << machine->currentCount << " of " << machine->capacity << " creating " << machine->isCreating;
        ASSERT_TRUE(StepInto(TriggerOf<ProductionMachineCollider>("HamburgerMachine-01")));
        ASSERT_TRUE(StepUntil([&] { return carried->CarriedCount() == PackTable::kBurgersPerBox; }, 3))
            << carried->CarriedCount() << " max " << carried->GetMaxResourceCount() << " machine "
            << machine->currentCount;
        ASSERT_TRUE(StepInto(TriggerOf<PutDownBurgerToPackTableCollider>("PackTable-01")));
        ASSERT_TRUE(StepUntil([&] { return carried->CarriedCount() == 0; }, 2)) << "the burgers go onto the table";
        // Empty hands alone would not prove delivery; the table's count shows that all four
        // burgers arrived.
        EXPECT_EQ(table->hamburgerCount, PackTable::kBurgersPerBox);
        ASSERT_TRUE(StepInto(SpotOf("PackTable-01", ColliderActionType::PackBurger)));
        ASSERT_TRUE(StepUntil([&] { return table->packBoxCount == 1; }, 8)) << "four burgers packed into a box";
        EXPECT_EQ(table->hamburgerCount, 0);
        ASSERT_TRUE(StepInto(TriggerOf<TakePackBoxFromPackTableCollider>("PackTable-01")));
        ASSERT_TRUE(StepUntil([&] { return carried->CarriedCount() == 1; }, 2)) << "the player takes the box";
        ASSERT_TRUE(StepInto(TriggerOf<PutDownPackBoxToPackCashCollider>("PackCashDesk-01")));
        ASSERT_TRUE(StepUntil([&] { return desk->packBoxCount == 1; }, 2)) << "the box goes onto the desk";
        ASSERT_TRUE(StepInto(SpotOf("PackCashDesk-01", ColliderActionType::TakePackBoxToCar)));
        ASSERT_TRUE(StepUntil([&] { return desk->packBoxCount == 0; }, 5)) << "the desk hands the box to the car";
    }
    EXPECT_EQ(car->packageCount, 0);
    EXPECT_GT(desk->moneyCollider->accumulatedMoney, 0) << "the car paid at the desk";
    ASSERT_TRUE(StepUntil([&] { return car->carStatues == CarStatus::UpdateCar; }, 2)) << "the car drives off";
    ASSERT_TRUE(StepUntil([&] { return !car->gameObject()->activeSelf(); }, 20)) << "and goes back to its pool";
    // The desk may by now hold no car or the next one, so this only rules out the car that left.
    EXPECT_NE(desk->car.Get(), car);

    // A hired cashier serves the next car alone while the player stands away: the restaurant's first cashier goes
    // to the (unbuilt) first desk, the second to the pack cash desk.
    ASSERT_TRUE(WalkTo(TriggerOf<PutDownBurgerToPackTableCollider>("PackTable-01") + Vector3{-2, 0, 0}));
    CasherSave* casherSave = engine::FindObjectOfType<CasherSave>(true);
    CasherManager* staff = casherSave ? casherSave->casherManager.Get() : nullptr;
    ASSERT_NE(staff, nullptr) << "the run-wide cashier save is linked to the scene's cashier manager";
    staff->ChangeCasherCount();
    staff->ChangeCasherCount();
    ASSERT_EQ(staff->casherList.size(), 2u);
    EXPECT_TRUE(desk->isCreateCasher);
    ASSERT_TRUE(StepUntil([&] { return desk->car && desk->hadCar; }, 40)) << "the next car";
    Car* next = desk->car.Get();
    // The boxes are placed by code, one per package ordered. No frame is stepped inside the loop,
    // so the count it reads is not lowered by the cashier meanwhile.
    for (int i = 0; i < next->packageCount; ++i) desk->PutDownPackedBox(desk->transform(), false);
    // The limit grows with the order: two seconds per package plus one, so an order of 3 gets 7
    // seconds.
    ASSERT_TRUE(StepUntil([&] { return next->packageCount == 0; }, 2.0f * static_cast<float>(next->packageNumber) + 1))
        << "the cashier loads the car";
    EXPECT_EQ(desk->packBoxCount, 0);

    // Three different numbers, so that a relaunch which mixed up loose burgers, burgers being
    // packed and finished boxes would fail the checks below.
    table->RebuildHamburger(3, 2, 1);
    // Kept as a plain number because the desk it comes from does not outlive the relaunch.
    const int pile = desk->moneyCollider->accumulatedMoney;
    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(1));
    table = BuiltPart<PackTable>("PackTable-01");
    desk = BuiltPart<PackCashDesk>("PackCashDesk-01");
    ASSERT_TRUE(table && desk && Cars());
    EXPECT_TRUE(Cars()->isCreateCar) << "the cars keep coming after a relaunch";
    EXPECT_EQ(table->hamburgerCount, 3);
    EXPECT_EQ(table->packBurgerCount, 2);
    EXPECT_EQ(table->packBoxCount, 1);
    EXPECT_EQ(desk->moneyCollider->accumulatedMoney, pile);
    // The restored flag alone would not show that cars really come, so the test also waits for
    // one.
    EXPECT_TRUE(StepUntil([&] { return Cars()->currentCarCount > 0; }, 20));
    casherSave = engine::FindObjectOfType<CasherSave>(true);
    staff = casherSave ? casherSave->casherManager.Get() : nullptr;
    ASSERT_NE(staff, nullptr);
    // The count and the list are checked apart: the number could come back without the cashiers
    // being created from it.
    EXPECT_EQ(staff->allCasherCount, 2);
    ASSERT_EQ(staff->casherList.size(), 2u) << "the hired cashiers are back at their counters";
    // Index 1 is the second cashier hired, the one sent to the pack desk; it must be linked to the
    // desk of the new process, not just to some desk.
    EXPECT_EQ(staff->casherList[1]->packCashDesk.Get(), desk);
}

TEST_F(HospitalPackTest, PackCustomersServeThemselvesFromTheShelfThePlayerStocks) {
    // Only the machine and the shelf are built here, so the pack table and its desk play no part.
    RelaunchWith([] { StoreBuiltLayout({"HamburgerMachine-01", "SelfPack-01"}); });
    ASSERT_TRUE(StartGame(1));
    auto* machine = BuiltPart<HamburgerMachine>("HamburgerMachine-01");
    auto* shelf = BuiltPart<SelfPack>("SelfPack-01");
    ASSERT_TRUE(machine && shelf);
    PackCustomerSave* save = PackCustomerSave::Instance();
    PackCustomerManager* queue = save ? save->packCustomerManager.Get() : nullptr;
    ASSERT_NE(queue, nullptr) << "the run-wide pack-customer save is linked to the scene's manager";
    // As when the player has just built the shelf.
    queue->isCreatePackCustomer = true;
    machine->isCreating = true;
    DailyResourceManager* carried = DailyResourceManager::Instance();
    // Four in hand lets one trip stock the shelf, and the shelf check further down counts from
    // that 4.
    carried->baseResourceCount = 4;

    ASSERT_TRUE(StepUntil([&] { return machine->currentCount >= 4; }, 40));
    ASSERT_TRUE(StepInto(TriggerOf<ProductionMachineCollider>("HamburgerMachine-01")));
    ASSERT_TRUE(StepUntil([&] { return carried->CarriedCount() == 4; }, 3));
    ASSERT_TRUE(StepInto(TriggerOf<PutDownProductToSelfPackCollider>("SelfPack-01")));
    ASSERT_TRUE(StepUntil([&] { return carried->CarriedCount() == 0; }, 2)) << "the burgers go onto the shelf";
    ASSERT_TRUE(WalkTo(TriggerOf<PutDownProductToSelfPackCollider>("SelfPack-01") + Vector3{3, 0, 0}));

    ASSERT_TRUE(StepUntil([&] { return !queue->packCustomerList.empty(); }, 20)) << "a pack customer comes";
    // The pointer is kept because the list may change as customers leave. The object is still used
    // afterwards, when its switched-off state shows that it has walked out.
    PackCustomer* first = queue->packCustomerList[0].Get();
    ASSERT_TRUE(StepUntil([&] { return first->packCustomerStatus == PackCustomerStatus::Leaving; }, 30))
        << "it orders at the shelf and takes what it ordered";
    // With an order of 3, at most 1 burger may remain. The check is an upper bound, since another
    // customer may have taken from the shelf by then.
    EXPECT_LE(shelf->Count(true), 4 - first->packageNumber) << "what it took left the shelf";
    EXPECT_EQ(first->customerResource->resCount, first->packageNumber);
    EXPECT_GT(shelf->createMoneyPoint->GetComponent<MoneyCollider>()->accumulatedMoney, 0) << "and pays";
    ASSERT_TRUE(StepUntil([&] { return !first->gameObject()->activeSelf(); }, 30)) << "then walks out";

    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(1));
    // The save and its manager are fetched anew, because the earlier pointers belong to the
    // process that quit.
    save = PackCustomerSave::Instance();
    ASSERT_TRUE(save && save->packCustomerManager);
    EXPECT_TRUE(save->packCustomerManager->isCreatePackCustomer) << "the pack customers keep coming";
}

}  // namespace
}  // namespace gg
