// Ten minutes of a returning player's hospital with two hired waiters and the toilets open: the waiters carry the
// machine's burgers to the desk, serve the queue and clear the tables into the bin; customers visit the toilets and
// leave them dirty; the player cleans them and throws the garbage away. Relaunching brings the waiters back with
// their upgrades.
#include <gtest/gtest.h>

#include <set>

#include "actors/Waiter.h"
#include "actors/WaiterManager.h"
#include "actors/WaiterResource.h"
#include "actors/customer/Customer.h"
#include "actors/save/WaiterSave.h"
#include "core/HudLink.h"
#include "game/HospitalWorld.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/ColliderComp.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/Toilet.h"
#include "restaurant/furniture/ToiletManager.h"
#include "restaurant/save/ToiletSave.h"
#include "restaurant/transfer/GarbageBinCollider.h"

namespace gg {
namespace {

using engine::Vector3;

// The test looks up both machines and Cash-01 by these same names, so they must match the strings
// used there. Two machines also let two waiters work without claiming the same one.
const std::vector<std::string> kBuilt = {"HamburgerMachine-01", "Cash-01",  "TableTwo-01", "TableTwo-02",
                                         "HamburgerMachine-02", "Toilet-01"};

class HospitalStaffTest : public testworld::HospitalWorldTest {
protected:
    // Looked up through the save on each call, so the test can ask again after a relaunch instead
    // of keeping the old pointer. Null when there is no save or its manager link is empty.
    static WaiterManager* Waiters() {
        WaiterSave* save = WaiterSave::Instance();
        return save ? save->waiterManager.Get() : nullptr;
    }
    // The spot is the position of the child collider whose action type is Toilet. A toilet without
    // one answers its own position.
    static Vector3 CleanSpot(const Toilet& t) {
        for (ColliderComp* c : t.gameObject()->GetComponentsInChildren<ColliderComp>())
            if (c->mColliderActionType == ColliderActionType::Toilet) return c->transform()->position();
        return t.transform()->position();
    }
    // Without a bin this answers the zero vector, and the player would be sent there.
    static Vector3 BinSpot() {
        auto* bin = engine::FindObjectOfType<GarbageBinCollider>();
        return bin ? bin->transform()->position() : Vector3{};
    }
};

TEST_F(HospitalStaffTest, TenMinutesWithTwoWaitersAndTheToiletsOpen) {
    RelaunchWith([] { StoreBuiltLayout(kBuilt); });
    ASSERT_TRUE(StartGame(1));
    for (const char* m : {"HamburgerMachine-01", "HamburgerMachine-02"}) {
        ASSERT_NE(BuiltPart<HamburgerMachine>(m), nullptr) << m;
        BuiltPart<HamburgerMachine>(m)->isCreating = true;
    }
    // A returning player's visit: the customer stream starts from the saved spawner.
    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(1));
    HudLink::SetHudFlag(HudFlag::Toilet, true);
    ASSERT_TRUE(HudLink::ToiletOpen()) << "the game's HUD link is installed and opens the toilets";
    WaiterManager* staff = Waiters();
    ASSERT_NE(staff, nullptr) << "the scene's waiter manager is linked to the waiter save";
    // This is the upgrade the closing check reads back from each waiter as maxCapacity 2.
    staff->ChangeWaiterCapacity(1);
    staff->ChangeWaiterCount(2);
    ASSERT_EQ(staff->waiters.size(), 2u);
    ToiletManager* block = ToiletManager::Find();
    ASSERT_NE(block, nullptr) << "the hospital's toilet block is built";
    CashDesk* desk = BuiltPart<CashDesk>("Cash-01");
    ASSERT_NE(desk, nullptr);

    std::set<WaiterState> waiterStates;
    int deliveries = 0;
    int toiletVisits = 0;
    int dirtied = 0;
    int cleaned = 0;
    // Starts from the present count, so burgers already on the desk are not taken for a delivery.
    int lastDesk = desk->hamburgerCount;
    // Customers in UsingToilet as of the last frame; a stay of many frames counts as one visit.
    std::set<const Customer*> inToilet;
    std::vector<bool> wasDirty(2, false);
    // The first frame that sets a text here ends the run; within one frame a later check
    // overwrites an earlier one.
    std::string fault;
    DailyResourceManager* carried = DailyResourceManager::Instance();
    ASSERT_NE(carried, nullptr);
    // The player's round: to a dirty toilet, then to the bin with the garbage.
    float errand = 0;
    const Vector3 home = PlayerTransform()->position();

    // True means the run stopped early on a fault. Lasting the full 600 seconds is the good
    // outcome, hence the EXPECT_FALSE below.
    const bool ran = StepUntil(
        [&] {
            // Every customer that comes is a toilet candidate, so the toilets see use within the ten minutes.
            for (Customer* c : engine::FindObjectsOfType<Customer>()) c->rangeNumber = 0;
            if (Money() < 0) fault = "money went negative";
            if (carried->currentResourceCount != carried->CarriedCount()) fault = "the player's count left its stack";
            // Made anew each frame, so only claims held at the same moment collide.
            std::set<const HamburgerMachine*> claimed;
            for (const auto& ref : staff->waiters) {
                const Waiter* w = ref.Get();
                if (!w) continue;
                waiterStates.insert(w->waiterState);
                // Counts the stack's live entries: a count of 2 over one burger and one empty
                // reference gives 1 and is a fault, except while garbage is being put down.
                int alive = 0;
                for (const auto& item : w->waiterResource->resourcesStack) alive += item ? 1 : 0;
                if (w->waiterResource->currentResCount != alive && w->waiterState != WaiterState::PuttingDownGarbage)
                    fault = "a waiter's count left its stack";
                const HamburgerMachine* m = w->hamburgerMachine.Get();
                // The state is tested before the insert, so a waiter that still refers to a
                // machine in another state claims nothing. The insert fails when an earlier waiter
                // already holds that machine.
                if (m &&
                    (w->waiterState == WaiterState::GoingToMachine || w->waiterState == WaiterState::TakingBurger) &&
                    !claimed.insert(m).second)
                    fault = "two waiters claimed one machine";
            }
            // Counts waiters, not burgers: a desk going from 3 to 5 with one waiter putting down
            // adds 1. It must run before lastDesk is updated, or no rise would be seen.
            for (const auto& ref : staff->waiters)
                if (const Waiter* w = ref.Get();
                    w && w->waiterState == WaiterState::PuttingDownBurger && desk->hamburgerCount > lastDesk)
                    ++deliveries;
            lastDesk = desk->hamburgerCount;
            for (Customer* c : engine::FindObjectsOfType<Customer>())
                if (c->customerState == CustomerState::UsingToilet && inToilet.insert(c).second) ++toiletVisits;
            // Forgetting those who have left lets a later visit by the same customer count again.
            std::erase_if(inToilet, [](const Customer* c) { return c->customerState != CustomerState::UsingToilet; });
            // Only changes between frames count: clean to dirty adds to dirtied, dirty to clean to
            // cleaned. wasDirty is therefore written last.
            for (int i = 0; i < 2; ++i) {
                const Toilet* t = block->toiletSave->Toilets()[static_cast<std::size_t>(i)];
                if (t->isDirty && !wasDirty[static_cast<std::size_t>(i)]) ++dirtied;
                if (!t->isDirty && wasDirty[static_cast<std::size_t>(i)]) ++cleaned;
                wasDirty[static_cast<std::size_t>(i)] = t->isDirty;
            }
            errand -= kFrame;
            // The player is moved at most once a second, starting on the first frame, and stays in
            // place in between.
            if (errand <= 0) {
                errand = 1.0f;
                // With several dirty toilets the last in the list is chosen. Cleaning goes before
                // the bin, and the player returns home only with empty hands.
                const Toilet* dirty = nullptr;
                for (const Toilet* t : block->toiletSave->Toilets())
                    if (t && t->isDirty) dirty = t;
                if (dirty)
                    PlayerTransform()->SetPosition(CleanSpot(*dirty));
                else if (carried->CarriedCount() > 0)
                    PlayerTransform()->SetPosition(BinSpot());
                else
                    PlayerTransform()->SetPosition(home);
            }
            return !fault.empty();
        },
        600);
    EXPECT_FALSE(ran) << fault;
    EXPECT_GT(deliveries, 0) << "the waiters brought burgers to the desk";
    EXPECT_TRUE(waiterStates.count(WaiterState::TakingGarbage)) << "the waiters cleared tables";
    EXPECT_TRUE(waiterStates.count(WaiterState::PuttingDownGarbage)) << "into the bin";
    EXPECT_GT(toiletVisits, 0);
    EXPECT_GT(dirtied, 0);
    EXPECT_GT(cleaned, 0) << "the player cleaned the toilets";

    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(1));
    StepSeconds(8);
    ASSERT_NE(Waiters(), nullptr);
    EXPECT_EQ(Waiters()->currentWaiterCount, 2) << "the waiters come back";
    for (const auto& ref : Waiters()->waiters) {
        // Stops the test before an empty reference is followed on the next line.
        ASSERT_TRUE(ref);
        EXPECT_EQ(ref->maxCapacity, 2) << "with their upgrades";
    }
}

}  // namespace
}  // namespace gg
