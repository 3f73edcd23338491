/*
 * Checks how encrypted preferences are written, read back and rescued when they cannot be read. A
 * value is encrypted with the configured key, stored as Base64 text in PlayerPrefs, and decoded
 * the other way on reading. Expected texts are fixed in the tables, so a change to the stored
 * format fails here before it makes existing saves unreadable. The key comes from an environment
 * variable or the settings, and the fixture resets that shared state around each test. Several
 * tests also capture the log to check what it may and may not contain.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "data/PlayerPrefsEncryptedStorage.h"
#include "engine/assets/Resources.h"
#include "engine/crypto/Base64.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace gg {
namespace {

// The shipped key text, only to check that it never reaches the log.
constexpr const char* kShippedKey = "Kiwi_hidden_pin";

// Starts and ends each test with the key from the settings. The environment variable and the
// loaded key outlive a single test, so one left behind would change the stored texts of the next.
class EncryptedStorageTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        unsetenv("GG_ENCRYPTION_KEY");
        // Clearing the variable is not enough by itself: a key loaded earlier has to be dropped
        // too, and in this order, or the old variable would be picked up again.
        PlayerPrefsEncryptedStorage::ReloadEncryptionKey();
    }
    void TearDown() override {
        unsetenv("GG_ENCRYPTION_KEY");
        PlayerPrefsEncryptedStorage::ReloadEncryptionKey();
        EngineTest::TearDown();
    }
    // Covers only what was logged while the capture was alive, so the capture must be created
    // before the calls under test.
    static void ExpectKeyNeverLogged(const LogCapture& log) {
        for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(kShippedKey), std::string::npos) << line.text;
    }
};

struct KnownAnswer {
    std::string value;
    std::string stored;
};

class EncryptedKnownAnswerTest : public EncryptedStorageTest, public ::testing::WithParamInterface<KnownAnswer> {};

// The value is written twice because equal input must give equal text; a random element in the
// encryption would pass the round trip but fail the second comparison.
TEST_P(EncryptedKnownAnswerTest, TheStoredTextIsTheBase64OfTheCiphertext) {
    ASSERT_TRUE(PlayerPrefsEncryptedStorage::SetEncryptedString("value", GetParam().value));
    EXPECT_EQ(PlayerPrefs::GetString("value"), GetParam().stored);
    EXPECT_EQ(PlayerPrefsEncryptedStorage::GetEncryptedString("value"), GetParam().value);
    ASSERT_TRUE(PlayerPrefsEncryptedStorage::SetEncryptedString("value", GetParam().value));
    EXPECT_EQ(PlayerPrefs::GetString("value"), GetParam().stored) << "equal values give equal texts";
}

// The sixteen-byte value fills one block exactly and still grows to a second one for padding, so
// its text is longer than the others. Empty text also takes a whole block. Cases are named by
// index because GoogleTest names cannot be empty or hold characters such as é.
INSTANTIATE_TEST_SUITE_P(
    Values, EncryptedKnownAnswerTest,
    ::testing::Values(KnownAnswer{"200", "PJElAsxWmcB1Z8AVEzNSSw=="}, KnownAnswer{"0", "mmEUaI08WVGN/cSax8s0TQ=="},
                      KnownAnswer{"", "nwrm4Ib5QReO7S9hWWA2cg=="},
                      KnownAnswer{"1234567890123456", "/y61RCQc+OMowqQUOiOGTOUZ3Vxs/1NejuKBjJkIM/8="},
                      KnownAnswer{"é", "xHW6XdO4uKvki4w5ZlZFUQ=="}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(EncryptedStorageTest, AnIntegerIsStoredAsItsDecimalTextInOneBlock) {
    LogCapture log;
    ASSERT_TRUE(PlayerPrefsEncryptedStorage::SetEncryptedInt("money", 200));
    const std::string stored = PlayerPrefs::GetString("money");
    EXPECT_EQ(stored, "PJElAsxWmcB1Z8AVEzNSSw==");
    // Sixteen bytes make six Base64 groups of four characters, hence 24.
    EXPECT_EQ(stored.size(), 24u);
    EXPECT_EQ(crypto::Base64Decode(stored)->size(), 16u);
    EXPECT_EQ(PlayerPrefsEncryptedStorage::GetEncryptedInt("money"), 200);
    EXPECT_EQ(PlayerPrefsEncryptedStorage::GetEncryptedInt("missing"), std::nullopt);
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges()) << "nothing here flushes";
    ExpectKeyNeverLogged(log);
}

TEST_F(EncryptedStorageTest, EncryptAndDecryptUseTheKeyTheyAreGiven) {
    const std::string stored = PlayerPrefsEncryptedStorage::Encrypt("hello", "another key");
    EXPECT_EQ(PlayerPrefsEncryptedStorage::Decrypt(stored, "another key"), "hello");
    // Decrypting with the wrong key may fail or may yield other text; comparing with an optional
    // accepts both outcomes and rejects only the original.
    EXPECT_NE(PlayerPrefsEncryptedStorage::Decrypt(stored, "a third key"), std::optional<std::string>("hello"));
    EXPECT_EQ(PlayerPrefsEncryptedStorage::Encrypt("200", kShippedKey), "PJElAsxWmcB1Z8AVEzNSSw==");
    LogCapture log;
    EXPECT_EQ(PlayerPrefsEncryptedStorage::Encrypt("x", "clé"), "") << "a key outside ASCII is refused";
    EXPECT_TRUE(log.Contains("plain ASCII", LogLevel::Error));
}

// A stored text that cannot be read as an integer. The name becomes the test's suffix, so it has
// to stay alphanumeric.
struct BadStored {
    std::string name;
    std::string text;
    bool encryptFirst = false;  // store the ciphertext of `text` rather than `text` itself
};

void PrintTo(const BadStored& b, std::ostream* os) {
    *os << b.name;
}

class UnreadableValueTest : public EncryptedStorageTest, public ::testing::WithParamInterface<BadStored> {};

TEST_P(UnreadableValueTest, IsLoggedByKeyAndReadsAsNothing) {
    // Encrypting first reaches the later failure, where the text decrypts properly but is not a
    // number.
    const std::string stored =
        GetParam().encryptFirst ? PlayerPrefsEncryptedStorage::Encrypt(GetParam().text, kShippedKey) : GetParam().text;
    PlayerPrefs::SetString("money", stored);
    LogCapture log;
    EXPECT_EQ(PlayerPrefsEncryptedStorage::GetEncryptedInt("money"), std::nullopt);
    EXPECT_TRUE(log.Contains("\"money\"", LogLevel::Error));
    ExpectKeyNeverLogged(log);
    // Searching for empty text succeeds at position 0 in any line, so the check would fail for the
    // empty row. For the encrypted row this looks for the plain text, which must not be logged
    // either.
    if (!GetParam().text.empty())
        for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(GetParam().text), std::string::npos);

    // The text is kept aside, as it was, before anything overwrites it; it is said once.
    EXPECT_EQ(PlayerPrefs::GetString("money.unreadable-1", "<none>"), stored);
    EXPECT_EQ(PlayerPrefsEncryptedStorage::GetEncryptedInt("money"), std::nullopt);
    ASSERT_TRUE(PlayerPrefsEncryptedStorage::SetEncryptedInt("money", 0));
    EXPECT_EQ(PlayerPrefsEncryptedStorage::GetEncryptedInt("money"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("money.unreadable-1", "<none>"), stored);
    EXPECT_FALSE(PlayerPrefs::HasKey("money.unreadable-2"));
    EXPECT_EQ(log.Count("\"money\"", LogLevel::Warn), 1);
}

// Here no read comes before the write, so the write itself has to notice the unreadable text and
// keep it. A different bad text later gets the next number rather than replacing the first copy.
TEST_F(EncryptedStorageTest, AWriteOverAnUnreadableTextKeepsItFirstAndEachTextOnce) {
    PlayerPrefs::SetString("diamond", "%%%%");
    LogCapture log;
    ASSERT_TRUE(PlayerPrefsEncryptedStorage::SetEncryptedInt("diamond", 5));
    EXPECT_EQ(PlayerPrefsEncryptedStorage::GetEncryptedInt("diamond"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("diamond.unreadable-1"), "%%%%");
    EXPECT_TRUE(log.Contains("a copy is kept under \"diamond.unreadable-1\"", LogLevel::Error));

    PlayerPrefs::SetString("diamond", "QUJD");  // spoilt again, another way
    ASSERT_TRUE(PlayerPrefsEncryptedStorage::SetEncryptedInt("diamond", 6));
    EXPECT_EQ(PlayerPrefs::GetString("diamond.unreadable-1"), "%%%%");
    EXPECT_EQ(PlayerPrefs::GetString("diamond.unreadable-2"), "QUJD");
    ASSERT_TRUE(PlayerPrefsEncryptedStorage::SetEncryptedInt("diamond", 7));
    EXPECT_FALSE(PlayerPrefs::HasKey("diamond.unreadable-3")) << "a readable text is replaced without a copy";
    EXPECT_EQ(log.Count("\"diamond\"", LogLevel::Warn), 2);
}

INSTANTIATE_TEST_SUITE_P(Texts, UnreadableValueTest,
                         ::testing::Values(BadStored{"NotBase64", "%%%%"}, BadStored{"Empty", ""},
                                           BadStored{"NotABlock", "QUJD"},  // "ABC": three bytes
                                           BadStored{"Tampered",
                                                     "QJElAsxWmcB1Z8AVEzNSSw=="},  // first byte of "200" changed
                                           BadStored{"NotAnInteger", "two hundred", true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(EncryptedStorageTest, TheEnvironmentKeyTakesPrecedenceOverTheSettings) {
    setenv("GG_ENCRYPTION_KEY", "another key", 1);
    // Without a reload the key already in use would stay in force, and the new variable would have
    // no effect.
    PlayerPrefsEncryptedStorage::ReloadEncryptionKey();
    ASSERT_TRUE(PlayerPrefsEncryptedStorage::SetEncryptedInt("money", 200));
    EXPECT_EQ(PlayerPrefs::GetString("money"), PlayerPrefsEncryptedStorage::Encrypt("200", "another key"));
    EXPECT_EQ(PlayerPrefsEncryptedStorage::GetEncryptedInt("money"), 200);
}

TEST_F(EncryptedStorageTest, WithoutAConfiguredKeyNothingIsWritten) {
    testsupport::TempDir assets;
    std::filesystem::create_directories(assets.path() / "Settings");
    // The settings file exists and parses but holds no key, which separates this case from a
    // missing file. The temporary stream closes at the end of the statement, so the text is on
    // disk before it is read.
    std::ofstream(assets.path() / "Settings" / "settings.json") << "{\"somethingElse\": 1}";
    Resources::SetRoot(assets.path());
    LogCapture log;
    // Failing must leave the preference absent; falling back to plain text would expose the value.
    EXPECT_FALSE(PlayerPrefsEncryptedStorage::SetEncryptedInt("money", 200));
    EXPECT_FALSE(PlayerPrefs::HasKey("money"));
    EXPECT_TRUE(log.Contains("no encryption key configured", LogLevel::Error));
    // No reload follows, so a failed lookup must not be remembered once the assets root changes.
    // Moving the root back also stops it from pointing at the temporary directory, which is
    // removed when the test ends.
    Resources::SetRoot(testsupport::SourceAssets());
    EXPECT_TRUE(PlayerPrefsEncryptedStorage::SetEncryptedInt("money", 200)) << "the shipped settings are read again";
}

}  // namespace
}  // namespace gg
