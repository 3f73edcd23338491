// The star-pass table: its rows become the pass manager's three column lists, and the pass panel is built and the
// saved pass state applied once 3.1 s have passed and the rows are in.
#include <gtest/gtest.h>

#include "data/config/StarPassConfig.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "game/data/TableTestSupport.h"
#include "rewards/StarPassManager.h"
#include "rewards/save/UIStarPassManagerSave.h"

namespace gg {
namespace {

struct RewardCase {
    const char* name;
    const char* reward;
    bool isDiamond;
    int money;
    bool logged;
};

class StarPassRewardTest : public ::testing::TestWithParam<RewardCase> {};

TEST_P(StarPassRewardTest, DiamondsOnlyFor40002) {
    engine::LogCapture log;
    const StarPassInfoData info = StarPassConfig::MakeInfoData(GetParam().reward);
    EXPECT_EQ(info.isDiamond, GetParam().isDiamond);
    EXPECT_EQ(info.money, GetParam().money);
    EXPECT_EQ(log.Contains("StarPassConfig", engine::LogLevel::Warn), GetParam().logged);
}

INSTANTIATE_TEST_SUITE_P(Rewards, StarPassRewardTest,
                         ::testing::Values(RewardCase{"Diamonds", "40002|5", true, 5, false},
                                           RewardCase{"Money", "40001|5", false, 5, false},
                                           RewardCase{"OtherGoodsCountAsMoney", "40003|7", false, 7, false},
                                           RewardCase{"NotExactly40002", "040002|5", false, 5, false},
                                           RewardCase{"NoAmount", "40002", true, 0, true},
                                           RewardCase{"AmountNotANumber", "40001|lots", false, 0, true},
                                           RewardCase{"Empty", "", false, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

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
        manager = engine::GameObject::Create("StarPass")->AddComponent<StarPassManager>();
        save->starPassManager = manager;
        table = MakeTable<StarPassConfig>();
    }
    void TearDown() override {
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
    EXPECT_FALSE(manager->starPassLeftDataList[0].isDiamond);
    EXPECT_EQ(manager->starPassLeftDataList[0].money, 500);
    EXPECT_TRUE(manager->starPassLeftDataList[1].isDiamond);
    EXPECT_EQ(manager->starPassLeftDataList[1].money, 10);
    EXPECT_TRUE(manager->starPassMiddleDataList[0].isDiamond);
    EXPECT_EQ(manager->starPassMiddleDataList[1].money, 1950);
    EXPECT_FALSE(manager->starPassRightDataList[2].isDiamond);
    EXPECT_EQ(manager->starPassRightDataList[2].money, 40);
}

TEST_F(StarPassConfigTest, ThePanelIsBuiltOnce3Point1SecondsAfterTheRequest) {
    table->LoadConfigData();
    WaitForRead<StarPassConfig>();
    ASSERT_EQ(manager->starPassLeftDataList.size(), 3u) << "the rows are in long before the panel is built";
    StepSeconds(3.0f);
    EXPECT_EQ(manager->initStarPassListCount, 0);
    EXPECT_EQ(save->loadGlobalDataCount, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(manager->initStarPassListCount, 1);
    EXPECT_EQ(manager->entriesAtLastInit, 3u);
    EXPECT_EQ(save->loadGlobalDataCount, 1);

    table->LoadConfigData();
    StepSeconds(4.0f);
    EXPECT_EQ(manager->initStarPassListCount, 1) << "a second request builds nothing";
    EXPECT_EQ(save->loadGlobalDataCount, 1);
    EXPECT_EQ(manager->starPassLeftDataList.size(), 3u) << "nor adds entries";
}

TEST_F(StarPassConfigTest, AReadSlowerThanTheDelayIsWaitedFor) {
    // One frame covers more than 3.1 s of game time, so the delay ends before the read can.
    engine::Time::SetTimeScale(200);
    table->LoadConfigData();
    StepFrame();
    EXPECT_EQ(StarPassConfig::LoadState(), ConfigLoadState::Loading);
    EXPECT_EQ(manager->initStarPassListCount, 0) << "an empty panel would be saved over the player's pass";
    EXPECT_EQ(save->loadGlobalDataCount, 0);

    StepFrames(6);
    EXPECT_EQ(manager->initStarPassListCount, 1);
    EXPECT_EQ(manager->entriesAtLastInit, 3u);
    EXPECT_EQ(save->loadGlobalDataCount, 1);
}

TEST_F(StarPassConfigTest, ATableThatIsNotReadBuildsNoPanel) {
    WriteTable("StarPassConfig", "[{");
    table->LoadConfigData();
    StepSeconds(4.0f);
    EXPECT_EQ(StarPassConfig::LoadState(), ConfigLoadState::Unreadable);
    EXPECT_EQ(manager->initStarPassListCount, 0);
    EXPECT_EQ(save->loadGlobalDataCount, 0);
}

TEST_F(StarPassConfigTest, ARequestFromANewComponentBuildsThePanelWhenTheFirstWentBeforeItsDelay) {
    table->LoadConfigData();
    StepSeconds(1.0f);
    engine::Destroy(table->gameObject());
    StepSeconds(3.0f);
    EXPECT_EQ(manager->initStarPassListCount, 0) << "the delay went with its component";

    StarPassConfig* next = MakeTable<StarPassConfig>("NextScene");
    next->LoadConfigData();
    StepSeconds(3.0f);
    EXPECT_EQ(manager->initStarPassListCount, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(manager->initStarPassListCount, 1);
    EXPECT_EQ(manager->entriesAtLastInit, 3u);
    next->LoadConfigData();
    StepSeconds(4.0f);
    EXPECT_EQ(manager->initStarPassListCount, 1);
}

}  // namespace
}  // namespace gg
