// The kill test's hook: which moments it takes, what its trace says of a store save and of an opening, and a kill
// inside SQLite's commit that leaves the last save whole.
#include "engine/platform/KillSwitch.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "prefs/ScratchDir.h"

namespace {

namespace ks = engine::KillSwitch;
using engine::PlayerPrefs;

// A file that cannot be opened gives an empty list, not an error, so callers should check for
// lines before using front or back.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Compares whole lines, so a record matches only if its key, kind and hash all agree.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The store and the kill switch are both process-wide, so they are closed and cleared before and
// after each test to keep armed points and counts from leaking into the next one.
class KillSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Close();
        ks::Reset();
    }
    void TearDown() override {
        PlayerPrefs::Close();
        ks::Reset();
    }
    std::filesystem::path Trace() const { return dir_.path() / "trace"; }
    engine::testing::ScratchDir dir_;
};

// Numbers start at 1, and only "save" takes a second one. The twenty-digit case exceeds 64 bits
// and must be refused, not wrapped. A refused spec must also leave the switch unarmed.
TEST_F(KillSwitchTest, TakesAFrameOrASavePointFromOne) {
    struct Case {
        const char* spec;
        bool taken;
    };
    for (const Case c : {Case{"frame:1", true}, Case{"save:250", true}, Case{"save:3:12", true}, Case{"frame:0", false},
                         Case{"save:-3", false}, Case{"save:", false}, Case{"save:2x", false}, Case{"save:0:4", false},
                         Case{"save:3:", false}, Case{"save:1:2:3", false}, Case{"frame:2:3", false},
                         Case{"frame:99999999999999999999", false}, Case{"quit:4", false}, Case{"", false}}) {
        SCOPED_TRACE(c.spec);
        EXPECT_EQ(ks::IsSpec(c.spec), c.taken);
        EXPECT_EQ(ks::Arm(c.spec), c.taken);
        EXPECT_EQ(ks::Armed(), c.taken);
        // Without this, one accepted spec would leave the switch armed and spoil the check of the
        // next refused one.
        ks::Reset();
    }
}

TEST_F(KillSwitchTest, TheTraceListsWhatASaveCommittedAndWhatTheNextOpeningFound) {
    // Tracing starts before the store opens, so the very first line can report the empty store as
    // "loaded 0".
    ASSERT_TRUE(ks::SetTrace(Trace()));
    const std::filesystem::path data = dir_.path() / "data";
    ASSERT_TRUE(PlayerPrefs::Open(data));
    PlayerPrefs::SetInt("coins", 5);
    PlayerPrefs::SetString("gone", "x");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetString("name", "Küche");
    PlayerPrefs::DeleteKey("gone");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(data));
    ks::Finish();

    const std::vector<std::string> lines = Lines(Trace());
    // A record is the key in hex, a digit for the kind (0 for the integer and 2 for the text here)
    // and a hash over kind and value.
    const std::string coins = ks::Hex("coins") + " 0 " + ks::Hash(0, "5");
    const std::string name = ks::Hex("name") + " 2 " + ks::Hash(2, "Küche");
    EXPECT_EQ(lines.front(), "loaded 0");
    EXPECT_TRUE(Has(lines, "set " + coins));
    EXPECT_TRUE(Has(lines, "set " + name));
    EXPECT_TRUE(Has(lines, "del " + ks::Hex("gone")));
    // Three keys were set and one deleted, so the second opening finds two.
    EXPECT_TRUE(Has(lines, "loaded 2"));
    EXPECT_TRUE(Has(lines, "have " + coins));
    EXPECT_TRUE(Has(lines, "have " + name));
    // This is the exact line a lost deletion would produce.
    EXPECT_FALSE(Has(lines, "have " + ks::Hex("gone") + " 2 " + ks::Hash(2, "x")));
    int opens = 0, commits = 0;
    for (const std::string& l : lines) {
        opens += l.starts_with("open ");
        commits += l.starts_with("committed ");
    }
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(opens, 2) << "each save is one save of its own";
    EXPECT_TRUE(lines.back().starts_with("end ")) << lines.back();
    EXPECT_NE(ks::Hash(0, "5"), ks::Hash(2, "5")) << "the kind is part of a value";
}

TEST_F(KillSwitchTest, AKillInsideTheCommitLeavesTheLastSaveWhole) {
    const std::filesystem::path data = dir_.path() / "data";
    ASSERT_TRUE(PlayerPrefs::Open(data));
    PlayerPrefs::SetString("record", "first");
    PlayerPrefs::SetInt("count", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // EXPECT_EXIT runs its block in a child process, and an open SQLite connection must not be
    // carried into one. If the kill never came, the child would reach exit(0) and the signal check
    // would fail.
    PlayerPrefs::Close();

    // Two rows, the moment before the commit, then SQLite's first write into its log: the fourth point.
    EXPECT_EXIT(
        {
            ks::Reset();  // the points counted by the first save stay with the parent
            ks::Arm("save:4");
            ks::SetTrace(Trace());
            PlayerPrefs::Open(data);
            PlayerPrefs::SetString("record", "second");
            PlayerPrefs::SetInt("count", 2);
            PlayerPrefs::Save();
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // The child wrote this file. Its last line names the point of death, so it had to reach the
    // file before the signal was sent.
    const std::vector<std::string> lines = Lines(Trace());
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().starts_with("kill sqlite-")) << lines.back();

    ASSERT_TRUE(PlayerPrefs::Open(data));
    // Joining both values catches a half-applied save: a mixture would read "second1" or "first2".
    EXPECT_EQ(PlayerPrefs::GetString("record") + std::to_string(PlayerPrefs::GetInt("count")), "first1");
}

}  // namespace
