// Loading the configuration tables: when rows arrive, which row a lookup answers, and what a second request, a bad
// file and a missing file do.
#include <gtest/gtest.h>

#include "data/config/EquipmentConfig.h"
#include "data/config/GiftBagConfig.h"
#include "data/config/GoodsConfig.h"
#include "data/config/KillStreakRewardsConfig.h"
#include "data/config/LevelConifg.h"
#include "data/config/TechnologyTreeConfig.h"
#include "data/config/TreasureHuntConfig.h"
#include "data/config/TreasureHuntGiftConfig.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "equipment/ResourceData.h"
#include "game/data/TableTestSupport.h"

namespace gg {
namespace {

// A manager that pulls the wheel's and the chests' rows, counting each after-load step it is told of.
struct WheelConsumer : engine::Behaviour {
    // Counts runs instead of setting a flag, so a step that ran twice is visible and not just one
    // that never ran.
    int wheelRuns = 0;
    int chestRuns = 0;
    // Registration happens on waking, so a consumer is known to the tables as soon as its
    // component has been added to an active object.
    void Awake() override {
        // The callback captures the bare pointer and the component is passed along as its owner. A
        // table can then tell that the owner is gone and skip the callback instead of calling into
        // released memory.
        TreasureHuntConfig::WhenLoaded(this, [this] { ++wheelRuns; });
        TreasureHuntGiftConfig::WhenLoaded(this, [this] { ++chestRuns; });
    }
};

using engine::LogCapture;
using engine::LogLevel;

// The rows are held per table type and not per component, so the tests rely on the engine start in
// the base SetUp to begin with empty stores.
class ConfigTableTest : public testing::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        UseFixtureAssets();
    }
};

// Two complete level rows, the second with two monster types and a numeric boss, so that a lookup
// of 30002 can be told from the first row by several columns.
constexpr const char* kTwoLevels = R"([
  {"Id": 30001, "Name": "关卡1-1", "Map": 1, "MonsterType": "110001", "MonsterNum": 8, "Boss": "null", "Level": 1,
   "MonsterDegree": 1, "BossDegree": 3, "KillDrops": "40001|20|0.6", "RewardType": "", "RewardNum": 0},
  {"Id": 30002, "Name": "关卡1-2", "Map": 1, "MonsterType": "110001|110002", "MonsterNum": 9, "Boss": "111001",
   "Level": 2, "MonsterDegree": 1, "BossDegree": 3, "KillDrops": "40001|20|0.6", "RewardType": "", "RewardNum": 0}
])";

// Two wheel rows used by most of the loading tests; the Amount of 500 in row 37001 is the value
// that a repeated read would bring back.
constexpr const char* kTreasureWheel = R"([
  {"ID": 37001, "Pool": 40001, "InitialWeight": 600, "Amount": 500},
  {"ID": 37002, "Pool": 40002, "InitialWeight": 400, "Amount": 20}
])";

TEST_F(ConfigTableTest, RowsArriveInALaterFrameFromTheAssetNamedLevelConfig) {
    WriteTable("LevelConfig", kTwoLevels);
    // A decoy: a table that read this asset would load successfully but with no rows, and the size
    // check further down would fail.
    WriteTable("LevelConifg", "[]");  // the class's own spelling is not the asset's name
    LevelConifg* levels = MakeTable<LevelConifg>();
    EXPECT_EQ(levels->excelConfigName, "LevelConfig");

    // Only starts the request. The rows come in during a later frame, so code that calls this must
    // not look anything up straight away.
    levels->LoadConfigData();
    EXPECT_EQ(levels->GetLevelData(30001), nullptr) << "nothing is read in the frame that asks";
    EXPECT_TRUE(levels->levelDataList.empty());
    StepFrame();
    EXPECT_EQ(levels->GetLevelData(30001), nullptr) << "nor in the next one";

    // Steps on until the read has ended. The state is checked next because a read can also end in
    // Missing or Unreadable.
    WaitForRead<LevelConifg>();
    ASSERT_EQ(LevelConifg::LoadState(), ConfigLoadState::Loaded);
    ASSERT_EQ(levels->levelDataList.size(), 2u);
    const auto level = levels->GetLevelData(30002);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Name, "关卡1-2");
    EXPECT_EQ(level->MonsterType, "110001|110002");
    EXPECT_EQ(level->Boss, "111001");
    // Pointer equality: a change made through a looked-up row is a change to the table itself.
    EXPECT_EQ(level, levels->levelDataList[1]) << "a lookup hands out the table's own row";
    EXPECT_EQ(levels->GetLevelData(30003), nullptr);
}

TEST_F(ConfigTableTest, TheEarlierOfTwoRowsWithTheSameKeyWins) {
    // Row 2 repeats the Blueprint of row 1 and row 3 repeats its ID, so each of the two keys has
    // its own duplicate to resolve.
    WriteTable("EquipmentConfig", R"([
      {"ID": 21100, "Describe": "first", "Quality": 2101, "Type": 2201, "Blueprint": 41011, "IconID": 0},
      {"ID": 21200, "Describe": "same blueprint", "Quality": 2102, "Type": 2201, "Blueprint": 41011, "IconID": 0},
      {"ID": 21100, "Describe": "same id", "Quality": 2103, "Type": 2201, "Blueprint": 41013, "IconID": 0}
    ])");
    EquipmentConfig* table = MakeTable<EquipmentConfig>();
    LoadAndWait(table);
    // Duplicates are kept in the list; they lose only in the lookup by the key they share.
    ASSERT_EQ(table->equipmentList.size(), 3u);
    EXPECT_EQ(table->GetEquipment(21100)->Describe, "first");
    EXPECT_EQ(table->GetEquipmentWithBluePrint(41011)->Describe, "first");
    // Row 3 cannot be reached by ID, as 21100 belongs to row 1, but its Blueprint 41013 is unique
    // and still leads to it.
    EXPECT_EQ(table->GetEquipmentWithBluePrint(41013)->Describe, "same id") << "later rows are still found by "
                                                                               "their other keys";
    EXPECT_EQ(table->GetEquipment(21200)->Describe, "same blueprint");
}

TEST_F(ConfigTableTest, ASecondLoadKeepsTheRowsAndTheirChangesAndRunsTheAfterLoadStepOnce) {
    WriteTable("TechnologyTreeConfig", R"([
      {"ID": 51001, "Attribute": 1001, "Count": 5, "Type": 0, "NeedGrade": 3201, "Price": "40007|20",
       "IsActivated": "0"},
      {"ID": 52001, "Attribute": 1018, "Count": 800, "Type": 1, "NeedGrade": 3202, "Price": "40002|100",
       "IsActivated": "0"}
    ])");
    // Created before the load, so the after-load step finds a store to fill.
    ResourceData* store = engine::GameObject::Create("Store")->AddComponent<ResourceData>();
    TechnologyTreeConfig* tree = MakeTable<TechnologyTreeConfig>();
    LoadAndWait(tree);
    ASSERT_EQ(store->technologyTreeList.size(), 2u);
    // Rows are split by the Type column: 51001 with Type 0 goes to the normal list and 52001 with
    // Type 1 to the special one.
    ASSERT_EQ(store->normalTechnologyTrees.size(), 1u);
    ASSERT_EQ(store->specialTechnologyTrees.size(), 1u);
    EXPECT_EQ(store->normalTechnologyTrees[0], tree->GetTechnologyTree(51001)) << "the store shares the table's rows";

    // Held across the second request, so the checks below can compare the object itself and not
    // just its values.
    const auto bought = tree->GetTechnologyTree(51001);
    bought->IsActivated = "1";
    // The node lists are the store's own from here on: a repeated after-load step would rebuild them.
    store->normalTechnologyTrees.clear();

    // Edit the file: a second read would now bring other rows.
    WriteTable("TechnologyTreeConfig", "[]");
    // With the rows already loaded this must not read again. Had it done so, the list would now be
    // empty, as the file holds "[]".
    tree->LoadConfigData();
    // A read needs several frames, so the test waits long enough for an unwanted one to show its
    // effect.
    StepFrames(10);
    EXPECT_EQ(TechnologyTreeConfig::LoadState(), ConfigLoadState::Loaded);
    ASSERT_EQ(tree->technologyTreeList.size(), 2u);
    EXPECT_EQ(tree->GetTechnologyTree(51001), bought) << "the same row object";
    EXPECT_EQ(bought->IsActivated, "1") << "the game's change survives";
    EXPECT_TRUE(store->normalTechnologyTrees.empty()) << "the after-load step did not run again";
}

TEST_F(ConfigTableTest, ATableComponentBuiltInANewSceneSeesTheSameRows) {
    WriteTable("TreasureHuntConfig", kTreasureWheel);
    // The builder runs on each load of scene 4, so each visit creates a new table component.
    engine::SceneManager::RegisterScene(4, "BattleScene", [](engine::Scene&) {
        engine::GameObject::Create("BattleTables")->AddComponent<TreasureHuntConfig>();
    });
    engine::SceneManager::LoadScene(4);
    StepFrame();
    TreasureHuntConfig* first = TreasureHuntConfig::Instance();
    ASSERT_NE(first, nullptr);
    LoadAndWait(first);
    // Differs from the 500 in the file, which lets the last check tell kept rows from rows that
    // were read again.
    first->GetTreasureHunt(37001)->Amount = 999;
    // A Ref turns false once its object has been destroyed, whereas the plain pointer would be
    // left dangling. The test needs it to show that the second component is a different one.
    engine::Ref<TreasureHuntConfig> firstRef(first);

    engine::SceneManager::LoadScene(4);  // the battle scene again, with a new table component
    StepFrames(2);
    TreasureHuntConfig* second = TreasureHuntConfig::Instance();
    ASSERT_NE(second, nullptr);
    ASSERT_FALSE(firstRef) << "the first scene's table went with its scene";
    // The new component sees both rows before it has asked for anything, because it looks into the
    // store shared by its type.
    ASSERT_EQ(second->treasureHuntList.size(), 2u);
    second->LoadConfigData();
    StepFrames(5);
    // Still the 999 set in the first visit: neither the scene change nor the new request replaced
    // the row.
    EXPECT_EQ(second->GetTreasureHunt(37001)->Amount, 999);
}

TEST_F(ConfigTableTest, TheAfterLoadStepRunsOnceEvenWhenRequestedAgain) {
    WriteTable("TreasureHuntConfig", kTreasureWheel);
    // The consumer registers before the request, so it is waiting when the rows come in.
    WheelConsumer* manager = engine::GameObject::Create("Treasure")->AddComponent<WheelConsumer>();
    TreasureHuntConfig* table = MakeTable<TreasureHuntConfig>();
    table->LoadConfigData();
    // Falls into the time when the read is still running and must join it, not start another.
    table->LoadConfigData();  // a second request before the first has finished
    WaitForRead<TreasureHuntConfig>();
    StepFrames(3);
    // A request after the load is the other way to trigger the step again; three requests must
    // still add up to a single run.
    table->LoadConfigData();
    StepFrames(5);
    EXPECT_EQ(manager->wheelRuns, 1);
}

TEST_F(ConfigTableTest, RowsThatArriveWithNoComponentLeftWaitForTheNextRequestToRunTheAfterLoadStep) {
    WriteTable("TreasureHuntConfig", kTreasureWheel);
    WheelConsumer* manager = engine::GameObject::Create("Treasure")->AddComponent<WheelConsumer>();
    TreasureHuntConfig* leaving = MakeTable<TreasureHuntConfig>("LeavingScene");
    leaving->LoadConfigData();
    // Destroyed in the same frame as its request. The read belongs to the type and not to the
    // component, so it goes on without it.
    engine::Destroy(leaving->gameObject());
    WaitForRead<TreasureHuntConfig>();
    // StoredRows() is static and can be asked while no component exists, which is the only way to
    // see the rows here.
    EXPECT_EQ(TreasureHuntConfig::StoredRows().size(), 2u);
    // The rows are in, but the step is held back until there is a component again. It is
    // postponed, not dropped.
    EXPECT_EQ(manager->wheelRuns, 0);

    TreasureHuntConfig* next = MakeTable<TreasureHuntConfig>("NextScene");
    next->LoadConfigData();
    // No frame is stepped in between: with the rows already stored, the request runs the postponed
    // step within the call itself.
    EXPECT_EQ(manager->wheelRuns, 1);
    next->LoadConfigData();
    // Once it has been made up for, the step counts as done, and further requests leave it alone.
    EXPECT_EQ(manager->wheelRuns, 1);
}

TEST_F(ConfigTableTest, AConsumerThatWakesAfterTheRowsCameInTakesThemAtOnceAndOneThatWentIsSkipped) {
    WriteTable("TreasureHuntConfig", kTreasureWheel);
    engine::GameObject* leaving = engine::GameObject::Create("LeavingTreasure");
    leaving->AddComponent<WheelConsumer>();
    // The consumer registered itself on waking and is destroyed before the rows arrive, so its
    // entry outlives it in the table's list of waiting callbacks.
    engine::Destroy(leaving);
    TreasureHuntConfig* table = MakeTable<TreasureHuntConfig>();
    LoadAndWait(table);  // the gone consumer's step is skipped (its memory is released by now)
    WheelConsumer* late = engine::GameObject::Create("Treasure")->AddComponent<WheelConsumer>();
    // The rows are already there when this consumer wakes, so WhenLoaded calls it back at once,
    // inside Awake. A callback passed to WhenLoaded must therefore cope with running before the
    // call returns.
    EXPECT_EQ(late->wheelRuns, 1);
    EXPECT_EQ(late->chestRuns, 0) << "a table that never loaded tells nobody";
}

TEST_F(ConfigTableTest, AFileThatDoesNotParseIsLoggedAndLeavesTheTableEmptyWithoutItsAfterLoadStep) {
    // Four ways to be unreadable: a text cut off in the middle, an object where an array is
    // expected, no text at all, and valid JSON that is only a string.
    for (const char* text : {R"([{"ID": 37001, "Pool": 40001,)", R"({"ID": 37001})", "", "\"rows\""}) {
        SCOPED_TRACE(text);
        // The load state outlives the components, so without a restart the second text would meet
        // a table that already counts as Unreadable. The fixture assets have to be set up again
        // after Boot().
        Shutdown();  // a new process each time
        Boot();
        UseFixtureAssets();
        WriteTable("TreasureHuntConfig", text);
        WheelConsumer* manager = engine::GameObject::Create("Treasure")->AddComponent<WheelConsumer>();
        TreasureHuntConfig* table = MakeTable<TreasureHuntConfig>();
        LogCapture log;
        // Returns for a failed read too, since the wait is for the read to end and not for rows to
        // appear.
        LoadAndWait(table);
        EXPECT_EQ(TreasureHuntConfig::LoadState(), ConfigLoadState::Unreadable);
        EXPECT_TRUE(log.Contains("config table TreasureHuntConfig", LogLevel::Error));
        EXPECT_TRUE(table->treasureHuntList.empty());
        EXPECT_EQ(table->GetTreasureHunt(37001), nullptr);
        // An unreadable table does not count as loaded, so a consumer is not told of an empty one
        // either.
        EXPECT_EQ(manager->wheelRuns, 0);
    }
}

// No WriteTable call here: the asset does not exist. That is a state of its own, Missing, kept
// apart from Unreadable, which is logged as an error.
TEST_F(ConfigTableTest, AMissingFileIsSilentAndLeavesTheTableEmpty) {
    WheelConsumer* manager = engine::GameObject::Create("Treasure")->AddComponent<WheelConsumer>();
    TreasureHuntConfig* table = MakeTable<TreasureHuntConfig>();
    LogCapture log;
    LoadAndWait(table);
    EXPECT_EQ(TreasureHuntConfig::LoadState(), ConfigLoadState::Missing);
    // The text after << is evaluated only when the check fails, so front() is not reached while
    // the list is empty.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    EXPECT_TRUE(table->treasureHuntList.empty());
    EXPECT_EQ(manager->wheelRuns, 0);
}

TEST_F(ConfigTableTest, TheGiftBagTableHasNoFileAndStaysSilent) {
    GiftBagConfig* gifts = MakeTable<GiftBagConfig>();
    LogCapture log;
    gifts->LoadConfigData();
    // Frames are stepped by hand instead of waiting for a result; a message from the failed lookup
    // would have appeared by then.
    StepFrames(5);
    EXPECT_EQ(gifts->excelConfigName, "GiftBagConfig");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ConfigTableTest, RowsAreReadLenientlyWithABomNullStringsAndMissingOrWrongMembers) {
    // The text starts with the three bytes of a UTF-8 byte order mark, which have to be skipped
    // before parsing. They stand in a separate literal because a raw string would not translate
    // the escapes.
    WriteTable("GoodsConfig",
               "\xEF\xBB\xBF"
               R"([
      {"ID": 40001, "Name": null, "Quality": 2101, "Icon": "goods_40001", "Describe": "money", "Extra": 1},
      {"ID": "40002", "Name": "钻石", "Quality": 2101},
      7,
      {"ID": 40003, "Name": "材料", "Quality": 2101.0, "Icon": "goods_40003", "Describe": ""}
    ])");
    GoodsConfig* goods = MakeTable<GoodsConfig>();
    LogCapture log;
    LoadAndWait(goods);
    ASSERT_EQ(GoodsConfig::LoadState(), ConfigLoadState::Loaded);
    // Four elements go in and four rows come out, the bare 7 included. Positions in the list
    // therefore match positions in the file, and the index in a warning points to the right
    // element.
    ASSERT_EQ(goods->goodsList.size(), 4u) << "every element keeps its position";
    EXPECT_EQ(goods->GetGoods(40001)->Name, "") << "null reads as an empty string";
    EXPECT_EQ(goods->GetGoods(40001)->Describe, "money");
    // The ID is the string "40002", which is not converted to a number. The row keeps its other
    // columns but has 0 as its key.
    EXPECT_EQ(goods->GetGoods(40002), nullptr) << "a key of the wrong type reads as 0";
    EXPECT_EQ(goods->goodsList[1]->Name, "钻石");
    EXPECT_EQ(goods->goodsList[1]->Icon, "") << "a missing column keeps its zero value";
    EXPECT_EQ(goods->goodsList[2]->ID, 0) << "an element that is not an object is an all-zero row";
    // Elements 1 and 2 both end up with key 0, and the earlier one wins here as with other
    // duplicates. Key 0 can thus return a damaged row instead of null.
    EXPECT_EQ(goods->GetGoods(0), goods->goodsList[1]) << "rows without a usable key are found by key 0 only";
    // The file has 2101.0, which is accepted because nothing is lost in the conversion to int.
    EXPECT_EQ(goods->GetGoods(40003)->Quality, 2101) << "a whole float reads into an int column";
    // The path in the message counts from 0, so [1] is the second element, the one with the quoted
    // ID.
    EXPECT_TRUE(log.Contains("reading GoodsConfig kept the current value of '[1].ID'", LogLevel::Warn))
        << "the wrong members are named, with their table";
}

TEST_F(ConfigTableTest, ANewEngineStartsWithEmptyTables) {
    WriteTable("TreasureHuntConfig", kTreasureWheel);
    LoadAndWait(MakeTable<TreasureHuntConfig>());
    // Makes sure that there was something to lose; otherwise the empty table after the restart
    // would prove nothing.
    ASSERT_EQ(TreasureHuntConfig::StoredRows().size(), 2u);

    // The stores are static and would survive the end of the engine by themselves, so they have to
    // be emptied as part of the restart.
    Shutdown();
    Boot();
    EXPECT_EQ(TreasureHuntConfig::LoadState(), ConfigLoadState::NotRequested);
    EXPECT_TRUE(TreasureHuntConfig::StoredRows().empty());
}

TEST_F(ConfigTableTest, EmptyingTheStoresOnARunningEngineLetsTheNextRequestReadTheFileAfresh) {
    WriteTable("TreasureHuntConfig", kTreasureWheel);
    WheelConsumer* before = engine::GameObject::Create("Treasure")->AddComponent<WheelConsumer>();
    LoadAndWait(MakeTable<TreasureHuntConfig>());
    ASSERT_EQ(before->wheelRuns, 1);

    // Empties the stores while components and consumers stay alive, unlike Shutdown() and Boot(),
    // which replace the whole engine.
    config_detail::ResetAll();
    EXPECT_EQ(TreasureHuntConfig::LoadState(), ConfigLoadState::NotRequested);
    EXPECT_TRUE(TreasureHuntConfig::StoredRows().empty());
    // The new file has a different ID, so a row or an index entry left over from the old file
    // cannot be mistaken for a fresh one.
    WriteTable("TreasureHuntConfig", R"([{"ID": 37009, "Pool": 40003, "InitialWeight": 1, "Amount": 7}])");
    WheelConsumer* after = engine::GameObject::Create("Treasure")->AddComponent<WheelConsumer>();
    // The component from before the reset is still in place and is used again, which shows that it
    // holds no rows of its own that could go stale.
    TreasureHuntConfig* table = TreasureHuntConfig::Instance();
    ASSERT_NE(table, nullptr);
    LoadAndWait(table);
    ASSERT_EQ(TreasureHuntConfig::StoredRows().size(), 1u);
    EXPECT_EQ(table->GetTreasureHunt(37009)->Amount, 7);
    EXPECT_EQ(table->GetTreasureHunt(37001), nullptr) << "the index was emptied with the rows";
    // This consumer registered after the reset and is called when the new read completes, so
    // registration works again on an emptied store.
    EXPECT_EQ(after->wheelRuns, 1);
    EXPECT_EQ(before->wheelRuns, 1) << "a consumer told before the reset is not told again";
}

TEST_F(ConfigTableTest, KillStreakStepsOfANewDayAreNewRecordsWithNothingTaken) {
    WriteTable("KillStreakRewardsConfig", R"([
      {"ID": 38001, "KillCondition": 20, "Reward": "40001|500", "IsGet": 0},
      {"ID": 38002, "KillCondition": 50, "Reward": "40007|5", "IsGet": 0}
    ])");
    KillStreakRewardsConfig* table = MakeTable<KillStreakRewardsConfig>();
    LoadAndWait(table);
    // Marks the row in the table itself; the reload that follows must neither reset nor replace
    // it.
    table->GetKillStreakRewardsData(38001)->IsGet = 1;
    table->LoadConfigData();
    StepFrames(5);
    EXPECT_EQ(table->GetKillStreakRewardsData(38001)->IsGet, 1) << "the table keeps the day's mark";

    // The records are built from the table's rows as new objects, in the same order, with IsGet
    // back at 0. Row 38001 shows it: the table still has 1 while its new record has 0.
    const RecordList<KillStreakRewardsData> fresh = table->NewDayRecords();
    ASSERT_EQ(fresh.size(), 2u);
    // A different object with the same ID and Reward, so handing out the table's own row would
    // fail here even if its mark had been cleared.
    EXPECT_NE(fresh[0], table->killStreakRewardsDataList[0]);
    EXPECT_EQ(fresh[0]->ID, 38001);
    EXPECT_EQ(fresh[0]->Reward, "40001|500");
    EXPECT_EQ(fresh[0]->IsGet, 0);
    // The reverse direction: a mark set on a new record must not reach the table's row 38002.
    fresh[1]->IsGet = 1;
    EXPECT_EQ(table->GetKillStreakRewardsData(38002)->IsGet, 0);
}

}  // namespace
}  // namespace gg
