// The game from a fresh data dir: the start button enters the hospital, the overlay counts to the end and goes, the
// currencies are stored, quitting writes the hospital's slot and the next launch restores it. Once in-process with
// the scripted pointer, once with the built program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "data/PlayerPrefsEncryptedStorage.h"
#include "data/save/SaveLoadManager.h"
#include "engine/input/InputScript.h"
#include "game/GameWorld.h"
#include "game/data/save/SaveWorld.h"
#include "render/PngImage.h"

namespace gg {
namespace {

const std::filesystem::path kScript = std::filesystem::path(GG_SOURCE_DIR) / "tests" / "scripts" / "start_game.input";
// "200", the starting money, as the encrypted preferences store it.
constexpr const char* kStartMoneyStored = "PJElAsxWmcB1Z8AVEzNSSw==";

class StartGameFlowTest : public testworld::GameWorldTest {
protected:
    /// Runs the start-game script frame by frame until `done` holds (or `maxSeconds` pass).
    template <class F>
    bool RunScript(F&& done, float maxSeconds) {
        std::optional<engine::InputScript> script = engine::InputScript::Load(kScript);
        EXPECT_TRUE(script) << kScript;
        if (!script) return false;
        for (float t = 0; t <= maxSeconds; t += kFrame) {
            if (done()) return true;
            script->FeedNextFrame(kFrame);
            StepFrame();
        }
        return done();
    }
    testworld::StoredTable Stored() const { return testworld::ReadStoredTable(data.path()); }
    static std::string StoredText(const testworld::StoredTable& table, const std::string& key) {
        auto it = table.find(key);
        return it == table.end() ? std::string() : std::get<1>(it->second);
    }
};

TEST_F(StartGameFlowTest, TheStartButtonEntersTheHospitalAndTheNextLaunchRestoresIt) {
    std::vector<std::string> overlay;
    ASSERT_TRUE(RunScript(
        [&] {
            if (OverlayShown() && (overlay.empty() || overlay.back() != OverlayText()))
                overlay.push_back(OverlayText());
            return Playable(1);
        },
        8));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sceneIndex"), 1);
    ASSERT_FALSE(overlay.empty());
    EXPECT_EQ(overlay.front(), "0%");
    EXPECT_EQ(overlay.back(), "100.0%") << "the bar reached the end before the overlay went";
    EXPECT_FALSE(OverlayShown());

    EXPECT_EQ(engine::PlayerPrefs::GetString("money"), kStartMoneyStored);
    ASSERT_TRUE(PlayerPrefsEncryptedStorage::SetEncryptedInt("probe", 0));
    EXPECT_EQ(engine::PlayerPrefs::GetString("diamond"), engine::PlayerPrefs::GetString("probe"));
    engine::PlayerPrefs::DeleteKey("probe");

    // Progress of this visit, then the platform quits.
    Hud()->UpdateMoneyText(55);
    Hud()->currentStartCount = 7;
    Hud()->UpdateStartSlider();
    ASSERT_FALSE(Stored().count("HospitalScene_SaveData"));
    engine::Application::RequestQuitFromPlatform();
    const testworld::StoredTable afterQuit = Stored();
    ASSERT_TRUE(afterQuit.count("HospitalScene_SaveData")) << "quitting writes the hospital's slot";
    EXPECT_NE(StoredText(afterQuit, "HospitalScene_SaveData").find("\"CurrentStartCount\": 7"), std::string::npos);

    // The next launch: a save on the start menu changes nothing stored.
    Shutdown();
    Boot();
    Launch();
    SaveLoadManager::Instance()->Save();
    EXPECT_EQ(Stored(), afterQuit);
    EXPECT_EQ(Menu()->bgImage->sprite, "MenuBg_Hospital");

    ASSERT_TRUE(RunScript([] { return Playable(1); }, 8));
    EXPECT_EQ(Hud()->currentStartCount, 7) << "the slot was restored";
    EXPECT_EQ(Hud()->startText->text, "7/10");
    EXPECT_EQ(Global()->GetMoney(), 255);
    EXPECT_EQ(Hud()->moneyText->text, "255");
}

int Shell(const std::string& command) {
    int rc = std::system(command.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

std::string Quote(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

TEST(StartGameProgramTest, AScriptedRunEntersTheHospitalAndStoresTheGame) {
    testsupport::TempDir dir;
    const std::filesystem::path dataDir = dir.path() / "data";
    auto run = [&](const std::string& shot) {
        const std::filesystem::path log = dir.path() / (shot + ".log");
        int rc = Shell(std::string(GG_BINARY) + " --headless --seconds 8 --data-dir " + Quote(dataDir) + " --input " +
                       Quote(kScript) + " --screenshot " + Quote(dir.path() / shot) + " >" + Quote(log) + " 2>&1");
        std::ifstream in(log);
        return std::make_pair(rc, std::string((std::istreambuf_iterator<char>(in)), {}));
    };

    auto [rc, text] = run("first.png");
    ASSERT_EQ(rc, 0) << text;
    EXPECT_NE(text.find("结束加载物体"), std::string::npos) << "the hospital was built and handed over\n" << text;
    testworld::StoredTable stored = testworld::ReadStoredTable(dataDir);
    EXPECT_EQ(stored["sceneIndex"], std::make_tuple(0, std::string("1")));
    EXPECT_EQ(stored["money"], std::make_tuple(2, "'" + std::string(kStartMoneyStored) + "'"));
    ASSERT_TRUE(stored.count("diamond"));
    ASSERT_TRUE(stored.count("HospitalScene_SaveData")) << "the run ends with the platform's quit";

    // The last frame shows the HUD, not the loading overlay: the money pill at the top left.
    auto img = testsupport::PngImage::Load(dir.path() / "first.png");
    ASSERT_TRUE(img);
    EXPECT_TRUE(img->At(120, 16).Near({0xFF, 0xF3, 0xD6, 255}, 4));

    auto [rc2, text2] = run("second.png");
    ASSERT_EQ(rc2, 0) << text2;
    testworld::StoredTable again = testworld::ReadStoredTable(dataDir);
    EXPECT_EQ(again["money"], stored["money"]);
    EXPECT_EQ(again["diamond"], stored["diamond"]);
    EXPECT_TRUE(again.count("HospitalScene_SaveData"));
    EXPECT_EQ(text2.find("does not read"), std::string::npos) << text2;
}

TEST(StartGameProgramTest, OnALowScreenTheWindowFitsAndTheScriptStillPressesStart) {
    if (Shell("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    testsupport::TempDir dir;
    const std::filesystem::path log = dir.path() / "log.txt";
    const std::filesystem::path shot = dir.path() / "shot.png";
    // An 800-pixel-high display: the 540 x 960 screen is shown at 450 x 800, and the script's taps are in the
    // game's own pixels, so the start button is hit all the same. (Leak checks: see the other windowed run.)
    int rc =
        Shell("ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" xvfb-run -a -s '-screen 0 1024x800x24' " +
              std::string(GG_BINARY) + " --seconds 8 --data-dir " + Quote(dir.path() / "data") + " --input " +
              Quote(kScript) + " --screenshot " + Quote(shot) + " >" + Quote(log) + " 2>&1");
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(rc, 0) << text;
    EXPECT_NE(text.find("(window"), std::string::npos) << text;
    EXPECT_NE(text.find("Window 450x800 for a 540x960 screen"), std::string::npos) << text;
    EXPECT_NE(text.find("开始加载物体"), std::string::npos) << "the start button took the tap: the hospital loads\n"
                                                            << text;
    testworld::StoredTable stored = testworld::ReadStoredTable(dir.path() / "data");
    EXPECT_EQ(stored["sceneIndex"], std::make_tuple(0, std::string("1")));
    auto img = testsupport::PngImage::Load(shot);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 540) << "screenshots keep the game's size";
    EXPECT_EQ(img->height, 960);
}

}  // namespace
}  // namespace gg
