// The treasure hunt's rules: draws paid with tickets, weighted prizes under the game's seeded Random with the top
// prize guaranteed on the 51st draw since the last one, the spin, the weekly chests and their reset.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "data/SharedRecords.h"
#include "data/config/TreasureHuntConfig.h"
#include "data/config/TreasureHuntGiftConfig.h"
#include "engine/core/GameObject.h"
#include "engine/time/Random.h"
#include "equipment/ResourceData.h"
#include "game/data/TableTestSupport.h"
#include "rewards/ShopManager.h"
#include "rewards/TreasureManager.h"
#include "rewards/save/UIShopManagerSave.h"
#include "scenes/UIKit.h"
#include "scenes/prefabs/RewardFeatures.h"

namespace gg {
namespace {

// Three goods and a top prize of weight 0: only the guarantee draws it.
constexpr const char* kNoNaturalTop = R"([
  {"ID": 1, "Pool": 40003, "InitialWeight": 500, "Amount": 2},
  {"ID": 2, "Pool": 40004, "InitialWeight": 300, "Amount": 3},
  {"ID": 3, "Pool": 40009, "InitialWeight": 200, "Amount": 5},
  {"ID": 4, "Pool": 40005, "InitialWeight": 0, "Amount": 100}
])";

class TreasureManagerTest : public testing::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        UseFixtureAssets();
        store = engine::GameObject::Create("ResourceData")->AddComponent<ResourceData>();
    }
    /// The panel with `cells` cells on the wheel table `wheel` and the chests `gifts`.
    void Build(const std::string& wheel, int cells,
               const std::string& gifts = R"([{"ID": 1, "Condition": 3, "Reward": "40003|7,40009|9"}])") {
        WriteTable("TreasureHuntConfig", wheel);
        WriteTable("TreasureHuntGiftConfig", gifts);
        treasure = scenes::BuildTreasurePanel(scenes::UIObject("Treasure", nullptr, scenes::Stretch()), cells, 1);
        engine::GameObject* tables = engine::GameObject::Create("Tables");
        LoadAndWait(tables->AddComponent<TreasureHuntConfig>());
        LoadAndWait(tables->AddComponent<TreasureHuntGiftConfig>());
        ASSERT_EQ(static_cast<int>(treasure->treasureItemList.size()), cells);
        treasure->passAni->SetIsOnWithoutNotify(true);
    }
    void GiveTickets(int n) { store->AddRewardData(std::make_shared<RewardData>(RewardData{40008, n})); }
    int Owned(int id) const { return store->GetRewardDataCount(id); }

    ResourceData* store = nullptr;
    TreasureManager* treasure = nullptr;
};

TEST_F(TreasureManagerTest, FiftyDrawsWithoutTheTopPrizeThenTheGuaranteeAndTheCountStartsOver) {
    Build(kNoNaturalTop, 4);
    GiveTickets(52);
    int paid3 = 0, paid4 = 0, paid9 = 0;
    for (int n = 0; n < 50; ++n) {
        treasure->StartTreasure(1);
        ASSERT_EQ(treasure->shownPrizes.size(), 1u);
        const TreasureManager::Prize prize = treasure->shownPrizes.front();
        ASSERT_NE(prize.id, 40005) << "draw " << n;
        (prize.id == 40003 ? paid3 : prize.id == 40004 ? paid4 : paid9) += prize.amount;
    }
    EXPECT_EQ(treasure->guaranteeCount, 50);
    EXPECT_FLOAT_EQ(treasure->luckyChest->fillAmount, 1.0f);
    EXPECT_EQ(Owned(40003), paid3);
    EXPECT_EQ(Owned(40004), paid4);
    EXPECT_EQ(Owned(40009), paid9);
    EXPECT_EQ(Owned(40008), 2);

    treasure->StartTreasure(1);
    EXPECT_EQ(treasure->shownPrizes, (std::vector<TreasureManager::Prize>{{40005, 100}})) << "the 51st draw";
    EXPECT_EQ(treasure->guaranteeCount, 0);
    EXPECT_EQ(Owned(40005), 100);
    EXPECT_EQ(treasure->guaranteeWeekCount, 51);
}

TEST_F(TreasureManagerTest, PrizesFollowTheirWeightsAndTheSameSeedDrawsTheSameRun) {
    Build(kNoNaturalTop, 4);
    auto run = [this] {
        std::map<int, int> hits;
        std::vector<int> order;
        for (int n = 0; n < 2000; ++n) {
            treasure->guaranteeCount = 0;  // this run is about the weights alone
            const int index = treasure->GetRandomIndex();
            ++hits[index];
            order.push_back(index);
        }
        return std::make_pair(hits, order);
    };
    engine::Random::InitState(77);
    const auto [hits, order] = run();
    EXPECT_NEAR(hits.at(0), 1000, 90);
    EXPECT_NEAR(hits.at(1), 600, 80);
    EXPECT_NEAR(hits.at(2), 400, 70);
    EXPECT_EQ(hits.count(3), 0u);
    engine::Random::InitState(77);
    EXPECT_EQ(run().second, order);
}

// A natural draw of the last cell resets the count too; weights summing to less than 1000 still land on a cell
// every time (drawn within their sum), instead of falling past the ring onto the top prize.
TEST_F(TreasureManagerTest, TheTopPrizeDrawnNaturallyResetsTheCountAndShortWeightsDrawWithinTheirSum) {
    Build(R"([{"ID": 1, "Pool": 40003, "InitialWeight": 0, "Amount": 1},
              {"ID": 2, "Pool": 40005, "InitialWeight": 1000, "Amount": 1}])",
          2);
    treasure->guaranteeCount = 20;
    EXPECT_EQ(treasure->GetRandomIndex(), 1);
    EXPECT_EQ(treasure->guaranteeCount, 0);

    Shutdown();
    Boot();
    UseFixtureAssets();
    store = engine::GameObject::Create("ResourceData")->AddComponent<ResourceData>();
    Build(R"([{"ID": 1, "Pool": 40003, "InitialWeight": 100, "Amount": 1},
              {"ID": 2, "Pool": 40004, "InitialWeight": 100, "Amount": 1},
              {"ID": 3, "Pool": 40005, "InitialWeight": 0, "Amount": 1}])",
          3);
    for (int n = 0; n < 50; ++n) EXPECT_NE(treasure->GetRandomIndex(), 2) << "draw " << n;
}

TEST_F(TreasureManagerTest, TooFewTicketsSendThePlayerToTheShopAndSpendNothing) {
    Build(kNoNaturalTop, 4);
    auto* shopSave = engine::GameObject::Create("Saves")->AddComponent<UIShopManagerSave>();
    engine::GameObject* shopPanel = engine::GameObject::Create("Shop");
    shopPanel->SetActive(false);
    shopSave->shopManager = shopPanel->AddComponent<ShopManager>();
    GiveTickets(4);
    treasure->OpenPanel();
    treasure->startMoreBtn->Press();
    EXPECT_EQ(Owned(40008), 4);
    EXPECT_EQ(treasure->guaranteeWeekCount, 0);
    EXPECT_FALSE(treasure->treasurePanel->activeSelf());
    EXPECT_TRUE(treasure->isComeBack);
    EXPECT_TRUE(shopPanel->activeSelf());
}

TEST_F(TreasureManagerTest, TheSpinStopsOnTheLastPrizeAfterItsTurnsAndHoldsTheCloseButtonMeanwhile) {
    Build(kNoNaturalTop, 4);
    GiveTickets(5);
    treasure->OpenPanel();
    treasure->StartTreasure(5);
    EXPECT_EQ(Owned(40008), 0);
    EXPECT_EQ(treasure->itemList.size(), 5u) << "all five paid at once";
    EXPECT_TRUE(treasure->isStart);
    EXPECT_FALSE(treasure->closeBut->interactable);
    treasure->StartTreasure(1);
    EXPECT_EQ(treasure->guaranteeWeekCount, 5) << "no second draw while one runs";
    const int last = treasure->itemList.back()->index;
    const int turns = treasure->rotateNum;
    // One step every 0.1 s: `turns` full rounds, then on to the last prize.
    StepSeconds(TreasureManager::kSpinStep * static_cast<float>(4 * turns + last) + 0.05f);
    EXPECT_FALSE(treasure->isStart);
    EXPECT_EQ(treasure->highlightedIndex, last);
    EXPECT_TRUE(treasure->treasureItemList[static_cast<std::size_t>(last)]->toggle->isOn());
    EXPECT_TRUE(treasure->closeBut->interactable);
    EXPECT_EQ(treasure->shownPrizes.size(), 5u);
}

TEST_F(TreasureManagerTest, AChestOpensAtItsDrawsPaysOnceAndLocksAgainWhenTheWeekRunsOut) {
    Build(kNoNaturalTop, 4);
    TreasureChest* chest = treasure->treasureChestItemList[0].Get();
    treasure->OpenPanel();
    treasure->passAni->SetIsOnWithoutNotify(true);
    GiveTickets(3);
    treasure->StartTreasure(2);
    EXPECT_FALSE(chest->isCanGet);
    chest->getBtn->Press();
    EXPECT_EQ(treasure->showChestTipText->text, "1") << "draws still needed";
    treasure->StartTreasure(1);
    EXPECT_TRUE(chest->isCanGet);
    EXPECT_EQ(chest->chestImage->sprite, "Treasure_ChestReady");
    const int materials = Owned(40003), coins = Owned(40009);
    chest->getBtn->Press();
    chest->GetChest();
    EXPECT_EQ(Owned(40003), materials + 7);
    EXPECT_EQ(Owned(40009), coins + 9);
    EXPECT_TRUE(chest->isGet);
    EXPECT_EQ(chest->chestImage->sprite, "Treasure_ChestOpened");

    // The week's last seconds run out on play time: a new week of seven days, the chest locked, no draws counted.
    treasure->remainingResetTime = 2;
    treasure->SetRemaining(true);
    StepSeconds(1);
    EXPECT_TRUE(chest->isGet);
    StepSeconds(1.5f);
    EXPECT_FALSE(chest->isGet);
    EXPECT_EQ(treasure->guaranteeWeekCount, 0);
    EXPECT_GT(treasure->remainingResetTime, TreasureManager::kWeekSeconds - 2);
    EXPECT_EQ(chest->chestImage->sprite, "Treasure_ChestClosed");
}

}  // namespace
}  // namespace gg
