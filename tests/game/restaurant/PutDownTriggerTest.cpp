/*
 * Drives the two put-down trigger bases through small subclasses that record into one shared
 * Shelf, so that pacing and refusal can be checked without real furniture. Each test makes a
 * trigger, loads the player while it stands at x = 20, moves it to the origin and steps the engine
 * until the shelf or the carried count shows the result. The Shelf belongs to the fixture and the
 * triggers point to it, so a test can change its kind or room at any moment, even with the player
 * already inside.
 */
#include "restaurant/transfer/PutDownTrigger.h"

#include <gtest/gtest.h>

#include "RestaurantFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "restaurant/DailyResourceManager.h"

using namespace engine;

namespace gg::testing {
namespace {

// A receiver of one kind with a limited room, standing in for the counters and tables.
struct Shelf {
    int kind = 0;
    int room = 50;
    std::vector<Vector3> received;
};

class TestStayTrigger : public StayPutDownTrigger {
public:
    Shelf* shelf = nullptr;
    bool CanReceive(int kind) const override {
        // The size is compared before the new item is added: with room = 2, sizes 0 and 1 accept
        // and size 2 refuses.
        return kind == shelf->kind && static_cast<int>(shelf->received.size()) < shelf->room;
    }
    // Stores the position at the time of the call and not the pointer, so later movement of the
    // item cannot change what a test reads. A null item is stored as a zero vector and still uses
    // up room.
    void Receive(Transform* item) override { shelf->received.push_back(item ? item->position() : Vector3{}); }
};

class TestRoutineTrigger : public RoutinePutDownTrigger {
public:
    Shelf* shelf = nullptr;
    // Looks at the kind alone. A full shelf is refused by CanReceive, not here.
    bool StartKind(int kind) const override { return kind == shelf->kind; }
    bool CanReceive(int kind) const override {
        return kind == shelf->kind && static_cast<int>(shelf->received.size()) < shelf->room;
    }
    void Receive(Transform* item) override { shelf->received.push_back(item ? item->position() : Vector3{}); }
};

class PutDownTriggerTest : public RestaurantTest {
protected:
    void SetUp() override {
        RestaurantTest::SetUp();
        EnterScene(2);
        player = BuildPlayer({.position = {20, 0, 0}});
        carried = DailyResourceManager::Instance();
        carried->baseResourceCount = 10;
        StepFrame();
    }
    template <class T>
    T* MakeTrigger() {
        GameObject* go = GameObject::Create("Trigger");
        go->AddComponent<BoxCollider2D>()->isTrigger = true;
        T* t = go->AddComponent<T>();
        // The pointer is null until this line, and the overrides read it without a check, so no
        // frame may be stepped between adding the component and setting it.
        t->shelf = &shelf;
        return t;
    }
    void Carry(int kind, int n) {
        for (int i = 0; i < n; ++i) carried->AddDailyResource(kind, {1, 1, 0}, nullptr);
    }
    void Enter() { player->transform()->SetPosition({0, 0, 0}); }
    void Leave() { player->transform()->SetPosition({20, 0, 0}); }

    Shelf shelf;
    GameObject* player = nullptr;
    DailyResourceManager* carried = nullptr;
};

TEST_F(PutDownTriggerTest, TheRoutinePutsDownOneItemPerFrameAndLeavingKeepsTheRest) {
    auto* trigger = MakeTrigger<TestRoutineTrigger>();
    Carry(0, 5);
    StepFrame();
    Enter();
    ASSERT_TRUE(StepUntil([&] { return shelf.received.size() == 2; }, 1));
    Leave();
    StepSeconds(0.5f);
    EXPECT_EQ(shelf.received.size(), 2u);
    // Two of five items went, so three must remain, and the carried stack, the counter and the
    // children of the carry point all have to agree on that.
    EXPECT_EQ(carried->CarriedCount(), 3);
    EXPECT_EQ(carried->currentResourceCount, 3);
    EXPECT_EQ(carried->point->childCount(), 3) << "put-down items left the carry point";
    EXPECT_FALSE(trigger->running());
}

TEST_F(PutDownTriggerTest, ItemsThatDoNotFitStayCarried) {
    MakeTrigger<TestRoutineTrigger>();
    shelf.room = 2;
    Carry(0, 5);
    StepFrame();
    Enter();
    StepSeconds(0.5f);
    EXPECT_EQ(shelf.received.size(), 2u);
    EXPECT_EQ(carried->CarriedCount(), 3);
    EXPECT_EQ(carried->currentResourceCount, 3);
}

TEST_F(PutDownTriggerTest, AnotherKindOnTopStartsNoRoutine) {
    auto* trigger = MakeTrigger<TestRoutineTrigger>();
    // The shelf keeps its default kind 0, so kind 4 already fails in StartKind.
    Carry(4, 2);
    StepFrame();
    Enter();
    StepSeconds(0.5f);
    EXPECT_TRUE(shelf.received.empty());
    EXPECT_EQ(carried->CarriedCount(), 2);
    EXPECT_FALSE(trigger->running());
}

TEST_F(PutDownTriggerTest, TheStayTriggerPutsDownAboutEveryTenthOfASecondWhileTheKindMatches) {
    auto* trigger = MakeTrigger<TestStayTrigger>();
    shelf.kind = 4;
    Carry(4, 3);
    StepFrame();
    Enter();
    // The clock counts fixed steps of 0.02 s: the entry step, then 0.1 s, then the step that puts down.
    ASSERT_TRUE(StepUntil([&] { return shelf.received.size() == 1; }, 0.2f));
    StepSeconds(0.1f);
    EXPECT_EQ(shelf.received.size(), 1u) << "not two within a tenth of a second";
    ASSERT_TRUE(StepUntil([&] { return shelf.received.size() == 3; }, 0.3f));
    EXPECT_EQ(carried->CarriedCount(), 0);
    Leave();
    // A frame is 1/60 s and a fixed step 0.02 s, so two frames (about 0.033 s) contain at least
    // one physics step in which the exit can be noticed.
    StepFrames(2);
    EXPECT_FALSE(trigger->isStartTime);
    EXPECT_FLOAT_EQ(trigger->startTime, 0.0f);
}

TEST_F(PutDownTriggerTest, TheStayTriggerKeepsAWrongKindOrAFullReceiverCarried) {
    MakeTrigger<TestStayTrigger>();
    shelf.kind = 0;
    Carry(4, 2);
    StepFrame();
    Enter();
    StepSeconds(1.0f);
    EXPECT_TRUE(shelf.received.empty()) << "ice cream goes on no burger desk";
    EXPECT_EQ(carried->CarriedCount(), 2);

    // The player has not moved since entering, so this part passes only if the trigger asks about
    // kind and room again while the player stays inside. With room 1 and two items carried, one
    // goes and one remains.
    shelf.kind = 4;
    shelf.room = 1;
    StepSeconds(1.0f);
    EXPECT_EQ(shelf.received.size(), 1u);
    EXPECT_EQ(carried->CarriedCount(), 1) << "the item that does not fit stays carried";
    EXPECT_EQ(carried->currentResourceCount, 1);
}

TEST_F(PutDownTriggerTest, TheReceiverSeesWhereThePutDownItemStood) {
    MakeTrigger<TestStayTrigger>();
    Carry(0, 1);
    StepSeconds(0.3f);  // the flight to the slot ends
    Enter();
    // Read after the move and before the first step: once the only item has been put down, Top()
    // can no longer supply it.
    const Vector3 where = carried->Top()->transform()->position();
    ASSERT_TRUE(StepUntil([&] { return shelf.received.size() == 1; }, 0.3f));
    EXPECT_NEAR(shelf.received[0].x, where.x, 1e-4f);
    EXPECT_NEAR(shelf.received[0].y, where.y, 1e-4f);
}

}  // namespace
}  // namespace gg::testing
