/*
 * Checks the toilet block, the customers who use it and the restaurant door, by stepping simulated
 * time and reading states and flags. Toilets register with the scene's toilet save, and the block
 * hands out free ones, keeps the waiting line and works the entry doors. The route fixture adds a
 * cash desk, a spawner and marker points, so that a customer can get up, use or queue for a
 * toilet, pay, and leave through the exit. Dirt is the state they share: it closes a toilet to
 * customers, sets its look, puts it on the work list and is what the save keeps.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "actors/CustomerSpawner.h"
#include "actors/customer/Customer.h"
#include "actors/customer/CustomerFSM.h"
#include "data/save/DataGUID.h"
#include "engine/anim/Animator.h"
#include "engine/time/Random.h"
#include "game/restaurant/CustomerWorld.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/Door.h"
#include "restaurant/furniture/DoorAnim.h"
#include "restaurant/furniture/Toilet.h"
#include "restaurant/furniture/ToiletManager.h"
#include "restaurant/save/ToiletSave.h"
#include "restaurant/save/ToiletSaveData.h"
#include "scenes/prefabs/RestaurantPrefabs.h"

namespace gg::testing {
namespace {

class ToiletTest : public CustomerWorld {
protected:
    void SetUp() override {
        CustomerWorld::SetUp();
        EnterFloor(1);
        block = Build<ToiletManager>("HospitalToilet", {4, 3, 0});
        StepFrame();
    }

    // The number is the order of registration. The at() call throws on a number out of range
    // instead of reading past the list.
    Toilet* ToiletAt(int i) const { return saves.toilets->Toilets().at(static_cast<std::size_t>(i)); }

    // Makes an empty object to serve as a route marker; the route needs just its transform.
    engine::Transform* Point(const std::string& name, engine::Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }

    ToiletManager* block = nullptr;
};

TEST_F(ToiletTest, TheBlockRegistersItsTwoToiletsInOrderAndIsTheSceneBlock) {
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(saves.toilets->toiletSaveList.size(), 2u);
    EXPECT_EQ(ToiletAt(0)->index, 0);
    EXPECT_EQ(ToiletAt(1)->index, 1);
    EXPECT_EQ(saves.toilets->toiletManager.Get(), block);
    EXPECT_EQ(ToiletManager::Find(), block);
}

TEST_F(ToiletTest, WithEveryToiletDirtyOrBusyNoneIsGivenAndTheCountIsZero) {
    ToiletAt(0)->isDirty = true;
    ToiletAt(1)->isUsing = true;
    // canUseToiletCount is brought up to date by ReturnToilet, so it is read after the call. With
    // toilet 0 dirty and toilet 1 in use both drop out; freeing toilet 1 brings the count to 1.
    EXPECT_EQ(block->ReturnToilet(), nullptr);
    EXPECT_EQ(block->canUseToiletCount, 0);
    ToiletAt(1)->isUsing = false;
    EXPECT_EQ(block->ReturnToilet(), ToiletAt(1));
    EXPECT_EQ(block->canUseToiletCount, 1);
}

TEST_F(ToiletTest, AToiletOfABlockNotBuiltYetIsNeverGiven) {
    // A second block still standing switched off, as an unbuilt one does; its toilets register all the same.
    auto* unbuilt = Build<ToiletManager>("HospitalToilet", {-4, 3, 0});
    unbuilt->gameObject()->SetActive(false);
    ASSERT_EQ(saves.toilets->toiletSaveList.size(), 4u);
    std::set<const Toilet*> given;
    // The choice may differ from call to call, so 200 results go into a set. A null or a toilet of
    // the other block would show up as an extra member, and both own toilets must appear.
    // ReturnToilet does not mark a toilet as taken, or the calls would soon run out of free ones.
    for (int i = 0; i < 200; ++i) given.insert(block->ReturnToilet());
    EXPECT_EQ(block->canUseToiletCount, 2);
    EXPECT_EQ(given, (std::set<const Toilet*>{ToiletAt(0), ToiletAt(1)}));
}

TEST_F(ToiletTest, CleaningGivesOneGarbageOnlyToADirtyToiletAndKeepsTheWorkList) {
    engine::GameObject* player = BuildPlayer(PlayerDef{});
    StepFrame();
    DailyResourceManager* carried = player->GetComponent<DailyResourceManager>();
    Toilet* t = ToiletAt(0);
    // Cleaning a clean toilet must do nothing, or the player could collect garbage without end.
    t->Clean();
    EXPECT_EQ(carried->CarriedCount(), 0) << "a clean toilet gives nothing";
    t->MakeDirty();
    saves.toilets->UpdateStatus();
    ASSERT_EQ(saves.toilets->InteractiveToiletList.size(), 1u);
    t->Clean();
    // The second call finds the toilet already clean, so the player still carries one piece. Clean
    // also takes the toilet off the work list, with no further UpdateStatus call.
    t->Clean();
    EXPECT_FALSE(t->isDirty);
    EXPECT_EQ(carried->CarriedCount(), 1);
    EXPECT_TRUE(saves.toilets->InteractiveToiletList.empty());
}

TEST_F(ToiletTest, TheDirtyLookFollowsTheFlagEveryFrame) {
    Toilet* t = ToiletAt(1);
    // The flag is written directly, not through MakeDirty, so the sprite and sign can change only
    // because the toilet checks the flag during the frame.
    t->isDirty = true;
    StepFrame();
    EXPECT_EQ(t->spriteRenderer->sprite, t->dirtySprite);
    EXPECT_TRUE(t->sign->activeSelf());
    t->isDirty = false;
    StepFrame();
    EXPECT_EQ(t->spriteRenderer->sprite, t->normalSprite);
    EXPECT_FALSE(t->sign->activeSelf());
}

TEST_F(ToiletTest, TheWaitingLineSpacesItsPlacesAndMovesUpWhenTheFrontLeaves) {
    const engine::Vector3 start = block->customerWaitingArea->position();
    std::vector<Customer*> line;
    for (int i = 0; i < 3; ++i) {
        Customer* c = Item("BurgerCustomer", {0, -3, 0})->GetComponent<Customer>();
        block->UpdateWaitingTransform(c);
        line.push_back(c);
    }
    ASSERT_EQ(block->waitingCustomerCount, 3);
    // Places lie 0.7 apart below the waiting area: about 0.7, 1.4 and 2.1 under it. The tolerance
    // grows with the place number, since small offsets can add up along the line.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(block->customerWaitingList[i].y, start.y - 0.7f * static_cast<float>(i + 1), 0.05f * (i + 1));
    // Copied by value, because the list changes in the next call.
    const engine::Vector3 second = block->customerWaitingList[1];
    block->UpdateCustomerWaitTransform();
    EXPECT_EQ(block->waitingCustomerCount, 2);
    ASSERT_EQ(block->customerList.size(), 2u);
    EXPECT_EQ(block->customerList.front().Get(), line[1]);
    // The front customer's old place is the first place again: line[1] walks to place 0, line[2] to place 1.
    EXPECT_EQ(block->customerWaitingList.size(), 2u);
    EXPECT_LT(block->customerWaitingList[0].y, start.y);
    // It is the last place that goes, not the first: the two places left are the old first and
    // second, and the customers move up into them.
    EXPECT_NEAR(block->customerWaitingList[1].y, second.y, 1e-5f);
}

TEST_F(ToiletTest, ManyVisitsThroughTheLineLeaveItsFrontWithinReachOfTheDoor) {
    const engine::Vector3 start = block->customerWaitingArea->position();
    Customer* c = Item("BurgerCustomer", {0, -3, 0})->GetComponent<Customer>();
    // Joining and leaving must cancel out exactly. A leftover of just 0.01 per visit would come to
    // 2 units after 200 visits and put the front place out of reach of the door.
    for (int i = 0; i < 200; ++i) {
        block->UpdateWaitingTransform(c);
        // The front customer is asked in from its place only within 0.55 of the door point.
        EXPECT_LT(Customer::Distance(block->customerWaitingList.front(), block->toiletDoorTran->position()), 0.55f);
        block->UpdateCustomerWaitTransform();
    }
    EXPECT_NEAR(block->customerWaitingArea->position().y, start.y, 1e-3f);
}

TEST_F(ToiletTest, TheSaveKeepsEachToiletsDirtFlagAndRestoresOnlyTheToiletsThatExist) {
    engine::GameObject* holder = engine::GameObject::Create("ToiletSaveData");
    holder->AddComponent<DataGUID>("toilets");
    auto* data = holder->AddComponent<ToiletSaveData>();
    // Links the persistent half to the toilets of the current scene; saving and restoring both go
    // through that link.
    data->GetSceneComponent();
    ASSERT_EQ(data->toiletSave.Get(), saves.toilets);
    ToiletAt(1)->isDirty = true;
    const GameSaveData saved = data->GenerateSaveData();
    ASSERT_TRUE(saved.ToiletsDataDict);
    EXPECT_EQ(saved.ToiletsDataDict->at(data->GUID()).isDirtyList, (std::vector<bool>{false, true}));

    GameSaveData stored;
    stored.ToiletsDataDict.emplace();
    (*stored.ToiletsDataDict)[data->GUID()].isDirtyList = {true, false, true, true};
    // The stored list has four flags for two toilets: the first two are applied and the other two
    // have no toilet to go to. Toilet 1 was dirty and must come back clean. No frame is stepped
    // afterwards, so RestoreData itself has to renew the sign and the work list.
    data->RestoreData(stored);
    EXPECT_TRUE(ToiletAt(0)->isDirty);
    EXPECT_FALSE(ToiletAt(1)->isDirty);
    EXPECT_TRUE(ToiletAt(0)->sign->activeSelf()) << "the look follows at once";
    ASSERT_EQ(saves.toilets->InteractiveToiletList.size(), 1u);
    EXPECT_EQ(saves.toilets->InteractiveToiletList[0].Get(), ToiletAt(0));
}

/// A customer sent down the toilet route as it gets up from its chair.
class ToiletRouteTest : public ToiletTest {
protected:
    void SetUp() override {
        ToiletTest::SetUp();
        // With this flag off, a customer getting up goes straight to the door, as a later test
        // shows.
        hud.toilet = true;
        desk = Build<CashDesk>("HospitalCash", {-3, 0, 0});
        engine::GameObject* holder = engine::GameObject::Create("CustomerSpawner");
        holder->transform()->SetPosition({-6, -4, 0});
        spawner = holder->AddComponent<CustomerSpawner>();
        spawner->createPoint = engine::GameObject::Create("CreatePoint", holder->transform());
        spawner->chairExitToDoorTransform = Point("Door", {0, -4, 0});
        spawner->doorExitToDestroyTransform = Point("Gone", {0, -6, 0});
        spawner->toiletDoorExitToDoorTransform = Point("ToiletToDoor", {0, -4, 0});
        spawner->toiletExitToDestroyTransform = Point("ToiletGone", {0, -6, 0});
        StepFrame();
    }

    /// A customer that has just got up, a toilet candidate.
    Customer* GettingUp() {
        Customer* c = spawner->SpawnOneCustomer();
        StepFrame();
        // Number 0 makes the customer a candidate, while 3 does not. It has to be set before
        // LeaveChair, which picks the route on the spot: the new state can be read as soon as the
        // call returns.
        c->rangeNumber = 0;
        c->LeaveChair();
        return c;
    }

    CashDesk* desk = nullptr;
    CustomerSpawner* spawner = nullptr;
};

TEST_F(ToiletRouteTest, ACustomerUsesAToiletForTwentySecondsPaysLeavesItDirtyAndGoes) {
    Customer* c = GettingUp();
    ASSERT_EQ(c->customerState, CustomerState::GoingToToiletDoor);
    Toilet* t = c->toilet.Get();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isUsing);
    ASSERT_TRUE(StepUntil([&] { return c->customerState == CustomerState::UsingToilet; }, 30));
    EXPECT_EQ(t->customer.Get(), c);
    // Together with the wait below this brackets the 20 s visit: still in use at 19.5 s, and dirty
    // before 20.5 s.
    StepSeconds(19.5f);
    EXPECT_EQ(c->customerState, CustomerState::UsingToilet);
    EXPECT_FALSE(t->isDirty);
    ASSERT_TRUE(StepUntil([&] { return t->isDirty; }, 1));
    // The toilet lets go of its customer in the same step that makes it dirty, so it is never left
    // both dirty and in use here.
    EXPECT_FALSE(t->isUsing);
    EXPECT_EQ(t->customer.Get(), nullptr);
    EXPECT_EQ(c->customerState, CustomerState::AfterUsedToiletGoingToToiletDoor);
    EXPECT_EQ(PileNotes(block->toiletCreateMoneyPoint.Get()), 8);
    EXPECT_GT(PileValue(block->toiletCreateMoneyPoint.Get()), 0);
    const engine::Ref<Customer> ref(c);
    // The customer is switched off for later use and not destroyed, so it can still be read below.
    ASSERT_TRUE(StepUntil([&] { return !c->gameObject()->activeSelf(); }, 30)) << "back to the pool at the exit";
    EXPECT_EQ(c->toilet.Get(), nullptr);
    EXPECT_EQ(saves.toilets->InteractiveToiletList.size(), 1u) << "the dirty toilet waits for the player";
}

TEST_F(ToiletRouteTest, WithoutAFreeToiletCustomersQueueAndTheFrontGoesInWhenOneIsFree) {
    // Both toilets are closed before anyone gets up, which sends the two customers into the line
    // in the order they are made.
    ToiletAt(0)->isDirty = true;
    ToiletAt(1)->isDirty = true;
    Customer* first = GettingUp();
    Customer* second = GettingUp();
    EXPECT_EQ(first->customerState, CustomerState::GoingToWaitingToilet);
    EXPECT_EQ(second->customerState, CustomerState::GoingToWaitingToilet);
    ASSERT_TRUE(StepUntil(
        [&] {
            return first->customerState == CustomerState::WaitingToilet &&
                   second->customerState == CustomerState::WaitingToilet;
        },
        30));
    StepSeconds(2);
    EXPECT_EQ(first->customerState, CustomerState::WaitingToilet) << "nobody goes in while every toilet is dirty";
    // Clearing the flag is all it takes: the customer at the front notices the free toilet by
    // itself within the 2 s limit.
    ToiletAt(1)->isDirty = false;
    ASSERT_TRUE(StepUntil([&] { return first->customerState == CustomerState::GoingToToilet; }, 2));
    EXPECT_EQ(first->toilet.Get(), ToiletAt(1));
    // The second customer starts to move up at once, and has to reach the front place before it
    // can be called in turn.
    EXPECT_EQ(second->customerState, CustomerState::WaitingToiletMoving);
    EXPECT_EQ(block->waitingCustomerCount, 1);
    ASSERT_TRUE(StepUntil([&] { return second->customerState == CustomerState::WaitingToilet; }, 10));
    // Toilet 1 is taken by the first customer, so toilet 0 is the one the second must get.
    ToiletAt(0)->isDirty = false;
    ASSERT_TRUE(StepUntil([&] { return second->customerState == CustomerState::GoingToToilet; }, 2));
    EXPECT_EQ(second->toilet.Get(), ToiletAt(0));
}

TEST_F(ToiletRouteTest, TheRouteNeedsTheToiletsOpenAndACandidate) {
    hud.toilet = false;
    EXPECT_EQ(GettingUp()->customerState, CustomerState::GoingToDoor);
    hud.toilet = true;
    Customer* c = spawner->SpawnOneCustomer();
    StepFrame();
    c->rangeNumber = 3;
    c->LeaveChair();
    EXPECT_EQ(c->customerState, CustomerState::GoingToDoor);
}

TEST_F(ToiletRouteTest, TheEntryDoorOpensOnlyForTheCustomerOfItsToiletAndArmsTheExit) {
    Customer* c = GettingUp();
    Toilet* t = c->toilet.Get();
    ASSERT_NE(t, nullptr);
    // Doors and exit triggers are stored under the number of their toilet. With two toilets, 1 -
    // index gives the other one.
    engine::Animator* mine = block->doorAnimList[static_cast<std::size_t>(t->index)].Get();
    engine::Animator* other = block->doorAnimList[static_cast<std::size_t>(1 - t->index)].Get();
    engine::GameObject* exit = block->doorExitCollider[static_cast<std::size_t>(t->index)].Get();
    ASSERT_TRUE(StepUntil([&] { return mine->GetBool("Open"); }, 30));
    EXPECT_FALSE(other->GetBool("Open")) << "the other toilet's entry ignores this customer";
    EXPECT_FALSE(exit->activeSelf());
    // The door closes again between the contact and this point, 1.4 s after it was seen open.
    StepSeconds(1.4f);
    EXPECT_FALSE(mine->GetBool("Open"));
    EXPECT_TRUE(mine->GetBool("Close"));
    // 1.4 + 3.8 = 5.2 s, just past the 5 s mark at which the exit trigger is switched on and the
    // Close flag is dropped. Until then the trigger stays off, so that the customer does not set
    // it off on the way in.
    StepSeconds(3.8f);
    EXPECT_TRUE(exit->activeSelf()) << "5 s after the contact the exit trigger waits for the way out";
    EXPECT_FALSE(mine->GetBool("Close"));
}

class DoorTest : public CustomerWorld {};

TEST_F(DoorTest, TheWingsStayOpenWhileAnySensorIsInTheDoorway) {
    EnterFloor(1);
    Door* door = Build<Door>("HospitalDoor", {0, 0, 0});
    StepFrame();
    DoorAnim* anim = door->GetComponentInChildren<DoorAnim>();
    ASSERT_NE(anim, nullptr);
    engine::GameObject* a = BuildPlayer(PlayerDef{.position = {0, 3, 0}});
    Customer* b = Item("BurgerCustomer", {0, -3, 0})->GetComponent<Customer>();
    StepFrame();
    a->transform()->SetPosition({0, 0, 0});
    b->transform()->SetPosition({0.3f, 0, 0});
    // Gives the contacts time to register and the wings time to slide all the way; the position is
    // then compared with the end value itself.
    StepSeconds(0.5f);
    EXPECT_EQ(anim->Objects.size(), 2u);
    EXPECT_FLOAT_EQ(door->leftDoor->transform()->localPosition().x, anim->leftDoorMovedX);
    // The player leaves while the customer stays. The wings may close only when Objects is empty,
    // not each time somebody walks out.
    a->transform()->SetPosition({0, 3, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(anim->Objects.size(), 1u);
    EXPECT_FLOAT_EQ(door->leftDoor->transform()->localPosition().x, anim->leftDoorMovedX) << "one still inside";
    EXPECT_FLOAT_EQ(door->rightDoor->transform()->localPosition().x, anim->rightDoorMovedX);
    b->transform()->SetPosition({0.3f, -3, 0});
    StepSeconds(0.5f);
    EXPECT_TRUE(anim->Objects.empty());
    EXPECT_FLOAT_EQ(door->leftDoor->transform()->localPosition().x, anim->leftDoorInitialX);
    EXPECT_FLOAT_EQ(door->rightDoor->transform()->localPosition().x, anim->rightDoorInitialX);
}

TEST_F(DoorTest, AJustBuiltDoorTakesItsLevelOneValues) {
    EnterFloor(1);
    Door* door = Build<Door>("HospitalDoor", {0, 0, 0});
    // Must be set before the first frame, which is when the level-one values are taken. The flag
    // is cleared then, so this happens once.
    door->isFirstCreate = true;
    StepFrame();
    EXPECT_FLOAT_EQ(door->speed, 5);
    EXPECT_EQ(door->moneyValue, 1);
    EXPECT_EQ(door->furnitureLevel, 1);
    EXPECT_FALSE(door->isFirstCreate);
}

}  // namespace
}  // namespace gg::testing
