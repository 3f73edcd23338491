/*
 * Switches, finds and removes furniture and panels through a real AllObjectManager on a restaurant
 * floor, then reads the outcome from the objects, the spawners and the saved rows. A floor test
 * first calls List, which puts an object in the registry's nowObject and a row of the same name in
 * AppConfig, so both sides start out matching. It then acts through the registry and uses Row to
 * see what was recorded. The parameterized suites run one such sequence over a table of kinds or
 * offices. The arrival and distance tests at the end call static functions and need no floor.
 */
#include "progression/AllObjectManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "actors/CustomerSpawner.h"
#include "actors/save/CustomerSave.h"
#include "data/AppConfig.h"
#include "engine/core/ObjectOps.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Prefab.h"
#include "game/restaurant/CustomerWorld.h"
#include "progression/CameraLookAtManager.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/Office.h"
#include "restaurant/furniture/Table.h"
#include "support/CaseName.h"

namespace gg::testing {
namespace {

using DataCollection::InitialDataDetailsJson;

/// A restaurant floor with the registry, its two customer spawners and saved rows for the objects a test lists.
class AllObjectManagerTest : public CustomerWorld {
protected:
    void SetUp() override {
        CustomerWorld::SetUp();
        Enter(1);
    }

    // Both spawners are assigned by hand before the frame is stepped, so the registry's first
    // frame already finds them set. Each call builds a new registry, so a test should enter one
    // floor only.
    void Enter(int buildIndex) {
        EnterFloor(buildIndex);
        registry = engine::GameObject::Create("AllObjectManager")->AddComponent<AllObjectManager>();
        registry->customerSpawner = engine::GameObject::Create("CustomerSpawner")->AddComponent<CustomerSpawner>();
        registry->iceCustomerSpawner =
            engine::GameObject::Create("IceCustomerSpawner")->AddComponent<CustomerSpawner>();
        StepFrame();
    }

    /// Builds template `key` as `name`, hidden unless `active`, and lists it with a saved row still to pay.
    engine::GameObject* List(const std::string& key, const std::string& name, bool active = false) {
        engine::GameObject* obj = engine::PrefabRegistry::Build(key, nullptr, name);
        obj->SetActive(active);
        registry->nowObject.emplace_back(obj);
        // The row's first value counts from 1: the first listed object gets 1, the second 2. The
        // whole vector is handed over on each call, not just the new row.
        rows.push_back({static_cast<int>(rows.size()) + 1, name, active ? "1" : "0", "0", "0", "0", "25"});
        AppConfig::Instance()->SetInitialDataDetailsJson(ActiveIndex(), rows);
        return obj;
    }
    static int ActiveIndex() { return engine::SceneManager::GetActiveScene().buildIndex(); }
    // Returns the address of the first row with that name inside the list AppConfig gives out, so
    // tests look it up again after each action. The list is dereferenced, so it must exist for the
    // active scene, which List sees to.
    static const InitialDataDetailsJson* Row(const std::string& name) {
        for (const auto& row : *AppConfig::Instance()->GetInitialDataDetailsJson(ActiveIndex()))
            if (row.Name == name) return &row;
        return nullptr;
    }

    AllObjectManager* registry = nullptr;
    // Holds the rows in the order they were listed, so rows[0] belongs to the first List call and
    // a test can rewrite it and hand the list over again.
    std::vector<InitialDataDetailsJson> rows;
};

TEST_F(AllObjectManagerTest, APanelIsRemovedOnceForGood) {
    engine::GameObject* panel = List("HospitalCash", "Panel-UnLock04", true);
    List("HospitalCash", "Cash-01");
    // The Ref turns false once its object is destroyed; the raw pointer would give no sign of it.
    engine::Ref<engine::GameObject> ref(panel);

    registry->RemoveNowObjectListWithName("Panel-UnLock04");
    EXPECT_FALSE(ref) << "removing destroys the object";
    ASSERT_EQ(registry->nowObject.size(), 1u);
    EXPECT_EQ(registry->nowObject[0]->name(), "Cash-01");
    // The row outlives the object: it stays in the list and carries the removal as a mark.
    ASSERT_NE(Row("Panel-UnLock04"), nullptr);
    EXPECT_EQ(Row("Panel-UnLock04")->IsDestroy, "1");
    EXPECT_EQ(Row("Panel-UnLock04")->IsActive, "0");
    EXPECT_EQ(Row("Panel-UnLock04")->StartMoney, "0");

    // A second removal finds nothing and changes nothing, not even a row rewritten by now.
    rows[0].IsDestroy = "0";
    AppConfig::Instance()->SetInitialDataDetailsJson(ActiveIndex(), rows);
    registry->RemoveNowObjectListWithName("Panel-UnLock04");
    EXPECT_EQ(registry->nowObject.size(), 1u);
    // Had the second call written to the row again, this would read "1" as it did after the first.
    EXPECT_EQ(Row("Panel-UnLock04")->IsDestroy, "0");
}

TEST_F(AllObjectManagerTest, TheLookupMatchesTheWholeNameAndIgnoresWhetherTheObjectIsShown) {
    engine::GameObject* hidden = List("HospitalCash", "Cash-01");
    List("HospitalCash", "Cash-01", true);
    EXPECT_EQ(registry->ReturnNowObjActiveWithName("Cash-01"), hidden) << "the first of that name, hidden or not";
    // "Cash" and "Cash-0" are both beginnings of a listed name, so a prefix or substring search
    // would fail here.
    EXPECT_EQ(registry->ReturnNowObjActiveWithName("Cash"), nullptr);
    EXPECT_EQ(registry->ReturnNowObjActiveWithName("Cash-0"), nullptr);
    // With the first "Cash-01" gone, the second entry of that name has to answer.
    engine::Destroy(hidden);
    EXPECT_NE(registry->ReturnNowObjActiveWithName("Cash-01"), nullptr) << "a destroyed entry is skipped";
}

// One object to switch on and what must follow. The name matters as well as the key: the same
// machine template gives firstTip true as "HamburgerMachine-01" and false as
// "HamburgerMachine-02".
struct FirstCreateCase {
    const char* name;
    const char* key;
    // The argument passed to SetGameObjectActive, which is not always what the table ends up with.
    bool isNeedTip;
    bool needTip;   // the table's isNeedTip afterwards
    bool firstTip;  // the desk's or machine's isFirstTip afterwards
    int spawner;    // the loop started: 0 none, 1 burger customers, 2 ice-cream customers
};

// GoogleTest finds this overload through the argument's namespace and prints the name in messages
// in place of raw bytes.
void PrintTo(const FirstCreateCase& c, std::ostream* os) {
    *os << c.name;
}

// The base fixture is already a GoogleTest test class, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class FirstCreateTest : public AllObjectManagerTest, public ::testing::WithParamInterface<FirstCreateCase> {};

TEST_P(FirstCreateTest, SwitchingOnAppliesTheKindsFirstCreationAndRecordsIt) {
    const FirstCreateCase c = GetParam();
    engine::GameObject* obj = List(c.key, c.name);
    registry->SetGameObjectActive(c.name, c.isNeedTip);

    EXPECT_TRUE(obj->activeSelf());
    auto* piece = obj->GetComponent<FurnitureManager>();
    ASSERT_NE(piece, nullptr);
    // Start has not run yet: it is the first frame that plays the build animation and clears the mark.
    EXPECT_TRUE(piece->isFirstCreate);
    // Each of these three checks runs only if the object has that component, so a column that does
    // not apply to a kind is simply not read.
    if (auto* table = obj->GetComponent<Table>()) EXPECT_EQ(table->isNeedTip, c.needTip);
    if (auto* desk = obj->GetComponent<CashDesk>()) EXPECT_EQ(desk->isFirstTip, c.firstTip);
    if (auto* machine = obj->GetComponent<HamburgerMachine>()) EXPECT_EQ(machine->isFirstTip, c.firstTip);
    // Both loops are checked in every case, so starting the wrong one fails as surely as starting
    // none.
    EXPECT_EQ(registry->customerSpawner->IsSpawning(), c.spawner == 1);
    EXPECT_EQ(registry->iceCustomerSpawner->IsSpawning(), c.spawner == 2);

    const InitialDataDetailsJson* row = Row(c.name);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->IsActive, "1");
    EXPECT_EQ(row->IsDestroy, "0");
    EXPECT_EQ(row->StartMoney, "0");
    // Comparing with a one-element list also catches a tip that is shown twice.
    EXPECT_EQ(tips, (std::vector<std::string>{"9999"}));
}

// Only TableTwo takes over the argument: it is run with true and with false, while the other
// seating kinds are given true and must stay false. "Cash-01" and "Cash-3" must behave alike
// although their numbers are written differently.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FirstCreateTest,
    ::testing::Values(FirstCreateCase{"TableTwo-01", "HospitalTableTwo", true, true, false, 0},
                      FirstCreateCase{"TableTwo-02", "HospitalTableTwo", false, false, false, 0},
                      FirstCreateCase{"TableFour-01", "HospitalTableFour", true, false, false, 0},
                      FirstCreateCase{"Sofa-01", "HospitalSofa", true, false, false, 0},
                      FirstCreateCase{"HighTable-01", "HospitalHighTable", true, false, false, 0},
                      FirstCreateCase{"IceTableTwo-01", "HospitalIceTableTwo", true, false, false, 0},
                      FirstCreateCase{"IceTableFour-01", "HospitalIceTableFour", true, false, false, 0},
                      FirstCreateCase{"IceSofa-01", "HospitalIceSofa", true, false, false, 0},
                      FirstCreateCase{"IceHighTable-01", "HospitalIceHighTable", true, false, false, 0},
                      FirstCreateCase{"Cash-01", "HospitalCash", false, false, true, 1},
                      FirstCreateCase{"Cash-3", "HospitalCash", false, false, true, 1},
                      FirstCreateCase{"ICash-01", "HospitalICash", false, false, false, 2},
                      FirstCreateCase{"HamburgerMachine-01", "HospitalHamburgerMachine", false, false, true, 0},
                      FirstCreateCase{"HamburgerMachine-02", "HospitalHamburgerMachine", false, false, false, 0},
                      FirstCreateCase{"IceCreamMachine-01", "HospitalIceCreamMachine", false, false, false, 0}),
    testsupport::CaseName());

TEST_F(AllObjectManagerTest, AKindWithoutEffectsIsOnlySwitchedOnAndRecorded) {
    // The builder adds no component, so the object has none of the parts that the furniture kinds
    // react through.
    engine::PrefabRegistry::Register("AllObjectManagerTest.Bench", [](engine::GameObject&) {});
    engine::GameObject* bench = List("AllObjectManagerTest.Bench", "Bench-01");
    registry->SetGameObjectActive("Bench-01", true);
    EXPECT_TRUE(bench->activeSelf());
    EXPECT_EQ(Row("Bench-01")->IsActive, "1");
    EXPECT_FALSE(registry->customerSpawner->IsSpawning());
}

// "Cash-02" is in neither the registry nor the rows. Both calls must leave the listed desk, its
// row and the tips as they were.
TEST_F(AllObjectManagerTest, SwitchingOnAnUnlistedNameDoesNothing) {
    engine::GameObject* desk = List("HospitalCash", "Cash-01");
    registry->SetGameObjectActive("Cash-02", true);
    registry->RemoveNowObjectListWithName("Cash-02");
    EXPECT_FALSE(desk->activeSelf());
    EXPECT_EQ(registry->nowObject.size(), 1u);
    EXPECT_EQ(Row("Cash-01")->IsActive, "0");
    EXPECT_TRUE(tips.empty());
}

// The build index belongs to the case because the same office gets a different area on each of the
// three maps.
struct OfficeCase {
    int buildIndex;
    const char* office;
    engine::Vector2 offset;
    engine::Vector2 size;
};

void PrintTo(const OfficeCase& c, std::ostream* os) {
    *os << c.office << " in scene " << c.buildIndex;
}

class OfficeAreaTest : public AllObjectManagerTest, public ::testing::WithParamInterface<OfficeCase> {
protected:
    // Calls the grandparent's SetUp on purpose. AllObjectManagerTest::SetUp would enter floor 1
    // first and leave a registry there before the case's own floor is entered.
    void SetUp() override {
        CustomerWorld::SetUp();
        Enter(GetParam().buildIndex);
    }
};

TEST_P(OfficeAreaTest, AnOfficeSwitchedOnTakesItsMapsTriggerArea) {
    engine::GameObject* obj = List(GetParam().office, GetParam().office);
    registry->SetGameObjectActive(GetParam().office, false);
    auto* office = obj->GetComponent<Office>();
    ASSERT_NE(office, nullptr);
    ASSERT_NE(office->coll, nullptr);
    EXPECT_EQ(office->offset, GetParam().offset);
    EXPECT_EQ(office->size, GetParam().size);
    // The area has to reach the collider too, not just the office's own fields.
    EXPECT_EQ(office->coll->offset, GetParam().offset);
    EXPECT_EQ(office->coll->size, GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Maps, OfficeAreaTest,
                         ::testing::Values(OfficeCase{1, "OfficeUpgrade", {-0.13f, 0.6f}, {3, 1.5f}},
                                           OfficeCase{2, "OfficeUpgrade", {0, 0.2f}, {4, 2.1f}},
                                           OfficeCase{3, "OfficeUpgrade", {0.1f, 0.2f}, {3.7f, 2.1f}},
                                           OfficeCase{1, "OfficeHR", {0.18f, 0.25f}, {3, 1.5f}},
                                           OfficeCase{2, "OfficeHR", {0, 0}, {4, 2}},
                                           OfficeCase{3, "OfficeHR", {0, 0}, {4.3f, 2.15f}}),
                         testsupport::CaseName());

TEST_F(AllObjectManagerTest, TheTipButtonDoesNothingWhileATipVisitRuns) {
    engine::GameObject::Create("CameraLookAtManager")->AddComponent<CameraLookAtManager>();
    engine::GameObject* panel = List("HospitalCash", "Panel-CreateCash", true);
    panel->tag = "Panel";
    // Set by hand to stand for a visit in progress. The active panel tagged "Panel" above gives a
    // new visit something to go to.
    registry->isLookAtPanel = true;
    registry->EnterGameLookAt();
    // Three seconds outlast the 1.55 s of a standard LookAtObj visit, so a visit started by
    // mistake would have ended by now.
    StepSeconds(3);
    EXPECT_TRUE(registry->isLookAtPanel) << "no second visit was started, so none ended and cleared the flag";
}

TEST_F(AllObjectManagerTest, TheCustomerSavesAreFoundByTheirObjectsNames) {
    // The ice save is created first, so taking the first CustomerSave by type alone would put the
    // wrong one in customerSave.
    auto* ice = engine::GameObject::Create("IceCustomerSave")->AddComponent<CustomerSave>();
    auto* burgers = engine::GameObject::Create("CustomerSave")->AddComponent<CustomerSave>();
    registry->FindSceneManagers();
    EXPECT_EQ(registry->customerSave.Get(), burgers);
    EXPECT_EQ(registry->iceCustomerSave.Get(), ice);
}

struct ArrivalCase {
    bool pending;
    float remaining;
    bool arrived;
};

void PrintTo(const ArrivalCase& c, std::ostream* os) {
    *os << (c.pending ? "pending " : "") << c.remaining << " left";
}

class ArrivalTest : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(ArrivalTest, AnAgentHasArrivedOnceNoPathIsPendingAndLessThanATenthRemains) {
    EXPECT_EQ(AllObjectManager::ReachedDestinationOrGaveUp(GetParam().pending, GetParam().remaining),
              GetParam().arrived);
}

// The limit is strict: 0.1 has not arrived and 0.0999 has. A pending path overrides the distance,
// so even 0 left does not count.
INSTANTIATE_TEST_SUITE_P(Distances, ArrivalTest,
                         ::testing::Values(ArrivalCase{false, 0.1f, false}, ArrivalCase{false, 0.0999f, true},
                                           ArrivalCase{false, 0, true}, ArrivalCase{true, 0.0999f, false},
                                           ArrivalCase{true, 0, false}, ArrivalCase{false, 3, false}),
                         testsupport::CaseName());

TEST(AllObjectManagerDistanceTest, TheDistanceIsStraightThroughAllThreeAxes) {
    EXPECT_FLOAT_EQ(AllObjectManager::GetDistance({0, 0, 0}, {3, 4, 0}), 5);
    EXPECT_FLOAT_EQ(AllObjectManager::GetDistance({1, 2, 3}, {1, 2, 3}), 0);
    // The differences are 2, 3 and 6, whose squares add up to 49, hence 7. Leaving out the third
    // axis would give the root of 13.
    EXPECT_FLOAT_EQ(AllObjectManager::GetDistance({1, 1, 1}, {3, 4, 7}), 7);
}

}  // namespace
}  // namespace gg::testing
