/*
 * Steps a simulated restaurant frame by frame to check how waiters are created, choose a kind of
 * job, move items between furniture and survive a save and restore. WaiterTest builds the scene,
 * the pools, the save and the manager, which the derived fixtures reuse. A test then builds
 * furniture and either calls RefreshStatus followed by UpdateIndex, to read the job kinds on offer
 * from InteractiveNumberList, or lets time run until a waiter reaches an awaited state. The
 * packing tests bypass the choice and send a chosen waiter straight to one kind. Pieces of
 * furniture hold a reference to the waiter that claimed them, so many checks look at both ends of
 * that link.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/Car.h"
#include "actors/Waiter.h"
#include "actors/WaiterFlipController.h"
#include "actors/WaiterManager.h"
#include "actors/WaiterResource.h"
#include "actors/save/WaiterSave.h"
#include "actors/waiter/WaiterFSM.h"
#include "data/save/DataGUID.h"
#include "data/save/SkinSave.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/restaurant/CustomerWorld.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/GarbageBin.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/PackCashDesk.h"
#include "restaurant/furniture/PackTable.h"
#include "restaurant/furniture/SelfPack.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/save/BurgerMachineSave.h"
#include "restaurant/save/CashSave.h"
#include "restaurant/save/TableSave.h"
#include "scenes/prefabs/PrefabKit.h"
#include "scenes/prefabs/RestaurantPrefabs.h"

namespace gg::testing {
namespace {

/// The hospital floor with the waiters' pool at its place (5), the waiter save linked to a waiter manager, and a
/// garbage bin.
class WaiterTest : public CustomerWorld {
protected:
    // The order matters: the scene is loaded before any object is made, the pool tools are added
    // before the pools are initialised, and the save exists before it is linked to the manager. A
    // derived fixture must call this first, because its own set-up already uses the manager.
    void SetUp() override {
        CustomerWorld::SetUp();
        engine::SceneManager::LoadScene(1);
        StepFrame();
        // An instance may exist already, so one is created only when there is none. Instance() is
        // then read again, as the new component has to be found through it.
        if (!AppConfig::Instance()) engine::GameObject::Create("AppConfig")->AddComponent<AppConfig>();
        AppConfig::Instance()->GetScene();
        engine::GameObject* poolRoot = engine::GameObject::Create("PoolsManager");
        pools = poolRoot->AddComponent<PoolsManager>();
        AddRestaurantPoolTools(*pools, true);
        pools->Init();
        saves = BuildFurnitureSaves();
        engine::GameObject* saveObj = engine::GameObject::Create("WaiterSave");
        // The identifier sits on the same object as the save and is added before it. The restore
        // and save tests use waiterSave->GUID() as the key of the waiters' row.
        saveObj->AddComponent<DataGUID>("waiters");
        waiterSave = saveObj->AddComponent<WaiterSave>();
        engine::GameObject* m = engine::GameObject::Create("WaiterManager");
        manager = m->AddComponent<WaiterManager>();
        // New waiters become children of this transform, so its child count tells how many of them
        // are still in the scene.
        manager->createWaiterTran = Point("StaffRoom", {-6, 2, 0});
        manager->leaveRoomPointTran = Point("LeaveRoom", {-5, 2, 0});
        // Through this link a restore reaches the manager: the tests call RestoreData on the save
        // and read the restored sums from the manager.
        waiterSave->waiterManager = manager;
        engine::GameObject* bin = engine::GameObject::Create("GarbageBin");
        bin->transform()->SetPosition({5, -3, 0});
        Point("WaiterPoint", {4.2f, -3.3f, 0})->SetParent(bin->transform(), true);
        auto* garbageBin = bin->AddComponent<GarbageBin>();
        garbageBin->destroyPoint = Point("DestroyPoint", {5, -2.6f, 0});
        // Gives the new components a frame to run before a test or a derived fixture touches them.
        StepFrame();
    }

    // Makes an empty object that only marks a place. The returned transform belongs to that
    // object, so the caller must not delete it.
    engine::Transform* Point(const std::string& name, engine::Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }
    // Builds a burger machine with a fixed stock. The built items and currentCount are both set to
    // the same number so that they agree, and the status call comes last so that it sees the final
    // stock.
    HamburgerMachine* Machine(engine::Vector3 at, int items) {
        auto* m = Build<HamburgerMachine>("HospitalHamburgerMachine", at);
        StepFrame();
        m->isCreating = false;
        m->RebuildHamburger(items);
        m->currentCount = items;
        m->GetFurnitureStatusAndWaiter();
        return m;
    }
    // Adds garbage one piece at a time through the table's own method, so the pieces exist as
    // objects a waiter can carry and not just as a number. The status call follows once the amount
    // is final.
    Table* TableWithGarbage(engine::Vector3 at, int garbage) {
        auto* t = Build<Table>("HospitalTableTwo", at);
        StepFrame();
        for (int i = 0; i < garbage; ++i) t->AddGarbage(at);
        t->GetFurnitureStatusAndWaiter();
        return t;
    }
    /// Every waiter's carried count equals the items it holds.
    ::testing::AssertionResult CountsMatch() const {
        // Entries whose waiter is gone, or that have no carry component, are skipped. The first
        // waiter that disagrees ends the check and is named in the failure.
        for (const auto& ref : manager->waiters)
            if (const Waiter* w = ref.Get(); w && w->waiterResource) {
                int alive = 0;
                // Only references to living objects count. An item destroyed while still listed in
                // the stack therefore shows up as a mismatch, which comparing with the stack's
                // size would hide.
                for (const auto& item : w->waiterResource->resourcesStack) alive += item ? 1 : 0;
                if (w->waiterResource->currentResCount != alive)
                    return ::testing::AssertionFailure()
                           << w->name() << " counts " << w->waiterResource->currentResCount << " but holds " << alive;
            }
        return ::testing::AssertionSuccess();
    }

    // Neither pointer owns anything: both components belong to game objects of the scene and are
    // set in SetUp.
    WaiterSave* waiterSave = nullptr;
    WaiterManager* manager = nullptr;
};

/// Counts the stay reports of a furniture-like trigger, which paces its work by them.
class StayCounter : public engine::Behaviour {
public:
    int stays = 0;
    void OnTriggerStay2D(engine::Collider2D* /*other*/) override { ++stays; }
};

// The waiter is napping, so it stands still while a flip trigger and an ordinary trigger are
// placed exactly on it. Its x scale starts at 1, so the turn to -1 is visible, and the ordinary
// trigger must report no stay in the same ten frames.
TEST_F(WaiterTest, AFlipTriggerTurnsAPassingTableWaiterAndFurnitureTriggersDoNotSeeIt) {
    manager->ChangeWaiterCount(1);
    Waiter* w = manager->waiters[0].Get();
    ASSERT_TRUE(StepUntil([&] { return w->waiterState == WaiterState::Staring; }, 10));
    w->index = 1;
    w->transform()->SetLocalScale({1, 1, 1});
    const engine::Vector3 at = w->transform()->position();

    engine::GameObject* flip = engine::GameObject::Create("WaiterFlip");
    flip->transform()->SetPosition(at);
    prefab::WaiterFlipTrigger(*flip, {1, 1});
    auto* controller = flip->AddComponent<WaiterFlipController>();
    controller->isUp = true;
    controller->isFlip = true;
    engine::GameObject* furniture = engine::GameObject::Create("StayPacedTrigger");
    furniture->transform()->SetPosition(at);
    prefab::Trigger(*furniture, {1, 1});
    auto* counter = furniture->AddComponent<StayCounter>();

    StepFrames(10);
    EXPECT_EQ(w->transform()->localScale(), (engine::Vector3{-1, 1, 1}));
    EXPECT_EQ(counter->stays, 0) << "the waiter's flip sensor is no stay of a furniture trigger";
    // This is the positive control. Zero stays above would also result from a counter that never
    // works, so a plain trigger is put on the same spot to show that it does count.
    engine::GameObject* probe = engine::GameObject::Create("Probe");
    probe->transform()->SetPosition(at);
    prefab::Trigger(*probe, {0.3f, 0.3f});
    StepFrames(3);
    EXPECT_GT(counter->stays, 0) << "the counter does see a collider on the furniture's layer";
}

TEST_F(WaiterTest, SpeedCapacityAndCountFollowTheirFormulas) {
    // The skins' bonuses are the skin save's own, whoever raised them.
    SkinSave* skins = engine::GameObject::Create("SkinSave")->AddComponent<SkinSave>();
    manager->waiterUpgradeCumulativeSpeed = 0.4f;
    skins->cumulative_Speed_Witer = 50;
    // The figures agree with a base of 0.7: half of it again for the skins' 50 is 0.35, and the
    // upgrades add 0.4, giving 1.45. The restore test, without a skin bonus, expects 0.7 + 0.4 =
    // 1.1.
    EXPECT_NEAR(manager->Speed(), 1.45f, 1e-5f);
    skins->cumulative_Count_Witer = 2;
    manager->ChangeWaiterCount(1);
    EXPECT_EQ(manager->currentWaiterCount, 1) << "without the staff office the skins' waiters do not count";
    hud.staffOffice = true;
    // Setting the flag creates nobody by itself; the count has to be worked out again. One
    // upgraded waiter plus the skins' two then gives 3.
    manager->UpdateWaiterCount();
    EXPECT_EQ(manager->currentWaiterCount, 3);
    ASSERT_EQ(manager->waiters.size(), 3u);
    EXPECT_EQ(manager->waiters[0]->transform()->parent(), manager->createWaiterTran.Get());
    manager->ChangeWaiterCount(-2);
    EXPECT_EQ(manager->currentWaiterCount, 3) << "a lower count removes nobody";
    // One upgrade lifts maxCapacity from 1 to 2 in waiters that already exist, while
    // currentCapacity keeps the value their present job began with.
    manager->ChangeWaiterCapacity(1);
    EXPECT_EQ(manager->waiters[0]->maxCapacity, 2);
    EXPECT_EQ(manager->waiters[0]->currentCapacity, 1) << "the new capacity applies from the next job";
}

// One set of furniture and the job kinds it must yield. In these rows kind 0 takes burgers to a
// cash desk, kind 1 clears garbage from a table and kind 8 takes ice creams to a second cash desk.
struct ChoiceCase {
    const char* name;
    int desks;       // cash desks registered
    bool burgers;    // a burger machine holds items
    bool iceCreams;  // an ice-cream machine holds items
    bool garbage;    // a table holds garbage
    // The expected InteractiveNumberList, compared element by element, so the order counts as well
    // as the content.
    std::vector<int> kinds;
    bool desksBuilt = true;  // the desks stand (an unbuilt one is inactive)
};

class WaiterChoiceTest : public WaiterTest, public ::testing::WithParamInterface<ChoiceCase> {};

// No waiter is created here, so nobody can claim a machine or a table before the list is read.
TEST_P(WaiterChoiceTest, AKindIsOfferedOnlyWithWorkAndADestination) {
    const ChoiceCase& c = GetParam();
    for (int i = 0; i < c.desks; ++i) {
        // Desks stand three units apart: the first at x = -2, the second at x = 1.
        auto* desk = Build<CashDesk>("HospitalCash", {-2.0f + 3.0f * static_cast<float>(i), 0, 0});
        // Switching the desk off after it was built keeps it registered, which separates a desk
        // that merely exists from one that can serve as a destination.
        if (!c.desksBuilt) desk->gameObject()->SetActive(false);
    }
    if (c.garbage) TableWithGarbage({-3, -3, 0}, 2);
    if (c.burgers) Machine({2, 2, 0}, 3);
    if (c.iceCreams) {
        auto* m = Build<HamburgerMachine>("HospitalIceCreamMachine", {4, 2, 0});
        StepFrame();
        m->RebuildHamburger(2);
        m->currentCount = 2;
        m->GetFurnitureStatusAndWaiter();
    }
    StepFrame();
    // RefreshStatus has to run first: UpdateIndex builds the list from the state that the refresh
    // has just gathered.
    manager->RefreshStatus();
    manager->UpdateIndex();
    EXPECT_EQ(manager->InteractiveNumberList, c.kinds);
}

// Ice creams need two desks, so one desk yields nothing and two yield kind 8. When several kinds
// appear in the same refresh they are listed in ascending order, as in 0, 1, 8, although the
// garbage table was built before the machines.
INSTANTIATE_TEST_SUITE_P(Cases, WaiterChoiceTest,
                         ::testing::Values(ChoiceCase{"nothing", 1, false, false, false, {}},
                                           ChoiceCase{"burgersAndADesk", 1, true, false, false, {0}},
                                           ChoiceCase{"burgersWithoutADesk", 0, true, false, false, {}},
                                           ChoiceCase{"iceCreamsWithOneDesk", 1, false, true, false, {}},
                                           ChoiceCase{"iceCreamsWithTwoDesks", 2, false, true, false, {8}},
                                           ChoiceCase{"garbageAndBurgers", 1, true, false, true, {0, 1}},
                                           ChoiceCase{"everything", 2, true, true, true, {0, 1, 8}},
                                           ChoiceCase{"burgersWithAnUnbuiltDesk", 1, true, false, false, {}, false},
                                           ChoiceCase{"iceCreamsWithUnbuiltDesks", 2, false, true, false, {}, false}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// Garbage is offered at the first refresh and burgers only at the second, so the list reads 1, 0
// and is not sorted. Once the garbage is gone, kind 1 drops out and kind 0 stays.
TEST_F(WaiterTest, KindsKeepTheOrderTheyAppearedIn) {
    Build<CashDesk>("HospitalCash", {-2, 0, 0});
    Table* t = TableWithGarbage({-3, -3, 0}, 1);
    StepFrame();
    manager->RefreshStatus();
    manager->UpdateIndex();
    Machine({2, 2, 0}, 2);
    manager->RefreshStatus();
    manager->UpdateIndex();
    EXPECT_EQ(manager->InteractiveNumberList, (std::vector<int>{1, 0}));
    t->garbageCount = 0;
    manager->RefreshStatus();
    manager->UpdateIndex();
    EXPECT_EQ(manager->InteractiveNumberList, (std::vector<int>{0}));
}

TEST_F(WaiterTest, TwoWaitersChoosingInOneFrameNeverClaimOneMachine) {
    Build<CashDesk>("HospitalCash", {-2, 0, 0});
    HamburgerMachine* machine = Machine({2, 2, 0}, 4);
    manager->ChangeWaiterCount(2);
    StepFrame();
    Waiter* a = manager->waiters[0].Get();
    Waiter* b = manager->waiters[1].Get();
    // No frame passes between the two calls, so the first must record its claim on the machine at
    // once. A claim made only on arrival would let the second waiter pick the same machine.
    manager->NewAction(a);
    manager->NewAction(b);
    EXPECT_EQ(machine->waiter.Get(), a);
    EXPECT_EQ(a->hamburgerMachine.Get(), machine);
    EXPECT_EQ(b->hamburgerMachine.Get(), nullptr);
    EXPECT_EQ(b->waiterState, WaiterState::Staring) << "with no other work the second naps";
}

TEST_F(WaiterTest, AWaiterWithNothingToDoNapsThenWaitsInPlace) {
    manager->ChangeWaiterCount(1);
    Waiter* w = manager->waiters[0].Get();
    ASSERT_TRUE(StepUntil([&] { return w->waiterState == WaiterState::Staring; }, 10));
    const engine::Vector3 at = w->transform()->position();
    std::vector<WaiterState> seen;
    // The condition never holds, so this runs for the full six seconds and serves as a per-frame
    // sampler; its result is not needed.
    StepUntil(
        [&] {
            // Only changes of state are stored. Three entries therefore mean at least two changes,
            // for example napping, waiting, napping.
            if (seen.empty() || seen.back() != w->waiterState) seen.push_back(w->waiterState);
            return false;
        },
        6);
    EXPECT_GE(seen.size(), 3u) << "naps and short waits follow each other";
    for (WaiterState s : seen) EXPECT_TRUE(s == WaiterState::Staring || s == WaiterState::Waiting);
    EXPECT_NEAR(w->transform()->position().x, at.x, 1e-4f);
    EXPECT_NEAR(w->transform()->position().y, at.y, 1e-4f);
}

TEST_F(WaiterTest, AWaiterCarriesBurgersFromTheMachineToTheFirstDesk) {
    CashDesk* desk = Build<CashDesk>("HospitalCash", {-2, 0, 0});
    HamburgerMachine* machine = Machine({2, 2, 0}, 3);
    // The capacity is raised before the waiter exists, so its first job already runs with 1 + 1 =
    // 2. Of the machine's three burgers it takes two.
    manager->ChangeWaiterCapacity(1);
    manager->ChangeWaiterCount(1);
    Waiter* w = manager->waiters[0].Get();
    ASSERT_TRUE(StepUntil([&] { return w->waiterState == WaiterState::TakingBurgerToCash; }, 30));
    EXPECT_EQ(w->waiterResource->currentResCount, 2);
    EXPECT_TRUE(CountsMatch());
    EXPECT_FALSE(machine->isHadWaiter) << "released once the burgers are in hand";
    // Both conditions are needed: the desk may show two burgers while the waiter is still
    // finishing the handover, and the checks below expect that to be over.
    ASSERT_TRUE(StepUntil([&] { return desk->hamburgerCount == 2 && w->waiterState == WaiterState::Waiting; }, 30));
    EXPECT_EQ(w->waiterResource->currentResCount, 0);
    // Looks at the carry point itself, because a count of 0 alone would not show that the burger
    // objects have left it.
    EXPECT_EQ(w->waiterResource->transform()->childCount(), 0);
    EXPECT_TRUE(CountsMatch());
}

TEST_F(WaiterTest, AWaiterClearsATableIntoTheBinAndFreesItsChairs) {
    Table* table = TableWithGarbage({-3, -3, 0}, 4);
    // The chairs are marked as taken first, so that their release by the cleared table can be told
    // from their starting state.
    for (const auto& c : table->chairs) c->isFull = true;
    manager->ChangeWaiterCount(1);
    Waiter* w = manager->waiters[0].Get();
    ASSERT_TRUE(StepUntil([&] { return w->waiterState == WaiterState::GoingToBurgerGarbageBin; }, 30));
    EXPECT_EQ(table->garbageCount, 0);
    EXPECT_EQ(w->waiterResource->currentResCount, 4) << "the capacity is no limit for garbage";
    EXPECT_EQ(table->waiter.Get(), nullptr);
    for (const auto& c : table->chairs) {
        EXPECT_TRUE(c->isCanGo);
        EXPECT_FALSE(c->isFull);
    }
    ASSERT_TRUE(StepUntil([&] { return w->waiterState == WaiterState::Waiting; }, 30));
    EXPECT_EQ(w->waiterResource->currentResCount, 0);
    // The waiter is done before the thrown pieces are, so they get a second to reach the pool
    // before the carry point is checked.
    StepSeconds(1);
    EXPECT_EQ(w->waiterResource->transform()->childCount(), 0) << "the thrown garbage is back in its pool";
}

TEST_F(WaiterTest, APutDownWhoseItemCannotGoBackToAPoolRecovers) {
    Build<CashDesk>("HospitalCash", {-2, 0, 0});
    manager->ChangeWaiterCount(1);
    Waiter* w = manager->waiters[0].Get();
    StepFrame();
    // An item of no pool: handing it over returns nothing, so it stays on the carry point.
    engine::GameObject* rock = engine::GameObject::Create("Rock", w->waiterResource->transform());
    // The rock is entered in both the stack and the count, so the put-down treats it as a carried
    // item.
    w->waiterResource->resourcesStack.emplace_back(rock);
    w->waiterResource->currentResCount = 1;
    // The stray hangs on the carry point but is in neither the stack nor the count, which covers
    // leftovers the bookkeeping does not know of. The reference turns false once the object is
    // destroyed.
    const engine::Ref<engine::GameObject> stray(engine::GameObject::Create("Stray", w->waiterResource->transform()));
    // The put-down state is entered directly, without a carrying job before it, so the desk such a
    // job would have chosen is set by hand.
    w->cashDesk = saves.desks->At(0);
    w->waiterFSM->ChangeFSMStatus(WaiterState::PuttingDownBurger);
    ASSERT_TRUE(StepUntil([&] { return w->waiterState != WaiterState::PuttingDownBurger; }, 5))
        << "the waiter goes on instead of waiting for the scene's end";
    EXPECT_EQ(w->waiterResource->transform()->childCount(), 0);
    EXPECT_FALSE(stray) << "what was stuck is removed";
}

TEST_F(WaiterTest, ARestoreRecreatesTheMissingWaitersTwoSecondsApartAndLeavingStopsIt) {
    GameSaveData stored;
    // The optional dictionary has to be given a value before a row is written through it. A row
    // holds the upgrade sums for count, speed and capacity, in that order.
    stored.WaiterManagerDataDict.emplace();
    (*stored.WaiterManagerDataDict)[waiterSave->GUID()] = {3, 0.4f, 1};
    waiterSave->RestoreData(stored);
    EXPECT_NEAR(manager->waiterUpgradeCumulativeSpeed, 0.4f, 1e-6f);
    // Checks fall at 2.9, 3.1 and 5.1 seconds after the restore, on both sides of the first
    // creation at about 3 and just past the second at about 5.
    StepSeconds(2.9f);
    EXPECT_EQ(manager->currentWaiterCount, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(manager->currentWaiterCount, 1) << "about 3 s after the restore";
    EXPECT_EQ(manager->waiters[0]->maxCapacity, 2);
    EXPECT_NEAR(manager->waiters[0]->speed, 1.1f, 1e-5f);
    StepSeconds(2.0f);
    EXPECT_EQ(manager->currentWaiterCount, 2);
    // Two of three waiters exist at this point and the third is still to come. Leaving removes the
    // two and ends the timed creation, while currentWaiterCount keeps its value of 2.
    waiterSave->BeforeSceneLoad();
    // The removal needs a frame to take effect before the children are counted.
    StepFrame();
    EXPECT_EQ(manager->createWaiterTran->childCount(), 0) << "the waiters made are removed";
    // The third waiter would be due about two seconds after the second, so five seconds are enough
    // to show that it does not come.
    StepSeconds(5);
    EXPECT_EQ(manager->currentWaiterCount, 2) << "and no more are made";
}

TEST_F(WaiterTest, ARestoreCreatesOnlyTheWaitersStillMissingAndClampsTheSums) {
    GameSaveData stored;
    stored.WaiterManagerDataDict.emplace();
    (*stored.WaiterManagerDataDict)[waiterSave->GUID()] = {99, -5, 1000};
    // Each sum is out of range in its own way: 99 and 1000 are cut to their maximum, and a speed
    // of -5 is raised to 0.
    waiterSave->RestoreData(stored);
    EXPECT_EQ(manager->waiterUpgradeCumulativeCount, WaiterManager::kMostCountUpgrades);
    EXPECT_EQ(manager->waiterUpgradeCumulativeSpeed, 0);
    EXPECT_EQ(manager->waiterUpgradeCumulativeCapacity, WaiterManager::kMostCapacityUpgrades);
    // A staff upgrade meanwhile creates them all at once; the restore then adds nobody.
    StepSeconds(1.5f);
    // Only 1.5 seconds have passed and the first timed creation comes at about 3, so the restore
    // is still pending when this call fills the whole count.
    manager->UpdateWaiterCount();
    const int made = manager->currentWaiterCount;
    EXPECT_EQ(made, WaiterManager::kMostCountUpgrades);
    StepSeconds(30);
    EXPECT_EQ(manager->currentWaiterCount, made);
}

// What is stored are the upgrade sums, not the waiters themselves; a restore makes the waiters
// again from the count.
TEST_F(WaiterTest, TheSaveWritesTheThreeSums) {
    manager->ChangeWaiterSpeed(0.2f);
    manager->ChangeWaiterCapacity(2);
    manager->ChangeWaiterCount(1);
    const GameSaveData data = waiterSave->GenerateSaveData();
    // Must be fatal, since the next line reads through the optional.
    ASSERT_TRUE(data.WaiterManagerDataDict);
    const auto& row = data.WaiterManagerDataDict->at(waiterSave->GUID());
    EXPECT_EQ(row.waiterUpgradeCumulativeCount, 1);
    EXPECT_NEAR(row.waiterUpgradeCumulativeSpeed, 0.2f, 1e-6f);
    EXPECT_EQ(row.waiterUpgradeCumulativeCapacity, 2);
}

// ---- The packing line and the shelf ----

/// Two waiters napping in the staff room before any piece stands: the first is sent on one job kind at a time, the
/// second stays switched off unless a test sends it too.
class WaiterPackTest : public WaiterTest {
protected:
    void SetUp() override {
        WaiterTest::SetUp();
        manager->ChangeWaiterCount(2);
        second = manager->waiters[1].Get();
        ASSERT_TRUE(StepUntil([&] { return second->waiterState == WaiterState::Staring; }, 10));
        // With its state machine off, the second waiter stays in its nap and cannot claim a piece
        // that a test means for the first. A test that needs it must switch it on again.
        second->waiterFSM->SetEnabled(false);
        // The first waiter kept running meanwhile and may have moved on to a short wait, so its
        // nap is awaited anew.
        ASSERT_TRUE(StepUntil([&] { return manager->waiters[0]->waiterState == WaiterState::Staring; }, 10));
    }
    // Returns the first waiter and sets only its maximum; Send copies that to currentCapacity. It
    // does not wait, but relies on the fixture having left the waiter without a job.
    Waiter* IdleWaiter(int capacity) {
        Waiter* w = manager->waiters[0].Get();
        w->maxCapacity = capacity;
        return w;
    }
    // Starts a given job without the manager's choice: it applies the capacity and speed a new job
    // would use, refreshes the manager's view of the furniture, then switches the waiter to that
    // kind. The claim on the furniture is in place when this returns.
    void Send(Waiter* w, int kind) {
        w->currentCapacity = w->maxCapacity;
        if (w->agent) w->agent->speed = manager->Speed();
        manager->RefreshStatus();
        manager->UpdateIndex();
        manager->SwitchStatusAndPosition(kind, w);
    }
    Waiter* second = nullptr;
    /// Steps until `done`, noting the time of each rise of `count`.
    template <class Done, class Count>
    std::vector<float> TimesOfRises(Done done, Count count, float maxSeconds) {
        // Time adds up from the first step, and the starting amount is no rise. Several units
        // gained in one step give a single entry, and a fall only lowers the level to compare
        // with. On a timeout the times so far are returned, so callers check how many there are.
        std::vector<float> times;
        float t = 0;
        int last = count();
        StepUntil(
            [&] {
                t += engine::Time::deltaTime();
                if (count() > last) times.push_back(t);
                last = count();
                // Asked last, so a rise in the very step that ends the run is still noted.
                return done();
            },
            maxSeconds);
        return times;
    }
    // Puts a car at the desk without any driving. hadCar tells the desk that it is there, and
    // packageCount is the number of boxes it still wants.
    Car* CarAt(PackCashDesk* desk, int wants) {
        engine::GameObject* go = engine::GameObject::Create("Car");
        auto* car = go->AddComponent<Car>();
        car->point = engine::GameObject::Create("Point", go->transform())->transform();
        car->packageCount = wants;
        desk->car = car;
        desk->hadCar = true;
        return car;
    }
};

TEST_F(WaiterPackTest, PackingKindsAreOfferedOnlyWithWorkAndADestination) {
    HamburgerMachine* machine = Machine({2, 2, 0}, 3);
    StepFrame();
    manager->RefreshStatus();
    manager->UpdateIndex();
    EXPECT_EQ(manager->InteractiveNumberList, (std::vector<int>{})) << "no desk, pack table or shelf yet";

    auto* table = Build<PackTable>("HospitalPackTable", {-4, 0, 0});
    table->gameObject()->SetActive(false);
    StepFrame();
    manager->RefreshStatus();
    manager->UpdateIndex();
    EXPECT_EQ(manager->InteractiveNumberList, (std::vector<int>{})) << "an inactive first pack table never joins";
    table->gameObject()->SetActive(true);
    // The arguments are burgers waiting, burgers in the open box and finished boxes. Two waiting
    // burgers give work for packing, kind 4, and the machine's stock gives kind 3 now that a table
    // can take it.
    table->RebuildHamburger(2, 0, 1);
    manager->RefreshStatus();
    manager->UpdateIndex();
    EXPECT_EQ(manager->InteractiveNumberList, (std::vector<int>{3, 4}))
        << "boxes ready but no pack cash desk to take them to";
    table->gameObject()->SetActive(false);
    manager->RefreshStatus();
    manager->UpdateIndex();
    EXPECT_EQ(manager->InteractiveNumberList, (std::vector<int>{3})) << "kind 3 stays once offered";
    table->gameObject()->SetActive(true);

    auto* desk = Build<PackCashDesk>("HospitalPackCashDesk", {4, 0, 0});
    Build<SelfPack>("HospitalSelfPack", {0, -4, 0});
    StepFrame();
    // One box on the desk and a car that wants one make handing over, kind 6, possible. The
    // table's finished box gains a destination, kind 5, and the machine's burgers gain the shelf,
    // kind 7.
    desk->RebuildHamburger(1);
    CarAt(desk, 1);
    manager->RefreshStatus();
    manager->UpdateIndex();
    EXPECT_EQ(manager->InteractiveNumberList, (std::vector<int>{3, 4, 5, 6, 7}));
    // Kinds 3 and 7 both draw on this machine, so both disappear. An inactive table did not
    // withdraw kind 3 above, but losing the source does.
    machine->isHadWaiter = true;
    manager->RefreshStatus();
    manager->UpdateIndex();
    EXPECT_EQ(manager->InteractiveNumberList, (std::vector<int>{4, 5, 6})) << "the only machine is taken";
}

TEST_F(WaiterPackTest, AWaiterCarriesBurgersToTheFirstPackTable) {
    Machine({2, 2, 0}, 3);
    auto* table = Build<PackTable>("HospitalPackTable", {-4, 0, 0});
    StepFrame();
    // The capacity of 4 exceeds the machine's stock, so the load is the smaller number, 3.
    Waiter* w = IdleWaiter(4);
    Send(w, 3);
    EXPECT_EQ(w->packTable.Get(), table);
    ASSERT_TRUE(StepUntil([&] { return w->waiterState == WaiterState::Waiting; }, 30));
    EXPECT_EQ(table->hamburgerCount, 3);
    EXPECT_EQ(w->waiterResource->currentResCount, 0);
    EXPECT_TRUE(CountsMatch());
}

// A box holds four burgers, and one job fills at most the open box. The number packed is therefore
// the smaller of 4 - inBox and waiting.
struct PackCase {
    const char* name;
    int inBox;
    int waiting;
    int packed;  // burgers the waiter packs
    int boxes;   // finished boxes afterwards
};

class WaiterPackingTest : public WaiterPackTest, public ::testing::WithParamInterface<PackCase> {};

TEST_P(WaiterPackingTest, AWaiterFillsOnlyThePlacesLeftInTheOpenBox) {
    const PackCase& c = GetParam();
    auto* table = Build<PackTable>("HospitalPackTable", {-4, 0, 0});
    StepFrame();
    table->speed = 4;
    table->RebuildHamburger(c.waiting, c.inBox, 0);
    Waiter* w = IdleWaiter(1);
    Send(w, 4);
    EXPECT_EQ(table->packBurgerWaiter.Get(), w);
    ASSERT_TRUE(StepUntil([&] { return w->waiterState == WaiterState::PackTableGTPCashing; }, 20));
    const int before = table->hamburgerCount;
    // Packing lowers the waiting burgers, so the count is taken as the drop since the start to
    // turn each packed burger into a rise.
    const std::vector<float> times = TimesOfRises([&] { return w->waiterState == WaiterState::Waiting; },
                                                  [&] { return before - table->hamburgerCount; }, 10);
    ASSERT_EQ(static_cast<int>(times.size()), c.packed);
    // The first burger goes in shortly after the waiter begins; with the table's speed at 4 the
    // others follow one second apart.
    EXPECT_NEAR(times[0], 0.2f, 0.05f);
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 1.0f, 0.05f);
    // Before the waiter's next look for work, and after a full box has moved to the pile.
    StepSeconds(0.9f);
    EXPECT_EQ(table->hamburgerCount, c.waiting - c.packed);
    EXPECT_EQ(table->packBoxCount, c.boxes);
    EXPECT_FALSE(table->isCashing);
    EXPECT_EQ(table->packBurgerWaiter.Get(), nullptr);
}

// With one in the box, 4 - 1 = 3 of the five waiting are packed and two stay behind. With three in
// it, a single burger completes the box. Two burgers in an empty box leave it open, so no box is
// finished.
INSTANTIATE_TEST_SUITE_P(Cases, WaiterPackingTest,
                         ::testing::Values(PackCase{"oneInTheBoxFiveWaiting", 1, 5, 3, 1},
                                           PackCase{"threeInTheBoxOneWaiting", 3, 1, 1, 1},
                                           PackCase{"emptyBoxTwoWaiting", 0, 2, 2, 0}),
                         [](const ::testing::TestParamInfo<PackCase>& info) { return std::string(info.param.name); });

TEST_F(WaiterPackTest, APackingWaiterStepsBackWhenThePlayerPacksThere) {
    auto* table = Build<PackTable>("HospitalPackTable", {-4, 0, 0});
    StepFrame();
    table->RebuildHamburger(3, 0, 0);
    Waiter* w = IdleWaiter(1);
    Send(w, 4);
    // Set while the waiter is still on its way, as if the player had begun to pack. The waiter
    // must give up its claim and leave all three burgers where they are.
    table->isCashing = true;
    StepFrames(2);
    EXPECT_EQ(w->waiterState, WaiterState::Waiting);
    EXPECT_EQ(table->packBurgerWaiter.Get(), nullptr);
    EXPECT_EQ(table->hamburgerCount, 3);
}

TEST_F(WaiterPackTest, AWaiterCarriesBoxesToThePackCashDeskUpToItsCapacity) {
    auto* table = Build<PackTable>("HospitalPackTable", {-4, 0, 0});
    auto* desk = Build<PackCashDesk>("HospitalPackCashDesk", {4, 0, 0});
    StepFrame();
    table->RebuildHamburger(0, 0, 5);
    // Of five finished boxes a capacity of 2 takes two, leaving three on the table.
    Waiter* w = IdleWaiter(2);
    Send(w, 5);
    EXPECT_EQ(w->packCashDesk.Get(), desk);
    ASSERT_TRUE(StepUntil([&] { return w->waiterState == WaiterState::PackCashDeskTPTP; }, 30));
    EXPECT_EQ(w->waiterResource->currentResCount, 2);
    EXPECT_EQ(table->packBoxCount, 3);
    EXPECT_EQ(table->takePackedBoxWaiter.Get(), nullptr) << "released once the boxes are in hand";
    ASSERT_TRUE(StepUntil([&] { return w->waiterState == WaiterState::Waiting; }, 30));
    StepSeconds(0.5f);
    EXPECT_EQ(desk->packBoxCount, 2);
    EXPECT_EQ(w->waiterResource->currentResCount, 0);
    EXPECT_TRUE(CountsMatch());
}

TEST_F(WaiterPackTest, ABoxFinishedWhileTheWaiterWalksThereSendsItBack) {
    auto* table = Build<PackTable>("HospitalPackTable", {-4, 0, 0});
    Build<PackCashDesk>("HospitalPackCashDesk", {4, 0, 0});
    StepFrame();
    table->RebuildHamburger(0, 0, 1);
    Waiter* w = IdleWaiter(2);
    Send(w, 5);
    // Confirms that the waiter is still walking, because the change below has to happen before it
    // arrives.
    ASSERT_EQ(w->waiterState, WaiterState::PackCashDeskGTP);
    // The number of boxes now differs from the one the waiter set out for. It drops the job, frees
    // the table and carries nothing, although there are two boxes to take.
    ++table->packBoxCount;
    StepFrames(2);
    EXPECT_EQ(w->waiterState, WaiterState::Waiting);
    EXPECT_EQ(table->takePackedBoxWaiter.Get(), nullptr);
    EXPECT_EQ(w->waiterResource->currentResCount, 0);
}

TEST_F(WaiterPackTest, AWaiterHandsTheCarOneBoxPerDeskIntervalUntilItLeaves) {
    auto* desk = Build<PackCashDesk>("HospitalPackCashDesk", {4, 0, 0});
    StepFrame();
    // Two seconds per box, so the three handovers are expected at about 2, 4 and 6 seconds after
    // the waiter takes its post.
    desk->speed = 2;
    desk->RebuildHamburger(3);
    Car* car = CarAt(desk, 3);
    Waiter* w = IdleWaiter(1);
    Send(w, 6);
    ASSERT_TRUE(StepUntil([&] { return w->waiterState == WaiterState::PackCashDeskGTPCashing; }, 20));
    EXPECT_TRUE(desk->isCashing);
    const std::vector<float> times =
        TimesOfRises([&] { return car->packageCount == 0; }, [&] { return 3 - car->packageCount; }, 10);
    ASSERT_EQ(times.size(), 3u);
    // One desk interval per box, give or take the frame that hands the box over.
    for (std::size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR(times[i], 2.0f * static_cast<float>(i + 1), 0.2f) << "box " << i;
    // Clearing hadCar is the sign that the car has left; the waiter then frees both the desk's
    // isCashing flag and its claim.
    desk->hadCar = false;
    StepFrames(2);
    EXPECT_EQ(w->waiterState, WaiterState::Waiting) << "the car has gone";
    EXPECT_FALSE(desk->isCashing);
    EXPECT_EQ(desk->payPackBoxWaiter.Get(), nullptr);
}

TEST_F(WaiterPackTest, TwoWaitersStockTheShelfFromTwoMachinesAtOnce) {
    Machine({2, 2, 0}, 6);
    Machine({2, -2, 0}, 6);
    auto* shelf = Build<SelfPack>("HospitalSelfPack", {-3, 0, 0});
    StepFrame();
    Waiter* a = IdleWaiter(4);
    Waiter* b = second;
    b->maxCapacity = 4;
    // The fixture left this waiter switched off; without this it would be given the job but never
    // carry it out.
    b->waiterFSM->SetEnabled(true);
    for (Waiter* w : {a, b}) w->currentCapacity = 4;
    Send(a, 7);
    Send(b, 7);
    ASSERT_NE(a->hamburgerMachine.Get(), nullptr);
    ASSERT_NE(b->hamburgerMachine.Get(), nullptr);
    EXPECT_NE(a->hamburgerMachine.Get(), b->hamburgerMachine.Get());
    EXPECT_EQ(a->selfPack.Get(), shelf);
    EXPECT_EQ(b->selfPack.Get(), shelf);
    int firstLoad[2] = {0, 0};
    ASSERT_TRUE(StepUntil(
        [&] {
            for (int i : {0, 1}) {
                const Waiter* w = i == 0 ? a : b;
                // Zero means not seen yet, so only the first load is kept. A later trip could find
                // just 6 - 4 = 2 burgers in a machine and would otherwise overwrite the 4.
                if (firstLoad[i] == 0 && w->waiterState == WaiterState::SelfPackTBTS)
                    firstLoad[i] = w->waiterResource->currentResCount;
            }
            // Eight burgers are two full loads of four, so both waiters must have delivered. Count
            // takes true for burgers and false for ice creams.
            return shelf->Count(true) >= 8;
        },
        30));
    EXPECT_EQ(firstLoad[0], 4) << "capacity 4 from a machine of 6";
    EXPECT_EQ(firstLoad[1], 4);
    EXPECT_TRUE(CountsMatch());
}

TEST_F(WaiterPackTest, OnTheHospitalMapAWaiterTakingIceCreamsForTheShelfFacesRight) {
    // Switched on before the shelf is built, so the shelf exists only with ice creams already
    // enabled.
    hud.selfPackIceCream = true;
    auto* ice = Build<HamburgerMachine>("HospitalIceCreamMachine", {4, 2, 0});
    StepFrame();
    ice->isCreating = false;
    ice->RebuildHamburger(2);
    ice->currentCount = 2;
    ice->GetFurnitureStatusAndWaiter();
    auto* shelf = Build<SelfPack>("HospitalSelfPack", {-3, 0, 0});
    StepFrame();
    Waiter* w = IdleWaiter(2);
    // Starts from the opposite direction, so that an x scale of -1 at the machine can only come
    // from a turn made during the job.
    w->transform()->SetLocalScale({1, 1, 1});
    Send(w, 9);
    ASSERT_EQ(w->waiterState, WaiterState::SelfPackGTI);
    ASSERT_TRUE(StepUntil([&] { return w->waiterState == WaiterState::SelfPackGTITI; }, 30));
    EXPECT_EQ(w->transform()->localScale().x, -1.0f);
    ASSERT_TRUE(StepUntil([&] { return w->waiterState == WaiterState::Waiting; }, 30));
    StepSeconds(0.5f);
    // The capacity equals the machine's stock of two, so a single trip brings all of it to the
    // shelf.
    EXPECT_EQ(shelf->Count(false), 2);
}

}  // namespace
}  // namespace gg::testing
