// The scripted battle (tests/scripts/hospital_battle.input) played by the program itself, headless, on the data dir of
// a new player whose hospital reached star level 6 (the Battle button's level): into the hospital, its Battle button,
// the guided first battle lost to the zombies, a second battle left from the pause panel, back to the hospital; then a
// relaunch on that data dir finds the progress and the goods it made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/SceneIds.h"
#include "data/GlobalData.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "equipment/ResourceData.h"
#include "game/GameWorld.h"

namespace gg {
namespace {

class BattleScriptTest : public testworld::GameWorldTest {};

TEST_F(BattleScriptTest, TheScriptedBattleIsPlayedByTheProgramAndItsProgressIsThereAfterARelaunch) {
    // A hospital at star level 6, where the Battle button is open; the rest as a new player's.
    ASSERT_TRUE(StartGame(BuildIndex(SceneId::Hospital)));
    Hud()->currentStartLevel = 6;
    engine::Application::RequestQuitFromPlatform();
    Shutdown();  // the data dir is the program's until the relaunch
    const std::filesystem::path script =
        std::filesystem::path(GG_SOURCE_DIR) / "tests" / "scripts" / "hospital_battle.input";
    const std::filesystem::path log = data.path() / "run.log";
    const std::string command = std::string("timeout 280 ") + GG_BINARY +
                                " --headless --seed 1 --seconds 450 --log-level debug --input '" + script.string() +
                                "' --data-dir '" + data.path().string() + "' > '" + log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << log;
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    auto count = [&text](const std::string& needle) {
        int n = 0;
        for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("battle enter 19: the result sequences"), 2) << "two battles were started";
    EXPECT_EQ(count("battle exit 14: the pools hide"), 2) << "and both were left";
    EXPECT_EQ(text.find("sorting layer"), std::string::npos) << "every look is on a declared layer";
    EXPECT_EQ(text.find("exception in"), std::string::npos);

    Boot();
    Launch();
    ASSERT_TRUE(StartGame(BuildIndex(SceneId::Hospital))) << "the program went back to the hospital";
    const ResourceData* resources = ResourceData::Instance();
    ASSERT_NE(resources, nullptr);
    EXPECT_FALSE(resources->isFirstEnter) << "the guided battle's merge was stored";
    EXPECT_GT(resources->currentZombieLevelID, ResourceData::kFirstLevelId) << "the guns' kills advanced the levels";
    EXPECT_GT(resources->GetRewardDataCount(40003), 0) << "the zombies' material drops were kept";
    EXPECT_GT(resources->currentGradeID, ResourceData::kFirstGradeId) << "the refuge gained grades";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ResourceData::kFreeAddBattleItemCountKey), 19)
        << "one free addition was used after the guide";
    // 200 to start, the first grid (levels 3 and 2) sold for 280 + 140, the second (level 2) for 140, and the drops.
    EXPECT_GT(GlobalData::Instance()->GetMoney(), 200 + 280 + 140 + 140);
}

}  // namespace
}  // namespace gg
