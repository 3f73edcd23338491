// The map state through its own save and load on a fake clock: the offline time, the daily resets and the maps.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/AppConfig.h"
#include "data/config/KillStreakRewardsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/TableTestSupport.h"
#include "progression/MapManager.h"
#include "rewards/OfflineRewards.h"
#include "rewards/OnLineRewardsManager.h"
#include "rewards/SignInManager.h"
#include "rewards/save/UIMapManagerSave.h"

namespace gg {
namespace {

using engine::DateTime;
using engine::GameObject;
using engine::PlayerPrefs;

// Saves the map state at one time on a fake clock, loads it at another and checks what the time
// between did to it. SaveAt fills the save component's record and stores it as JSON text;
// LoadGlobalData reads that text back and hands it to the maps, the offline rewards and the online
// rewards. The same saved exit time decides both how many offline seconds are paid and whether a
// new day resets the daily rewards. Tests change the live objects between saving and loading, so
// that values seen afterwards must come from the record.
class UIMapManagerSaveTest : public testing::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        UseFixtureAssets();
        GameObject* root = GameObject::Create("Data");
        config = root->AddComponent<AppConfig>();
        save = root->AddComponent<UIMapManagerSave>();
        maps = GameObject::Create("Maps")->AddComponent<MapManager>();
        // Three maps, so the valid selected indexes are 0 to 2.
        for (int i = 0; i < 3; ++i) maps->mapItems.push_back(GameObject::Create("Map")->AddComponent<MapItem>());
        offline = GameObject::Create("Offline")->AddComponent<OfflineRewards>();
        offline->btn_Offline = GameObject::Create("btn_Offline");
        online = GameObject::Create("Online")->AddComponent<OnLineRewardsManager>();
        for (int i = 0; i < 4; ++i)
            online->onLineRewardsItemList.push_back(GameObject::Create("Item")->AddComponent<OnLineRewardsItem>());
        // The save works on the objects behind these references; they have to be set before the
        // first save or load.
        save->mapManager = maps;
        save->offlineRewards = offline;
        save->onLineRewardsManager = online;
    }

    /// A save at `exit` with `unpaid` offline seconds, as the global save writes it.
    void SaveAt(DateTime exit, int unpaid) {
        // The clock is set first because the save takes its exit time from it.
        clock->Set(exit);
        offline->timeSeconds = unpaid;
        save->SaveGlobalData();
        // SaveGlobalData only fills the record. Writing it under this key is what lets a later
        // LoadGlobalData find it.
        PlayerPrefs::SetString("UIMapManagerSaveGlobalData", engine::ToJsonText(save->mapManagerGlobalDataDetails));
    }

    AppConfig* config = nullptr;
    UIMapManagerSave* save = nullptr;
    MapManager* maps = nullptr;
    OfflineRewards* offline = nullptr;
    OnLineRewardsManager* online = nullptr;
};

// One absence and its expected result. The seconds are those stored plus those away, capped at
// 21600 (six hours), and the hours are the whole hours in them: 600 stored and 3.5 hours away give
// 600 + 12600 = 13200 s, or 3 hours.
struct MapOfflineCase {
    std::string name;
    DateTime exit;
    DateTime load;
    int stored = 0;
    int seconds = 0;
    int hours = 0;
    bool dailyReset = false;
};
// GoogleTest finds this by its name and prints a failing case as its label instead of raw bytes.
void PrintTo(const MapOfflineCase& c, std::ostream* os) {
    *os << c.name;
}

class MapOfflineTimeTest : public UIMapManagerSaveTest, public ::testing::WithParamInterface<MapOfflineCase> {};

// One load is checked for two things: the offline time it pays and whether it starts a new day. A
// reset clears the online gift and its timer and puts the reward amount back to 5; without one,
// all three come back as saved.
TEST_P(MapOfflineTimeTest, TheLoadPaysTheTimeAwayAndResetsTheDayByTheWholeDate) {
    const MapOfflineCase& c = GetParam();
    online->onLineRewardsItemList[1]->isGet = true;
    online->timeCounter = 42;
    save->canGetRewardAmount = 2;
    SaveAt(c.exit, c.stored);

    // Cleared after saving, so a true value after the load can only come from the record.
    online->onLineRewardsItemList[1]->isGet = false;
    clock->Set(c.load);
    save->LoadGlobalData();
    EXPECT_EQ(offline->timeSeconds, c.seconds);
    EXPECT_EQ(offline->timeHour, c.hours);
    // Holds for the case with the clock set back too: the difference never goes below zero.
    EXPECT_GE(maps->timeDifference, 0);
    EXPECT_EQ(online->isRefresh, c.dailyReset);
    EXPECT_EQ(online->onLineRewardsItemList[1]->isGet, !c.dailyReset);
    EXPECT_FLOAT_EQ(online->timeCounter, c.dailyReset ? 0.0f : 42.0f);
    EXPECT_EQ(save->canGetRewardAmount, c.dailyReset ? 5 : 2);

    // Coming back to the game works out the same time again.
    offline->timeSeconds = -1;
    // Works the time out anew from the saved record instead of adding to the current value; the -1
    // written just before would show if it were left or added to.
    save->LoadOfflineTime();
    EXPECT_EQ(offline->timeSeconds, c.seconds);
    // The button depends on whole hours, not seconds: 600 s are kept, but give 0 hours and no
    // button.
    EXPECT_EQ(offline->btn_Offline->activeSelf(), c.hours != 0);
}

// The edges: seven hours are cut to six; 21599 stored plus 1 s lands exactly on the cap; a clock
// set back pays only the stored 600 s and resets nothing; two hours across midnight do reset. The
// last case has the same day number a month later, which comparing only the day would take for the
// same day.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapOfflineTimeTest,
    ::testing::Values(MapOfflineCase{"Normal", DateTime::FromCivil(2026, 3, 5, 10),
                                     DateTime::FromCivil(2026, 3, 5, 13, 30), 600, 13200, 3, false},
                      MapOfflineCase{"Capped", DateTime::FromCivil(2026, 3, 5, 10), DateTime::FromCivil(2026, 3, 5, 17),
                                     0, 21600, 6, false},
                      MapOfflineCase{"CappedBySecondsStored", DateTime::FromCivil(2026, 3, 5, 10),
                                     DateTime::FromCivil(2026, 3, 5, 10, 0, 1), 21599, 21600, 6, false},
                      MapOfflineCase{"ClockSetBack", DateTime::FromCivil(2026, 3, 5, 10),
                                     DateTime::FromCivil(2026, 3, 5, 7), 600, 600, 0, false},
                      MapOfflineCase{"AcrossMidnight", DateTime::FromCivil(2026, 3, 5, 23, 0),
                                     DateTime::FromCivil(2026, 3, 6, 1, 0), 0, 7200, 2, true},
                      MapOfflineCase{"AMonthLaterOnTheSameDayNumber", DateTime::FromCivil(2026, 3, 5, 10),
                                     DateTime::FromCivil(2026, 4, 5, 10), 0, 21600, 6, true}),
    [](const ::testing::TestParamInfo<MapOfflineCase>& info) { return info.param.name; });

// A full round trip of the map state, then the same record with a selected index that no map has.
TEST_F(UIMapManagerSaveTest, TheMapsComeBackAndABadSelectedIndexIsRefused) {
    maps->unLockMapCount = 2;
    maps->mapItems[1]->level = 7;
    maps->mapItems[1]->isLocked = false;
    maps->mapItems[0]->isClearanceBattle = true;
    maps->selectMapItemIndex = 1;
    maps->isFirstLoadFactoryMap = true;
    SaveAt(DateTime::FromCivil(2026, 3, 5, 10), 0);
    maps->unLockMapCount = 0;
    maps->selectMapItemIndex = 0;
    maps->isFirstLoadFactoryMap = false;
    // New map items with default values replace the old ones, so levels and locks have to be
    // filled in from the record.
    maps->mapItems.clear();
    for (int i = 0; i < 3; ++i) maps->mapItems.push_back(GameObject::Create("Map")->AddComponent<MapItem>());
    save->LoadGlobalData();
    EXPECT_EQ(maps->unLockMapCount, 2);
    EXPECT_EQ(maps->mapItems[1]->level, 7);
    EXPECT_FALSE(maps->mapItems[1]->isLocked);
    EXPECT_TRUE(maps->mapItems[0]->isClearanceBattle);
    EXPECT_TRUE(maps->mapItems[1]->isSelected);
    EXPECT_TRUE(maps->isFirstLoadFactoryMap);

    // A copy is changed and stored, so the save component's own record keeps its valid index.
    auto record = save->mapManagerGlobalDataDetails;
    record.selectedMapIndex = 9;
    PlayerPrefs::SetString("UIMapManagerSaveGlobalData", engine::ToJsonText(record));
    save->LoadGlobalData();
    // Index 9 is past the three maps. The load neither uses it nor falls back to 0; map 1 stays
    // selected.
    EXPECT_EQ(maps->selectMapItemIndex, 1) << "an index beyond the maps keeps the current choice";
    EXPECT_TRUE(maps->mapItems[1]->isSelected);
}

// Offline time runs from leaving the restaurant, not the battle. The save at 11 must therefore
// keep the exit at 10, and loading at 12 pays 7200 s; had the battle moved the exit, it would be
// 3600.
TEST_F(UIMapManagerSaveTest, ABattleSaveKeepsTheLastRestaurantExit) {
    SaveAt(DateTime::FromCivil(2026, 3, 5, 10), 0);
    config->isMap_Battle = true;
    SaveAt(DateTime::FromCivil(2026, 3, 5, 11), 0);
    EXPECT_EQ(save->mapManagerGlobalDataDetails.exitTimeHour, 10);
    // Back from the battle before the load, which is the state in which the offline time is paid.
    config->isMap_Battle = false;
    clock->Set(DateTime::FromCivil(2026, 3, 5, 12));
    save->LoadGlobalData();
    EXPECT_EQ(offline->timeSeconds, 7200) << "the battle's hour counts as offline";
}

// Nothing here raises the hospital's star, so three hours away give 0 seconds.
TEST_F(UIMapManagerSaveTest, TheHospitalBelowStarFourHasNoOfflineTime) {
    config->isMap_Hospital = true;
    SaveAt(DateTime::FromCivil(2026, 3, 5, 10), 0);
    // Hidden beforehand, so the check at the end shows that the load did not bring the button up.
    offline->btn_Offline->SetActive(false);
    clock->Set(DateTime::FromCivil(2026, 3, 5, 13));
    save->LoadOfflineTime();
    EXPECT_EQ(offline->timeSeconds, 0);
    EXPECT_FALSE(offline->btn_Offline->activeSelf());
}

// The save keeps its own list of steps, apart from the table's rows. Marks last for the day; a new
// day takes fresh copies with the marks cleared.
TEST_F(UIMapManagerSaveTest, ANewDayStartsFromFreshKillStreakStepsOnceTheTableIsIn) {
    WriteTable("KillStreakRewardsConfig", R"([
      {"ID": 1, "KillCondition": 10, "Reward": "40001|100", "IsGet": 0},
      {"ID": 2, "KillCondition": 20, "Reward": "40002|5", "IsGet": 0}
    ])");
    auto* table = MakeTable<KillStreakRewardsConfig>();
    LoadAndWait(table);
    // This mark must not reach the new day's list, so copying the table's rows is not enough: the
    // copies have to be reset as well.
    table->killStreakRewardsDataList[0]->IsGet = 1;  // the table's own row, marked on an earlier day
    save->KillStreakRewards();
    ASSERT_EQ(save->killStreakRewardsDataList.size(), 2u);
    // Marked in the save's own list, which is what the record stores and the same-day load must
    // bring back.
    save->killStreakRewardsDataList[1]->IsGet = 1;
    SaveAt(DateTime::FromCivil(2026, 3, 5, 10), 0);

    clock->Set(DateTime::FromCivil(2026, 3, 5, 20));
    save->LoadGlobalData();
    ASSERT_EQ(save->killStreakRewardsDataList.size(), 2u);
    EXPECT_EQ(save->killStreakRewardsDataList[1]->IsGet, 1) << "the same day keeps the day's marks";

    // Again the same day number a month later, so the reset has to come from the whole date.
    clock->Set(DateTime::FromCivil(2026, 4, 5, 10));
    save->LoadGlobalData();
    ASSERT_EQ(save->killStreakRewardsDataList.size(), 2u);
    for (const auto& row : save->killStreakRewardsDataList) {
        EXPECT_EQ(row->IsGet, 0);
        EXPECT_NE(row, table->killStreakRewardsDataList[0]) << "copies, not the table's rows";
    }
    // Only the marks are cleared; the conditions still come from the table.
    EXPECT_EQ(save->killStreakRewardsDataList[1]->KillCondition, 20);
}

}  // namespace
}  // namespace gg

namespace gg {
namespace {

// A load time and the sign-in day expected after it, for a board saved on 5 March at day 2.
struct SignInDayCase {
    const char* name;
    DateTime load;
    int day;
};

class MapSignInTest : public UIMapManagerSaveTest, public ::testing::WithParamInterface<SignInDayCase> {};

// The stored day and gifts are applied first, and only then does a new date move the day on by
// one. That order is why gift 2 can be taken in all four cases, even where the day has already
// become 3.
TEST_P(MapSignInTest, TheBoardTakesItsStoredDayAndGiftsAndANewDayMovesItOn) {
    auto* board = GameObject::Create("SignIn")->AddComponent<SignInManager>();
    for (int i = 0; i < 7; ++i) {
        auto* item = GameObject::Create("Gift")->AddComponent<SignInItem>();
        // Gift i needs day i, so a gift's index and its day are the same number in the checks
        // below.
        item->canGetNeedDay = i;
        board->signInItemList.emplace_back(item);
    }
    // The sign-in state has a key of its own beside the map record. It lists three gifts for a
    // board of seven, so a list shorter than the board has to load too.
    PlayerPrefs::SetString("SevenDayRewardDataDetails",
                           R"({"currentSignInDay":2,"sevenDayRewardItemIsGetList":[true,true,false]})");
    SaveAt(DateTime::FromCivil(2026, 3, 5, 10), 0);
    clock->Set(GetParam().load);
    save->LoadGlobalData();
    EXPECT_EQ(board->currentSignInDay, GetParam().day);
    EXPECT_TRUE(board->signInItemList[1]->isGet);
    EXPECT_FALSE(board->signInItemList[2]->isGet);
    EXPECT_TRUE(board->signInItemList[2]->isCanGet) << "the gifts are shown for the stored day";
    EXPECT_EQ(board->signInItemList[3]->isCanGet, GetParam().day >= 3) << "a new day's gift is ready at once";
}

// Day 2 moves to 3 for a later date, and by one step only, even when a whole month has passed. The
// same date or an earlier one leaves it at 2.
INSTANTIATE_TEST_SUITE_P(Days, MapSignInTest,
                         ::testing::Values(SignInDayCase{"SameDay", DateTime::FromCivil(2026, 3, 5, 20), 2},
                                           SignInDayCase{"NextDay", DateTime::FromCivil(2026, 3, 6, 9), 3},
                                           SignInDayCase{"SameDayNumberNextMonth", DateTime::FromCivil(2026, 4, 5, 10),
                                                         3},
                                           SignInDayCase{"ClockSetBackADay", DateTime::FromCivil(2026, 3, 4, 10), 2}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace gg
