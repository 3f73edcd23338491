// The seven-day sign-in board: the day counter over loads on a fake clock, the gifts' states, what taking a gift
// grants and shows, and the board closing once every gift is taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/EquipmentConfig.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/rewards/RewardTestSupport.h"
#include "rewards/ReWardManager.h"
#include "rewards/SignInManager.h"
#include "rewards/save/RewardGlobalSaves.h"

namespace gg {
namespace {

using engine::DateTime;
using engine::GameObject;
using engine::PlayerPrefs;

using testing::Cell;

// Drives one SignInManager with seven hand-built SignInItem gifts, using the fake clock, save
// objects and purse that come with the reward fixture. CloseAt and OpenAt stand for the end and
// the start of a session: the first writes the state out, the second loads it back into the same
// live objects, so a reload here does not rebuild the board. Tests either let loads move the day
// counter or set it by hand, then press gifts and read the money, goods, marks and the
// IsOpenSignIn preference.
class SignInBoardTest : public testing::RewardWorldTest {
protected:
    void SetUp() override {
        RewardWorldTest::SetUp();
        auto* window = GameObject::Create("Window")->AddComponent<ReWardManager>();
        window->rewordPanel = GameObject::Create("Panel");
        window->treasureReward = GameObject::Create("Treasure");
        window->treasureRewardContent = GameObject::Create("Content")->transform();
        // A callable stands in for a prefab: it builds a cell under the parent it is given, so a
        // test can count the children of the content.
        window->treasureItemTemplate = [](engine::Transform* parent) { return Cell("TreasureItem", parent); };
        board = GameObject::Create("SignIn")->AddComponent<SignInManager>();
        board->signInItemPanel = GameObject::Create("Board");
        // Each string is one day's gift: id|amount pairs, joined by commas when a day gives more
        // than one. Index 3, for day 4, gives 5000 of 40001 and 30 of 40002.
        const std::vector<std::string> rewards = {"40001|2000",        "40002|20", "40008|3", "40001|5000,40002|30",
                                                  "40003|20,40004|10", "42507|10", "41507|1"};
        for (int i = 0; i < 7; ++i) {
            auto* gift = GameObject::Create("Gift", board->signInItemPanel->transform())->AddComponent<SignInItem>();
            // Needed days count from 1 while the list counts from 0, so Gift(0) needs day 1 and
            // Gift(6) needs day 7.
            gift->canGetNeedDay = i + 1;
            gift->reward = rewards[static_cast<std::size_t>(i)];
            // Only the third gift is special; its marks come from other entries of the sprite list
            // than an ordinary gift's.
            gift->isSpecial = i == 2;
            gift->signInManager = board;
            gift->getButton = GameObject::Create("Get")->AddComponent<engine::Button>();
            gift->isCanGetImage = GameObject::Create("Mark")->AddComponent<engine::Image>();
            // The check mark has to be child 0 of the mark image, because the tests look it up by
            // that index.
            GameObject::Create("Check", gift->isCanGetImage->transform());
            gift->rewardItem = Cell("RewardItem");
            gift->rewardItem02 = Cell("RewardItem02");
            gift->rewardItem03 = Cell("RewardItem03");
            board->signInItemList.push_back(gift);
        }
        PlayerPrefs::SetInt("IsOpenSignIn", 1);
    }
    SignInItem* Gift(int i) const { return board->signInItemList[static_cast<std::size_t>(i)].Get(); }
    /// The global save's part for the board and the map state, as a close at `when` writes them.
    void CloseAt(DateTime when) {
        // The clock moves first so that everything saved below belongs to the moment of the close.
        clock->Set(when);
        mapSave->SaveGlobalData();
        // Comes after SaveGlobalData so that the text holds the details of this close, not those
        // of an earlier one.
        PlayerPrefs::SetString("UIMapManagerSaveGlobalData", engine::ToJsonText(mapSave->mapManagerGlobalDataDetails));
        RewardGlobalSaves::SaveSignIn();
    }
    void OpenAt(DateTime when) {
        clock->Set(when);
        mapSave->LoadGlobalData();
    }

    SignInManager* board = nullptr;
};

TEST_F(SignInBoardTest, TheCounterGrowsOncePerLaterDateOverAWeekOfLoads) {
    // One load of the game and the counter expected right after it.
    struct Load {
        DateTime at;
        int day;
    };
    // The rows depend on their order: each load is followed by its own close, so a row is judged
    // against the dates of the rows before it.
    const Load loads[] = {
        {DateTime::FromCivil(2026, 1, 30, 21), 0},  // the same date as the first close
        {DateTime::FromCivil(2026, 1, 31, 8), 1},
        {DateTime::FromCivil(2026, 1, 31, 9), 1},  // three loads on one new day count once
        {DateTime::FromCivil(2026, 1, 31, 22), 1},
        {DateTime::FromCivil(2026, 2, 2, 10), 2},  // a skipped day is not made up
        {DateTime::FromCivil(2026, 3, 2, 10), 3},  // a new month on the same day number
        {DateTime::FromCivil(2026, 3, 1, 10), 3},  // the clock set back a day
        {DateTime::FromCivil(2026, 3, 3, 10), 4},
    };
    CloseAt(DateTime::FromCivil(2026, 1, 30, 20));
    for (const Load& load : loads) {
        OpenAt(load.at);
        EXPECT_EQ(board->currentSignInDay, load.day) << load.at.ToString();
        // On day 0 no gift is ready, so the index falls back to gift 0 and the expected value
        // turns false; on day 2 it checks Gift(1).
        EXPECT_EQ(Gift(load.day > 0 ? load.day - 1 : 0)->isCanGet, load.day > 0) << load.at.ToString();
        EXPECT_FALSE(Gift(load.day)->isCanGet) << "the next day's gift waits";
        // Closing a minute later makes this session's date the saved one: the 21:00 load closes at
        // 21:01, and the next row loads from that.
        CloseAt(load.at.AddSeconds(60));
    }
}

TEST_F(SignInBoardTest, AReadyGiftIsTakenOnceAndStaysTakenAfterAReload) {
    board->currentSignInDay = 3;
    board->OpenPanel();
    Gift(3)->getButton->Press();
    EXPECT_EQ(hud.money, 0) << "day 4's gift is not ready on day 3";
    Gift(0)->getButton->Press();
    // Neither a second press nor a direct GetReward may pay again; the money stays at 2000, not
    // 4000 or 6000.
    Gift(0)->getButton->Press();
    Gift(0)->GetReward();
    EXPECT_EQ(hud.money, 2000);
    EXPECT_TRUE(Gift(0)->isGet);
    EXPECT_EQ(Gift(0)->isCanGetImage->sprite, board->isCanGetSpriteList[0]);
    EXPECT_TRUE(Gift(0)->isCanGetImage->transform()->GetChild(0)->gameObject()->activeSelf()) << "the check mark";
    EXPECT_EQ(Gift(2)->isCanGetImage->sprite, board->isCanGetSpriteList[3]) << "the special ready mark";
    Gift(2)->getButton->Press();
    EXPECT_EQ(Goods(40008), 3);
    EXPECT_EQ(Gift(2)->isCanGetImage->sprite, board->isCanGetSpriteList[2]);

    CloseAt(DateTime::FromCivil(2026, 1, 30, 20));
    // Clearing the flag in memory proves that the true value below came out of the save.
    Gift(0)->isGet = false;
    // The same date as the close, so the load restores the board without moving the day on.
    OpenAt(DateTime::FromCivil(2026, 1, 30, 21));
    EXPECT_TRUE(Gift(0)->isGet);
    EXPECT_TRUE(Gift(0)->isCanGetImage->transform()->GetChild(0)->gameObject()->activeSelf());
    Gift(0)->GetReward();
    EXPECT_EQ(hud.money, 2000);
}

TEST_F(SignInBoardTest, AFragmentGiftGrantsItsFragmentsAndShowsTheBlueprint) {
    // This row ties blueprint 41507 to a piece of equipment; the sixth gift itself names the
    // fragment id 42507.
    WriteTable("EquipmentConfig",
               R"([{"ID":20507,"Describe":"","Quality":2105,"Type":2201,"Blueprint":41507,"IconID":0}])");
    LoadAndWait(MakeTable<EquipmentConfig>());
    board->currentSignInDay = 6;
    // The day was set by hand and the panel is not opened, so the gifts need a refresh to take it
    // in.
    board->RefreshItems();
    EXPECT_TRUE(Gift(5)->rewardItem->bluePrintFragment->activeSelf()) << "the gift shows blueprint 41507's fragments";
    Gift(5)->getButton->Press();
    EXPECT_EQ(store->GetBluePrintFragmentDataCount(42507), 10);
    ReWardManager* window = ReWardManager::Instance();
    ASSERT_EQ(window->treasureRewardContent->childCount(), 1);
    auto* cell = window->treasureRewardContent->GetChild(0)->gameObject()->GetComponent<RewordItem>();
    EXPECT_TRUE(cell->bluePrintFragment->activeSelf());
    EXPECT_EQ(cell->text_Amount->text, "10");
}

TEST_F(SignInBoardTest, TakingTheLastGiftClosesTheBoardForGood) {
    board->currentSignInDay = 7;
    board->OpenPanel();
    // Six of seven are taken, so the check that follows must leave the board open.
    for (int i = 0; i < 6; ++i) Gift(i)->getButton->Press();
    board->CheckAllRewardIsGet();
    EXPECT_TRUE(signInButtonShown);
    EXPECT_EQ(PlayerPrefs::GetInt("IsOpenSignIn"), 1);
    // The press alone has to close the board; no explicit check is made before the expectations.
    Gift(6)->getButton->Press();
    EXPECT_EQ(PlayerPrefs::GetInt("IsOpenSignIn"), 0);
    EXPECT_FALSE(signInButtonShown);
    EXPECT_FALSE(board->signInItemPanel->activeSelf());
    board->CheckAllRewardIsGet();
    EXPECT_FALSE(signInButtonShown) << "a finished board stays closed";
}

TEST_F(SignInBoardTest, AGameLeftOpenOverMidnightCountsTheNewDay) {
    clock->Set(DateTime::FromCivil(2026, 1, 30, 23, 59, 50));
    auto* late = GameObject::Create("Late")->AddComponent<SignInManager>();
    late->signInItemList = board->signInItemList;
    // A frame has to run before midnight, so that the manager sees the old date first and then a
    // change.
    StepFrame();
    clock->Set(DateTime::FromCivil(2026, 1, 31, 0, 0, 10));
    StepFrames(2);
    EXPECT_EQ(late->currentSignInDay, 1);
    EXPECT_TRUE(Gift(0)->isCanGet);
    // Going back to the 30th and on to the 31st again crosses midnight twice more, but the 31st
    // has already been counted.
    clock->Set(DateTime::FromCivil(2026, 1, 30, 23, 0));
    StepFrames(2);
    clock->Set(DateTime::FromCivil(2026, 1, 31, 1, 0));
    StepFrames(2);
    EXPECT_EQ(late->currentSignInDay, 1) << "setting the clock back and forth counts nothing";
}

}  // namespace
}  // namespace gg
