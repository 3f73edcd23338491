// The skins, the treasure chests and the sign-in board through the global save and load, with the parts the game
// installs: what each writes, what each puts back, and what a missing or short record leaves alone.
#include "engine/anim/SkeletonRenderer.h"
#include "rewards/save/RewardGlobalSaves.h"

#include <gtest/gtest.h>

#include "actors/PlayerAnimation.h"
#include "data/GlobalData.h"
#include "data/PlayerInfo.h"
#include "data/save/GlobalSaveParts.h"
#include "data/save/SkinSave.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GlobalSaveSteps.h"
#include "rewards/SignInManager.h"
#include "rewards/SkinManager.h"
#include "rewards/SkinsManager.h"
#include "rewards/TreasureManager.h"
#include "support/EngineFixture.h"

namespace gg {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Builds a small data world by hand and drives it through GlobalData, checking both the JSON that
// lands in PlayerPrefs and the state that comes back out of it. Most tests call LoadGlobalData
// before SaveGlobalData, because a save writes nothing useful to check until a load has taken
// place. Fields are then changed between save and load, so a value that comes back can only have
// come from the record. The fixture keeps plain pointers to the components it creates; the skin,
// chest and sign-in parts find their managers in the scene or through SkinSave.
class RewardGlobalSavesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InstallGlobalSaveParts();  // as the game does when it registers its scenes
        GameObject* root = GameObject::Create("Data");
        global = root->AddComponent<GlobalData>();
        info = root->AddComponent<PlayerInfo>();
        skins = root->AddComponent<SkinSave>();
        registry = root->AddComponent<SkinsManager>();
        // The position in playerSkins is what the worn skin's number selects: a stored saveIndex
        // of 1 must put "Look1" on the player's skeleton.
        for (const char* look : {"Look0", "Look1"}) {
            engine::SkeletonData data;
            data.name = look;
            registry->playerSkins.push_back(engine::SkeletonDataAsset::Register(std::move(data)));
        }
        animation = GameObject::Create("Player")->AddComponent<PlayerAnimation>();
        playerSkeleton = GameObject::Create("PlayerSkeleton")->AddComponent<engine::SkeletonAnimation>();
        info->playerSkeleton = playerSkeleton;
        info->playerAnimation = animation;
        auto* manager = GameObject::Create("Skins")->AddComponent<SkinManager>();
        panel = manager->gameObject()->AddComponent<SkinPanel>();
        manager->skinPanel = panel;
        skins->skinManager = manager;
        // The list stands out of number order: the first skin shown is skin 4.
        for (int number : {4, 0, 1}) {
            auto* item = GameObject::Create("Skin")->AddComponent<SkinItem>();
            // The number differs from the list position on purpose: position 0 holds skin 4,
            // position 1 skin 0 and position 2 skin 1. Were they equal, a load that went by
            // position would pass unnoticed.
            item->index = number;
            panel->skinItemList.emplace_back(item);
        }
        treasure = GameObject::Create("Treasure")->AddComponent<TreasureManager>();
        // The needs are spaced so that one draw count splits the chests: 11 draws reach 5 and 10
        // but not 20.
        for (int need : {5, 10, 20}) {
            auto* chest = GameObject::Create("Chest")->AddComponent<TreasureChest>();
            chest->needCount = need;
            treasure->treasureChestItemList.emplace_back(chest);
        }
        board = GameObject::Create("SignIn")->AddComponent<SignInManager>();
        for (int i = 0; i < 3; ++i)
            board->signInItemList.emplace_back(GameObject::Create("Gift")->AddComponent<SignInItem>());
        StepFrame();
    }
    // Takes the position in the list, not the skin's number, so Item(0) is skin 4 and Item(2) is
    // skin 1.
    SkinItem* Item(std::size_t i) { return panel->skinItemList[i].Get(); }

    GlobalData* global = nullptr;
    PlayerInfo* info = nullptr;
    SkinSave* skins = nullptr;
    SkinsManager* registry = nullptr;
    engine::SkeletonAnimation* playerSkeleton = nullptr;
    PlayerAnimation* animation = nullptr;
    SkinPanel* panel = nullptr;
    TreasureManager* treasure = nullptr;
    SignInManager* board = nullptr;
};

TEST_F(RewardGlobalSavesTest, TheSkinsAreWrittenInListOrderAndEachTakesBackTheElementOfItsOwnNumber) {
    global->LoadGlobalData();  // nothing stored: the save may write from now on
    // Only the first item is changed, so the written lists show at once which order they follow:
    // skin 4's values must stand at element 0.
    Item(0)->isBuy = true;     // skin 4
    Item(0)->isLock = true;
    Item(0)->skinItemDetails.currentADCount = 2;
    skins->skinSaveIndex = 4;
    skins->cumulative_Speed_Player = 40;
    skins->cumulative_Count_Witer = 1;
    info->beforeSpecialVehicleIndex = 2;
    animation->animLayerIndex = 3;
    global->SaveGlobalData();
    // The record is read from SkinSave itself rather than parsed back from the stored text, so
    // these checks cover the gathering of values and not the JSON.
    const DataCollection::SkinSaveDataDetails& written = skins->skinSaveDataDetails;
    EXPECT_EQ(written.isBuyList, (std::vector<bool>{true, false, false})) << "list order";
    EXPECT_EQ(written.currentAdverCountList, (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(written.animLayerIndex, 3);
    EXPECT_EQ(written.beforeSpecialVehicleIndex, 2);

    // A record stored by a list in number order (0, 1, 2, 3, 4): each skin takes its own number's element.
    DataCollection::SkinSaveDataDetails stored;
    stored.saveIndex = 1;
    // Five elements serve a list of three skins. Elements 2 and 3 belong to numbers no item here
    // has, and elements 1 and 4 carry different advert counts, 7 and 3, so a mix-up between skins
    // would show.
    stored.isBuyList = {false, true, false, false, true};
    stored.isLockList = {true, true, false, false, true};
    stored.currentAdverCountList = {0, 7, 0, 0, 3};
    stored.cumulative_Speed_Player = 60;
    stored.animLayerIndex = 2;
    stored.beforeSpecialVehicleIndex = 1;
    PlayerPrefs::SetString("SkinSaveGlobalData", engine::ToJsonText(stored));
    global->LoadGlobalData();
    EXPECT_TRUE(Item(0)->isBuy);
    EXPECT_EQ(Item(0)->skinItemDetails.currentADCount, 3) << "skin 4, standing first, takes element 4";
    EXPECT_FALSE(Item(1)->isBuy);
    EXPECT_TRUE(Item(2)->isBuy);
    EXPECT_EQ(Item(2)->skinItemDetails.currentADCount, 7);
    EXPECT_EQ(skins->skinSaveIndex, 1);
    EXPECT_FLOAT_EQ(skins->cumulative_Speed_Player, 60);
    // The count was 1 before the load and the stored record leaves it at its default, so the 0
    // shows that the load replaces the old value instead of keeping or adding to it.
    EXPECT_EQ(skins->cumulative_Count_Witer, 0);
    EXPECT_EQ(info->beforeSpecialVehicleIndex, 1);
    EXPECT_EQ(animation->animLayerIndex, 2);
    ASSERT_NE(playerSkeleton->skeletonDataAsset, nullptr);
    EXPECT_EQ(playerSkeleton->skeletonDataAsset->name(), "Look1") << "the player's list, the worn skin";

    // A list shorter than a skin's number leaves that skin as it is.
    stored.isBuyList = {true};
    PlayerPrefs::SetString("SkinSaveGlobalData", engine::ToJsonText(stored));
    // Cleared because the load above left it true. If the load went by position, this skin would
    // now take element 0, which is true, so false separates a skipped skin from a wrongly read
    // one.
    Item(0)->isBuy = false;
    global->LoadGlobalData();
    EXPECT_FALSE(Item(0)->isBuy) << "skin 4 keeps its flag";
    EXPECT_TRUE(Item(1)->isBuy) << "skin 0 takes element 0";
}

TEST_F(RewardGlobalSavesTest, TheChestsComeBackAndAShortListLeavesTheLaterOnes) {
    // The flag contradicts the state: no draws are counted and this chest needs 5, so any refresh
    // of the chests would clear it. That it survives shows that a load without a record returns
    // before touching them.
    treasure->treasureChestItemList[0]->isCanGet = true;
    global->LoadGlobalData();
    EXPECT_TRUE(treasure->treasureChestItemList[0]->isCanGet) << "nothing stored: nothing redrawn";
    treasure->treasureChestItemList[0]->isCanGet = false;
    treasure->guaranteeWeekCount = 12;
    treasure->guaranteeCount = 30;
    treasure->treasureChestItemList[0]->isGet = true;
    global->SaveGlobalData();
    // The whole text is compared, so renaming or reordering a field of the record breaks this
    // test, as it would change what stored saves look like.
    EXPECT_EQ(PlayerPrefs::GetString("TreasureManagerDataDetails"),
              R"({"guaranteeWeekCount":12,"guaranteeCount":30,"treasureChestItemIsGetList":[true,false,false]})");

    PlayerPrefs::SetString("TreasureManagerDataDetails",
                           R"({"guaranteeWeekCount":11,"guaranteeCount":4,"treasureChestItemIsGetList":[false,true]})");
    // Set so that a load which cleared the chests missing from the two-element list would be
    // caught; the third chest has no element of its own.
    treasure->treasureChestItemList[2]->isGet = true;
    global->LoadGlobalData();
    EXPECT_EQ(treasure->guaranteeWeekCount, 11);
    EXPECT_EQ(treasure->guaranteeCount, 4);
    EXPECT_FALSE(treasure->treasureChestItemList[0]->isGet);
    EXPECT_TRUE(treasure->treasureChestItemList[1]->isGet);
    EXPECT_TRUE(treasure->treasureChestItemList[2]->isGet) << "beyond the stored list";
    // This chest needs 10 draws and 11 are done, so only its taken flag keeps it from being
    // offered.
    EXPECT_FALSE(treasure->treasureChestItemList[1]->isCanGet) << "taken";
    EXPECT_TRUE(treasure->treasureChestItemList[0]->isCanGet) << "5 draws needed, 11 done, not taken";

    // The text breaks off after the first key. The week count must stay at the 11 of the previous
    // load instead of falling back to 0.
    PlayerPrefs::SetString("TreasureManagerDataDetails", "{\"guaranteeWeekCount\":");
    global->LoadGlobalData();
    EXPECT_EQ(treasure->guaranteeWeekCount, 11) << "an unreadable record leaves the chests";
}

// The saves keep the managers they found: one destroyed is let go, and its successor is the one saved.
TEST_F(RewardGlobalSavesTest, AManagerThatGoesIsFoundAgainInItsSuccessor) {
    global->LoadGlobalData();
    treasure->guaranteeCount = 7;
    board->currentSignInDay = 2;
    global->SaveGlobalData();
    // Proves that the first manager really was in use by the save before it is destroyed; without
    // this the later checks would not show that a kept manager was dropped.
    ASSERT_NE(PlayerPrefs::GetString("TreasureManagerDataDetails").find("\"guaranteeCount\":7"), std::string::npos);
    ASSERT_EQ(RewardGlobalSaves::Treasure(), treasure);
    ASSERT_EQ(RewardGlobalSaves::SignInBoard(), board);
    engine::Destroy(treasure->gameObject());
    engine::Destroy(board->gameObject());
    // Destruction is completed by the frame step, so the lookups are checked after it and before
    // any successor exists.
    StepFrame();
    EXPECT_EQ(RewardGlobalSaves::Treasure(), nullptr);
    EXPECT_EQ(RewardGlobalSaves::SignInBoard(), nullptr);

    auto* next = GameObject::Create("Treasure2")->AddComponent<TreasureManager>();
    next->guaranteeCount = 9;
    next->gameObject()->SetActive(false);  // found inactive too
    auto* nextBoard = GameObject::Create("SignIn2")->AddComponent<SignInManager>();
    nextBoard->currentSignInDay = 5;
    StepFrame();
    // No new load is needed here: the one at the start of the test already lets this GlobalData
    // write. The successors have no chests or gifts, so their lists are stored empty.
    global->SaveGlobalData();
    EXPECT_EQ(PlayerPrefs::GetString("TreasureManagerDataDetails"),
              R"({"guaranteeWeekCount":0,"guaranteeCount":9,"treasureChestItemIsGetList":[]})");
    EXPECT_EQ(PlayerPrefs::GetString("SevenDayRewardDataDetails"),
              R"({"currentSignInDay":5,"sevenDayRewardItemIsGetList":[]})");
}

TEST_F(RewardGlobalSavesTest, TheSignInBoardIsWrittenAndItsLoadAlwaysChecksTheButton) {
    // The button check runs even with nothing stored: a board whose gifts are all taken closes.
    PlayerPrefs::SetInt("IsOpenSignIn", 1);
    for (auto& gift : board->signInItemList) gift->isGet = true;
    // Called directly, so the button check is tested without the rest of the global load.
    RewardGlobalSaves::LoadSignIn();
    EXPECT_EQ(PlayerPrefs::GetInt("IsOpenSignIn"), 0) << "even with nothing stored";
    EXPECT_EQ(board->currentSignInDay, 0);
    // Undoes the first half: with gifts left and the flag back at 1, the last check can tell that
    // the second load did not close the board.
    for (auto& gift : board->signInItemList) gift->isGet = false;
    PlayerPrefs::SetInt("IsOpenSignIn", 1);
    // The third gift needs day 3, the day stored below, so it becomes available exactly at its
    // limit.
    board->signInItemList[2]->canGetNeedDay = 3;
    global->LoadGlobalData();
    board->currentSignInDay = 3;
    board->signInItemList[0]->isGet = true;
    global->SaveGlobalData();
    EXPECT_EQ(PlayerPrefs::GetString("SevenDayRewardDataDetails"),
              R"({"currentSignInDay":3,"sevenDayRewardItemIsGetList":[true,false,false]})");
    // Day and flag are wiped in memory after the save, which leaves the stored record as their
    // only source for the load that follows.
    board->currentSignInDay = 0;
    board->signInItemList[0]->isGet = false;
    RewardGlobalSaves::LoadSignIn();
    EXPECT_EQ(board->currentSignInDay, 3);
    EXPECT_TRUE(board->signInItemList[0]->isGet);
    EXPECT_TRUE(board->signInItemList[2]->isCanGet) << "shown for the stored day 3";
    EXPECT_EQ(PlayerPrefs::GetInt("IsOpenSignIn"), 1) << "gifts left: the board stays";
}

}  // namespace
}  // namespace gg
