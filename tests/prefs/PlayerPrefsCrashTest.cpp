// A process killed in the middle of Save must leave the last completed save readable and whole.
// Each child process opens the store itself, after fork, as SQLite requires.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "engine/prefs/PlayerPrefs.h"
#include "prefs/ScratchDir.h"

namespace {

using engine::PlayerPrefs;

std::string Key(int i) {
    return "key-" + std::to_string(i);
}

// A missing file gives -1, which is below any real size, so comparisons with it still work.
std::int64_t FileSize(const std::filesystem::path& file) {
    struct stat st {};
    return stat(file.c_str(), &st) == 0 ? static_cast<std::int64_t>(st.st_size) : -1;
}

// A pipe may take fewer bytes than offered, so the loop advances and tries again. Any error ends
// it with false.
bool WriteAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = write(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Reads exactly `size` bytes; false at end of file.
bool ReadAll(int fd, void* data, std::size_t size) {
    char* p = static_cast<char*>(data);
    while (size > 0) {
        ssize_t n = read(fd, p, size);
        // Zero means that no process holds the write end any more; a negative result is an error.
        // Both give false, and part of the buffer may already be filled.
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The defaults mark a child that was never started, which the tests catch by asserting that pid is
// above 0.
struct Child {
    pid_t pid = -1;
    int fd = -1;  // read end of the child's report pipe
};

// Runs `body(writeFd)` in a child process that never returns into the test.
template <class Body>
Child Spawn(Body body) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        // The child keeps only the write end. It leaves through _exit, which skips the exit
        // handlers and buffered output it inherited from the test process.
        close(fds[0]);
        body(fds[1]);
        _exit(0);
    }
    // The parent must drop its copy of the write end. Otherwise reads would never see end of file
    // after the child dies, and the test would hang.
    close(fds[1]);
    return {pid, fds[0]};
}

// Call once per child: after waitpid the pid may be reused. A child that has already died stays a
// zombie until then, so the extra signal does nothing and the status still tells how it really
// ended.
int KillAndReap(const Child& child) {
    kill(child.pid, SIGKILL);
    int status = 0;
    waitpid(child.pid, &status, 0);
    close(child.fd);
    return status;
}

class PlayerPrefsCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        PlayerPrefs::Close();  // nothing open in this process when it forks
    }
    void TearDown() override { PlayerPrefs::Close(); }

    engine::testing::ScratchDir dir_;
};

// The first generation is committed, then the child is stopped with the second one written but not
// committed. The distinct exit codes 2, 3 and 4 show in the failure message how far a child got if
// it never reached the hook.
TEST_F(PlayerPrefsCrashTest, KillBeforeCommitLeavesGenerationOne) {
    constexpr int kKeys = 3000;
    const std::filesystem::path dir = dir_.path();
    const std::filesystem::path wal = dir / "prefs.sqlite3-wal";
    Child child = Spawn([&](int fd) {
        if (!PlayerPrefs::Open(dir)) _exit(2);
        for (int i = 0; i < kKeys; ++i) PlayerPrefs::SetString(Key(i), "gen1-" + std::to_string(i));
        PlayerPrefs::SetInt("gen", 1);
        if (!PlayerPrefs::Save()) _exit(3);
        const std::int64_t walAfterGen1 = FileSize(wal);
        // Generation 2 is large enough to spill uncommitted pages into the WAL before COMMIT.
        const std::string padding(1500, 'p');
        // The padding alone comes to 3000 * 1500 = 4.5 million bytes.
        for (int i = 0; i < kKeys; ++i) PlayerPrefs::SetString(Key(i), "gen2-" + std::to_string(i) + padding);
        PlayerPrefs::SetInt("gen", 2);
        // Runs inside the second Save, after the rows are written. Sending both sizes tells the
        // parent that the moment has come and lets it verify that pages had spilled.
        PlayerPrefs::SetBeforeCommitHookForTesting([&] {
            const std::int64_t sizes[2] = {walAfterGen1, FileSize(wal)};
            WriteAll(fd, sizes, sizeof sizes);
            for (;;) pause();  // wait for the kill
        });
        PlayerPrefs::Save();
        _exit(4);
    });
    ASSERT_GT(child.pid, 0);
    std::int64_t sizes[2] = {0, 0};
    // Blocks until the hook reports. If the child exits early, the pipe closes and this returns
    // false instead of waiting forever.
    const bool reported = ReadAll(child.fd, sizes, sizeof sizes);
    // Reaped before the assertions, so a failing one does not leave a paused child behind.
    const int status = KillAndReap(child);
    ASSERT_TRUE(reported) << "child exited early with status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_GT(sizes[1], sizes[0]) << "uncommitted generation 2 pages should have reached the WAL";

    // The log now holds pages without a commit record, which SQLite must ignore when it recovers.
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    EXPECT_EQ(PlayerPrefs::GetInt("gen"), 1);
    int wrong = 0;
    for (int i = 0; i < kKeys; ++i)
        if (PlayerPrefs::GetString(Key(i)) != "gen1-" + std::to_string(i)) ++wrong;
    EXPECT_EQ(wrong, 0) << "keys not at generation 1";
}

TEST_F(PlayerPrefsCrashTest, KillAtRandomMomentsLeavesOneWholeGeneration) {
    constexpr int kKeys = 400;
    constexpr int kRounds = 8;
    const std::filesystem::path dir = dir_.path();
    // The fixed seed repeats the same delays on each run, though scheduling still varies where the
    // kill lands.
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> delayUs(0, 40000);

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The child saves generation after generation, reporting each one once Save has returned.
        Child child = Spawn([&](int fd) {
            if (!PlayerPrefs::Open(dir)) _exit(2);
            // Continues from the generation that survived the previous round, so numbers keep
            // growing and old rows cannot pass for new ones.
            for (int gen = PlayerPrefs::GetInt("gen") + 1;; ++gen) {
                for (int i = 0; i < kKeys; ++i) PlayerPrefs::SetString(Key(i), "gen-" + std::to_string(gen));
                PlayerPrefs::SetInt("gen", gen);
                if (!PlayerPrefs::Save()) _exit(3);
                WriteAll(fd, &gen, sizeof gen);
            }
        });
        ASSERT_GT(child.pid, 0);
        int lastReported = 0;
        // Waiting for the first report ensures that at least one save of this round has finished
        // before the random delay begins.
        ASSERT_TRUE(ReadAll(child.fd, &lastReported, sizeof lastReported));
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        // The kill comes before the pipe is drained; a living child would go on reporting and the
        // loop below might never end.
        kill(child.pid, SIGKILL);
        // Reads the reports still queued in the pipe and keeps the newest, stopping at the end of
        // file that the child's death causes.
        for (int gen = 0; ReadAll(child.fd, &gen, sizeof gen);) lastReported = gen;
        const int status = KillAndReap(child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with status " << status;

        ASSERT_TRUE(PlayerPrefs::Open(dir));
        const int gen = PlayerPrefs::GetInt("gen");
        // Not an equality: the child can die after a commit but before reporting it. With 6
        // reported last, finding 7 is correct, while 5 would mean a completed save was lost.
        EXPECT_GE(gen, lastReported);
        int wrong = 0;
        for (int i = 0; i < kKeys; ++i)
            if (PlayerPrefs::GetString(Key(i)) != "gen-" + std::to_string(gen)) ++wrong;
        EXPECT_EQ(wrong, 0) << "keys not at generation " << gen;
        // The next round forks again, and no connection may be open in this process by then.
        PlayerPrefs::Close();
    }
}

}  // namespace
