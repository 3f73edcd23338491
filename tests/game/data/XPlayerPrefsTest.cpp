/*
 * Checks the preference store against real files: values go in through the XPlayerPrefs facade,
 * and the results are read from the file's bytes, from the backup text in engine::PlayerPrefs, or
 * from the store after a relaunch. The backup is the Base64 form of the file's bytes, so a damaged
 * file can be replaced by it, while a deleted file counts as a fresh start. The last two tests
 * belong together: one starts this program again as a child that saves in a loop, kills it at
 * varying moments and opens the child's folder to see that file and values are whole.
 */
#include "data/XPlayerPrefs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Crc32.h"
#include "engine/platform/JavaBridge.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace gg {
namespace {

// A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Truncates first, so that the shortened contents of the damage cases keep no tail of the old
// file. The stream closes on return, which puts the bytes in place before a relaunch reads them.
void WriteBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class XPlayerPrefsTest : public testsupport::EngineTest {
protected:
    std::filesystem::path File() const { return XPlayerPrefs::GetSavePath(); }
    // The backup lives in the engine's own preferences and not beside the file, so damage to the
    // file leaves it intact.
    std::string Backup() const { return engine::PlayerPrefs::GetString("xplayerprefs.sav_bkdata", ""); }
    /// A relaunch: the next facade call loads the file again.
    void Relaunch() {
        Shutdown();
        Boot();
    }
};

TEST_F(XPlayerPrefsTest, AFreshSaveWritesEmptyPoolsAndItsBackup) {
    XPlayerPrefs::Save();
    const std::string body =
        R"({"strPool":{},"floatPool":{},"intPool":{},"boolPool":{},"vector2Pool":{},"vector3Pool":{},"IsLoaded":false})";
    const auto bytes = ReadBytes(File());
    EXPECT_EQ(bytes, XPlayerPrefsSaveModel::BuildChunk(body));
    // Pins the checksum to a literal. The comparison above has BuildChunk on its expected side and
    // would not notice a changed checksum function.
    EXPECT_EQ(engine::crypto::Crc32(body), 0xAA7C0973u);
    EXPECT_EQ(Backup(), engine::crypto::Base64Encode(bytes));
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp")) << "the temporary file is renamed";
}

TEST_F(XPlayerPrefsTest, ValuesRoundTripWithKeysIgnoringCase) {
    XPlayerPrefs::SetInt("A", 7);
    // The same key as the int above: each type has its own pool, so neither value replaces the
    // other.
    XPlayerPrefs::SetString("A", "seven");
    XPlayerPrefs::SetFloat("f", 0.45f);
    XPlayerPrefs::SetBool("b", true);
    XPlayerPrefs::SetVector2("v2", {1, 2});
    XPlayerPrefs::SetVector3("v3", {1, 2, 3});
    XPlayerPrefs::Save();
    Relaunch();
    EXPECT_EQ(XPlayerPrefs::GetInt("a"), 7);
    EXPECT_EQ(XPlayerPrefs::GetString("a"), "seven");
    // Compared exactly: the float must survive its way through the JSON text without rounding.
    EXPECT_EQ(XPlayerPrefs::GetFloat("F"), 0.45f);
    EXPECT_TRUE(XPlayerPrefs::GetBool("B"));
    EXPECT_EQ(XPlayerPrefs::GetVector2("v2").x, 1);
    EXPECT_EQ(XPlayerPrefs::GetVector2("v2").y, 2);
    EXPECT_EQ(XPlayerPrefs::GetVector3("v3").z, 3);
    // Lookups ignore case, but the stored form keeps the key as it was first written, "A" and not
    // "a".
    EXPECT_NE(XPlayerPrefs::Model().Serialize().find(R"("intPool":{"A":{"Key":"A","Value":7}})"), std::string::npos);
    XPlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(XPlayerPrefs::HasKey("A")) << "both the int and the string went";
}

TEST_F(XPlayerPrefsTest, ASaveWithoutChangesWritesNothingAndAFailedWriteIsRetried) {
    XPlayerPrefs::SetInt("n", 1);
    XPlayerPrefs::Save();
    const auto modified = std::filesystem::last_write_time(File());
    XPlayerPrefs::SetInt("n", 1);  // the same body: no write
    XPlayerPrefs::Save();
    EXPECT_EQ(std::filesystem::last_write_time(File()), modified);

    // The file's place is taken by a folder: the write fails and stays marked for the next save.
    std::filesystem::remove(File());
    std::filesystem::create_directory(File());
    XPlayerPrefs::SetInt("n", 2);
    XPlayerPrefs::Save();
    EXPECT_TRUE(XPlayerPrefs::Model().IsChanged());
    std::filesystem::remove(File());
    // Nothing is set between the failed save and this one, so the change mark left by the failure
    // is what makes it write.
    XPlayerPrefs::Save();
    EXPECT_FALSE(XPlayerPrefs::Model().IsChanged());
    Relaunch();
    EXPECT_EQ(XPlayerPrefs::GetInt("n"), 2);
}

// One way to spoil a saved file. The function may edit the bytes in place or replace them all;
// being a plain function pointer, it takes lambdas without captures.
struct Damage {
    const char* name;
    void (*apply)(std::vector<std::uint8_t>&);
};
class DamagedFileTest : public XPlayerPrefsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, LoadsTheBackup) {
    XPlayerPrefs::SetInt("adCount", 4);
    XPlayerPrefs::Save();
    auto bytes = ReadBytes(File());
    GetParam().apply(bytes);
    WriteBytes(File(), bytes);
    Relaunch();
    EXPECT_EQ(XPlayerPrefs::GetInt("adCount"), 4);
    // True marks that the backup was used; the kill test below expects false when the file itself
    // reads whole.
    EXPECT_TRUE(XPlayerPrefs::Model().IsLoaded());
}

// Bytes 12 to 15 hold the body length, so four 0xFF bytes make it -1. The bad JSON case goes
// through BuildChunk and thus has a matching header, which leaves the JSON reading as the step
// that must refuse it.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedFileTest,
    ::testing::Values(
        Damage{"FlippedBodyByte", [](std::vector<std::uint8_t>& b) { b[20] ^= 0x01; }},
        Damage{"Truncated", [](std::vector<std::uint8_t>& b) { b.resize(b.size() / 2); }},
        Damage{"ShorterThanHeader", [](std::vector<std::uint8_t>& b) { b.resize(10); }},
        Damage{"WrongMagic", [](std::vector<std::uint8_t>& b) { b[0] = 'X'; }},
        // Each fault below left the store empty and the next save overwrote the good backup.
        Damage{"NegativeLength", [](std::vector<std::uint8_t>& b) { b[12] = b[13] = b[14] = b[15] = 0xFF; }},
        Damage{"BadJsonWithItsChecksum",
               [](std::vector<std::uint8_t>& b) { b = XPlayerPrefsSaveModel::BuildChunk("{\"strPool\":"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(XPlayerPrefsTest, AHeaderLengthBeyondTheFileReadsOnlyWhatTheFileHolds) {
    XPlayerPrefs::SetInt("n", 9);
    XPlayerPrefs::Save();
    auto bytes = ReadBytes(File());
    // The length is stored low byte first: FF FF FF 7F reads as 0x7FFFFFFF, or 2147483647. The
    // body is untouched, so its checksum still fits what the file really holds.
    bytes[12] = bytes[13] = bytes[14] = 0xFF;
    bytes[15] = 0x7F;  // 2 GiB claimed
    const auto parsed = XPlayerPrefsSaveModel::ParseChunk(bytes);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->intPool.at("n").Value, 9);
}

TEST_F(XPlayerPrefsTest, ADeletedFileStartsEmptyAndTheNextSaveReplacesTheBackup) {
    XPlayerPrefs::SetInt("n", 3);
    XPlayerPrefs::Save();
    std::filesystem::remove(File());
    Relaunch();
    // Unlike a damaged file, a missing one does not bring the backup back.
    EXPECT_FALSE(XPlayerPrefs::HasKey("n"));
    XPlayerPrefs::Save();
    EXPECT_EQ(Backup(), engine::crypto::Base64Encode(ReadBytes(File())));
}

TEST_F(XPlayerPrefsTest, TheListenerSavesOnFocusLossWhilePausedAndOnQuit) {
    XPlayerPrefs::SetInt("n", 5);
    StepFrame();
    // Save is not called anywhere in this test; the file has to come from the application events
    // alone.
    eng->SendApplicationFocus(false);
    EXPECT_FALSE(std::filesystem::exists(File())) << "focus lost without a pause saves nothing";
    eng->SendApplicationFocus(true);
    eng->SendApplicationPause(true);
    eng->SendApplicationFocus(false);
    EXPECT_TRUE(std::filesystem::exists(File()));
    XPlayerPrefs::SetInt("n", 6);
    eng->SendApplicationQuit();
    Relaunch();
    EXPECT_EQ(XPlayerPrefs::GetInt("n"), 6);
}

// Run by the kill test below in a child process: saves forever, each save holding its number twice.
TEST(XPlayerPrefsSaveLoop, DISABLED_Child) {
    const char* dir = std::getenv("GG_SAVE_LOOP_DIR");
    // Without the folder variable the test skips, so a run that includes disabled tests does not
    // hang in the endless loop.
    if (!dir) GTEST_SKIP();
    auto eng = testsupport::MakeEngine(dir, testsupport::SourceAssets());
    // Goes on from the number on disk, so the numbers rise across the rounds and the parent can
    // compare them with the last one it saw.
    int n = XPlayerPrefs::GetInt("n");
    for (;;) {
        ++n;
        XPlayerPrefs::SetInt("n", n);
        // The length changes from save to save, and the parent can rebuild the text from n: 123
        // gives 223 x characters followed by "123". A file mixing two saves would not match.
        XPlayerPrefs::SetString("copy", std::string(200 + n % 50, 'x') + std::to_string(n));
        XPlayerPrefs::Save();
        // Tells the parent the loop is saving, so its kill lands among the saves.
        if (n % 16 == 0) std::ofstream(std::string(dir) + "/saving").put('1');
    }
}

TEST_F(XPlayerPrefsTest, AKilledSaveLoopAlwaysReopensWithAWholeSave) {
    std::mt19937 rng(7);
    char self[4096];
    // readlink writes no terminating zero, so one byte is kept free and the zero is set below.
    const ssize_t len = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    ASSERT_GT(len, 0);
    self[len] = 0;
    const std::string dir = data.path().string() + "/loop";
    int last = 0;
    const std::filesystem::path saving = dir + "/saving";
    for (int round = 0; round < 50; ++round) {
        // The marker of the last round must go before the fork, or the wait below would end before
        // the new child has saved.
        std::filesystem::remove(saving);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child replaces itself with a fresh run of this program. If that fails, _exit leaves
        // without running the cleanup inherited from the parent.
        if (child == 0) {
            ::setenv("GG_SAVE_LOOP_DIR", dir.c_str(), 1);
            const int devnull = ::open("/dev/null", O_WRONLY);
            ::dup2(devnull, 1);
            ::dup2(devnull, 2);
            ::execl(self, self, "--gtest_filter=XPlayerPrefsSaveLoop.DISABLED_Child", "--gtest_also_run_disabled_tests",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Waits up to about 20 seconds in steps of a millisecond.
        for (int wait = 0; wait < 20000 && !std::filesystem::exists(saving); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 20000));
        ::kill(child, SIGKILL);
        // waitpid makes sure the child is gone before its files are opened. A child that ended by
        // itself, for instance with 127, fails the check below.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        // Reopened the way the game opens it.
        XPlayerPrefsSaveModel model;
        // Opens the child's preferences, where the backup is, in place of the fixture's own; they
        // are closed again before the next child uses the folder.
        engine::PlayerPrefs::Open(dir);
        model.LoadFromData(dir + "/files", XPlayerPrefs::SaveFileName);
        engine::PlayerPrefs::Close();
        EXPECT_FALSE(model.IsLoaded()) << "round " << round << ": the file itself reads whole";
        const int n = model.GetInt("n");
        // A save cut off midway may leave the number of the one before it, but not one older than
        // the last round saw.
        EXPECT_GE(n, last) << "round " << round;
        if (n > 0) EXPECT_EQ(model.GetString("copy"), std::string(200 + n % 50, 'x') + std::to_string(n));
        last = n;
    }
    EXPECT_GT(last, 0) << "the loop saved at all";
    // Puts the fixture's own preferences back for the teardown, since the loop has closed them.
    engine::PlayerPrefs::Open(data.path());
}

}  // namespace
}  // namespace gg
