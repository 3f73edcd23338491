// The star pass's global value: three records and three levels, read back only when all six parts read.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "data/config/StarPassConfig.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/TableTestSupport.h"
#include "rewards/StarPassManager.h"
#include "rewards/save/UIStarPassManagerSave.h"
#include "scenes/UIKit.h"
#include "scenes/prefabs/RewardFeatures.h"

namespace gg {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Fixture that ties a save component to a star pass panel built from a two-row table. The panel is
// handed to the save before the table loads, and passLoaded() is checked afterwards, so each test
// starts from a pass that is ready for SaveGlobalData and LoadGlobalData.
class UIStarPassManagerSaveTest : public testing::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        UseFixtureAssets();
        WriteTable("StarPassConfig", R"([
          {"ID": 1, "FreeReward": "40001|500", "PayReward": "40002|15", "SuperReward": "40002|30"},
          {"ID": 2, "FreeReward": "40002|10", "PayReward": "40001|1950", "SuperReward": "40002|35"}
        ])");
        save = GameObject::Create("Saves")->AddComponent<UIStarPassManagerSave>();
        pass = scenes::BuildStarPassPanel(scenes::UIObject("Pass", nullptr, scenes::Stretch()));
        save->starPassManager = pass;
        LoadAndWait(MakeTable<StarPassConfig>());
        ASSERT_TRUE(save->passLoaded());
        // An ASSERT, because the tests index cells 0 and 1 directly and a shorter list would be
        // read out of bounds.
        ASSERT_EQ(pass->starPassLeftObjList.size(), 2u);
    }
    UIStarPassManagerSave* save = nullptr;
    StarPassManager* pass = nullptr;
};

TEST_F(UIStarPassManagerSaveTest, TheValueEndsWithTheThreeLevelsAndReadsBack) {
    // Three different levels, so that two written in the wrong order would show: the value must
    // end with hospital, hamburger, factory, here "|3|5|0".
    pass->hospitalStarLevel = 3;
    pass->hamburgerStarLevel = 5;
    pass->factoryStarLevel = 0;
    pass->starPassLeftObjList[0]->isGet = true;
    pass->isOpenMiddlePass = true;
    save->SaveGlobalData();
    const std::string value = PlayerPrefs::GetString("StarPassDataDetails");
    // The tail "|3|5|0" is six characters. On a shorter string size() - 6 would wrap round to a
    // huge offset and substr would throw, so the test stops here first.
    ASSERT_GE(value.size(), 6u);
    EXPECT_EQ(value.substr(value.size() - 6), "|3|5|0") << value;

    // Everything saved is overwritten first. A load that did nothing would leave 9, false and
    // false, and the checks below would fail.
    pass->hospitalStarLevel = pass->hamburgerStarLevel = 9;
    pass->starPassLeftObjList[0]->isGet = false;
    pass->isOpenMiddlePass = false;
    save->LoadGlobalData();
    EXPECT_EQ(pass->hospitalStarLevel, 3);
    EXPECT_EQ(pass->hamburgerStarLevel, 5);
    // The record holds one flag per cell in list order. The load must fill both this save data and
    // the isGet of the cells themselves.
    EXPECT_EQ(pass->starPassLeftSaveData.isGet, (std::vector<bool>{true, false}));
    EXPECT_TRUE(pass->starPassLeftObjList[0]->isGet);
    EXPECT_FALSE(pass->starPassLeftObjList[1]->isGet);
    EXPECT_TRUE(pass->isOpenMiddlePass);
    EXPECT_FALSE(pass->openMiddlePassButton->gameObject()->activeSelf()) << "an open pass hides its button";
}

// A short or damaged value was read past its end; now it is logged and the pass keeps its state.
TEST_F(UIStarPassManagerSaveTest, AValueWithoutSixReadablePartsLeavesThePassAsItIs) {
    // A valid record whose flag is true. If a load applied the good parts before meeting the bad
    // one, cell 0 would turn to got and the level would become 3.
    const std::string record = R"({"isGet":[true],"isOpenMiddlePass":false,"isOpenRightPass":false})";
    // In order: nothing stored, five parts, seven parts, a level that is no number, an empty
    // level, a level with a trailing space, and a second record cut off inside its JSON.
    const std::vector<std::string> broken = {
        "",
        record + "|" + record + "|" + record + "|3|5",
        record + "|" + record + "|" + record + "|3|5|0|7",
        record + "|" + record + "|" + record + "|3|x|0",
        record + "|" + record + "|" + record + "|3||0",
        record + "|" + record + "|" + record + "|3|5|0 ",
        record + "|{\"isGet\":|" + record + "|3|5|0",
    };
    for (const std::string& value : broken) {
        PlayerPrefs::SetString("StarPassDataDetails", value);
        // Set again in each round, and to a number none of the values contains, so a change is
        // blamed on the value that caused it.
        pass->hospitalStarLevel = 8;
        save->LoadGlobalData();
        EXPECT_EQ(pass->hospitalStarLevel, 8) << value;
        EXPECT_FALSE(pass->starPassLeftObjList[0]->isGet) << value;
    }
    // The same record in a well-formed value is accepted, so the refusals above come from the
    // damage and not from the record. Its list has one flag for two cells, which is no reason to
    // refuse it.
    PlayerPrefs::SetString("StarPassDataDetails", record + "|" + record + "|" + record + "|3|5|0");
    save->LoadGlobalData();
    EXPECT_EQ(pass->hospitalStarLevel, 3);
    EXPECT_TRUE(pass->starPassLeftObjList[0]->isGet);
}

// A stored level is any int that reads; the cells of the other maps compared it after adding to it, which overflowed.
class UIStarPassManagerSaveFullTableTest : public testing::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        UseFixtureAssets();
        std::string rows = "[";
        // The ids run from 1 without gaps through three maps' worth of cells. Each row but the
        // first puts a comma before itself, which keeps the array valid JSON.
        for (int id = 1; id <= 3 * StarPassManager::kCellsPerMap; ++id)
            rows += (id > 1 ? "," : "") + std::string(R"({"ID": )") + std::to_string(id) +
                    R"(, "FreeReward": "40001|5", "PayReward": "40002|1", "SuperReward": "40002|2"})";
        WriteTable("StarPassConfig", rows + "]");
        save = GameObject::Create("Saves")->AddComponent<UIStarPassManagerSave>();
        pass = scenes::BuildStarPassPanel(scenes::UIObject("Pass", nullptr, scenes::Stretch()));
        save->starPassManager = pass;
        LoadAndWait(MakeTable<StarPassConfig>());
        ASSERT_TRUE(save->passLoaded());
        ASSERT_GT(pass->starPassLeftObjList.size(), 2u * StarPassManager::kCellsPerMap) << "cells of all three maps";
    }
    UIStarPassManagerSave* save = nullptr;
    StarPassManager* pass = nullptr;
};

TEST_F(UIStarPassManagerSaveFullTableTest, TheLargestStoredLevelsReachEveryCellWithoutOverflow) {
    const std::string record = R"({"isGet":[],"isOpenMiddlePass":false,"isOpenRightPass":false})";
    // Adding even 1 to this level overflows a signed int, which is undefined behaviour in C++, so
    // it is the strictest value for the comparison.
    const int top = std::numeric_limits<int>::max();
    PlayerPrefs::SetString("StarPassDataDetails", record + "|" + record + "|" + record + "|0|" + std::to_string(top) +
                                                      "|" + std::to_string(top));
    save->LoadGlobalData();
    // Without this check a refused value would leave small levels behind, and the loop below would
    // pass without testing the limit.
    ASSERT_EQ(pass->hamburgerStarLevel, top);
    ASSERT_EQ(pass->factoryStarLevel, top);
    pass->ChangeCanGetPassMoney(0);
    // Both later maps are locked in a fresh game, so their cells stay locked, whatever the level.
    for (std::size_t at = StarPassManager::kCellsPerMap; at < pass->starPassLeftObjList.size(); ++at)
        EXPECT_FALSE(pass->starPassLeftObjList[at]->isCanGet) << at;
}

}  // namespace
}  // namespace gg
