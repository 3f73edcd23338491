/*
 * Drives the static PlayerPrefs store against a real SQLite file in a scratch folder and checks
 * what survives a save, a close and a reopen. Values that are set stay in memory until Save writes
 * the pending changes in one transaction, and Close drops whatever was not saved, so a test has to
 * save before it restarts. The fixture opens and closes the store around each test because its
 * state is shared by the whole process. RawDb reads the same file through its own connection,
 * which tells stored rows from values held in memory.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefsGroup.h"
#include "prefs/ScratchDir.h"
#include "support/CaseName.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;
namespace fs = std::filesystem;

// A second connection to the file, to see what is really stored.
class RawDb {
public:
    explicit RawDb(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~RawDb() { sqlite3_close(db_); }
    // The destructor closes the handle, so a copy would close the same connection twice.
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    std::string Text(const std::string& sql, const std::string& param = {}) {
        sqlite3_stmt* st = nullptr;
        std::string out = "<error>";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            // The statement decides whether to bind, not the emptiness of param: the empty string
            // is a legal key and must be bound like any other.
            if (sqlite3_bind_parameter_count(st) > 0)
                sqlite3_bind_text(st, 1, param.data(), static_cast<int>(param.size()), SQLITE_TRANSIENT);
            int rc = sqlite3_step(st);
            if (rc == SQLITE_ROW) {
                const unsigned char* t = sqlite3_column_text(st, 0);
                out = t ? reinterpret_cast<const char*>(t) : "<null>";
            } else if (rc == SQLITE_DONE) {
                out = "<none>";
            }
        }
        // Finalizing a null statement does nothing, so this also serves the path where prepare
        // failed. A statement left open would keep sqlite3_close from closing the connection.
        sqlite3_finalize(st);
        return out;
    }
    // Runs several statements separated by semicolons and stops at the first one that fails.
    bool Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* db_ = nullptr;
};

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Returns an empty string when the file cannot be opened, just as for an empty file.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Gives each test its own folder and an open, empty store. The folder is a member, so it is
// removed only after TearDown has closed the database in it.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ScratchDir leaves its path empty when it cannot create the folder, and an empty path
        // would put the store in the working directory.
        ASSERT_FALSE(dir_.path().empty());
        ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
    }
    void TearDown() override {
        // The hook outlives the test body, and some hooks hold references to its local variables,
        // so it has to go before anything else can use the store.
        PlayerPrefs::SetBeforeCommitHookForTesting({});
        PlayerPrefs::Close();
    }
    // Stands in for quitting and starting the game: Close forgets the values in memory, so later
    // reads can only come from the file.
    void Restart() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
    }
    fs::path File() const { return dir_.path() / "prefs.sqlite3"; }

    engine::testing::ScratchDir dir_;
};

TEST_F(PlayerPrefsTest, PrefsSurviveARestart) {
    // Longer than the largest SQLite page of 65536 bytes, so the value has to span several pages.
    const std::string big(200000, 'x');
    // The length is given because the constructor would otherwise stop at the NUL and keep only
    // "a".
    const std::string withNul("a\0b", 3);
    PlayerPrefs::SetInt("coins", -12345);
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    PlayerPrefs::SetFloat("volume", 0.45f);
    PlayerPrefs::SetString("name", "Küche €");
    PlayerPrefs::SetString("big", big);
    PlayerPrefs::SetString("nul", withNul);
    PlayerPrefs::SetString("empty", "");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());

    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), -12345);
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    // Exact equality is right here: a float widens to SQLite's 8-byte real without loss and
    // narrows back to the same float.
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.45f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Küche €");
    EXPECT_EQ(PlayerPrefs::GetString("big"), big);
    EXPECT_EQ(PlayerPrefs::GetString("nul"), withNul);
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // The default differs from the stored value, so an empty string that was lost on the way would
    // read as "default".
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("never-set"));
    EXPECT_EQ(PlayerPrefs::GetInt("never-set", 9), 9);
}

TEST_F(PlayerPrefsTest, StoreIsWalWithTheDeclaredTable) {
    PlayerPrefs::SetInt("i", 1);
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetString("s", "x");
    ASSERT_TRUE(PlayerPrefs::Save());
    RawDb raw(File());
    // WAL mode is recorded in the database file itself, which is why a second connection reports
    // it too.
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
    // Joins the stored kind and SQLite's own type into one string, such as "0:integer". The kinds
    // 0, 1 and 2 for int, float and string are part of the file format, so renumbering them would
    // make existing saves unreadable.
    EXPECT_EQ(raw.Text("SELECT kind || ':' || typeof(value) FROM prefs WHERE key = ?1", "i"), "0:integer");
    EXPECT_EQ(raw.Text("SELECT kind || ':' || typeof(value) FROM prefs WHERE key = ?1", "f"), "1:real");
    EXPECT_EQ(raw.Text("SELECT kind || ':' || typeof(value) FROM prefs WHERE key = ?1", "s"), "2:text");
}

TEST_F(PlayerPrefsTest, WrongKindReadsReturnTheDefault) {
    PlayerPrefs::SetInt("i", 3);
    PlayerPrefs::SetFloat("f", 2.5f);
    // The text looks like a number on purpose: a getter that converted would return 7 instead of
    // the default.
    PlayerPrefs::SetString("s", "7");
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();  // the kinds come back from the file too
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.0f), -1.0f);
    // HasKey ignores the kind, so a key can be present while a getter of another kind still
    // returns its default.
    EXPECT_TRUE(PlayerPrefs::HasKey("i") && PlayerPrefs::HasKey("f") && PlayerPrefs::HasKey("s"));

    // Setting another kind replaces the value and its kind.
    PlayerPrefs::SetString("i", "now text");
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllArePersistedBySave) {
    // Three keys, so that the single delete can be seen to leave the neighbours b and c alone.
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::SetInt("d", 4);  // set after DeleteAll: kept
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    EXPECT_EQ(PlayerPrefs::GetInt("d"), 4);
    RawDb raw(File());
    // Counts rows in the file, since HasKey could also be false for a row that was merely skipped
    // on load. Only d may be left.
    EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), "1");
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreNotPersistedAfterClose) {
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::SetString("doomed", "here");
    ASSERT_TRUE(PlayerPrefs::Save());
    // Makes one pending change of each sort: an overwrite, a new key and a delete. These are the 3
    // that the warning counts, and each must be undone after the reopen.
    PlayerPrefs::SetInt("kept", 2);
    PlayerPrefs::SetInt("new", 5);
    PlayerPrefs::DeleteKey("doomed");
    {
        LogCapture log;
        PlayerPrefs::Close();
        EXPECT_TRUE(log.Contains("drops 3 unsaved change(s)", LogLevel::Warn));
    }
    // Reads are allowed with no store open and simply find nothing.
    EXPECT_FALSE(PlayerPrefs::HasKey("kept"));  // Close drops memory as well
    ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("new"));
    EXPECT_EQ(PlayerPrefs::GetString("doomed"), "here");
}

TEST_F(PlayerPrefsTest, SaveWritesOnlyChangedKeys) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    {
        // Someone else changes b behind our back; a Save that does not touch b must leave it.
        RawDb raw(File());
        // The store still holds b = 2 in memory while the file now says 99. If Save wrote every
        // key it knows, the file would go back to 2.
        ASSERT_TRUE(raw.Exec("UPDATE prefs SET value = 99 WHERE key = 'b'"));
    }
    PlayerPrefs::SetInt("a", 10);
    // The setter compares with the value in memory, 2, and not with the 99 in the file, so b is
    // not marked as changed.
    PlayerPrefs::SetInt("b", 2);  // same value as in memory: not a change
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 10);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 99);
}

TEST_F(PlayerPrefsTest, FailedSaveRollsBackAndKeepsChangesForTheNextSave) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::SetInt("b", 3);
    // The hook runs after the rows are written but before the commit, so throwing there shows
    // whether the whole transaction is undone.
    PlayerPrefs::SetBeforeCommitHookForTesting([] { throw std::runtime_error("disk on fire"); });
    {
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_TRUE(log.Contains("disk on fire", LogLevel::Error));
    }
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
    {
        RawDb raw(File());
        // The old value 1 and the missing b show that neither the update nor the insert reached
        // the file.
        EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'a'"), "1");
        EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'b'"), "<none>");
    }
    // With the hook gone the next Save can commit. The values are not set again: they must still
    // be pending from the failed attempt.
    PlayerPrefs::SetBeforeCommitHookForTesting({});
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 3);
}

TEST_F(PlayerPrefsTest, SavesAskedInsideAGroupBecomeOneTransactionAtItsEnd) {
    int commits = 0;
    // The hook runs once for each transaction about to commit, so it counts real writes and not
    // calls to Save.
    PlayerPrefs::SetBeforeCommitHookForTesting([&] { ++commits; });
    {
        engine::PlayerPrefsGroup outer;
        PlayerPrefs::SetInt("a", 1);
        // Inside a group, true means that the save was accepted for later. Nothing is in the file
        // yet, as the raw query below shows.
        EXPECT_TRUE(PlayerPrefs::Save());
        {
            engine::PlayerPrefsGroup inner;
            PlayerPrefs::SetInt("b", 2);
            EXPECT_TRUE(PlayerPrefs::Save());
        }
        EXPECT_EQ(commits, 0) << "an inner group's end saves nothing while the outer one lives";
        {
            RawDb raw(File());
            EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'a'"), "<none>");
        }
        PlayerPrefs::SetInt("c", 3);  // after the last Save asked, before the group ends
    }
    // Two saves were asked for, yet the outer group's end makes a single commit.
    EXPECT_EQ(commits, 1);
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    Restart();
    // The sum 1 + 2 + 3 includes c, so the commit takes the state at the end of the group and not
    // at the last Save.
    EXPECT_EQ(PlayerPrefs::GetInt("a") + PlayerPrefs::GetInt("b") + PlayerPrefs::GetInt("c"), 6);

    // A group in which no save was asked writes nothing at its end: its changes wait for the next save.
    {
        engine::PlayerPrefsGroup quiet;
        PlayerPrefs::SetInt("d", 4);
    }
    // The counter still holds the one commit from the first group, and d stays pending.
    EXPECT_EQ(commits, 1);
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
}

TEST_F(PlayerPrefsTest, AValueTheStoreRefusesIsDroppedAndTheRestSaves) {
    PlayerPrefs::SetString("slot", "stored");
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Lowered only after the first save, so that "slot" already has a stored value that a refused
    // overwrite could damage.
    PlayerPrefs::SetLengthLimitForTesting(1000);
    PlayerPrefs::SetString("slot", std::string(5000, 'x'));
    // Here the key is over the limit and not the value, which has to be refused in the same way.
    PlayerPrefs::SetString(std::string(5000, 'k'), "a key too long");
    PlayerPrefs::SetInt("a", 2);
    // Deleting a key that was never stored must not disturb the save.
    PlayerPrefs::DeleteKey("gone");
    {
        LogCapture log;
        // The result is false even though a = 2 is committed in the same call: Save returns true
        // only if every change was stored.
        EXPECT_FALSE(PlayerPrefs::Save()) << "a refused change is not reported as saved";
        EXPECT_TRUE(log.Contains("key 'slot' (4 bytes, value 5000 bytes) is not saved", LogLevel::Error));
        EXPECT_TRUE(log.Contains("key 'kkkk", LogLevel::Error));
        EXPECT_FALSE(log.Contains("save to")) << "the transaction itself went through";
    }
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges()) << "a refused change is not retried for ever";
    PlayerPrefs::SetInt("b", 3);
    EXPECT_TRUE(PlayerPrefs::Save()) << "later saves are not held up";
    {
        LogCapture log;
        PlayerPrefs::Close();
        // The refused changes were given up at the save, so Close has nothing left to warn about.
        EXPECT_FALSE(log.Contains("drops"));
    }
    ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("slot"), "stored") << "the refused value leaves the stored one";
    EXPECT_FALSE(PlayerPrefs::HasKey(std::string(5000, 'k')));
}

// Runs `body` in a child process that cannot write to `dir` (nor, unless `filesWritable`, to its files) and returns
// what it reported (empty when every check held). Root writes anywhere, so a root child becomes "nobody" first.
std::string WithoutWriteAccess(const fs::path& dir, bool filesWritable, const std::function<std::string()>& body) {
    const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const fs::perms search = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // Search permission stays, or the files inside could not even be opened. Without write
    // permission on the folder, SQLite cannot create its side files next to the database.
    fs::permissions(dir, readable | search);
    for (const auto& entry : fs::directory_iterator(dir))
        fs::permissions(entry.path(), filesWritable ? readable | writable : readable);
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    // A child process is used because dropping root cannot be undone and because the store's state
    // is global. The caller closes the store first, since an open SQLite connection must not be
    // carried across a fork.
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string report;
        // The order matters: once the user id is changed, the process may no longer change its
        // groups. Setting the real, effective and saved ids together leaves no way back to root.
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0))
            report = "cannot drop root";
        else
            report = body();
        [[maybe_unused]] ssize_t n = write(fds[1], report.data(), report.size());
        // Leaves without running exit handlers or flushing output buffers copied from the parent.
        // Returning instead would let the child go on with the test and remove the folder that the
        // parent still uses.
        _exit(0);
    }
    // The parent has to close its own write end, or the read loop below would never see the end of
    // the pipe.
    close(fds[1]);
    std::string report;
    char buffer[512];
    // Reads up to the end before waiting: a report larger than the pipe's buffer would otherwise
    // block the child while the parent waits for it.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // Write access returns to the folder first and then to its files, so that the next round can
    // open the store normally and ScratchDir can remove everything.
    fs::permissions(dir, fs::perms::owner_all);
    for (const auto& entry : fs::directory_iterator(dir))
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    // A child that crashes before writing leaves an empty report, which would pass for success
    // without this note.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (the child failed)";
    return report;
}

TEST_F(PlayerPrefsTest, AReadOnlyFolderStillLoadsTheSaveAndSaysOnceThatNothingIsSaved) {
    PlayerPrefs::SetInt("coins", 12);
    PlayerPrefs::SetString("slot", "kept");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    ASSERT_FALSE(fs::exists(fs::path(File()) += "-wal")) << "a clean close leaves no log beside the file";
    // Taken after the clean close, when the whole save is in the main file and no log has to be
    // compared.
    const std::string bytes = ReadBytes(File());

    for (const bool fileWritable : {true, false}) {
        SCOPED_TRACE(fileWritable ? "the folder is read-only" : "the folder and the file are read-only");
        const std::string report = WithoutWriteAccess(dir_.path(), fileWritable, [this] {
            // Failures are gathered as text because test assertions made in the child would never
            // reach the parent's results.
            std::string failures;
            auto check = [&](bool ok, const char* what) {
                if (!ok) failures += std::string(what) + "; ";
            };
            LogCapture log;
            check(PlayerPrefs::Open(dir_.path()), "the store opens");
            check(PlayerPrefs::IsOpen() && PlayerPrefs::IsReadOnly(), "the store is open read-only");
            check(PlayerPrefs::GetInt("coins") == 12 && PlayerPrefs::GetString("slot") == "kept", "the save is loaded");
            PlayerPrefs::SetInt("coins", 13);
            check(!PlayerPrefs::Save(), "a save reports that nothing was written");
            PlayerPrefs::Save();
            PlayerPrefs::Close();
            // Two saves were refused by now, yet the message may appear only once.
            check(log.Count("progress will NOT be saved", LogLevel::Error) == 1,
                  "one error says progress is not saved");
            // The one message counted is the error above. It follows that Close adds no warning
            // about coins = 13, although that change was never saved.
            check(log.Count("", LogLevel::Warn) == 1, "nothing else is logged at warn or above");
            return failures;
        });
        EXPECT_EQ(report, "");
        // Compared inside EXPECT_TRUE so that a failure does not print the binary contents.
        EXPECT_TRUE(ReadBytes(File()) == bytes) << "the file is left as it was";
    }
    ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
    EXPECT_FALSE(PlayerPrefs::IsReadOnly());
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 12);
}

TEST_F(PlayerPrefsTest, SaveWithoutAStoreFailsButMemoryWorks) {
    // TearDown will close again, so Close has to accept a store that is already closed.
    PlayerPrefs::Close();
    PlayerPrefs::SetInt("a", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains("no store is open", LogLevel::Error));
}

TEST_F(PlayerPrefsTest, UnreadableStoredValuesAreSkipped) {
    PlayerPrefs::SetInt("good", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Rows are loaded when the store opens, so it has to be closed while they are planted.
    PlayerPrefs::Close();
    {
        RawDb raw(File());
        // Each row breaks one rule: text under the int kind, 2^40 in a 32-bit int, 1e300 above the
        // float maximum of about 3.4e38, a kind outside 0 to 2, and an integer under the string
        // kind. The last row is the exception: an integer under the float kind is accepted and
        // reads as 3.0.
        ASSERT_TRUE(
            raw.Exec("INSERT INTO prefs VALUES('int-as-text', 0, 'x'), ('int-too-big', 0, 1099511627776),"
                     "('float-too-big', 1, 1e300), ('unknown-kind', 9, 1), ('string-as-int', 2, 5),"
                     "('float-from-int', 1, 3)"));
    }
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("float-from-int"), 3.0f);
    for (const char* key : {"int-as-text", "int-too-big", "float-too-big", "unknown-kind", "string-as-int"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_TRUE(log.Contains(std::string("skipped stored key '") + key + "'", LogLevel::Warn)) << key;
    }
    // A skipped row can still be deleted.
    PlayerPrefs::DeleteKey("unknown-kind");
    // The key was never in memory, so the delete must be recorded for the file even when HasKey is
    // false.
    ASSERT_TRUE(PlayerPrefs::Save());
    RawDb raw(File());
    EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs WHERE key = 'unknown-kind'"), "0");
}

// Floats must read back bit for bit (NaN only as some NaN).
class PlayerPrefsFloatTest : public PlayerPrefsTest, public ::testing::WithParamInterface<float> {};

TEST_P(PlayerPrefsFloatTest, FloatReadsBackIdenticalAfterRestart) {
    const float value = GetParam();
    PlayerPrefs::SetFloat("f", value);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    ASSERT_TRUE(PlayerPrefs::HasKey("f"));
    // The default is none of the tested values, so a read that fell back to it would be noticed.
    const float back = PlayerPrefs::GetFloat("f", 123.0f);
    // SQLite stores a NaN as NULL, so its bits cannot survive and only the fact that it is a NaN
    // can be checked.
    if (std::isnan(value)) {
        EXPECT_TRUE(std::isnan(back));
    } else {
        // Compares bits because -0.0f == 0.0f is true, and a lost sign would go unseen.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << value << " -> " << back;
    }
}

// Covers both zeros, the limits of the range, the smallest denormal and the infinities. The
// literal 16777217 is 2^24 + 1, which a float cannot hold, so the value tested is 16777216.
INSTANTIATE_TEST_SUITE_P(Values, PlayerPrefsFloatTest,
                         ::testing::Values(0.1f, 0.45f, -0.0f, 0.0f, 3.1415927f, 7.038531e-26f, 16777217.0f,
                                           std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
                                           std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                                           std::numeric_limits<float>::infinity(),
                                           -std::numeric_limits<float>::infinity(),
                                           std::numeric_limits<float>::quiet_NaN()),
                         testsupport::CaseName());

// Keys and values are bound, never spliced into SQL.
class PlayerPrefsKeyTest : public PlayerPrefsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PlayerPrefsKeyTest, KeyIsStoredLiterally) {
    const std::string key = GetParam();
    // The text serves as key and as value, so both bindings are checked at once.
    PlayerPrefs::SetString(key, key);
    PlayerPrefs::SetInt("other", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString(key), key);
    EXPECT_EQ(PlayerPrefs::GetInt("other"), 1);
    RawDb raw(File());
    // Two rows mean that no key ran as SQL and that none was taken for the other.
    EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), "2");
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = ?1", key), key);
    PlayerPrefs::DeleteKey(key);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Text finalizes its statement, so this connection holds no old snapshot and sees the new
    // commit. One row left means that a key such as "%_*" did not match "other" as a pattern.
    EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), "1");
}

INSTANTIATE_TEST_SUITE_P(Keys, PlayerPrefsKeyTest,
                         ::testing::Values("it's", "\"quoted\"", "x'); DROP TABLE prefs; --", "a' OR '1'='1", "%_*",
                                           "?1", "key with spaces", "", "ключ", "semi;colon"),
                         testsupport::CaseName());

// An unreadable file is kept aside under a numbered name and a new store starts.
struct BadFile {
    // Becomes the test's name suffix, so it may hold only letters, digits and underscores.
    const char* name;
    // Spoils the file at the given path. It is called while the store is closed.
    std::function<void(const fs::path&)> make;
};

// GoogleTest finds this by its name and argument type. Without it, a failure would print the raw
// bytes of the struct.
void PrintTo(const BadFile& f, std::ostream* os) {
    *os << f.name;
}

class PlayerPrefsCorruptTest : public PlayerPrefsTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(PlayerPrefsCorruptTest, UnreadableFileIsMovedAsideAndANewStoreStarts) {
    PlayerPrefs::SetInt("old", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    GetParam().make(File());
    const std::string bytes = ReadBytes(File());

    // The second round breaks the store again to show that the next number is used: the first file
    // becomes corrupt-1, the second corrupt-2, and neither overwrites the other.
    for (int n = 1; n <= 2; ++n) {
        LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
        EXPECT_TRUE(log.Contains("is unreadable", LogLevel::Error));
        EXPECT_FALSE(PlayerPrefs::HasKey("old"));
        const fs::path aside = dir_.path() / ("prefs.sqlite3.corrupt-" + std::to_string(n));
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_TRUE(ReadBytes(aside) == bytes) << "the file moved aside is the unreadable one, unchanged";
        PlayerPrefs::Close();
        // The first round left a fresh store at this path, hence the overwrite. The store is
        // closed by now, so the file can be replaced.
        if (n == 1) fs::copy_file(aside, File(), fs::copy_options::overwrite_existing);  // broken again
    }
    // The second round ended with a new store in place, which must now open and save like any
    // other.
    ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
    PlayerPrefs::SetInt("new", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("new"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlayerPrefsCorruptTest,
    ::testing::Values(BadFile{"Empty",
                              [](const fs::path& f) {
                                  // The path is copied because += changes it in place. Removing a
                                  // file that does not exist is no error, so a clean close that
                                  // left no log is fine.
                                  fs::remove(fs::path(f) += "-wal");
                                  fs::remove(fs::path(f) += "-shm");
                                  // SQLite itself takes a zero-length file for a new database, so
                                  // the store has to recognise this case on its own.
                                  WriteBytes(f, "");
                              }},
                      BadFile{"Garbage",
                              [](const fs::path& f) {
                                  fs::remove(fs::path(f) += "-wal");
                                  fs::remove(fs::path(f) += "-shm");
                                  WriteBytes(f, std::string(8192, '\x5a'));
                              }},
                      BadFile{"OtherTableShape",
                              [](const fs::path& f) {
                                  RawDb raw(f);
                                  // A valid database whose table lacks the kind column: the file
                                  // opens, and only a check of the table's shape can reject it.
                                  ASSERT_TRUE(raw.Exec("DROP TABLE prefs; CREATE TABLE prefs(key TEXT, value)"));
                              }},
                      BadFile{"DamagedPage",
                              [](const fs::path& f) {
                                  {
                                      RawDb raw(f);  // fold the WAL into the file, then spoil a b-tree page
                                      ASSERT_TRUE(raw.Exec("PRAGMA journal_mode=DELETE"));
                                  }
                                  // Opening for both reading and writing keeps the existing
                                  // contents, so only the bytes written below change.
                                  std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
                                  // With 4096-byte pages this is in the second page, just past an
                                  // 8-byte page header. The first page stays intact, so the file
                                  // still looks like a database until that page is read.
                                  io.seekp(4096 + 8);
                                  io << std::string(64, '\xff');
                              }}),
    [](const ::testing::TestParamInfo<BadFile>& p) { return std::string(p.param.name); });

}  // namespace
