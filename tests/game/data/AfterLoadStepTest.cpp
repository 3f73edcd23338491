// What the tables hand over to their consumers once their rows are in.
#include <gtest/gtest.h>

#include "data/config/AttributeNameConfig.h"
#include "data/config/SevenDayRewardConfig.h"
#include "data/config/TreasureHuntConfig.h"
#include "data/config/TreasureHuntGiftConfig.h"
#include "data/config/TreasureHuntShopConfig.h"
#include "engine/platform/Log.h"
#include "equipment/ResourceData.h"
#include "game/data/TableTestSupport.h"
#include "rewards/SignInManager.h"
#include "rewards/TreasureManager.h"
#include "scenes/UIKit.h"
#include "scenes/prefabs/RewardFeatures.h"

namespace gg {
namespace {

// The base SetUp has to run first: UseFixtureAssets() belongs to a booted engine and is repeated
// after a fresh Boot() wherever a test restarts it. From then on a table reads what the test put
// down with WriteTable.
class AfterLoadStepTest : public testing::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        UseFixtureAssets();
    }
};

TEST_F(AfterLoadStepTest, TheInstituteTotalsTakeTheAttributeRowsThemselvesOnce) {
    WriteTable("AttributeNameConfig", R"([
      {"ID": 1001, "Attribute": "AttackPercentage", "Name": "攻击力加成", "IconID": "0", "Addition": 0,
       "FightingPower": 0},
      {"ID": 1007, "Attribute": "CritPercentage", "Name": "暴击率", "IconID": "6", "Addition": 0,
       "FightingPower": 200}
    ])");
    // The store must exist before the table loads, because the list checked below is filled by the
    // table's after-load step and not by a call from the test.
    ResourceData* store = engine::GameObject::Create("Store")->AddComponent<ResourceData>();
    AttributeNameConfig* names = MakeTable<AttributeNameConfig>();
    LoadAndWait(names);
    // An ASSERT, since the next lines index element 1 and would read past the end of a shorter
    // list.
    ASSERT_EQ(store->totalInstituteAttributeList.AttributeNameList.size(), 2u);
    // This compares pointers, not contents: an equal copy of row 1007 would fail.
    EXPECT_EQ(store->totalInstituteAttributeList.AttributeNameList[1], names->GetAttributeName(1007));
    // Written through the store and read back through the table. A copied row would still show the
    // 0 from the file.
    store->totalInstituteAttributeList.AttributeNameList[1]->Addition = 0.05f;
    EXPECT_FLOAT_EQ(names->GetAttributeName(1007)->Addition, 0.05f) << "the bonus lives on the table's row";

    store->totalInstituteAttributeList.Init();
    EXPECT_EQ(store->totalInstituteAttributeList.AttributeNameList.size(), 2u) << "a second Init adds nothing";
}

TEST_F(AfterLoadStepTest, SignInGiftsTakeTheRowsByPosition) {
    WriteTable("SevenDayRewardConfig", R"([
      {"ID": 36001, "Condition": 1, "Reward": "40001|2000"},
      {"ID": 36002, "Condition": 2, "Reward": "40002|20"},
      {"ID": 36003, "Condition": 3, "Reward": "40002|50,40008|5,42013|10"}
    ])");
    // The board and its three gifts are in place before the load, as the after-load step hands the
    // rows to gifts that already exist and creates none.
    SignInManager* board = engine::GameObject::Create("SignIn")->AddComponent<SignInManager>();
    for (int i = 0; i < 3; ++i)
        board->signInItemList.push_back(engine::GameObject::Create("Gift")->AddComponent<SignInItem>());
    SevenDayRewardConfig* table = MakeTable<SevenDayRewardConfig>();
    LoadAndWait(table);
    // Row i goes to gift i, whatever its ID: position 0 takes 36001, position 1 takes the
    // Condition of 36002 as its day, and position 2 takes the Reward text of 36003 unsplit.
    EXPECT_EQ(board->signInItemList[0]->id, 36001);
    EXPECT_EQ(board->signInItemList[1]->canGetNeedDay, 2);
    EXPECT_EQ(board->signInItemList[2]->reward, "40002|50,40008|5,42013|10");
    EXPECT_EQ(table->GetSevenDayReward(36002)->Reward, "40002|20");
}

TEST_F(AfterLoadStepTest, SignInRowsBeyondTheBoardAreLeftOutAndLogged) {
    WriteTable("SevenDayRewardConfig", R"([
      {"ID": 36001, "Condition": 1, "Reward": "40001|2000"},
      {"ID": 36002, "Condition": 2, "Reward": "40002|20"}
    ])");
    SignInManager* board = engine::GameObject::Create("SignIn")->AddComponent<SignInManager>();
    // One gift for two rows, so row 36002 has nowhere to go. Filling must stop at the shorter of
    // the two lists.
    board->signInItemList.push_back(engine::GameObject::Create("Gift")->AddComponent<SignInItem>());
    SevenDayRewardConfig* table = MakeTable<SevenDayRewardConfig>();
    // Opened before the load because the warning is written while the rows are handed over.
    engine::LogCapture log;
    LoadAndWait(table);
    EXPECT_EQ(board->signInItemList[0]->id, 36001);
    EXPECT_TRUE(log.Contains("2 sign-in rows but 1 gifts", engine::LogLevel::Warn));
}

TEST_F(AfterLoadStepTest, TheTreasureTablesEachCallTheirManagerStepOnce) {
    WriteTable("TreasureHuntConfig", R"([{"ID": 37001, "Pool": 40001, "InitialWeight": 1000, "Amount": 5}])");
    WriteTable("TreasureHuntGiftConfig", R"([{"ID": 37101, "Condition": 10, "Reward": "40001|5000"}])");
    WriteTable("TreasureHuntShopConfig", R"([{"ID": 37201, "Price": "40009|100", "Goods": "41013|1"}])");
    // The panel, and with it the manager, is built ahead of the tables so that it is there to
    // receive their rows.
    TreasureManager* manager =
        scenes::BuildTreasurePanel(scenes::UIObject("Treasure", nullptr, scenes::Stretch()), 1, 1);
    engine::GameObject* tables = engine::GameObject::Create("Tables");
    TreasureHuntConfig* wheel = tables->AddComponent<TreasureHuntConfig>();
    TreasureHuntGiftConfig* chests = tables->AddComponent<TreasureHuntGiftConfig>();
    TreasureHuntShopConfig* shop = tables->AddComponent<TreasureHuntShopConfig>();
    // The second round repeats the three requests after the first has had six frames to finish. A
    // step that ran again would append to the wheel list and make its size 2.
    for (int round = 0; round < 2; ++round) {
        wheel->LoadConfigData();
        chests->LoadConfigData();
        shop->LoadConfigData();
        StepFrames(6);
    }
    ASSERT_EQ(manager->treasureItemList.size(), 1u) << "the wheel was not filled twice";
    // The item's id comes from the row's Pool column (40001), not from its ID (37001).
    EXPECT_EQ(manager->treasureItemList[0]->treasureItemID, 40001);
    EXPECT_EQ(manager->treasureItemList[0]->amount, 5);
    // The chest takes its needCount from the Condition column, here 10.
    EXPECT_EQ(manager->treasureChestItemList[0]->needCount, 10);
    EXPECT_EQ(chests->GetTreasureHunt(37101)->Condition, 10);
    EXPECT_EQ(shop->GetTreasureHunt(37201)->Goods, "41013|1");
}

}  // namespace
}  // namespace gg
