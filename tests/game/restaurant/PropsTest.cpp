// The random props on their own floor: when batches come, where they land, how long they last, what clears them, and
// the vehicle and glove they give.
#include <gtest/gtest.h>

#include "RestaurantFixture.h"
#include "actors/PlayerAnimation.h"
#include "actors/PlayerController.h"
#include "core/PoolTool.h"
#include "core/TimerTool.h"
#include "data/GlobalData.h"
#include "data/PlayerInfo.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/Props.h"
#include "restaurant/PropsLinks.h"
#include "restaurant/PropsSpawner.h"
#include "restaurant/RandomPropsManager.h"
#include "scenes/prefabs/PropsPrefabs.h"

using namespace engine;

namespace gg::testing {
namespace {

// Puts the spawner, the manager and a player on floor 1, with the number of open areas and the
// hourly money supplied by the test. Tests either let the spawner's own timer run or call
// CreateProps directly, which places a batch without waiting and without setting a star level.
class PropsTest : public RestaurantTest {
protected:
    void SetUp() override {
        RestaurantTest::SetUp();
        RegisterPropsPrefabs();
        EnterScene(1);
        // The Props pool joins the pool list before pools->Init runs, so Init covers it as well.
        // Its template is found by name, which is why the prefabs are registered first.
        auto* tool = GameObject::Create("PropsPool", pools->transform())->AddComponent<PoolTool>();
        tool->objTemplate = Prefab{"Props"};
        pools->poolTools.emplace_back(tool);
        pools->Init();
        player = BuildPlayer({.position = {0, 8, 0}});
        registry = GameObject::Create("AllObjectManager");
        freeProps = GameObject::Create("FreeProps");
        BuildRandomProps(*registry, *freeProps);
        spawner = PropsSpawner::Current();
        manager = RandomPropsManager::Current();
        // The callback holds this fixture, so a test can change openAreas at any time and the next
        // batch sees it.
        PropsLinks::openAreaCount = [this] { return openAreas; };
        PropsLinks::offlineHourMoney = [] { return 100; };
        StepFrame();
    }
    void TearDown() override {
        // The links outlive the fixture and one of them captures it, so they are cleared before
        // the next test builds a new one.
        PropsLinks::Reset();
        RestaurantTest::TearDown();
    }

    /// Every props standing on the floor.
    std::vector<Props*> OnFloor() const {
        std::vector<Props*> out;
        // The list may hold entries that are null or switched off, and neither counts as standing
        // on the floor.
        for (const auto& p : spawner->propsList)
            if (p && p->gameObject()->activeSelf()) out.push_back(p.Get());
        return out;
    }
    int Count(PropsType kind) const {
        int n = 0;
        for (Props* p : OnFloor()) n += p->propsType == kind;
        return n;
    }

    int openAreas = 1;
    GameObject* player = nullptr;
    GameObject* registry = nullptr;
    GameObject* freeProps = nullptr;
    PropsSpawner* spawner = nullptr;
    RandomPropsManager* manager = nullptr;
};

TEST_F(PropsTest, BelowTheThirdStarLevelNoPropsIsEverPlaced) {
    hud.starLevel = 2;
    spawner->Init();
    // Well past the two minutes at which a first batch would come, so an empty list means it was
    // refused and not merely early.
    StepSeconds(200);
    EXPECT_FALSE(spawner->isOpenPropsCreate);
    EXPECT_TRUE(spawner->propsList.empty());
}

TEST_F(PropsTest, TheFirstBatchComesTwoMinutesInWithOneVehicleOneGloveAndOneMoneyProps) {
    hud.starLevel = 3;
    spawner->Init();
    StepSeconds(119);
    EXPECT_TRUE(spawner->propsList.empty());
    // Brackets the two minutes: none at 119 s, a full batch at 120.5 s. With one vehicle of either
    // kind and one glove among three, the third is the money props.
    StepSeconds(1.5f);
    ASSERT_EQ(OnFloor().size(), 3u);
    EXPECT_EQ(Count(PropsType::Vehicle_Duck) + Count(PropsType::Vehicle_Wheel), 1);
    EXPECT_EQ(Count(PropsType::Capacity_Glove), 1);
    for (Props* p : OnFloor()) {
        const Vector3 at = p->transform()->position();
        // Area 1 of the scene: y from -4.6 to -2.8, x from -6.2 to 6.2.
        EXPECT_GE(at.y, -4.6f);
        EXPECT_LE(at.y, -2.8f);
        EXPECT_LE(std::abs(at.x), 6.2f);
        EXPECT_EQ(Vector2(at.x, at.y), p->propsPosition);
    }
    EXPECT_EQ(spawner->randomPositionList.size(), 3u);
}

TEST_F(PropsTest, NewPropsLandOnTheSpotJustFoundAndNeverOnOlderOnes) {
    hud.starLevel = 3;
    openAreas = 4;
    for (int batch = 0; batch < 4; ++batch) spawner->CreateProps();
    const std::vector<Props*> all = OnFloor();
    // Without enough props the pair check below would pass while comparing little or nothing. Each
    // pair is compared once, across batches as well as within them.
    ASSERT_GE(all.size(), 4u);
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_GE(Vector2::Distance(all[i]->propsPosition, all[j]->propsPosition), spawner->minDistance);
}

TEST_F(PropsTest, WithoutAnOpenAreaOrWithAFullOneNothingIsPlacedAndNothingHangs) {
    openAreas = 0;
    spawner->CreateProps();
    EXPECT_TRUE(spawner->propsList.empty());

    // An area narrower than the gap between two props takes one and then gives up.
    openAreas = 1;
    // All corner markers on one point shrink the area to that point. The first props takes it, and
    // a second would be at distance 0, below minDistance, so the search has to end without a
    // place.
    for (const auto& marker : spawner->firstAreaPoint) marker->transform()->SetPosition({0, 0, 0});
    spawner->CreateProps();
    EXPECT_EQ(OnFloor().size(), 1u);
    EXPECT_EQ(spawner->randomPositionList.size(), 1u);
}

TEST_F(PropsTest, AnExpiredGloveLeavesTheFloorAndClearsBothMarks) {
    spawner->CreateProps();
    Props* glove = nullptr;
    for (Props* p : OnFloor())
        if (p->propsType == PropsType::Capacity_Glove) glove = p;
    ASSERT_NE(glove, nullptr);
    ASSERT_TRUE(spawner->isCreateVehicleProps && spawner->isCreateGloveProps);
    // Long enough for the whole batch to expire. Besides the lists, the two marks must be cleared,
    // since they record that a vehicle and a glove are on offer.
    StepSeconds(61);
    EXPECT_TRUE(OnFloor().empty());
    EXPECT_TRUE(spawner->propsList.empty());
    EXPECT_TRUE(spawner->randomPositionList.empty());
    EXPECT_FALSE(spawner->isCreateGloveProps);
    EXPECT_FALSE(spawner->isCreateVehicleProps);
}

TEST_F(PropsTest, ClearingPropsTakesThemOffBothLists) {
    spawner->CreateProps();
    ASSERT_EQ(spawner->propsList.size(), 3u);
    Props* first = spawner->propsList.front().Get();
    // Returning to the pool switches the object off but does not destroy it, so the pointer can
    // still be read below.
    first->ReturnPool();
    EXPECT_EQ(spawner->propsList.size(), 2u);
    EXPECT_EQ(spawner->randomPositionList.size(), 2u);
    EXPECT_FALSE(first->gameObject()->activeSelf());

    // The special vehicle's start takes the vehicle props away and lets a new one be offered.
    spawner->isHadVehicle = true;
    spawner->RemoveVehicleProps();
    EXPECT_EQ(Count(PropsType::Vehicle_Duck) + Count(PropsType::Vehicle_Wheel), 0);
    EXPECT_FALSE(spawner->isHadVehicle);
    EXPECT_FALSE(spawner->isCreateVehicleProps);
    for (const auto& p : spawner->propsList) EXPECT_TRUE(p->gameObject()->activeSelf());
    // Each props keeps one entry in the position list, so both lists must shrink together; a
    // leftover position would block a spot that is free.
    EXPECT_EQ(spawner->randomPositionList.size(), spawner->propsList.size());
}

TEST_F(PropsTest, TheSpecialVehicleOffersNoVehicleProps) {
    GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>()->isOpenSpecialVehicle = true;
    openAreas = 4;
    // A single batch would normally bring a vehicle, so five of them with four areas open give it
    // ample chance to appear.
    for (int batch = 0; batch < 5; ++batch) spawner->CreateProps();
    EXPECT_EQ(Count(PropsType::Vehicle_Duck) + Count(PropsType::Vehicle_Wheel), 0);
}

TEST_F(PropsTest, MoneyPropsAreWorthFourTimesAsMuchInTheHospital) {
    EXPECT_EQ(RandomPropsManager::GetPropsMoney(3), 80 * 4);
    EXPECT_EQ(RandomPropsManager::GetPropsMoney(4), 100 * 4);
    EXPECT_EQ(RandomPropsManager::GetPropsMoney(5), 120 * 4);
    EXPECT_EQ(RandomPropsManager::GetPropsMoney(0), 1000);
    // The amount follows the scene loaded at the time of the call: kind 4 is worth 400 in scene 1
    // and 100 in scene 2.
    engine::SceneManager::LoadScene(2);
    StepFrame();
    EXPECT_EQ(RandomPropsManager::GetPropsMoney(4), 100);
}

TEST_F(PropsTest, TheGloveRaisesTheCapacityForThreeMinutes) {
    DailyResourceManager* carried = DailyResourceManager::Instance();
    // Made by hand and not by the spawner; setting its propsType is enough for SetButtonFunction
    // to give the effect.
    Props* props = GameObject::Create("Props")->AddComponent<Props>();
    props->propsType = PropsType::Capacity_Glove;
    manager->SetButtonFunction(*props);
    StepFrames(2);
    // The glove lifts the limit of 2 to 3. After 181 s, one second past the three minutes, the
    // limit, the button and isHadGlove must all go back.
    EXPECT_EQ(carried->GetMaxResourceCount(), 3);
    EXPECT_TRUE(manager->btn_Props_Glove->activeSelf());
    EXPECT_TRUE(spawner->isHadGlove);
    StepSeconds(181);
    EXPECT_EQ(carried->GetMaxResourceCount(), 2);
    EXPECT_FALSE(manager->btn_Props_Glove->activeSelf());
    EXPECT_FALSE(spawner->isHadGlove);
}

TEST_F(PropsTest, APropsVehicleHoldsBackTheLastingOneUntilItsTimeIsUp) {
    PlayerAnimation* animation = PlayerController::Instance()->playerAnimation.Get();
    // Gives the player a lasting vehicle layer first, so there is a value that the duck could
    // wrongly let change.
    animation->ChangeAnimLayer(1);
    Props* props = GameObject::Create("Props")->AddComponent<Props>();
    props->propsType = PropsType::Vehicle_Duck;
    manager->SetButtonFunction(*props);
    StepFrames(2);
    EXPECT_TRUE(spawner->isHadVehicle);
    EXPECT_EQ(spawner->vehicleIndex, 4);
    EXPECT_FLOAT_EQ(PlayerController::Instance()->vehicleSpeed, 1.5f);
    EXPECT_TRUE(manager->btn_Props_Duck->activeSelf());

    // A change of the lasting vehicle while the duck rides is not taken.
    animation->ChangeAnimLayer(2);
    EXPECT_EQ(animation->animLayerIndex, 1);
    StepSeconds(181);
    EXPECT_FALSE(spawner->isHadVehicle);
    EXPECT_FALSE(manager->btn_Props_Duck->activeSelf());
    EXPECT_FLOAT_EQ(PlayerController::Instance()->vehicleSpeed, 1.0f);
}

TEST_F(PropsTest, ADiamondChargeNobodyTakesBuysNothing) {
    // No HUD here to take the diamonds: the purchase must not go through for free.
    auto* global = GameObject::Create("Data")->AddComponent<GlobalData>();
    // SetDiamond adds its argument to the balance, so passing 3 minus the current amount leaves
    // exactly 3 whatever was there before.
    global->SetDiamond(3 - global->GetDiamond());
    spawner->CreateProps();
    Props* props = OnFloor().front();
    manager->OpenRandomPropsPanel(*props, false);
    // The press must leave everything as it was: balance, props, open panel and both effect flags.
    manager->btn_Dia->Press();
    EXPECT_EQ(global->GetDiamond(), 3);
    EXPECT_TRUE(props->gameObject()->activeSelf());
    EXPECT_TRUE(manager->randomPropsPanel->activeSelf());
    EXPECT_FALSE(spawner->isHadVehicle || spawner->isHadGlove);
}

TEST_F(PropsTest, StandingOnAPropsForOneAndAHalfSecondsOpensItsPanelAndHoldsThePlayer) {
    spawner->CreateProps();
    Props* props = OnFloor().front();
    player->transform()->SetPosition(props->transform()->position());
    // The two steps bracket the 1.5 s: closed after 1.0 s, open after 1.7 s. Some 0.2 s of the
    // close button's own delay are then already gone, so the 1.6 s stepped later is enough to show
    // it.
    StepSeconds(1.0f);
    EXPECT_FALSE(manager->randomPropsPanel->activeSelf());
    StepSeconds(0.7f);
    EXPECT_TRUE(manager->randomPropsPanel->activeSelf());
    EXPECT_FALSE(PlayerController::Instance()->canMove);
    // The close button comes 1.5 s later and lets the player go.
    EXPECT_FALSE(manager->btn_Close->gameObject()->activeSelf());
    StepSeconds(1.6f);
    ASSERT_TRUE(manager->btn_Close->gameObject()->activeSelf());
    manager->btn_Close->Press();
    EXPECT_FALSE(manager->randomPropsPanel->activeSelf());
    EXPECT_TRUE(PlayerController::Instance()->canMove);
}

}  // namespace
}  // namespace gg::testing
