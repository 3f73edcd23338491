// The hospital's take-away orders as a player meets them: the progression opens them at star level 5, a customer
// comes to the counter by the door and orders 18 to 22 burgers; the player carries them from the machine and hands
// them over, the phone panel opens and the customer walks out with its burgers. The next order is left to run out:
// the customer turns angry and leaves unpaid. After a relaunch the orders come again, as the save keeps them open.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actors/PhoneManager.h"
#include "actors/TakeAwayCustomer.h"
#include "actors/TakeAwayCustomerSpawner.h"
#include "actors/TakeAwayPhonePanel.h"
#include "actors/customer/CustomerResource.h"
#include "core/PoolsManager.h"
#include "core/WaitTimeCounter.h"
#include "engine/core/ObjectOps.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "flow/SaveController.h"
#include "game/HospitalWorld.h"
#include "progression/UpgradePanelManager.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/ProductionMachineCollider.h"

namespace gg {
namespace {

using engine::Vector3;

class HospitalTakeAwayTest : public testworld::HospitalWorldTest {
protected:
    static TakeAwayCustomerSpawner* Spawner() {
        AllObjectManager* objects = AllObjectManager::Instance();
        return objects ? objects->takeAwayCustomerSpawner.Get() : nullptr;
    }
    static int Present() { return static_cast<int>(engine::FindObjectsOfType<TakeAwayCustomer>().size()); }
    /// The phone manager and its take-away panel, made here when the scene has none yet.
    static TakeAwayPhonePanel* PhonePanel() {
        PhoneManager* phones = PhoneManager::Instance();
        if (!phones) phones = engine::GameObject::Create("PhoneManager")->AddComponent<PhoneManager>();
        if (!phones->phonePanel_TakeAway) {
            engine::GameObject* panel = engine::GameObject::Create("TakeAwayPhonePanel", phones->transform());
            panel->SetActive(false);
            phones->phonePanel_TakeAway = panel->AddComponent<TakeAwayPhonePanel>();
        }
        return phones->phonePanel_TakeAway.Get();
    }
    /// Steps until `done`, failing as soon as two take-away customers are present.
    template <class F>
    bool StepWatching(F&& done, float maxSeconds) {
        return StepUntil(
            [&] {
                EXPECT_LE(Present(), 1) << "never two take-away customers at once";
                return done();
            },
            maxSeconds);
    }
    /// Walks into a trigger at `at` from `from`, so its entry fires.
    bool StepInto(const Vector3& at, const Vector3& from) { return WalkTo(at + from, 0.15f) && WalkTo(at, 0.08f); }
    bool AtMachine() {
        auto* machine = BuiltPart<ProductionMachineCollider>("HamburgerMachine-01");
        return machine && StepInto(machine->transform()->position(), {-1.2f, 0, 0});
    }
    bool AtCustomer(const TakeAwayCustomer& c) { return StepInto(c.transform()->position(), {0.9f, 0.5f, 0}); }
};

TEST_F(HospitalTakeAwayTest, AnOrderIsHandedOverAnotherRunsOutAndTheOrdersComeBackAfterARelaunch) {
    RelaunchWith([] { StoreBuiltLayout({"HamburgerMachine-01"}); });
    {
        engine::LogCapture log;
        ASSERT_TRUE(StartGame(1));
        EXPECT_EQ(log.Count("no spawn point"), 0) << "every pool of the scene's people has its spawn point";
    }
    TakeAwayCustomerSpawner* spawner = Spawner();
    ASSERT_NE(spawner, nullptr) << "the registry knows the scene's take-away spawner";
    PoolTool* pool = PoolsManager::Instance()->Tool(SaveController::kTakeAwayCustomerPool);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->objParent.Get(), spawner->createTran.Get()) << "the pool keeps its customers at the spawn point";
    EXPECT_FALSE(spawner->isStartCreateTakeAwayCustomerTimeCounter) << "closed until the progression opens it";
    TakeAwayPhonePanel* panel = PhonePanel();
    ASSERT_NE(UpgradePanelManager::Instance(), nullptr);
    auto* machine = BuiltPart<HamburgerMachine>("HamburgerMachine-01");
    ASSERT_NE(machine, nullptr);
    machine->isCreating = true;
    DailyResourceManager* carried = DailyResourceManager::Instance();
    carried->baseResourceCount = 30;

    // Star level 5 opens the special customers and starts the take-away timer.
    UpgradePanelManager::Instance()->SwitchUpLevelAction(5);
    EXPECT_TRUE(spawner->isStartCreateTakeAwayCustomerTimeCounter);
    ASSERT_TRUE(StepWatching([&] { return spawner->current() != nullptr; }, spawner->time + 1));
    TakeAwayCustomer* c = spawner->current();
    EXPECT_FALSE(c->coll->gameObject()->activeSelf()) << "no hand-over on the way in";
    ASSERT_TRUE(StepWatching([&] { return c->takeAwayCustomerStatus == TakeAwayCustomerStatus::Waiting; }, 20))
        << "it walks to the counter";
    EXPECT_NEAR(c->transform()->position().x, spawner->targetTran->position().x, 0.15f);
    EXPECT_TRUE(c->coll->gameObject()->activeSelf());
    EXPECT_TRUE(c->obj_ShowPanel->activeSelf());
    EXPECT_EQ(panel->takeAwayCustomer.Get(), c) << "the phone panel is prepared with the order";
    EXPECT_EQ(panel->customer_WaitTimeCounter.Get(), c->waitTimeCounter.Get());
    const int ordered = c->takeAwayNumber;
    ASSERT_GE(ordered, 18);
    ASSERT_LE(ordered, 22);

    // The player carries burgers from the machine to the customer until the order is complete.
    for (int trip = 0; trip < 12 && c->takeAwayCount > 0; ++trip) {
        const int load = std::min(c->takeAwayCount, machine->capacity);
        ASSERT_TRUE(StepWatching([&] { return machine->currentCount >= load; }, 60));
        ASSERT_TRUE(AtMachine());
        ASSERT_TRUE(StepWatching([&] { return carried->CarriedCount() >= load; }, 5));
        ASSERT_FALSE(panel->gameObject()->activeSelf()) << "the panel waits for the last burger";
        ASSERT_TRUE(AtCustomer(*c));
        ASSERT_TRUE(StepWatching([&] { return carried->CarriedCount() == 0 || c->takeAwayCount == 0; }, 3));
    }
    ASSERT_EQ(c->takeAwayCount, 0);
    ASSERT_TRUE(StepWatching([&] { return c->takeAwayCustomerStatus != TakeAwayCustomerStatus::Waiting; }, 1));
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "a complete order opens the phone panel at once";
    EXPECT_FALSE(c->obj_ShowPanel->activeSelf());
    EXPECT_FALSE(c->coll->gameObject()->activeSelf());
    std::vector<engine::Ref<engine::GameObject>> burgers(c->customerResource->resourcesStack);
    EXPECT_EQ(static_cast<int>(burgers.size()), ordered) << "it leaves holding the burgers";
    ASSERT_TRUE(StepWatching([&] { return !c->gameObject()->activeSelf(); }, 20)) << "out of the door and gone";
    EXPECT_EQ(panel->takeAwayCustomer.Get(), nullptr) << "at the door the panel forgets it";
    for (const auto& burger : burgers) EXPECT_FALSE(burger) << "its burgers go with it";
    EXPECT_TRUE(c->customerResource->resourcesStack.empty());
    // The player takes the reward and the panel closes.
    panel->gameObject()->SetActive(false);

    // The next order runs out: the customer turns angry and leaves unpaid after 3 s.
    ASSERT_TRUE(StepWatching([&] { return spawner->isCreateTakeAwayCustomer; }, spawner->delayTime + 1));
    TakeAwayCustomer* late = spawner->current();
    ASSERT_TRUE(StepWatching([&] { return late->takeAwayCustomerStatus == TakeAwayCustomerStatus::Waiting; }, 20));
    const int money = Money();
    ASSERT_TRUE(StepWatching([&] { return late->takeAwayCustomerStatus == TakeAwayCustomerStatus::Angry; },
                             WaitTimeCounter::kWaitSeconds + 1));
    StepFrame();
    EXPECT_FALSE(late->obj_ShowPanel->activeSelf()) << "the order display goes";
    EXPECT_TRUE(late->particle[0]->activeSelf());
    StepSeconds(TakeAwayCustomer::kAngrySeconds - 0.3f);
    EXPECT_EQ(late->takeAwayCustomerStatus, TakeAwayCustomerStatus::Angry);
    ASSERT_TRUE(StepWatching([&] { return late->takeAwayCustomerStatus != TakeAwayCustomerStatus::Angry; }, 1));
    ASSERT_TRUE(StepWatching([&] { return !late->gameObject()->activeSelf(); }, 20));
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "no reward offered";
    EXPECT_EQ(Money(), money) << "and none paid";

    // Nothing of the customer is saved; the orders stay open and the first comes `time` after entering.
    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(1));
    spawner = Spawner();
    ASSERT_NE(spawner, nullptr);
    EXPECT_TRUE(spawner->isStartCreateTakeAwayCustomerTimeCounter) << "switched on again as saved";
    EXPECT_EQ(Present(), 0);
    ASSERT_TRUE(StepWatching([&] { return spawner->current() != nullptr; }, spawner->time + 1));
    EXPECT_EQ(spawner->current()->takeAwayCustomerStatus, TakeAwayCustomerStatus::Coming);
}

}  // namespace
}  // namespace gg
