// The program plays a recorded script as the tests do: `grillguard --headless --input` on a fresh data dir ends in
// the same game as the in-process replay of tests/scripts/long_run.input (the same seed and calendar by default for
// scripted runs), read back from each one's data dir by a relaunch.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "bots/LongRunStages.h"
#include "engine/input/InputScript.h"
#include "game/HospitalWorld.h"
#include "scenes/Scenes.h"
#include "support/Sanitized.h"

namespace gg {
namespace {

struct Reading {
    int level = 0;
    int stars = 0;
    int money = 0;
    int battleLevel = 0;
};

class AppBinaryReplayTest : public testworld::HospitalWorldTest {
protected:
    static_assert(app::kScriptSeed == kSeed, "a scripted run seeds its game as the tests do");

    Reading ReadAfterRelaunch() {
        EXPECT_TRUE(StartGame(scenes::kFactoryScene)) << "the run ends in the factory";
        EXPECT_TRUE(bots::RestaurantDone(scenes::kFactoryScene)) << "the run's last milestone is in its save";
        return {Hud()->currentStartLevel, Hud()->currentStartCount, Money(), bots::BattleLevel()};
    }
};

TEST_F(AppBinaryReplayTest, TheProgramReplaysTheRecordedLongRunToTheGameTheTestsReplay) {
#ifdef GG_SANITIZED
    // The sanitized program would take well over half an hour on the run; LongRunScriptTest replays its first part.
    GTEST_SKIP() << "the program's replay is compared in the default build";
#endif
    const std::filesystem::path file = std::filesystem::path(GG_SOURCE_DIR) / "tests" / "scripts" / "long_run.input";
    std::optional<engine::InputScript> script = engine::InputScript::Load(file);
    ASSERT_TRUE(script);
    const double seconds = script->endTime() + 2;
    // The program plays the run in its own process meanwhile: both take a minute or so.
    testsupport::TempDir program;
    const std::string command = std::string(GG_BINARY) + " --headless --log-level off --data-dir '" +
                                (program.path() / "data").string() + "' --input '" + file.string() + "' --seconds " +
                                std::to_string(seconds);
    std::future<int> played = std::async(std::launch::async, [&command] { return std::system(command.c_str()); });
    // As many frames as the program runs for those seconds; the launch has run two of them.
    for (long frame = 2; frame < app::FramesFor(seconds, kFrame); ++frame) {
        script->FeedNextFrame(kFrame);
        StepFrame();
    }
    QuitAndRelaunch();
    const Reading inProcess = ReadAfterRelaunch();
    const int rc = played.get();
    ASSERT_GE(inProcess.level, 11);
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << command;

    // The program's data dir in place of this one, then a relaunch on it.
    engine::Application::RequestQuitFromPlatform();
    Shutdown();
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) std::filesystem::remove_all(entry);
    std::filesystem::copy(program.path() / "data", data.path(), std::filesystem::copy_options::recursive);
    Boot();
    Launch();
    const Reading fromProgram = ReadAfterRelaunch();
    EXPECT_EQ(fromProgram.level, inProcess.level);
    EXPECT_EQ(fromProgram.stars, inProcess.stars);
    EXPECT_EQ(fromProgram.money, inProcess.money);
    EXPECT_EQ(fromProgram.battleLevel, inProcess.battleLevel);
}

}  // namespace
}  // namespace gg
