// A process killed without warning (no quit, no focus loss: what a desktop gets) keeps what was paid at once and
// loses at most the last 30 s of play. The kill is an engine shut down without the platform's quit, which closes the
// store without writing what is pending, or a SIGKILL of the program itself.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "data/save/SaveLoadManager.h"
#include "engine/platform/Log.h"
#include "game/HospitalWorld.h"

namespace gg {
namespace {

class KilledProcessTest : public testworld::HospitalWorldTest {
protected:
    /// The process dies here; a new one starts on the same data dir and enters the hospital again.
    void KillAndRelaunch() {
        Shutdown();
        Boot();
        Launch();
        ASSERT_TRUE(StartGame(1));
    }
};

TEST_F(KilledProcessTest, APaidPanelIsKeptWhenTheProcessDiesInTheSameFrame) {
    ASSERT_TRUE(StartGame(1));
    engine::GameObject* panel = Built("Panel-CreateDoor");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(WalkTo(panel->transform()->position()));
    ASSERT_TRUE(StepUntil([] { return Built("Door-01") && Built("Door-01")->activeSelf(); }, 20)) << "door paid";
    const int money = Money();

    KillAndRelaunch();
    EXPECT_TRUE(Built("Door-01") && Built("Door-01")->activeSelf()) << "the door the panel built is still there";
    EXPECT_EQ(Money(), money) << "and so is what it cost";
}

TEST_F(KilledProcessTest, AKillLosesAtMostTheLastThirtySecondsOfPlay) {
    struct Case {
        float secondsBeforeKill;
        bool kept;
    };
    for (const Case c :
         {Case{SaveLoadManager::kSaveInterval - 1, false}, Case{SaveLoadManager::kSaveInterval + 1, true}}) {
        SCOPED_TRACE(c.secondsBeforeKill);
        ASSERT_TRUE(StartGame(1));
        {
            // Right after a periodic save, a change nothing else saves.
            engine::LogCapture log;
            ASSERT_TRUE(StepUntil([&] { return log.Contains("Save: "); }, SaveLoadManager::kSaveInterval + 1));
        }
        const int before = Money();
        Global()->SetMoney(7);  // a change of 7
        StepSeconds(c.secondsBeforeKill);
        KillAndRelaunch();
        EXPECT_EQ(Money(), c.kept ? before + 7 : before);
        engine::Application::RequestQuitFromPlatform();
        Shutdown();
        Boot();
        Launch();
    }
}

TEST_F(KilledProcessTest, ASaveOfTheGameThatDiesAtItsCommitLeavesNoneOfItsParts) {
    ASSERT_TRUE(StartGame(1));
    SaveLoadManager::Instance()->Save();
    const int before = Money();
    Global()->SetMoney(7);
    // The first commit the save makes fails as a kill there would; a later one would carry part of the save alone.
    int commits = 0;
    engine::PlayerPrefs::SetBeforeCommitHookForTesting([&] {
        if (++commits == 1) throw std::runtime_error("killed at the commit");
    });
    {
        engine::LogCapture log;
        SaveLoadManager::Instance()->Save();
    }
    engine::PlayerPrefs::SetBeforeCommitHookForTesting({});
    EXPECT_EQ(commits, 1) << "the slot, the goods and the global records are written in one transaction";
    KillAndRelaunch();
    EXPECT_EQ(Money(), before) << "the money of the failed save did not land with a later part of it";
}

TEST_F(KilledProcessTest, NoPeriodicSaveWhileAVisitIsLoading) {
    ASSERT_TRUE(StartGame(1));
    engine::LogCapture log;
    Enter()->isLoading = true;  // as from a scene load until its restore
    SaveLoadManager::RequestSave();
    StepSeconds(SaveLoadManager::kSaveInterval * 2);
    EXPECT_FALSE(log.Contains("Save: ")) << "nothing is saved while the visit loads";
    Enter()->isLoading = false;
    StepSeconds(SaveLoadManager::kSaveInterval + 1);
    EXPECT_TRUE(log.Contains("Save: ")) << "the play that follows is saved again";
}

TEST_F(KilledProcessTest, TheProgramKilledDuringTheScriptedDayKeepsWhatWasPaid) {
    Shutdown();  // the data dir is the program's until the relaunch
    const std::filesystem::path script =
        std::filesystem::path(GG_SOURCE_DIR) / "tests" / "scripts" / "hospital_first_day.input";
    const std::filesystem::path log = data.path() / "run.log";
    const std::filesystem::path pid = data.path() / "run.pid";
    auto quote = [](const std::filesystem::path& p) { return "'" + p.string() + "'"; };
    // The four panels are paid by 50 s of play and the day ends at 95 s. The program is killed as soon as its log
    // shows a periodic save at 70 s of play or later (while the first customers are served); the log is drained
    // after that, so the kill, not a broken pipe, ends it. The limit ends a program that never logs such a save.
    const std::filesystem::path run = data.path() / "run.sh";
    std::ofstream(run) << "( sh -c 'echo $$ >" << pid.string() << "; exec " << GG_BINARY
                       << " --headless --seed 1 --seconds 600 --input " << script.string() << " --data-dir "
                       << data.path().string() << "' 2>&1 ) | tee " << quote(log)
                       << " | { grep -m1 -qE 'Save: ([7-9][0-9]|[1-9][0-9]{2,}) s of play'; kill -KILL $(cat "
                       << quote(pid) << "); cat >/dev/null; }\n"
                       << "exit ${PIPESTATUS[0]}\n";
    const int status = std::system(("timeout 60 bash " + quote(run)).c_str());
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGKILL) << "the program was killed, not quit";
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    ASSERT_NE(text.find(" s of play"), std::string::npos) << text.substr(0, 4000);
    EXPECT_EQ(text.find("grillguard stopping"), std::string::npos) << "no quit ran";
    EXPECT_EQ(text.find("sorting layer"), std::string::npos) << "every look is on a declared layer";

    Boot();
    Launch();
    ASSERT_TRUE(StartGame(1));
    EXPECT_EQ(Built("InitMoney"), nullptr) << "the starting money was collected";
    for (const char* paid :
         {"Panel-CreateDoor", "Panel-CreateTableTwo01", "Panel-CreateBurgerMachine01", "Panel-CreateCash"})
        EXPECT_EQ(Built(paid), nullptr) << paid << " was paid";
    for (const char* piece : {"Door-01", "TableTwo-01", "HamburgerMachine-01", "Cash-01"})
        EXPECT_TRUE(Built(piece) && Built(piece)->activeSelf()) << piece << " was built";
}

}  // namespace
}  // namespace gg
