// The hospital's drive-through and shelf worked by waiters alone: the burger machine, the pack table, the pack cash
// desk and the shelf stand; hired waiters carry burgers to the table and the shelf, pack them, take the boxes to the
// desk and hand them to the cars, which pay and leave.
#include <gtest/gtest.h>

#include <set>

#include "actors/Car.h"
#include "actors/CarManager.h"
#include "actors/Waiter.h"
#include "actors/WaiterManager.h"
#include "actors/save/CarSave.h"
#include "actors/save/WaiterSave.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "game/HospitalWorld.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/PackCashDesk.h"
#include "restaurant/furniture/PackTable.h"
#include "restaurant/furniture/SelfPack.h"
#include "restaurant/save/PackSave.h"
#include "restaurant/save/SelfPackSave.h"

namespace gg {
namespace {

const std::vector<std::string> kBuilt = {"HamburgerMachine-01", "HamburgerMachine-02", "PackTable-01",
                                         "PackCashDesk-01", "SelfPack-01"};

class HospitalWaiterPackTest : public testworld::HospitalWorldTest {};

TEST_F(HospitalWaiterPackTest, WaitersPackBoxesForTheCarsAndStockTheShelf) {
    RelaunchWith([] { StoreBuiltLayout(kBuilt); });
    ASSERT_TRUE(StartGame(1));
    for (const char* m : {"HamburgerMachine-01", "HamburgerMachine-02"}) {
        ASSERT_NE(BuiltPart<HamburgerMachine>(m), nullptr) << m;
        BuiltPart<HamburgerMachine>(m)->isCreating = true;
    }
    auto* table = BuiltPart<PackTable>("PackTable-01");
    auto* desk = BuiltPart<PackCashDesk>("PackCashDesk-01");
    auto* shelf = BuiltPart<SelfPack>("SelfPack-01");
    ASSERT_TRUE(table && desk && shelf);
    WaiterSave* save = WaiterSave::Instance();
    WaiterManager* staff = save ? save->waiterManager.Get() : nullptr;
    ASSERT_NE(staff, nullptr);
    ASSERT_TRUE(staff->packSave && staff->selfPackSave) << "the scene's pack and shelf saves are the waiters' too";
    EXPECT_EQ(staff->packSave->PackTableAt(0), table);
    EXPECT_EQ(staff->selfPackSave->SelfPackAt(0), shelf);
    CarSave* cars = engine::FindObjectOfType<CarSave>(true);
    ASSERT_TRUE(cars && cars->carManager);
    cars->carManager->isCreateCar = true;
    staff->ChangeWaiterCapacity(3);
    staff->ChangeWaiterCount(3);

    std::set<WaiterState> seen;
    const Car* atDesk = nullptr;
    int departures = 0;
    engine::LogCapture log;
    // Four minutes of the waiters' work, watched every frame.
    (void)StepUntil(
        [&] {
            for (const auto& ref : staff->waiters)
                if (const Waiter* w = ref.Get()) seen.insert(w->waiterState);
            const Car* now = desk->hadCar ? desk->car.Get() : nullptr;
            if (atDesk && now != atDesk) ++departures;
            atDesk = now;
            return false;
        },
        240);
    for (WaiterState s : {WaiterState::PackTablePDB, WaiterState::PackTableGTPCashing, WaiterState::PackCashDeskPDP,
                          WaiterState::PackCashDeskGTPCashing, WaiterState::SelfPackPDB})
        EXPECT_TRUE(seen.count(s)) << "state " << static_cast<int>(s);
    EXPECT_GE(departures, 1) << "a car was loaded at the desk by the waiters alone and drove off";
    EXPECT_GT(shelf->Count(true), 0) << "the shelf was stocked";
    // The first desk is not built here: no waiter carries burgers onto it (they would move under a hidden desk).
    EXPECT_EQ(log.Count("is inactive"), 0);

    // Every look on the floor, the cars' own included, is in the sprite table (none draws as the magenta box).
    std::set<std::string> unknown;
    for (const engine::SpriteRenderer* r : engine::FindObjectsOfType<engine::SpriteRenderer>(true))
        if (!r->sprite.empty() && !engine::SpriteCatalog::Current().Contains(r->sprite)) unknown.insert(r->sprite);
    for (const Car* car : engine::FindObjectsOfType<Car>(true))
        for (const std::string& look : car->spriteList)
            if (!engine::SpriteCatalog::Current().Contains(look)) unknown.insert(look);
    std::string names;
    for (const std::string& n : unknown) names += n + " ";
    EXPECT_TRUE(unknown.empty()) << "not in sprites.json: " << names;
}

}  // namespace
}  // namespace gg
