// The include check of CI: a planted upward include fails it, includes down and sideways pass, the list of known
// no list excuses an upward include, and the tree as it stands passes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/EngineFixture.h"

namespace {

// The exit code stays -1 when the command could not be started or did not exit normally, so such a
// run matches neither the 0 nor the 1 the tests expect.
struct CheckRun {
    int exitCode = -1;
    std::string output;
};

// Runs the check through the shell. The single quotes keep a path with spaces in one argument, and
// 2>&1 brings error output into `output`, so a failing test shows it too.
CheckRun RunCheck(const std::filesystem::path& root) {
    const std::string command =
        "python3 '" + std::string(GG_SOURCE_DIR) + "/tools/check_includes' '" + root.string() + "' 2>&1";
    CheckRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    // A line longer than the buffer arrives in pieces, which the appending joins again.
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    // pclose waits for the command and returns a wait status, not the exit code itself, so it has
    // to be decoded.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

/// Writes `files` (path under the root, text) into a fresh tree.
void Plant(const std::filesystem::path& root, const std::map<std::string, std::string>& files) {
    for (const auto& [path, text] : files) {
        // An ofstream does not create missing folders, so they must exist before the file is
        // opened.
        std::filesystem::create_directories((root / path).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the check runs. Opening also truncates, so planting a path again replaces its text.
        std::ofstream(root / path) << text;
    }
}

// The files of restaurant/ and actors/ include each other, which passes only if both folders share
// a level. Several included files, such as scenes/Game.h, are not planted, so the check has to
// judge an include by its path.
const std::map<std::string, std::string> kSoundTree = {
    {"core/Base.h", "#pragma once\n#include \"engine/core/Object.h\"\n#include <vector>\n"},
    {"data/Records.h", "#include \"core/Base.h\"\n"},
    {"restaurant/Table.cpp", "#include \"actors/Customer.h\"\n#include \"data/Records.h\"\n"},
    {"actors/Customer.h", "#include \"restaurant/Table.h\"\n"},
    {"flow/Start.cpp", "#include \"rewards/Shop.h\"\n#include \"progression/Panel.h\"\n"},
    {"app/main.cpp", "#include \"scenes/Game.h\"\n"},
    {"tests/AnyTest.cpp", "#include \"app/AppRunner.h\"\n"},  // tests may reach anything
};

struct PlantCase {
    const char* name;
    std::map<std::string, std::string> extra;
    const char* expected;  // a line of the report
};

// gtest finds this by the argument's type, so it must stay in the namespace of PlantCase; it
// prints the name in place of raw bytes.
void PrintTo(const PlantCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckIncludesPlantTest : public ::testing::TestWithParam<PlantCase> {};

TEST(CheckIncludesTest, IncludesDownAndSidewaysPass) {
    testsupport::TempDir dir;
    Plant(dir.path(), kSoundTree);
    const CheckRun run = RunCheck(dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The closing sentence is checked as well as the exit code, as proof that the check ran to its
    // verdict.
    EXPECT_NE(run.output.find("every include points down or sideways"), std::string::npos) << run.output;
}

TEST_P(CheckIncludesPlantTest, APlantedFaultFailsAndIsNamed) {
    testsupport::TempDir dir;
    Plant(dir.path(), kSoundTree);
    // Comes after the sound tree, which passes by itself, so the failure can only stem from the
    // extra file.
    Plant(dir.path(), GetParam().extra);
    const CheckRun run = RunCheck(dir.path());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // Python also exits with 1 on an uncaught exception, so only the text shows that the planted
    // include was found.
    EXPECT_NE(run.output.find(GetParam().expected), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CheckIncludesPlantTest,
    ::testing::Values(PlantCase{"baseIncludesFlow",
                                {{"core/Singleton.h", "#pragma once\n  #  include \"flow/UIManager.h\"\n"}},
                                "core/Singleton.h:2: core/ (level 1) includes flow/ (level 7), which is above it"},
                      PlantCase{
                          "floorIncludesPanels",
                          {{"restaurant/furniture/Table.cpp", "#include \"progression/AllObjectManager.h\"\n"}},
                          "restaurant/furniture/Table.cpp:1: restaurant/ (level 3) includes progression/ (level 4)"},
                      PlantCase{"engineIncludesTheGame",
                                {{"engine/core/Object.h", "#include \"core/Singleton.h\"\n"}},
                                "engine/core/Object.h:1: engine/ (level 0) includes core/ (level 1)"},
                      PlantCase{"scenesIncludeTheProgram",
                                {{"scenes/Game.cpp", "#include \"app/Game.h\"\n"}},
                                "scenes/Game.cpp:1: scenes/ (level 8) includes app/ (level 9)"}),
    [](const ::testing::TestParamInfo<PlantCase>& info) { return std::string(info.param.name); });

TEST(CheckIncludesTest, AnOldListOfKnownUpwardIncludesExcusesNothing) {
    testsupport::TempDir dir;
    Plant(dir.path(), kSoundTree);
    // Replaces the sound data/Records.h with one that includes upwards, and lists exactly that
    // pair as known; the run must still fail.
    Plant(dir.path(), {{"data/Records.h", "#include \"rewards/Shop.h\"\n"},
                       {"tools/check_includes.known", "data/Records.h rewards/Shop.h  # the shop's rows\n"}});
    const CheckRun run = RunCheck(dir.path());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("data/Records.h:1: data/ (level 1) includes rewards/ (level 6)"), std::string::npos)
        << run.output;
}

TEST(CheckIncludesTest, TheTreePasses) {
    // Runs on the real source tree, so a new upward include anywhere the check looks fails this
    // test, with the report as its message.
    const CheckRun run = RunCheck(GG_SOURCE_DIR);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
