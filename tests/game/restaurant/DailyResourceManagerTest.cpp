/*
 * Exercises the stack of items the player carries in a live restaurant scene, and the point tables
 * that decide where each carried item sits. The carrying tests enter a scene through a fixture
 * that builds the player and takes the manager's singleton, then add items with Carry and step
 * time where a flight has to land. Two numbers matter: currentResourceCount, which the put-down
 * lowers, and CarriedCount, the entries still on the stack; they differ between a put-down and the
 * pop that follows it. The last tests drive the point controller and its text parser without a
 * player.
 */
#include "restaurant/DailyResourceManager.h"

#include <gtest/gtest.h>

#include <ostream>

#include "RestaurantFixture.h"
#include "data/save/SkinSave.h"
#include "restaurant/FoodPointController.h"
#include "support/CaseName.h"

using namespace engine;

namespace gg::testing {
namespace {

class DailyResourceManagerTest : public RestaurantTest {
protected:
    // Both pointers are null until this has run, so a test calls it before Carry or any use of
    // carried. The frame step gives the new components their start before a test changes their
    // fields.
    void Enter(int buildIndex) {
        EnterScene(buildIndex);
        player = BuildPlayer();
        carried = DailyResourceManager::Instance();
        StepFrame();
    }
    // Items start from one fixed spot and fly to their slots, so a test that reads positions must
    // step time afterwards. Adding is not capped at the base count: the bin test below goes up to
    // 7 with a base of 4.
    void Carry(int kind, int n) {
        for (int i = 0; i < n; ++i) carried->AddDailyResource(kind, {1, 1, 0}, nullptr);
    }
    GameObject* player = nullptr;
    DailyResourceManager* carried = nullptr;
};

struct CapacityCase {
    int skinBonus;
    float percent;
    int expected;
};

void PrintTo(const CapacityCase& c, std::ostream* os) {
    *os << "bonus " << c.skinBonus << " percent " << c.percent;
}

class CarryingLimitTest : public DailyResourceManagerTest, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(CarryingLimitTest, TheLimitIsBasePlusBonusesTimesThePercentTruncated) {
    Enter(2);
    auto* skin = GameObject::Create("SkinSave")->AddComponent<SkinSave>();
    skin->cumulative_Capacity_Player = GetParam().skinBonus;
    carried->resourceCountPercent = GetParam().percent;
    EXPECT_EQ(carried->GetMaxResourceCount(), GetParam().expected);
}

// With a base of 2, bonus 0 gives 2 * 1.8 = 3.6, cut to 3 where rounding would give 4. Bonus 1
// gives (2 + 1) * 1.8 = 5.4, so 5; adding the bonus after the percent would give 4.6 and fail.
INSTANTIATE_TEST_SUITE_P(Bonuses, CarryingLimitTest,
                         ::testing::Values(CapacityCase{0, 1, 2}, CapacityCase{0, 1.8f, 3}, CapacityCase{1, 1.8f, 5},
                                           CapacityCase{3, 1, 5}, CapacityCase{2, 1.8f, 7}),
                         testsupport::CaseName());

TEST_F(DailyResourceManagerTest, PuttingDownFromAnEmptyStackChangesNothing) {
    Enter(2);
    carried->PutDownBurger();
    EXPECT_EQ(carried->currentResourceCount, 0);
    EXPECT_EQ(carried->resOrder, DailyResourceManager::kEmptyResOrder);
    EXPECT_EQ(carried->PopTop(), nullptr);
}

TEST_F(DailyResourceManagerTest, PuttingDownPoolsTheTopAtOnceAndThePopFollows) {
    Enter(2);
    Carry(0, 2);
    EXPECT_EQ(carried->resOrder, DailyResourceManager::kEmptyResOrder + 2);
    GameObject* top = carried->Top();
    // Only the count and the pool change here; the entry stays on the stack until the caller's
    // PopTop. PopTop must not lower the count again, or one item would be counted off twice.
    carried->PutDownBurger();
    EXPECT_FALSE(top->activeSelf()) << "the item is back in its pool";
    EXPECT_EQ(carried->currentResourceCount, 1);
    EXPECT_EQ(carried->CarriedCount(), 2) << "the caller pops";
    EXPECT_EQ(carried->PopTop(), top);
    EXPECT_EQ(carried->currentResourceCount, 1);
    EXPECT_FALSE(carried->res) << "the item taken last went back to its pool";
}

TEST_F(DailyResourceManagerTest, LeavingTheBinHalfWayKeepsTheCountOfWhatIsStillCarried) {
    Enter(2);
    carried->baseResourceCount = 4;
    Carry(1, 4);
    // Each call throws a single item, so two calls take the stack from 4 to 2. Entry and count
    // drop in the call itself, while the thrown object leaves the carrying point only when its
    // flight ends.
    carried->ClearDailyResource({5, 0, 0});
    carried->ClearDailyResource({5, 0, 0});
    EXPECT_EQ(carried->CarriedCount(), 2);
    EXPECT_EQ(carried->currentResourceCount, 2) << "the limit still counts the two items left";
    StepSeconds(0.3f);
    EXPECT_EQ(carried->point->childCount(), 2) << "the thrown items landed in their pool";
    Carry(1, 5);
    EXPECT_EQ(carried->currentResourceCount, 7);
    // Ten rounds for seven items: the last three meet an empty stack and must leave the count at
    // 0.
    for (int i = 0; i < 10; ++i) {
        carried->PutDownBurger();
        carried->PopTop();
    }
    EXPECT_EQ(carried->currentResourceCount, 0) << "never negative";
    EXPECT_EQ(carried->CarriedCount(), 0);
}

TEST_F(DailyResourceManagerTest, TheFirstGarbageOfASceneGuidesOnce) {
    Enter(2);
    GameObject* bin = GameObject::Create("GarbageBin");
    for (int i = 0; i < 6; ++i) GameObject::Create("Part" + std::to_string(i), bin->transform());
    std::vector<std::string> tips, panels;
    hud.updateTip = [&tips](const std::string& k) { tips.push_back(k); };
    hud.activatePanel = [&panels](const std::string& p) { panels.push_back(p); };
    Carry(1, 2);
    carried->isGarbage = true;
    carried->ClearDailyResource({});
    // The clear resets isGarbage, so it is raised again. The second pass therefore shows that
    // isFirstClean is what holds back a second tip and panel.
    carried->isGarbage = true;
    carried->ClearDailyResource({});
    EXPECT_EQ(tips, std::vector<std::string>{"2001"});
    EXPECT_EQ(panels, std::vector<std::string>{"Panel-CreateTable02"});
    EXPECT_FALSE(bin->transform()->GetChild(5)->gameObject()->activeSelf());
    EXPECT_FALSE(carried->isFirstClean);
    EXPECT_FALSE(carried->isGarbage);
}

TEST_F(DailyResourceManagerTest, ABinWithoutItsSixthChildIsNoCrash) {
    Enter(1);
    GameObject::Create("GarbageBin");
    std::vector<std::string> panels;
    hud.activatePanel = [&panels](const std::string& p) { panels.push_back(p); };
    Carry(1, 1);
    carried->isGarbage = true;
    carried->ClearDailyResource({});
    EXPECT_EQ(panels, std::vector<std::string>{"Panel-CreateTableTwo02"});
}

TEST_F(DailyResourceManagerTest, TheKindOfTheTopItemComesFromItsName) {
    Enter(2);
    EXPECT_EQ(carried->SwitchPoolTool(), -1);
    Carry(3, 1);
    EXPECT_EQ(carried->SwitchPoolTool(), 3);
    Carry(1, 1);
    EXPECT_EQ(carried->SwitchPoolTool(), 1);
    EXPECT_EQ(DailyResourceManager::KindOfName("Prop"), -1);
}

TEST_F(DailyResourceManagerTest, ItemsFlyToTheirLayoutSlotAndAnUnknownVehicleKeepsThePoint) {
    Enter(2);
    auto* points = GameObject::Create("FoodPointController")->AddComponent<FoodPointController>();
    // The first cell is the row's id, the second is x|y for kind 0. The item at index 1 is lifted
    // by one step of 0.19, so it lands at x 0.1 and y 0.2 + 0.19 = 0.39.
    points->hamburger_noVehiclePoint = {{"0", "0.1|0.2", "0|0", "0|0", "0|0"}};
    Carry(0, 2);
    StepSeconds(0.3f);
    EXPECT_NEAR(carried->point->GetChild(1)->localPosition().y, 0.2f + 0.19f, 1e-4f);
    EXPECT_NEAR(carried->point->GetChild(1)->localPosition().x, 0.1f, 1e-4f);

    // No row exists for layer 7. Items already placed stay where they are, and a new one takes the
    // point's own local position.
    carried->playerAnimation->animLayerIndex = 7;
    const Vector3 before = carried->point->GetChild(0)->localPosition();
    carried->SetBurgerPointPosition();
    EXPECT_EQ(carried->point->GetChild(0)->localPosition(), before);
    Carry(0, 1);
    StepSeconds(0.3f);
    EXPECT_EQ(carried->point->GetChild(2)->localPosition(), carried->point->localPosition());
}

TEST_F(DailyResourceManagerTest, ASceneChangeReturnsEveryCarriedItem) {
    Enter(2);
    Carry(0, 3);
    carried->isFirstClean = false;
    carried->LoadScene();
    EXPECT_EQ(carried->point->childCount(), 0);
    EXPECT_EQ(carried->currentResourceCount, 0);
    EXPECT_TRUE(carried->isFirstClean);
}

TEST_F(DailyResourceManagerTest, AGivenBanknoteFliesIntoThePanelAndIsDestroyed) {
    Enter(2);
    GameObject* panel = GameObject::Create("Panel");
    panel->transform()->SetPosition({3, 3, 0});
    carried->GiveMoney(panel->transform(), 0.5f);
    ASSERT_EQ(panel->transform()->childCount(), 1);
    // At 0.55 s the note has reached the panel's origin but still exists; 0.3 s later it is gone.
    // The position has to be read between the two.
    StepSeconds(0.55f);
    EXPECT_NEAR(panel->transform()->GetChild(0)->localPosition().magnitude(), 0.0f, 1e-3f);
    StepSeconds(0.3f);
    EXPECT_EQ(panel->transform()->childCount(), 0);
}

class FoodPointTest : public RestaurantTest {};

TEST_F(FoodPointTest, StepsFollowSceneAndKindAndUnknownsGiveZero) {
    EnterScene(1);
    auto* points = GameObject::Create("FoodPointController")->AddComponent<FoodPointController>();
    points->hospital_noVehiclePoint = {{"0", "1|2", "0.5|0.5", "0|1", "bad"}};
    // The arguments are kind, row and index in the stack. Kind 0 rises 0.15 per item, so index 2
    // gives 2 + 0.3 = 2.3; kind 1 rises 0.25, so index 5 gives 0.5 + 1.25 = 1.75.
    EXPECT_EQ(points->GetSceneResourceNoVehiclePoint(0, 0, 0), Vector3(1, 2, 0));
    EXPECT_NEAR(points->GetSceneResourceNoVehiclePoint(0, 0, 2).y, 2.3f, 1e-5f);
    EXPECT_NEAR(points->GetSceneResourceNoVehiclePoint(1, 0, 5).y, 0.5f + 1.25f, 1e-5f);
    EXPECT_EQ(points->GetSceneResourceNoVehiclePoint(2, 0, 3), Vector3()) << "banknotes are never carried";
    EXPECT_EQ(points->GetSceneResourceNoVehiclePoint(4, 0, 1), Vector3()) << "an unreadable cell";
    EXPECT_EQ(points->GetSceneResourceNoVehiclePoint(0, 14, 0), Vector3()) << "a missing row";
    EXPECT_EQ(points->GetSceneResourceWheelVehiclePoint(0, 0, 0), Vector3()) << "a table not arrived";
    AppConfig::Instance()->isMap_Hospital = false;
    EXPECT_EQ(points->GetSceneResourceNoVehiclePoint(0, 0, 0), Vector3()) << "no restaurant scene";
}

TEST_F(FoodPointTest, TablesLoadFromTheirAssetsAndBadTextIsRefused) {
    FoodPointController::PointList list;
    EXPECT_TRUE(FoodPointController::ParsePoints(R"([{"SkinID":"0","Burger":"0|0.3"}])", list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Burger, "0|0.3");
    EXPECT_FALSE(FoodPointController::ParsePoints("{oops", list));
    EXPECT_EQ(list.size(), 1u) << "a bad text keeps what was there";
}

}  // namespace
}  // namespace gg::testing
