// The star-pass table: its rows become the pass manager's three column lists, and the pass panel is built and the
// saved pass state applied as soon as the rows are in.
#include <gtest/gtest.h>

#include "data/config/StarPassConfig.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/data/TableTestSupport.h"
#include "rewards/StarPassManager.h"
#include "rewards/save/UIStarPassManagerSave.h"
#include "scenes/UIKit.h"
#include "scenes/prefabs/RewardFeatures.h"

namespace gg {
namespace {

// One row of the reward table: reward is the cell text in the form "id|amount", and the other
// fields are what MakeInfoData has to make of it.
struct RewardCase {
    const char* name;
    const char* reward;
    bool isDiamond;
    int money;
    // False is checked as well: a warning under the StarPassConfig tag fails a case that expects
    // none.
    bool logged;
};

class StarPassRewardTest : public ::testing::TestWithParam<RewardCase> {};

TEST_P(StarPassRewardTest, DiamondsOnlyFor40002) {
    // Declared ahead of the call so that a warning raised while the text is read falls within its
    // lifetime.
    engine::LogCapture log;
    const StarPassInfoData info = StarPassConfig::MakeInfoData(GetParam().reward);
    EXPECT_EQ(info.isDiamond, GetParam().isDiamond);
    EXPECT_EQ(info.money, GetParam().money);
    EXPECT_EQ(log.Contains("StarPassConfig", engine::LogLevel::Warn), GetParam().logged);
}

// The id is compared as text, so "040002" is not a diamond reward although its number equals
// 40002. The two halves are read apart: "40002" without an amount is still a diamond reward, with
// money 0 and a warning. Text that gives no amount ends as 0 rather than as an error.
INSTANTIATE_TEST_SUITE_P(Rewards, StarPassRewardTest,
                         ::testing::Values(RewardCase{"Diamonds", "40002|5", true, 5, false},
                                           RewardCase{"Money", "40001|5", false, 5, false},
                                           RewardCase{"OtherGoodsCountAsMoney", "40003|7", false, 7, false},
                                           RewardCase{"NotExactly40002", "040002|5", false, 5, false},
                                           RewardCase{"NoAmount", "40002", true, 0, true},
                                           RewardCase{"AmountNotANumber", "40001|lots", false, 0, true},
                                           RewardCase{"Empty", "", false, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Gives each test a three-row table, a built but unfilled pass panel and the save component tied
// to it. The load is left to the tests, so that they can first store a pass or spoil the table.
class StarPassConfigTest : public testing::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        UseFixtureAssets();
        WriteTable("StarPassConfig", R"([
          {"ID": 35001, "FreeReward": "40001|500", "PayReward": "40002|15", "SuperReward": "40002|30"},
          {"ID": 35002, "FreeReward": "40002|10", "PayReward": "40001|1950", "SuperReward": "40002|35"},
          {"ID": 35003, "FreeReward": "40001|800", "PayReward": "40002|21", "SuperReward": "40001|40"}
        ])");
        engine::GameObject* persistent = engine::GameObject::Create("Saves");
        save = persistent->AddComponent<UIStarPassManagerSave>();
        manager = scenes::BuildStarPassPanel(scenes::UIObject("StarPass", nullptr, scenes::Stretch()));
        // The save component and the panel sit on separate objects, so the link between them is
        // set by hand here; it has to be there before the rows arrive and the stored pass is
        // applied.
        save->starPassManager = manager;
        table = MakeTable<StarPassConfig>();
    }
    void TearDown() override {
        // Put back while the engine is still up, since the base TearDown follows.
        engine::Time::SetTimeScale(1);
        TableTest::TearDown();
    }

    UIStarPassManagerSave* save = nullptr;
    StarPassManager* manager = nullptr;
    StarPassConfig* table = nullptr;
};

TEST_F(StarPassConfigTest, TheRowsBecomeTheThreeColumnsInOrder) {
    LoadAndWait(table);
    ASSERT_EQ(manager->starPassLeftDataList.size(), 3u);
    ASSERT_EQ(manager->starPassMiddleDataList.size(), 3u);
    ASSERT_EQ(manager->starPassRightDataList.size(), 3u);
    // Left takes FreeReward, middle PayReward and right SuperReward, with the row's place as the
    // index: row 35002 has "40002|10" as its free reward, so left entry 1 is a diamond reward of
    // 10.
    EXPECT_FALSE(manager->starPassLeftDataList[0].isDiamond);
    EXPECT_EQ(manager->starPassLeftDataList[0].money, 500);
    EXPECT_TRUE(manager->starPassLeftDataList[1].isDiamond);
    EXPECT_EQ(manager->starPassLeftDataList[1].money, 10);
    EXPECT_TRUE(manager->starPassMiddleDataList[0].isDiamond);
    EXPECT_EQ(manager->starPassMiddleDataList[1].money, 1950);
    EXPECT_FALSE(manager->starPassRightDataList[2].isDiamond);
    EXPECT_EQ(manager->starPassRightDataList[2].money, 40);
}

// The panel is built and the stored pass applied as soon as the rows are in, with no fixed delay: a save made before
// then writes nothing, so it cannot overwrite the player's pass with an empty panel.
TEST_F(StarPassConfigTest, ThePanelIsBuiltOnceWhenTheRowsAreInAndNoSaveComesBeforeIt) {
    // The first isGet value must reach the first left entry, and the 4 after the two empty objects
    // must come back as hospitalStarLevel.
    const std::string stored = R"({"isGet":[true,false],"isOpenMiddlePass":true,"isOpenRightPass":false})"
                               "|{}|{}|4|1|1";
    engine::PlayerPrefs::SetString("StarPassDataDetails", stored);
    table->LoadConfigData();
    // No frame has been stepped since the request, so the rows are not in yet and this save has to
    // leave the stored text alone.
    save->SaveGlobalData();
    EXPECT_EQ(engine::PlayerPrefs::GetString("StarPassDataDetails"), stored) << "saved before the load";
    WaitForRead<StarPassConfig>();
    EXPECT_TRUE(save->passLoaded());
    EXPECT_EQ(manager->starPassLeftObjList.size(), 3u);
    EXPECT_TRUE(manager->starPassLeftObjList[0]->isGet);
    EXPECT_TRUE(manager->isOpenMiddlePass);
    EXPECT_EQ(manager->hospitalStarLevel, 4);

    table->LoadConfigData();
    // A full second of frames gives a late second build the time to show itself; checked at once,
    // the sizes would prove little.
    StepSeconds(1.0f);
    EXPECT_EQ(manager->starPassLeftObjList.size(), 3u) << "a second request builds nothing";
    EXPECT_EQ(manager->starPassLeftDataList.size(), 3u) << "nor adds entries";
}

TEST_F(StarPassConfigTest, ATableThatIsNotReadBuildsNoPanelAndSavesNothing) {
    // Replaces the fixture's good table with JSON that is cut off, so the read ends as Unreadable
    // instead of giving rows.
    WriteTable("StarPassConfig", "[{");
    // A plain marker is enough here, because the text is compared and not applied.
    engine::PlayerPrefs::SetString("StarPassDataDetails", "kept");
    table->LoadConfigData();
    StepSeconds(1.0f);
    EXPECT_EQ(StarPassConfig::LoadState(), ConfigLoadState::Unreadable);
    EXPECT_TRUE(manager->starPassLeftObjList.empty());
    EXPECT_FALSE(save->passLoaded());
    save->SaveGlobalData();
    EXPECT_EQ(engine::PlayerPrefs::GetString("StarPassDataDetails"), "kept");
}

}  // namespace
}  // namespace gg
