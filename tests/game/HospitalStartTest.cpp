// A new player's first minutes in the hospital, played with the joystick from a fresh data dir: only the starting
// money and the first build panel are there; the pile pays for the first panels, each paid tick by tick while the
// player stands on it; each paid panel builds its piece, adds stars and hands over to the guided start, which shows
// the next panel with a camera visit while the player is frozen; the desk brings the first customer, who is served.
// A relaunch keeps what was paid, what is still owed and what was built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/Joystick.h"
#include "actors/PlayerController.h"
#include "actors/customer/Customer.h"
#include "data/AppConfig.h"
#include "data/GlobalData.h"
#include "data/MultilingualConfig.h"
#include "flow/UIManager.h"
#include "game/HospitalWorld.h"
#include "progression/CreatePanelManager.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/ProductionMachineCollider.h"
#include "restaurant/transfer/PutDownBurgerToCashCollider.h"

namespace gg {
namespace {

using engine::Vector3;

class HospitalStartTest : public testworld::HospitalWorldTest {
protected:
    static int Stars() { return Hud() ? Hud()->currentStartCount : -1; }
    static std::string Tip() { return Hud() && Hud()->tipMultilingualConfig ? Hud()->tipMultilingualConfig->key : ""; }
    static bool Frozen() { return !Joystick::Instance()->isInput && !PlayerController::Instance()->canMove; }

    /// Names of the registry's objects that show.
    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const auto& ref : AllObjectManager::Instance()->nowObject)
            if (ref && ref->activeSelf()) names.push_back(ref->name());
        return names;
    }
    static Vector3 At(const std::string& name) {
        engine::GameObject* go = Built(name);
        return go ? go->transform()->position() : Vector3{};
    }

    /// Stands on panel `name` until it is paid and gone; answers the money drops seen while paying.
    std::vector<int> PayPanel(const std::string& name) {
        std::vector<int> drops;
        EXPECT_TRUE(WalkTo(At(name), 0.1f)) << name;
        int last = Money();
        const bool gone = StepUntil(
            [&] {
                if (Money() != last) drops.push_back(last - Money());
                last = Money();
                return Built(name) == nullptr;
            },
            20);
        EXPECT_TRUE(gone) << name << " still owes "
                          << (Built(name) ? Built(name)->GetComponent<CreatePanelManager>()->startMoney : 0);
        return drops;
    }
    /// Waits out a camera visit: the player is frozen during it and free after it.
    void WaitOutVisit() {
        EXPECT_TRUE(StepUntil([] { return Frozen(); }, 3)) << "the camera visit freezes the player";
        EXPECT_TRUE(StepUntil([] { return !Frozen(); }, 8)) << "and lets go of it";
    }
};

TEST_F(HospitalStartTest, ANewPlayerPaysThePanelsInOrderAndServesTheFirstCustomer) {
    ASSERT_TRUE(StartGame(1));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Panel-CreateDoor", "InitMoney"}));
    EXPECT_EQ(Money(), 200);

    ASSERT_TRUE(WalkTo(At("InitMoney"), 0.3f));
    ASSERT_TRUE(StepUntil([] { return Money() == 380; }, 3)) << Money();
    EXPECT_EQ(Built("InitMoney"), nullptr) << "the pile is gone for good";
    CreatePanelManager* door = Built("Panel-CreateDoor")->GetComponent<CreatePanelManager>();
    ASSERT_NE(door->arrow.Get(), nullptr);
    EXPECT_TRUE(door->arrow->activeSelf()) << "the first panel's arrow points the way";

    // 50 in ticks of 50 / 25 = 2.
    const int stars = Stars();
    const std::vector<int> doorTicks = PayPanel("Panel-CreateDoor");
    ASSERT_FALSE(doorTicks.empty());
    for (int tick : doorTicks) EXPECT_EQ(tick % 2, 0) << "whole ticks of 2";
    EXPECT_EQ(Money(), 330);
    EXPECT_GT(Stars(), stars) << "a paid panel adds stars";
    WaitOutVisit();
    ASSERT_NE(Built("Door-01"), nullptr);
    EXPECT_TRUE(Built("Door-01")->activeInHierarchy());
    ASSERT_TRUE(
        StepUntil([] { return Built("Panel-CreateTableTwo01") && Built("Panel-CreateTableTwo01")->activeSelf(); }, 8));

    PayPanel("Panel-CreateTableTwo01");
    EXPECT_EQ(Money(), 230);
    ASSERT_TRUE(StepUntil([] { return Built("TableTwo-01") && Built("TableTwo-01")->activeSelf(); }, 3));
    ASSERT_TRUE(StepUntil(
        [] { return Built("Panel-CreateBurgerMachine01") && Built("Panel-CreateBurgerMachine01")->activeSelf(); }, 8));

    const std::string tipBefore = Tip();
    PayPanel("Panel-CreateBurgerMachine01");
    EXPECT_EQ(Money(), 80);
    HamburgerMachine* machine = BuiltPart<HamburgerMachine>("HamburgerMachine-01");
    ASSERT_NE(machine, nullptr);
    ASSERT_TRUE(StepUntil([&] { return machine->gameObject()->activeSelf(); }, 3));
    StepFrames(3);
    EXPECT_NE(machine->transform()->localScale(), (Vector3{1, 1, 1})) << "the build punch plays";
    WaitOutVisit();
    EXPECT_NE(Tip(), tipBefore) << "the guided start moves the tip on";
    ASSERT_TRUE(StepUntil([] { return Built("Panel-CreateCash") && Built("Panel-CreateCash")->activeSelf(); }, 8));

    PayPanel("Panel-CreateCash");
    EXPECT_EQ(Money(), 0);
    CashDesk* desk = BuiltPart<CashDesk>("Cash-01");
    ASSERT_NE(desk, nullptr);
    ASSERT_TRUE(StepUntil([&] { return desk->gameObject()->activeSelf(); }, 3));

    // The first customer: burgers from the machine to the desk, then served from the serving spot.
    ASSERT_TRUE(StepUntil([&] { return machine->currentCount >= 1; }, 15)) << "the machine produces";
    ASSERT_TRUE(WalkTo(BuiltPart<ProductionMachineCollider>("HamburgerMachine-01")->transform()->position()));
    ASSERT_TRUE(StepUntil([] { return DailyResourceManager::Instance()->CarriedCount() > 0; }, 5));
    ASSERT_TRUE(WalkTo(BuiltPart<PutDownBurgerToCashCollider>("Cash-01")->transform()->position()));
    ASSERT_TRUE(StepUntil([] { return DailyResourceManager::Instance()->CarriedCount() == 0; }, 5));
    ASSERT_TRUE(StepUntil([&] { return desk->customer.Get() != nullptr; }, 40))
        << "the first customer reaches the desk";
    Customer* first = desk->customer.Get();
    ASSERT_TRUE(WalkTo(ServeSpot("Cash-01")));
    ASSERT_TRUE(StepUntil([&] { return desk->customer.Get() != first; }, 15)) << "the first customer is served";

    // Collect the takings and pay part of the next panel, then relaunch.
    ASSERT_TRUE(WalkTo(desk->createMoneyPoint->position(), 0.3f));
    ASSERT_TRUE(StepUntil([] { return Money() > 0; }, 3));
    const int takings = Money();
    ASSERT_TRUE(
        StepUntil([] { return Built("Panel-CreateTableTwo02") && Built("Panel-CreateTableTwo02")->activeSelf(); }, 5));
    ASSERT_TRUE(WalkTo(At("Panel-CreateTableTwo02"), 0.1f));
    ASSERT_TRUE(StepUntil([] { return Money() == 0; }, 10));
    CreatePanelManager* next = Built("Panel-CreateTableTwo02")->GetComponent<CreatePanelManager>();
    const int owed = next->startMoney;
    EXPECT_EQ(owed, 200 - takings);

    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(1));
    for (const char* paid :
         {"Panel-CreateDoor", "Panel-CreateTableTwo01", "Panel-CreateBurgerMachine01", "Panel-CreateCash", "InitMoney"})
        EXPECT_EQ(Built(paid), nullptr) << paid << " stays paid";
    for (const char* piece : {"Door-01", "TableTwo-01", "HamburgerMachine-01", "Cash-01"}) {
        ASSERT_NE(Built(piece), nullptr) << piece;
        EXPECT_TRUE(Built(piece)->activeSelf()) << piece << " stays built";
    }
    ASSERT_NE(Built("Panel-CreateTableTwo02"), nullptr);
    EXPECT_TRUE(Built("Panel-CreateTableTwo02")->activeSelf());
    EXPECT_EQ(Built("Panel-CreateTableTwo02")->GetComponent<CreatePanelManager>()->startMoney, owed)
        << "a partly paid panel keeps what it still costs";
    EXPECT_EQ(Money(), 0);
}

}  // namespace
}  // namespace gg
