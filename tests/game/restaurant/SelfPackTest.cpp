/*
 * Tests the self-service shelf, the lists that call waiters to restock it, and the queue of
 * customers that buy from it. SelfPackTest puts the shelf at the origin of floor 1 and serves a
 * customer that is held still, so timing and payment can be measured alone. PackCustomerQueueTest
 * adds the real queue and its manager, and there customers come from the pool, walk up, order,
 * leave and return to the pool. Fields of the shared hud, such as the ice-cream switch and the
 * star level, steer both, so a test sets them before the step or call that depends on them.
 */
#include <gtest/gtest.h>

#include <string>

#include "actors/PackCustomer.h"
#include "actors/PackCustomerManager.h"
#include "actors/customer/CustomerResource.h"
#include "engine/anim/Animator.h"
#include "game/restaurant/CustomerWorld.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/SelfPack.h"
#include "restaurant/save/SelfPackSave.h"
#include "scenes/prefabs/PackPrefabs.h"

namespace gg::testing {
namespace {

class SelfPackTest : public CustomerWorld {
protected:
    void SetUp() override {
        CustomerWorld::SetUp();
        EnterFloor(1);
        for (const char* name : {"PackCustomer"}) {
            engine::GameObject* go = engine::GameObject::Create(std::string(name) + "Pool", pools->transform());
            auto* tool = go->AddComponent<PoolTool>();
            tool->objTemplate = engine::Prefab{name};
            // The template is assigned first, so that the rebuild has something to fill the pool
            // with. The tool is then listed in poolTools beside the others.
            tool->ReBuildPools();
            pools->poolTools.emplace_back(tool);
        }
        shelf = Build<SelfPack>("HospitalSelfPack", {0, 0, 0});
        StepFrame();
    }
    void Stock(bool isBurger, int n) {
        for (int i = 0; i < n; ++i)
            shelf->AddHamburger(Item(isBurger ? "Hamburger" : "IceCream", {3, 0, 0})->transform(), isBurger);
    }
    /// A customer standing at the shelf and waiting for `wants` items.
    PackCustomer* AtShelf(int wants, bool iceCream = false) {
        auto* c = Build<PackCustomer>("PackCustomer", {0, -0.9f, 0});
        // Stops the customer's own behaviour, so it neither walks nor changes its order, and the
        // shelf alone works on it.
        c->SetEnabled(false);
        c->isIceCreamCustomer = iceCream;
        // packageCount is what is still owed and falls with each item taken, reaching 0 when the
        // order is complete.
        c->packageCount = c->packageNumber = wants;
        shelf->customer = c;
        shelf->updatePack = true;
        return c;
    }

    SelfPack* shelf = nullptr;
};

TEST_F(SelfPackTest, TheIceCreamSectionOpensBesideTheBurgers) {
    StepFrame();
    EXPECT_NEAR(shelf->burger->transform()->localPosition().x, 0, 1e-5f);
    EXPECT_FALSE(shelf->iceCream->activeSelf());
    EXPECT_TRUE(shelf->burgerSign->activeSelf()) << "empty";
    hud.selfPackIceCream = true;
    Stock(true, 1);
    StepFrame();
    // A closed ice-cream section leaves the burgers centred at 0. Once it opens, the two sections
    // stand 0.35 to either side.
    EXPECT_NEAR(shelf->burger->transform()->localPosition().x, -0.35f, 1e-5f);
    EXPECT_NEAR(shelf->iceCream->transform()->localPosition().x, 0.35f, 1e-5f);
    EXPECT_TRUE(shelf->iceCream->activeSelf());
    EXPECT_FALSE(shelf->burgerSign->activeSelf());
    EXPECT_TRUE(shelf->burgerTranSign->activeSelf());
    // The new section is open but empty, so its sign shows, while the burger sign went off with
    // the first burger.
    EXPECT_TRUE(shelf->iceCreamSign->activeSelf());
}

TEST_F(SelfPackTest, AThreeBurgerOrderTakesOneEveryThirdOfASecondAndPaysOnce) {
    Stock(true, 5);
    StepSeconds(0.3f);
    PackCustomer* c = AtShelf(3);
    // Just past one third of a second: one item has been taken, the order falls from 3 to 2, and
    // nothing is paid yet.
    StepSeconds(0.35f);
    EXPECT_EQ(c->packageCount, 2);
    EXPECT_EQ(PileNotes(shelf->createMoneyPoint.Get()), 0) << "only the last item pays";
    // Brings the total to 1.0 s, time for the other two items. The pile then holds one payment of
    // 5 notes for the whole order, and 5 - 3 = 2 burgers remain.
    StepSeconds(0.65f);
    EXPECT_EQ(c->packageCount, 0);
    EXPECT_EQ(shelf->Count(true), 2);
    EXPECT_EQ(c->customerResource->resCount, 3);
    EXPECT_EQ(PileNotes(shelf->createMoneyPoint.Get()), 5);
    EXPECT_EQ(PileValue(shelf->createMoneyPoint.Get()), 5);
}

TEST_F(SelfPackTest, AnIceCreamCustomerTakesNoBurgers) {
    Stock(true, 3);
    PackCustomer* c = AtShelf(1, true);
    StepSeconds(1);
    EXPECT_EQ(c->packageCount, 1);
    // The timer must not run for an order the shelf cannot fill, so no time builds up while the
    // customer waits.
    EXPECT_EQ(shelf->time, 0);
    EXPECT_EQ(shelf->Count(true), 3);
}

TEST_F(SelfPackTest, LiveItemsDrawAboveRestoredOnes) {
    Stock(true, 1);
    EXPECT_EQ(
        shelf->hamburgerTransform->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingOrder,
        5005);
    // Restoring replaces the contents and does not add to them: the count afterwards is 2, not 1 +
    // 2. Restored items get sorting order 5004, one below the 5005 of live ones.
    shelf->RebuildHamburger(2, 1);
    EXPECT_EQ(
        shelf->hamburgerTransform->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingOrder,
        5004);
    EXPECT_EQ(shelf->Count(true), 2);
    EXPECT_EQ(shelf->Count(false), 1);
    EXPECT_EQ(SelfPackSave::Write(*shelf).hamburgerCount, 2);
}

// The ice-cream row needs the machine registered third (a scene with fewer machines has none to restock from) and
// its section open.
TEST_F(SelfPackTest, TheWaitersRestockASectionRunningLow) {
    SelfPackSave* save = saves.shelves;
    shelf->RebuildHamburger(7, 0);
    shelf->GetFurnitureStatusAndWaiter();
    EXPECT_EQ(save->InteractiveSelfPackBurgerList.size(), 1u);
    EXPECT_TRUE(save->InteractiveSelfPackIceCreamList.empty()) << "no third machine";
    // Seven burgers put the shelf on the list and eight take it off again, so the limit lies
    // between them and the same call both adds and removes.
    shelf->RebuildHamburger(8, 0);
    shelf->GetFurnitureStatusAndWaiter();
    EXPECT_TRUE(save->InteractiveSelfPackBurgerList.empty());
    // The ice-cream machine is built last, at i == 2, because its place as the third one is what
    // counts.
    for (int i = 0; i < 3; ++i)
        Build<HamburgerMachine>(i == 2 ? "HospitalIceCreamMachine" : "HospitalHamburgerMachine",
                                {5, static_cast<float>(i), 0});
    StepFrame();
    shelf->GetFurnitureStatusAndWaiter();
    EXPECT_TRUE(save->InteractiveSelfPackIceCreamList.empty()) << "the ice-cream section is not open yet";
    EXPECT_FALSE(shelf->HasRoom(false)) << "so nothing goes into it, where it could not fly to its place";
    // Only the switch changes here and no frame is stepped, so both the restock check and HasRoom
    // have to read it at the time of the call.
    hud.selfPackIceCream = true;
    shelf->GetFurnitureStatusAndWaiter();
    EXPECT_EQ(save->InteractiveSelfPackIceCreamList.size(), 1u);
    EXPECT_TRUE(shelf->HasRoom(false));
}

class PackCustomerQueueTest : public SelfPackTest {
protected:
    void SetUp() override {
        SelfPackTest::SetUp();
        BuildPackCustomerQueue({0, -0.9f, 0}, {0, -4, 0});
        // The manager is looked up by type, so the queue has to be built before this line.
        manager = engine::FindObjectOfType<PackCustomerManager>();
        manager->createPackCustomerInterval = 1;
        manager->currentPackCustomerMaxCount = 2;
        StepFrame();
    }
    PackCustomerManager* manager = nullptr;
};

TEST_F(PackCustomerQueueTest, OnlyTheHeadThinksOrdersAndLeavesWithWhatItTook) {
    // Order sizes run from 1 to the star level, so level 1 leaves 1 as the only possible size and
    // makes the counts below predictable.
    hud.starLevel = 1;
    manager->isCreatePackCustomer = true;
    ASSERT_TRUE(StepUntil([&] { return manager->packCustomerList.size() == 2; }, 5));
    // Kept as plain pointers because the list drops the head as soon as it starts to leave, while
    // the object is still followed until it becomes inactive.
    PackCustomer* head = manager->packCustomerList[0].Get();
    PackCustomer* second = manager->packCustomerList[1].Get();
    EXPECT_FALSE(head->isIceCreamCustomer) << "no third machine, no ice cream";
    EXPECT_EQ(head->packageCount, 1) << "1 to the star level";
    ASSERT_TRUE(StepUntil([&] { return head->packCustomerStatus == PackCustomerStatus::WaitingFood; }, 10));
    EXPECT_EQ(second->packCustomerStatus, PackCustomerStatus::Waiting) << "the second waits its turn";
    // Stocked only after the head is seen waiting. With food already on the shelf, that state
    // could pass too quickly to be checked.
    Stock(true, 1);
    ASSERT_TRUE(StepUntil([&] { return head->packCustomerStatus == PackCustomerStatus::Leaving; }, 3));
    EXPECT_EQ(head->customerResource->resCount, 1);
    EXPECT_EQ(manager->packCustomerList.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return !head->gameObject()->activeSelf(); }, 10)) << "back to its pool at the exit";
    EXPECT_TRUE(head->customerResource->resourcesStack.empty()) << "the stack forgets the items it gave back";
    ASSERT_TRUE(StepUntil([&] { return second->packCustomerStatus == PackCustomerStatus::Thinking; }, 10))
        << "the second moved up";
}

TEST_F(PackCustomerQueueTest, APooledCustomerThinksTheFullTwoSecondsAgain) {
    manager->isCreatePackCustomer = true;
    // With one customer at a time, the pool can hand out the same object again, and the test
    // depends on that.
    manager->currentPackCustomerMaxCount = 1;
    Stock(true, 10);
    ASSERT_TRUE(StepUntil([&] { return manager->packCustomerList.size() == 1; }, 3));
    PackCustomer* first = manager->packCustomerList[0].Get();
    ASSERT_TRUE(StepUntil([&] { return !first->gameObject()->activeSelf(); }, 20));
    ASSERT_TRUE(StepUntil([&] { return first->gameObject()->activeSelf(); }, 5)) << "the same object comes again";
    ASSERT_TRUE(StepUntil([&] { return first->packCustomerStatus == PackCustomerStatus::Thinking; }, 10));
    // Half a second short of the full two. If more than 0.5 s were left over from the first visit,
    // the customer would already have stopped thinking.
    StepSeconds(1.5f);
    EXPECT_EQ(first->packCustomerStatus, PackCustomerStatus::Thinking) << "no time left over from the last visit";
}

}  // namespace
}  // namespace gg::testing
