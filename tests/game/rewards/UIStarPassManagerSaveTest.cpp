// The star pass's global value: three records and three levels, read back only when all six parts read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rewards/StarPassManager.h"
#include "rewards/save/UIStarPassManagerSave.h"
#include "support/EngineFixture.h"

namespace gg {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

class UIStarPassManagerSaveTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        save = GameObject::Create("Saves")->AddComponent<UIStarPassManagerSave>();
        pass = GameObject::Create("Pass")->AddComponent<StarPassManager>();
        save->starPassManager = pass;
    }
    UIStarPassManagerSave* save = nullptr;
    StarPassManager* pass = nullptr;
};

TEST_F(UIStarPassManagerSaveTest, TheValueEndsWithTheThreeLevelsAndReadsBack) {
    pass->hospitalStarLevel = 3;
    pass->hamburgerStarLevel = 5;
    pass->factoryStarLevel = 0;
    pass->starPassLeftSaveData.isGet = {true, false};
    pass->starPassMiddleSaveData.isOpenMiddlePass = true;
    save->SaveGlobalData();
    const std::string value = PlayerPrefs::GetString("StarPassDataDetails");
    ASSERT_GE(value.size(), 6u);
    EXPECT_EQ(value.substr(value.size() - 6), "|3|5|0") << value;

    pass->hospitalStarLevel = pass->hamburgerStarLevel = 9;
    pass->starPassLeftSaveData = {};
    pass->starPassMiddleSaveData = {};
    save->LoadGlobalData();
    EXPECT_EQ(pass->hospitalStarLevel, 3);
    EXPECT_EQ(pass->hamburgerStarLevel, 5);
    EXPECT_EQ(pass->starPassLeftSaveData.isGet, (std::vector<bool>{true, false}));
    EXPECT_TRUE(pass->starPassMiddleSaveData.isOpenMiddlePass);
    EXPECT_EQ(pass->updatePassObjDataCount, 1);
}

// A short or damaged value was read past its end; now it is logged and the pass keeps its state.
TEST_F(UIStarPassManagerSaveTest, AValueWithoutSixReadablePartsLeavesThePassAsItIs) {
    const std::string record = R"({"isGet":[],"isOpenMiddlePass":false,"isOpenRightPass":false})";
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
        pass->hospitalStarLevel = 8;
        save->LoadGlobalData();
        EXPECT_EQ(pass->hospitalStarLevel, 8) << value;
        EXPECT_EQ(pass->updatePassObjDataCount, 0) << value;
    }
    PlayerPrefs::SetString("StarPassDataDetails", record + "|" + record + "|" + record + "|3|5|0");
    save->LoadGlobalData();
    EXPECT_EQ(pass->hospitalStarLevel, 3);
}

}  // namespace
}  // namespace gg
