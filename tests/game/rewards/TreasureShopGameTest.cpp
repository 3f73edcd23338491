// The treasure hunt's coin shop, probability panel and chest contents in the running game: the shipped offers on the
// HUD's treasure panel, blueprints bought for coins and then their fragments, and a relaunch between the purchases
// that loses nothing and pays nothing twice.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/PlayerPrefsKeys.h"
#include "data/SharedRecords.h"
#include "engine/core/ObjectOps.h"
#include "engine/prefs/PlayerPrefs.h"
#include "equipment/ResourceData.h"
#include "flow/BtnManager.h"
#include "game/GameWorld.h"
#include "rewards/ReWardManager.h"
#include "rewards/TreasureManager.h"

namespace gg {
namespace {

class TreasureShopGameTest : public testworld::GameWorldTest {
protected:
    static TreasureManager* Treasure() { return engine::FindObjectOfType<TreasureManager>(true); }
    static ResourceData* Store() { return ResourceData::Instance(); }
    static int Owned(int id) { return Store()->GetRewardDataCount(id); }
    static void Give(int id, int count) { Store()->AddRewardData(std::make_shared<RewardData>(RewardData{id, count})); }
    /// The HUD's treasure button, then the panel's own button `name`.
    void OpenTreasure() {
        engine::FindObjectOfType<BtnManager>(true)->OpenButton(BtnManager::Family::Treasure, true);
        engine::FindObjectOfType<BtnManager>(true)->btn_Treasure->Press();
        StepFrame();
        ASSERT_TRUE(Treasure()->treasurePanel->activeSelf());
    }
    static void PressPanelButton(const char* name) {
        engine::Transform* button = Treasure()->treasurePanel->transform()->Find(name);
        ASSERT_NE(button, nullptr) << name;
        button->GetComponent<engine::Button>()->Press();
    }
    static RewordItem* ShownCell() {
        engine::Transform* content = ReWardManager::Instance()->treasureRewardContent.Get();
        return content->childCount() ? content->GetChild(content->childCount() - 1)->GetComponent<RewordItem>()
                                     : nullptr;
    }
};

constexpr int kBlueprint = 41013;  // the first shipped offer: 100 coins, for a gun not made at the start
constexpr int kFragments = 42013;

TEST_F(TreasureShopGameTest, CoinsBuyTheShippedBlueprintThenItsFragmentsAndRelaunchesPayNothingTwice) {
    ASSERT_TRUE(StartGame(1));
    ASSERT_NO_FATAL_FAILURE(OpenTreasure());
    TreasureManager* treasure = Treasure();
    ASSERT_EQ(treasure->treasureShopItemList.size(), 6u) << "one offer per row of the shipped table";
    PressPanelButton("Btn_Shop");
    ASSERT_TRUE(treasure->shopPart->activeSelf());
    TreasureShopItem* offer = treasure->treasureShopItemList[0].Get();
    ASSERT_EQ(offer->goodsId, kBlueprint);
    EXPECT_EQ(offer->textPriceAmount->text, "X100");
    EXPECT_FALSE(offer->multName->inputText->text.empty()) << "the gun's name from the goods table";

    // Without coins the price is grey and the press buys nothing.
    offer->buttonBuy->Press();
    EXPECT_EQ(Store()->GetBluePrintDataCount(kBlueprint), 0);
    EXPECT_TRUE(offer->textPriceAmount->color == TreasureShopItem::kGrey);

    Give(TreasureManager::kCoinId, 150);
    PressPanelButton("Btn_Shop");
    offer->buttonBuy->Press();
    offer->buttonBuy->Press();
    EXPECT_EQ(Owned(TreasureManager::kCoinId), 50) << "the second press found too few coins";
    EXPECT_EQ(Store()->GetBluePrintDataCount(kBlueprint), 1);
    ReWardManager* window = ReWardManager::Instance();
    ASSERT_TRUE(window->rewordPanel->activeSelf());
    ASSERT_NE(ShownCell(), nullptr);
    EXPECT_TRUE(ShownCell()->bluePrint->activeSelf());
    EXPECT_EQ(treasure->coinText->text, "50");

    // Killed right after the purchase (no pause, no scene change): the coins and the blueprint were saved together.
    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(1));
    EXPECT_EQ(Owned(TreasureManager::kCoinId), 50);
    EXPECT_EQ(Store()->GetBluePrintDataCount(kBlueprint), 1);
    EXPECT_EQ(Store()->GetBluePrintFragmentDataCount(kFragments), 0);
    EXPECT_FALSE(ReWardManager::Instance()->rewordPanel->activeSelf()) << "the window does not show again";

    // The same offer again: the blueprint is held, so its quality's fragments come instead, and the window says so.
    Give(TreasureManager::kCoinId, 50);
    ASSERT_NO_FATAL_FAILURE(OpenTreasure());
    PressPanelButton("Btn_Shop");
    Treasure()->treasureShopItemList[0]->buttonBuy->Press();
    EXPECT_EQ(Owned(TreasureManager::kCoinId), 0);
    EXPECT_EQ(Store()->GetBluePrintFragmentDataCount(kFragments), 15);
    ASSERT_NE(ShownCell(), nullptr);
    EXPECT_TRUE(ShownCell()->bluePrintFragment->activeSelf());
    EXPECT_EQ(ShownCell()->text_Amount->text, "15");

    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(1));
    EXPECT_EQ(Owned(TreasureManager::kCoinId), 0);
    EXPECT_EQ(Store()->GetBluePrintDataCount(kBlueprint), 1);
    EXPECT_EQ(Store()->GetBluePrintFragmentDataCount(kFragments), 15);
}

TEST_F(TreasureShopGameTest, TheProbabilityPanelAndAClosedChestTellWhatTheShippedWheelAndChestsHold) {
    engine::PlayerPrefs::SetInt(PlayerPrefsKeys::Language, 6);
    ASSERT_TRUE(StartGame(1));
    ASSERT_NO_FATAL_FAILURE(OpenTreasure());
    TreasureManager* treasure = Treasure();
    PressPanelButton("Btn_Probability");
    ASSERT_TRUE(treasure->probabilityDetailsRectTransform->gameObject()->activeSelf());
    EXPECT_EQ(treasure->probabilityDetailsRectTransform->sizeDelta().y, 1150);
    ASSERT_EQ(treasure->probabilityTextList.size(), treasure->treasureItemList.size());
    float total = 0;
    for (float chance : treasure->DrawChances()) total += chance;
    EXPECT_NEAR(total, 1, 1e-4) << "the shipped weights cover the draw range";
    for (const auto& text : treasure->probabilityTextList) EXPECT_NE(text->text.find('%'), std::string::npos);

    // A chest not yet ready: its prizes as reward cells, and the draws it still needs after the label.
    TreasureChest* chest = treasure->treasureChestItemList.front().Get();
    chest->getBtn->Press();
    ASSERT_TRUE(treasure->showChestPart->activeSelf());
    EXPECT_EQ(treasure->showChestPartContent->childCount(),
              static_cast<int>(TreasureManager::ParseRewards(chest->reward).size()));
    const std::string tip = treasure->showChestTipText->text;
    EXPECT_TRUE(tip.ends_with("<color=#FFC934><size=46>" + std::to_string(chest->needCount) + "</size></color>"))
        << tip;
    EXPECT_GT(tip.find("<color"), 0u) << "the label comes first";
}

}  // namespace
}  // namespace gg
