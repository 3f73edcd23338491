/*
 * Exercises cashiers on a floor built for each test: a hire binds to a counter by hire order, then
 * serves, packs or loads on a timer as frames are stepped. A test calls Enter first, since it
 * builds the counters and the manager that Hire uses, then hires until the counter it needs is
 * staffed, and only then sets speed and stock. Outcomes are read from the counters, the customer
 * or the car. The last test carries the hired count and the skin flag through a save into new
 * managers.
 */
#include <gtest/gtest.h>

#include <string>

#include "actors/Car.h"
#include "actors/Casher.h"
#include "actors/CasherManager.h"
#include "actors/customer/Customer.h"
#include "actors/customer/CustomerFSM.h"
#include "actors/save/CasherSave.h"
#include "data/save/DataGUID.h"
#include "engine/anim/Animator.h"
#include "game/restaurant/CustomerWorld.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/CirCleCollider.h"
#include "restaurant/furniture/PackCashDesk.h"
#include "restaurant/furniture/PackTable.h"
#include "restaurant/save/PackSave.h"

namespace gg::testing {
namespace {

constexpr int kHospital = 1;
constexpr int kHamburger = 2;

class CasherTest : public CustomerWorld {
protected:
    // Any index other than kHospital gets the Hamburger prefix. The last step runs one frame with
    // the counters and manager in place, before anyone is hired.
    void Enter(int buildIndex) {
        EnterFloor(buildIndex);
        const std::string prefix = buildIndex == kHospital ? "Hospital" : "Hamburger";
        desk = Build<CashDesk>(prefix + "Cash", {0, 0, 0});
        packDesk = Build<PackCashDesk>(prefix + "PackCashDesk", {4, 0, 0});
        table = Build<PackTable>(prefix + "PackTable", {-4, 0, 0});
        secondDesk = Build<CashDesk>(prefix + "ICash", {0, 3, 0});
        cashiers = engine::GameObject::Create("CasherManager")->AddComponent<CasherManager>();
        // Listed in hire order: desk, pack desk, table, second desk. Each position is one unit
        // above its counter, so the second desk at y 3 has its cashier at y 4.
        cashiers->casherInitialPosition = {{0, 1, 0}, {4, 1, 0}, {-4, 1, 0}, {0, 4, 0}};
        StepFrame();
    }
    // Returns the newest entry of the list. If a call added nobody, this would be the previous
    // cashier again; null comes back only for an empty list.
    Casher* Hire() {
        cashiers->ChangeCasherCount();
        return cashiers->casherList.empty() ? nullptr : cashiers->casherList.back().Get();
    }
    // Links customer and desk by hand in both directions. The state machine is switched off so
    // that it cannot change this setup while frames are stepped.
    Customer* CustomerAtDesk(int food) {
        Customer* c = Build<Customer>("BurgerCustomer", {0, -1, 0});
        c->customerFSM->SetEnabled(false);
        c->foodCount = c->foodNumber = food;
        c->cashDesk = desk;
        desk->customer = c;
        desk->HadCustomer = true;
        return c;
    }
    static bool Collecting(const Casher* c) { return c->anim->GetBool("isCollect"); }

    // Null until Enter has run.
    CashDesk* desk = nullptr;
    CashDesk* secondDesk = nullptr;
    PackCashDesk* packDesk = nullptr;
    PackTable* table = nullptr;
    CasherManager* cashiers = nullptr;
};

TEST_F(CasherTest, EachOfTheFourCashiersTakesItsCounterAwayFromTheWaiters) {
    Enter(kHospital);
    Casher* first = Hire();
    Casher* second = Hire();
    Casher* third = Hire();
    Casher* fourth = Hire();
    ASSERT_TRUE(first && second && third && fourth);
    EXPECT_EQ(first->cashDesk.Get(), desk);
    EXPECT_EQ(second->packCashDesk.Get(), packDesk);
    EXPECT_EQ(third->packTable.Get(), table);
    EXPECT_EQ(fourth->cashDesk.Get(), secondDesk);
    EXPECT_EQ(third->casherType, CasherType::PackTable_Casher);
    for (bool hired :
         {desk->isCreateCasher, packDesk->isCreateCasher, table->isCreateCasher, secondDesk->isCreateCasher})
        EXPECT_TRUE(hired);
    EXPECT_EQ(table->circleCollider->spriteRenderer->sprite, table->circleCollider->inSprite);
    EXPECT_EQ(fourth->transform()->localPosition(), (engine::Vector3{0, 4, 0}));

    // One more than there are counters and positions: it stands at the manager and serves nothing.
    Casher* fifth = Hire();
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->casherType, CasherType::None);
    EXPECT_FALSE(fifth->cashDesk || fifth->packCashDesk || fifth->packTable);
    // There is no fifth entry in casherInitialPosition, so the local position stays at zero.
    EXPECT_EQ(fifth->transform()->localPosition(), (engine::Vector3{}));
    EXPECT_EQ(cashiers->allCasherCount, 5);
}

// The mirrored flags are indexed by hire order, the same order as the counters in Enter.
struct MirrorCase {
    const char* label;
    int buildIndex;
    bool mirrored[4];
};

class CasherMirrorTest : public CasherTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(CasherMirrorTest, SlotsFacingTheOtherWayAreMirrored) {
    const MirrorCase& p = GetParam();
    Enter(p.buildIndex);
    for (int slot = 0; slot < 4; ++slot) {
        Casher* c = Hire();
        // A negative x scale is what counts as mirrored; the size of the scale is not checked.
        EXPECT_EQ(c->transform()->localScale().x < 0, p.mirrored[slot]) << "slot " << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, CasherMirrorTest,
                         ::testing::Values(MirrorCase{"Hamburger", kHamburger, {false, true, true, false}},
                                           MirrorCase{"Hospital", kHospital, {false, true, true, true}}),
                         [](const auto& info) { return std::string(info.param.label); });

struct PackPaceCase {
    const char* label;
    float speed;
    float interval;
};

class CasherPackPaceTest : public CasherTest, public ::testing::WithParamInterface<PackPaceCase> {};

// The packer packs every quarter of the table's speed, but never quicker than every 0.3 s.
TEST_P(CasherPackPaceTest, ThePackerPacksOneBurgerPerInterval) {
    const PackPaceCase& p = GetParam();
    Enter(kHospital);
    // Three hires are needed because the table goes to the third cashier.
    Hire();
    Hire();
    Hire();
    table->speed = p.speed;
    table->RebuildHamburger(3, 0, 0);
    // The checks fall at 0.8, 1.2 and 2.2 intervals, clear of the moments of packing. With an
    // interval of 1 s, the count is 3 at 0.8 s, 2 at 1.2 s and 1 at 2.2 s.
    StepSeconds(p.interval * 0.8f);
    EXPECT_EQ(table->hamburgerCount, 3);
    StepSeconds(p.interval * 0.4f);
    EXPECT_EQ(table->hamburgerCount, 2);
    StepSeconds(p.interval);
    EXPECT_EQ(table->hamburgerCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, CasherPackPaceTest,
                         ::testing::Values(PackPaceCase{"LevelOne", 4, 1}, PackPaceCase{"TopPremium", 0.24f, 0.3f}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(CasherTest, ADeskCashierIdlesWithoutACustomerThenServesAfterAFullInterval) {
    Enter(kHospital);
    Casher* c = Hire();
    desk->speed = 1;
    for (int i = 0; i < 2; ++i) desk->AddHamburger(Item("Hamburger", {3, 0, 0})->transform());
    // Waiting two intervals without a customer must not bank time: the guest is still unserved 0.9
    // s after arriving and gets the first item by 1.1 s.
    StepSeconds(2);
    EXPECT_FALSE(Collecting(c));
    EXPECT_EQ(desk->hamburgerCount, 2);
    Customer* guest = CustomerAtDesk(2);
    StepSeconds(0.9f);
    EXPECT_TRUE(Collecting(c));
    EXPECT_EQ(guest->foodCount, 2);
    StepSeconds(0.2f);
    EXPECT_EQ(guest->foodCount, 1);
    EXPECT_GT(PileValue(desk->createMoneyPoint.Get()), 0);
}

TEST_F(CasherTest, APackCashDeskCashierLoadsTheWaitingCar) {
    Enter(kHospital);
    Hire();
    Hire();
    packDesk->speed = 1;
    packDesk->RebuildHamburger(2);
    engine::GameObject* go = engine::GameObject::Create("Car");
    auto* car = go->AddComponent<Car>();
    car->point = engine::GameObject::Create("Point", go->transform())->transform();
    car->packageCount = 2;
    packDesk->car = car;
    packDesk->hadCar = true;
    // At one box per second, two boxes need about 2 s; the extra 0.3 s is slack for frame steps.
    StepSeconds(2.3f);
    EXPECT_EQ(car->packageCount, 0);
    EXPECT_EQ(packDesk->packBoxCount, 0);
}

TEST_F(CasherTest, AServingFlagHeldFiveSecondsIsCleared) {
    Enter(kHospital);
    Hire();
    desk->speed = 1;
    desk->AddHamburger(Item("Hamburger", {3, 0, 0})->transform());
    Customer* guest = CustomerAtDesk(1);
    // Set by hand to stand for another server at the desk, which keeps the hired cashier from
    // serving.
    desk->isCashing = true;
    StepSeconds(4.8f);
    EXPECT_EQ(guest->foodCount, 1) << "someone else serves there";
    EXPECT_TRUE(desk->isCashing);
    // The total is now 6.2 s, past the five-second limit. The food is checked only after another
    // 1.2 s, which leaves room for a full serving interval once the flag is clear.
    StepSeconds(1.4f);
    EXPECT_FALSE(desk->isCashing);
    StepSeconds(1.2f);
    EXPECT_EQ(guest->foodCount, 0);
}

TEST_F(CasherTest, TheSaveKeepsTheHiredCountAndPlacesThemAgain) {
    Enter(kHospital);
    auto* save = engine::GameObject::Create("CasherSave")->AddComponent<CasherSave>();
    save->gameObject()->AddComponent<DataGUID>("cashiers");
    save->GetSceneComponent();
    ASSERT_EQ(save->casherManager.Get(), cashiers);
    Hire();
    Hire();
    cashiers->isOpenSecondSkin = true;
    const GameSaveData stored = save->GenerateSaveData();
    ASSERT_TRUE(stored.CasherManagerDataDict);
    EXPECT_EQ(stored.CasherManagerDataDict->begin()->second.casherAllCount, 2);

    // A new manager starts without hires, so the two cashiers can only come from the restore. It
    // has no initial positions set, so only the count, skin flag and list size are compared.
    auto* fresh = engine::GameObject::Create("CasherManager2")->AddComponent<CasherManager>();
    save->casherManager = fresh;
    save->RestoreData(stored);
    EXPECT_EQ(fresh->allCasherCount, 2);
    EXPECT_TRUE(fresh->isOpenSecondSkin);
    EXPECT_EQ(fresh->casherList.size(), 2u);

    // Works on a copy, with a count far above the number of slots; the restore must cap it at
    // kSlots instead of hiring 1000.
    GameSaveData tampered = stored;
    tampered.CasherManagerDataDict->begin()->second.casherAllCount = 1000;
    auto* third = engine::GameObject::Create("CasherManager3")->AddComponent<CasherManager>();
    save->casherManager = third;
    save->RestoreData(tampered);
    EXPECT_EQ(third->allCasherCount, CasherManager::kSlots) << "a stored count is outside input";
}

}  // namespace
}  // namespace gg::testing
