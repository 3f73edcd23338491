// The treasure hunt's rules: draws paid with tickets, weighted prizes under the game's seeded Random with the top
// prize guaranteed on the 51st draw since the last one, the spin, the weekly chests and their reset.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "data/PlayerPrefsKeys.h"
#include "data/SharedRecords.h"
#include "data/config/EquipmentBlueprintConfig.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentQualityConfig.h"
#include "data/config/TreasureHuntConfig.h"
#include "data/config/TreasureHuntGiftConfig.h"
#include "data/config/TreasureHuntShopConfig.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Random.h"
#include "equipment/ResourceData.h"
#include "game/data/TableTestSupport.h"
#include "game/rewards/RewardTestSupport.h"
#include "rewards/ReWardManager.h"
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

// Plays the treasure hunt on small tables written by the tests themselves. Build writes the wheel
// and chest rows, makes the panel and loads both tables; a test then hands out tickets, draws, and
// compares what the panel shows with what the store holds. The store, a ResourceData made in
// SetUp, is the one place that tickets, coins, prizes, blueprints and fragments are read back
// from. Build has to run before a test touches `treasure`, which is null until then. The coin shop
// tests derive from this fixture and add equipment tables, offers and a reward window on top.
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
        // The rows are written before the config components load further down, so those loads find
        // this test's wheel and chests.
        WriteTable("TreasureHuntConfig", wheel);
        WriteTable("TreasureHuntGiftConfig", gifts);
        // The panel is made before its tables load, and no step here fills it by hand: its prizes
        // and chests have to pick up their rows by themselves.
        treasure = scenes::BuildTreasurePanel(scenes::UIObject("Treasure", nullptr, scenes::Stretch()), cells, 1);
        engine::GameObject* tables = engine::GameObject::Create("Tables");
        LoadAndWait(tables->AddComponent<TreasureHuntConfig>());
        LoadAndWait(tables->AddComponent<TreasureHuntGiftConfig>());
        ASSERT_EQ(static_cast<int>(treasure->treasureItemList.size()), cells);
        // With this toggle on a draw is finished when StartTreasure returns, so tests can read
        // shownPrizes on the next line. It does not outlast OpenPanel: after that call a draw
        // spins again, which is why tests that open the panel and want instant draws set the
        // toggle once more.
        treasure->passAni->SetIsOnWithoutNotify(true);
    }
    // Good 40008 is the ticket. It goes in through AddRewardData like other goods, so a ticket
    // count is read back with Owned(40008).
    void GiveTickets(int n) { store->AddRewardData(std::make_shared<RewardData>(RewardData{40008, n})); }
    int Owned(int id) const { return store->GetRewardDataCount(id); }

    ResourceData* store = nullptr;
    TreasureManager* treasure = nullptr;
};

// The guarantee is checked from both sides: fifty draws must not give the top prize, whose weight
// is 0, and the next one must. The 52 tickets cover all 51 draws with one left over, so no draw is
// refused for lack of tickets.
TEST_F(TreasureManagerTest, FiftyDrawsWithoutTheTopPrizeThenTheGuaranteeAndTheCountStartsOver) {
    Build(kNoNaturalTop, 4);
    GiveTickets(52);
    // Totals of what the panel showed, per good. No seed is set here, so the split between the
    // three goods is not known beforehand; the test only asks that the store received exactly what
    // was shown.
    int paid3 = 0, paid4 = 0, paid9 = 0;
    for (int n = 0; n < 50; ++n) {
        treasure->StartTreasure(1);
        // One prize after every single draw: the list holds the latest draw and does not grow over
        // the run.
        ASSERT_EQ(treasure->shownPrizes.size(), 1u);
        const TreasureManager::Prize prize = treasure->shownPrizes.front();
        ASSERT_NE(prize.id, 40005) << "draw " << n;
        (prize.id == 40003 ? paid3 : prize.id == 40004 ? paid4 : paid9) += prize.amount;
    }
    // The count stands at 50 with the guarantee still to come, and the lucky chest's bar is
    // already full. So a full bar means that the next draw is the top prize.
    EXPECT_EQ(treasure->guaranteeCount, 50);
    EXPECT_FLOAT_EQ(treasure->luckyChest->fillAmount, 1.0f);
    EXPECT_EQ(Owned(40003), paid3);
    EXPECT_EQ(Owned(40004), paid4);
    EXPECT_EQ(Owned(40009), paid9);
    // One ticket for each draw: 52 - 50 = 2.
    EXPECT_EQ(Owned(40008), 2);

    treasure->StartTreasure(1);
    EXPECT_EQ(treasure->shownPrizes, (std::vector<TreasureManager::Prize>{{40005, 100}})) << "the 51st draw";
    EXPECT_EQ(treasure->guaranteeCount, 0);
    EXPECT_EQ(Owned(40005), 100);
    // Two counters run side by side. The guarantee count goes back to 0 with the top prize, while
    // the weekly count, which the chests depend on, goes on to 51.
    EXPECT_EQ(treasure->guaranteeWeekCount, 51);
}

// Calls GetRandomIndex directly, so the 2000 draws need no tickets and pay no prizes. The two runs
// share one seed and must agree draw by draw, not just in their totals.
TEST_F(TreasureManagerTest, PrizesFollowTheirWeightsAndTheSameSeedDrawsTheSameRun) {
    Build(kNoNaturalTop, 4);
    auto run = [this] {
        std::map<int, int> hits;
        std::vector<int> order;
        for (int n = 0; n < 2000; ++n) {
            // Without this the guarantee would step in during the run and put the top prize into
            // it, and the check below that cell 3 is never hit would fail.
            treasure->guaranteeCount = 0;  // this run is about the weights alone
            const int index = treasure->GetRandomIndex();
            ++hits[index];
            order.push_back(index);
        }
        return std::make_pair(hits, order);
    };
    // The seed is set right before each run, since draws from Random in between would shift the
    // second sequence.
    engine::Random::InitState(77);
    const auto [hits, order] = run();
    // Expected hits are 2000 times weight over 1000: 500 gives 1000, 300 gives 600, 200 gives 400.
    // The margins are about four standard deviations wide (for the first cell, sqrt(2000 * 0.5 *
    // 0.5) is about 22), and the fixed seed makes the result the same on every run.
    EXPECT_NEAR(hits.at(0), 1000, 90);
    EXPECT_NEAR(hits.at(1), 600, 80);
    EXPECT_NEAR(hits.at(2), 400, 70);
    // A cell gets a key in the map only when it is drawn, so a missing key means no hit at all.
    EXPECT_EQ(hits.count(3), 0u);
    engine::Random::InitState(77);
    EXPECT_EQ(run().second, order);
}

// A natural draw of the last cell resets the count too; weights summing to less than 1000 still land on a cell
// every time (drawn within their sum), instead of falling past the ring onto the top prize.
TEST_F(TreasureManagerTest, TheTopPrizeDrawnNaturallyResetsTheCountAndShortWeightsDrawWithinTheirSum) {
    // The last cell is the top prize. With weights 0 and 1000 it is the only one that can be
    // drawn, and a count of 20 is far from the guarantee, so the reset seen below comes from a
    // natural draw.
    Build(R"([{"ID": 1, "Pool": 40003, "InitialWeight": 0, "Amount": 1},
              {"ID": 2, "Pool": 40005, "InitialWeight": 1000, "Amount": 1}])",
          2);
    treasure->guaranteeCount = 20;
    EXPECT_EQ(treasure->GetRandomIndex(), 1);
    EXPECT_EQ(treasure->guaranteeCount, 0);

    // The second wheel gets a fresh engine. The steps of SetUp are repeated by hand, because
    // `store` and `treasure` still point at objects of the engine that was just shut down; Build
    // then replaces `treasure`.
    Shutdown();
    Boot();
    UseFixtureAssets();
    store = engine::GameObject::Create("ResourceData")->AddComponent<ResourceData>();
    // These weights sum to 200. A number drawn from the full 1000 would lie past the last weight
    // four times out of five, so a draw that ignored the sum would show up within a few tries.
    Build(R"([{"ID": 1, "Pool": 40003, "InitialWeight": 100, "Amount": 1},
              {"ID": 2, "Pool": 40004, "InitialWeight": 100, "Amount": 1},
              {"ID": 3, "Pool": 40005, "InitialWeight": 0, "Amount": 1}])",
          3);
    // Fifty draws and no more: the 51st would be the guarantee and would rightly return cell 2.
    for (int n = 0; n < 50; ++n) EXPECT_NE(treasure->GetRandomIndex(), 2) << "draw " << n;
}

// Four tickets are too few for the larger draw button. The refusal has to come before anything is
// taken or counted, and it swaps the hunt's panel for the shop's.
TEST_F(TreasureManagerTest, TooFewTicketsSendThePlayerToTheShopAndSpendNothing) {
    Build(kNoNaturalTop, 4);
    // The shop hangs on its save component, and the treasure panel is never given a reference to
    // it; the hunt has to find the shop without help from this test.
    auto* shopSave = engine::GameObject::Create("Saves")->AddComponent<UIShopManagerSave>();
    engine::GameObject* shopPanel = engine::GameObject::Create("Shop");
    // Hidden at first, so that the final check shows the press opened it.
    shopPanel->SetActive(false);
    auto* shop = engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    shop->shopPanel = shopPanel->AddComponent<ShopPanel>();
    shopSave->shopManager = shop;
    GiveTickets(4);
    treasure->OpenPanel();
    treasure->startMoreBtn->Press();
    EXPECT_EQ(Owned(40008), 4);
    EXPECT_EQ(treasure->guaranteeWeekCount, 0);
    EXPECT_FALSE(treasure->treasurePanel->activeSelf());
    // The hunt remembers that it closed itself for the shop, as opposed to being closed by the
    // player.
    EXPECT_TRUE(treasure->isComeBack);
    EXPECT_TRUE(shopPanel->activeSelf());
}

// Follows one draw of five through its spin. Tickets are taken and prizes paid at the start; the
// spin only shows the result, so a spin that is cut short could not cost the player a prize.
TEST_F(TreasureManagerTest, TheSpinStopsOnTheLastPrizeAfterItsTurnsAndHoldsTheCloseButtonMeanwhile) {
    Build(kNoNaturalTop, 4);
    GiveTickets(5);
    // Opening the panel also switches the skip toggle from Build off again, so this draw really
    // spins.
    treasure->OpenPanel();
    treasure->StartTreasure(5);
    EXPECT_EQ(Owned(40008), 0);
    EXPECT_EQ(treasure->itemList.size(), 5u) << "all five paid at once";
    EXPECT_TRUE(treasure->isStart);
    EXPECT_TRUE(treasure->audioSource->isPlaying());
    EXPECT_FALSE(treasure->closeBut->interactable);
    // The draw under way blocks this call, so the weekly count stays at 5.
    treasure->StartTreasure(1);
    EXPECT_EQ(treasure->guaranteeWeekCount, 5) << "no second draw while one runs";
    // The spin's length depends on the drawn prize and on the number of rounds chosen for it, so
    // both are read before time moves. With 3 rounds and last prize 2, say, that is 4 * 3 + 2 = 14
    // steps or 1.4 s; the extra 0.05 s is half a step, enough for the final step to have run.
    const int last = treasure->itemList.back()->index;
    const int turns = treasure->rotateNum;
    // One step every 0.1 s: `turns` full rounds, then on to the last prize.
    StepSeconds(TreasureManager::kSpinStep * static_cast<float>(4 * turns + last) + 0.05f);
    EXPECT_FALSE(treasure->isStart);
    // The light stops on the last of the five prizes, and that cell's toggle is the one switched
    // on.
    EXPECT_EQ(treasure->highlightedIndex, last);
    EXPECT_TRUE(treasure->treasureItemList[static_cast<std::size_t>(last)]->toggle->isOn());
    EXPECT_TRUE(treasure->closeBut->interactable);
    EXPECT_EQ(treasure->shownPrizes.size(), 5u);
    EXPECT_FALSE(treasure->audioSource->isPlaying());

    // A skipped draw ends its loop too.
    GiveTickets(1);
    // The skipping path never spins, so it has to stop the sound and clear isStart by itself
    // rather than leave that to the end of the spin.
    treasure->passAni->SetIsOnWithoutNotify(true);
    treasure->StartTreasure(1);
    EXPECT_FALSE(treasure->isStart);
    EXPECT_FALSE(treasure->audioSource->isPlaying());
}

// Uses Build's default chest: it opens after 3 draws and pays 7 of 40003 and 9 of 40009. The test
// takes it through locked, ready, opened and locked again.
TEST_F(TreasureManagerTest, AChestOpensAtItsDrawsPaysOnceAndLocksAgainWhenTheWeekRunsOut) {
    Build(kNoNaturalTop, 4);
    TreasureChest* chest = treasure->treasureChestItemList[0].Get();
    treasure->OpenPanel();
    treasure->passAni->SetIsOnWithoutNotify(true);
    GiveTickets(3);
    treasure->StartTreasure(2);
    EXPECT_FALSE(chest->isCanGet);
    // Pressing a chest that is not ready pays nothing and shows how many draws are missing: 3
    // needed less 2 made leaves 1.
    chest->getBtn->Press();
    EXPECT_TRUE(treasure->showChestTipText->text.ends_with("<color=#FFC934><size=46>1</size></color>"))
        << treasure->showChestTipText->text << ": the draws still needed, after the label";
    treasure->StartTreasure(1);
    EXPECT_TRUE(chest->isCanGet);
    EXPECT_EQ(chest->chestImage->sprite, "Treasure_ChestReady");
    // Read after the last draw, because the wheel pays the same two goods and would otherwise blur
    // what the chest added.
    const int materials = Owned(40003), coins = Owned(40009);
    // The press pays; the direct call straight after it stands for a second press and must add
    // nothing.
    chest->getBtn->Press();
    chest->GetChest();
    EXPECT_EQ(Owned(40003), materials + 7);
    EXPECT_EQ(Owned(40009), coins + 9);
    EXPECT_TRUE(chest->isGet);
    EXPECT_EQ(chest->chestImage->sprite, "Treasure_ChestOpened");

    // The week's last seconds run out on play time: a new week of seven days, the chest locked, no draws counted.
    treasure->remainingResetTime = 2;
    // Sets the countdown going; the remaining time written above is kept, not started over.
    treasure->SetRemaining(true);
    StepSeconds(1);
    EXPECT_TRUE(chest->isGet);
    StepSeconds(1.5f);
    EXPECT_FALSE(chest->isGet);
    EXPECT_EQ(treasure->guaranteeWeekCount, 0);
    EXPECT_GT(treasure->remainingResetTime, TreasureManager::kWeekSeconds - 2);
    EXPECT_EQ(chest->chestImage->sprite, "Treasure_ChestClosed");
}

// Time in the background while the game lives counts down the week once, as a closed game's time does; frames that
// ran meanwhile are not counted twice, and a clock set back gives no time back.
TEST_F(TreasureManagerTest, TimeInTheBackgroundCountsDownTheWeekOnce) {
    Build(kNoNaturalTop, 4);
    treasure->remainingResetTime = 3 * 86400;
    treasure->SetRemaining(true);
    // Leaves the game and comes back. The clock moves by `seconds`, which may be negative, while
    // `playedMeanwhile` lets frames run during the absence. Pause and focus both report the
    // leaving and the return, as the two can arrive together, and the last frame lets the panel
    // act on the result.
    auto away = [this](std::int64_t seconds, float playedMeanwhile = 0) {
        eng->SendApplicationPause(true);
        eng->SendApplicationFocus(false);
        clock->Advance(seconds);
        if (playedMeanwhile > 0) StepSeconds(playedMeanwhile);
        eng->SendApplicationFocus(true);
        eng->SendApplicationPause(false);
        StepFrame();
    };
    // Three days less one. Counting on both the focus and the pause event would leave one day
    // instead of two.
    away(86400);
    EXPECT_NEAR(treasure->remainingResetTime, 2 * 86400, 1) << "pause and focus both came back: counted once";
    // The clock and the frames cover the same 600 seconds. Adding them up would take 1200 off.
    away(600, 600);
    EXPECT_NEAR(treasure->remainingResetTime, 2 * 86400 - 600, 1) << "an unfocused window that played on";
    // A negative absence counts as no time at all; otherwise the player would gain five days here.
    away(-5 * 86400);
    EXPECT_NEAR(treasure->remainingResetTime, 2 * 86400 - 600, 1) << "the clock set back";

    // One draw makes the weekly count 1, so that its return to 0 below can be seen.
    GiveTickets(1);
    treasure->StartTreasure(1);
    // 172200 s are left and 259200 s pass. The new week starts at its full length: the 87000 s
    // beyond the end are not taken from it, and the countdown keeps running.
    away(3 * 86400);
    EXPECT_EQ(treasure->guaranteeWeekCount, 0) << "the week ran out while away";
    EXPECT_NEAR(treasure->remainingResetTime, TreasureManager::kWeekSeconds, 1);
    EXPECT_TRUE(treasure->isStartTiming);
}

// Chances are weight over 1000, in the order of the cells. The panel's height depends on the
// language, as the text differs in length, and its width must not change along with it.
TEST_F(TreasureManagerTest, TheProbabilityPanelShowsEachCellsChanceAtTheHeightOfItsLanguage) {
    Build(kNoNaturalTop, 4);
    EXPECT_EQ(treasure->DrawChances(), (std::vector<float>{0.5f, 0.3f, 0.2f, 0.0f}));
    struct Case {
        int language;
        float height;
    };
    // Languages 0 to 7 have heights chosen for them; 8 and -1 lie outside that range and get the
    // height of language 0.
    for (const Case c : {Case{0, 1320},
                         {1, 1450},
                         {2, 2000},
                         {3, 2250},
                         {4, 2250},
                         {5, 1650},
                         {6, 1150},
                         {7, 2150},
                         {8, 1320},
                         {-1, 1320}}) {
        // The language is changed before every opening, so the panel has to read it each time it
        // opens and cannot keep an earlier height.
        engine::PlayerPrefs::SetInt(PlayerPrefsKeys::Language, c.language);
        treasure->OpenProbabilityDetailsPanel();
        EXPECT_EQ(treasure->probabilityDetailsRectTransform->sizeDelta().y, c.height) << "language " << c.language;
        EXPECT_EQ(treasure->probabilityDetailsRectTransform->sizeDelta().x, 420) << "the width stays";
    }
    EXPECT_TRUE(treasure->probabilityDetailsRectTransform->gameObject()->activeSelf());
    // The text is built from the cell's amount and its chance with one decimal: amount 2 and
    // weight 500 of 1000 give "x2  50.0%". A cell of weight 0 is still listed, with 0.0%.
    EXPECT_EQ(treasure->probabilityTextList[0]->text, "x2  50.0%");
    EXPECT_EQ(treasure->probabilityTextList[3]->text, "x100  0.0%");
    EXPECT_EQ(treasure->probabilityIconList[1]->sprite, "Goods_40004");
}

// The weights lie end to end and are cut off at 1000. The first takes 0 to 800, the second would
// reach 1200 but keeps only 200, and the third starts past the end and gets nothing. The chances
// shown therefore still add up to 1.
TEST_F(TreasureManagerTest, WeightsBeyondTheDrawRangeOnlyCountUpToIt) {
    Build(R"([{"ID": 1, "Pool": 40003, "InitialWeight": 800, "Amount": 1},
              {"ID": 2, "Pool": 40004, "InitialWeight": 400, "Amount": 1},
              {"ID": 3, "Pool": 40005, "InitialWeight": 100, "Amount": 1}])",
          3);
    const std::vector<float> chances = treasure->DrawChances();
    ASSERT_EQ(chances.size(), 3u);
    EXPECT_FLOAT_EQ(chances[0], 0.8f);
    EXPECT_FLOAT_EQ(chances[1], 0.2f);
    EXPECT_FLOAT_EQ(chances[2], 0.0f);
}

// The coin shop: blueprints for treasure coins, or fragments once the blueprint is held or its gun made.
class TreasureShopTest : public TreasureManagerTest {
protected:
    void SetUp() override {
        TreasureManagerTest::SetUp();
        // The rows form a chain that a purchase follows: blueprint 41013 leads to gun 21300 and
        // fragment 42013, and the gun's quality 2103 sets how many fragments are paid, here 15.
        // The second gun repeats the chain with 41023, 22300 and 42023.
        WriteTable("EquipmentConfig", R"([
          {"ID": 21300, "Describe": "", "Quality": 2103, "Type": 2201, "Blueprint": 41013, "IconID": 0},
          {"ID": 22300, "Describe": "", "Quality": 2103, "Type": 2202, "Blueprint": 41023, "IconID": 0}])");
        WriteTable("EquipmentBlueprintConfig", R"([
          {"ID": 41013, "Equipment": 21300, "Prize": "", "Amount": "", "Fragment": 42013},
          {"ID": 41023, "Equipment": 22300, "Prize": "", "Amount": "", "Fragment": 42023}])");
        WriteTable("EquipmentQualityConfig", R"([{"ID": 2103, "BlueprintFragment": 15,
          "EquipmentQualityCoefficient": 1, "EnhancementCoefficient": 1}])");
        // Two sound offers and two that must never sell: the third names goods that no blueprint
        // row knows, and the fourth has a price without an amount.
        WriteTable("TreasureHuntShopConfig", R"([
          {"ID": 37201, "Price": "40009|100", "Goods": "41013|1"},
          {"ID": 37202, "Price": "40009|120", "Goods": "41023|1"},
          {"ID": 37203, "Price": "40009|10", "Goods": "49999|1"},
          {"ID": 37204, "Price": "40009", "Goods": "41013|1"}])");
        engine::GameObject* tables = engine::GameObject::Create("EquipmentTables");
        LoadAndWait(tables->AddComponent<EquipmentConfig>());
        LoadAndWait(tables->AddComponent<EquipmentBlueprintConfig>());
        LoadAndWait(tables->AddComponent<EquipmentQualityConfig>());
        // The panel comes after the equipment tables and before the shop table, so when the offers
        // load, both the panel and the rows that explain their goods are there.
        Build(kNoNaturalTop, 4);
        shopTable = tables->AddComponent<TreasureHuntShopConfig>();
        LoadAndWait(shopTable);

        window = engine::GameObject::Create("Window")->AddComponent<ReWardManager>();
        window->rewordPanel = engine::GameObject::Create("RewordPanel");
        window->packageReward = engine::GameObject::Create("Package");
        window->treasureReward = engine::GameObject::Create("Treasure");
        window->treasureRewardContent = engine::GameObject::Create("Content")->transform();
        // The window makes its cells through this function, so the test can supply plain ones in
        // place of a prefab.
        window->treasureItemTemplate = [](engine::Transform* parent) { return testing::Cell("Cell", parent); };
        StepFrame();
    }
    TreasureShopItem* Offer(std::size_t i) const { return treasure->treasureShopItemList.at(i).Get(); }
    void GiveCoins(int n) { store->AddRewardData(std::make_shared<RewardData>(RewardData{40009, n})); }
    // The newest cell is the last child, so this is what the latest purchase showed; null when the
    // window holds no cells.
    RewordItem* ShownCell() const {
        engine::Transform* content = window->treasureRewardContent.Get();
        return content->childCount() ? content->GetChild(content->childCount() - 1)->GetComponent<RewordItem>()
                                     : nullptr;
    }

    TreasureHuntShopConfig* shopTable = nullptr;
    ReWardManager* window = nullptr;
};

TEST_F(TreasureShopTest, OffersComeFromTheShopTableAndAReloadReplacesThem) {
    ASSERT_EQ(treasure->treasureShopItemList.size(), 4u);
    TreasureShopItem* first = Offer(0);
    // Price "40009|100" and goods "41013|1" are each split into an id and an amount: 40009 picks
    // the price icon, 100 becomes "X100", and 41013 is also the key of the name.
    EXPECT_EQ(first->id, 37201);
    EXPECT_EQ(first->goodsId, 41013);
    EXPECT_EQ(first->goodsAmount, 1);
    EXPECT_EQ(first->priceNeedAmount, 100);
    EXPECT_EQ(first->textPriceAmount->text, "X100");
    EXPECT_EQ(first->imagePrice->sprite, "Goods_40009");
    EXPECT_EQ(first->multName->key, "41013") << "the name is the blueprint's goods name";
    EXPECT_TRUE(first->gameObject()->activeSelf());

    treasure->InitTreasureShopItem();
    // Destroyed offers leave their parent only once the frame has run. Counted without this step,
    // the old four could still be there beside the new ones.
    StepFrame();
    EXPECT_EQ(treasure->treasureShopItemList.size(), 4u);
    EXPECT_EQ(treasure->shopItemContent->childCount(), 4) << "the old offers are gone";
}

TEST_F(TreasureShopTest, ABuyPaysTheBlueprintOrItsFragmentsAndNeverMoreThanTheCoinsCover) {
    struct Case {
        const char* name;
        std::size_t offer;
        int coins;
        bool gunMade;
        bool blueprintHeld;
        bool bought;
        int blueprints;  // of 41013 or 41023 after the press
        int fragments;
    };
    // Each row gives the state before the press and the stock after it. Only the second sound
    // offer is tried with its blueprint held, and there the held one stays at 1 while 15 fragments
    // are added.
    const Case cases[] = {
        {"a new blueprint", 0, 100, false, false, true, 1, 0},
        {"one coin short", 0, 99, false, false, false, 0, 0},
        {"the gun already made", 0, 130, true, false, true, 0, 15},
        {"the blueprint already held", 1, 120, false, true, true, 1, 15},
        {"an offer naming no equipment", 2, 1000, false, false, false, 0, 0},
        {"an offer without a coin price", 3, 1000, false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, so each begins by taking away the coins left from the last
        // one, as a negative amount, and by clearing blueprints, fragments and guns made.
        store->AddRewardData(std::make_shared<RewardData>(RewardData{40009, -Owned(40009)}));
        store->bluePrintDataList.clear();
        store->bluePrintFragmentDataList.clear();
        store->alreadyOwnedEquipmentList = ResourceData::StartingEquipment();
        window->ClearTreasureRewardPanel();
        window->rewordPanel->SetActive(false);
        // Gives the cells cleared from the window a frame to go, so that ShownCell cannot pick up
        // one from the case before.
        StepFrame();
        GiveCoins(c.coins);
        TreasureShopItem* offer = Offer(c.offer);
        // The gun made is 21300, which belongs to offer 0, and the blueprint held is 41023, which
        // belongs to offer 1; a new case has to pair its flag with the matching offer.
        if (c.gunMade)
            store->alreadyOwnedEquipmentList.push_back(
                std::make_shared<AlreadyOwnedEquipment>(AlreadyOwnedEquipment{21300, 1}));
        if (c.blueprintHeld) store->AddBluePrintData(std::make_shared<BluePrintData>(BluePrintData{41023, 1}));

        // Opened after the coins are handed out, since the price colour is checked against what
        // the player owns at this moment.
        treasure->OpenShopPanel();
        ASSERT_TRUE(treasure->shopPart->activeSelf());
        EXPECT_EQ(offer->textPriceAmount->color == TreasureShopItem::kGrey, !c.bought) << "the price greys";
        offer->buttonBuy->Press();
        offer->Buy();  // a second press of an already bound button
        // No case's coins cover two buys: the second press pays nothing.
        EXPECT_EQ(Owned(40009), c.coins - (c.bought ? offer->priceNeedAmount : 0));
        if (!c.bought) {
            EXPECT_FALSE(window->rewordPanel->activeSelf());
            // A refused purchase leaves the stock as it was: no blueprint and no reward window.
            EXPECT_EQ(store->GetBluePrintDataCount(offer->goodsId), 0);
            continue;
        }
        EXPECT_EQ(store->GetBluePrintDataCount(offer->goodsId), c.blueprints);
        // In these tables a fragment's id is its blueprint's id plus 1000, such as 41013 and
        // 42013.
        EXPECT_EQ(store->GetBluePrintFragmentDataCount(offer->goodsId + 1000), c.fragments);
        EXPECT_EQ(treasure->coinText->text, std::to_string(Owned(40009)));
        ASSERT_TRUE(window->rewordPanel->activeSelf());
        EXPECT_TRUE(window->treasureReward->activeSelf());
        RewordItem* cell = ShownCell();
        ASSERT_NE(cell, nullptr);
        // The window must show what was really paid: the fragment picture with 15, or the
        // blueprint picture with 1, never the offer's own goods when fragments came instead.
        const bool fragments = c.fragments > 0;
        EXPECT_EQ(cell->bluePrintFragment->activeSelf(), fragments);
        EXPECT_EQ(cell->bluePrint->activeSelf(), !fragments);
        EXPECT_EQ(cell->text_Amount->text, fragments ? "15" : "1") << "what was paid";
        EXPECT_TRUE(offer->textPriceAmount->color == TreasureShopItem::kGrey) << "the coins are gone";
    }
}

TEST_F(TreasureShopTest, TheShopDoesNotOpenDuringADraw) {
    GiveTickets(1);
    // The draw must still be spinning when the shop is asked for. With the toggle on it would be
    // over before that call, and the shop would have no reason to stay shut.
    treasure->passAni->SetIsOnWithoutNotify(false);
    treasure->OpenPanel();
    treasure->StartTreasure(1);
    ASSERT_TRUE(treasure->isStart);
    treasure->OpenShopPanel();
    EXPECT_FALSE(treasure->shopPart->activeSelf());
}

}  // namespace
}  // namespace gg
