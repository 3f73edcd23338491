/*
 * Checks the Resources text loader against real files in a scratch folder: lookup by a name
 * without extension, refused paths, links, and asynchronous requests. Resources keeps static
 * state, so the fixture resets it and sets its root around each test; assets live in the Resources
 * folder below that root. LoadText, LoadTextAsset and Exists answer at once, while LoadAsync
 * returns a shared request that the second Resources::Tick after the call completes. Captured log
 * lines tell a missing asset, which is a warning, from a refused path, which is an error.
 */
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "prefs/ScratchDir.h"
#include "support/CaseName.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::ResourceRequest;
using engine::Resources;
namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty scratch path would make the writes below land relative to the working
        // directory, so setup stops here.
        ASSERT_FALSE(dir_.path().empty());
        Resources::Reset();
        Resources::SetRoot(dir_.path());
        Write("ExcelConfig/LevelConfig.json", R"([{"id":1}])");
    }
    // Runs before dir_ is destroyed, so Resources holds no root or request for the folder by then.
    void TearDown() override {
        Resources::Reset();
        Resources::SetRoot({});
    }
    // Writes a file under the Resources folder.
    void Write(const std::string& relative, const std::string& text) const { WriteAt(Res() / relative, text); }
    // An ofstream does not create folders, so the parents are made first. Binary mode keeps line
    // ends as given, and the temporary stream closes at the end of the statement, so the text can
    // be read right after.
    static void WriteAt(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    fs::path Res() const { return dir_.path() / "Resources"; }

    engine::testing::ScratchDir dir_;
};

TEST_F(ResourcesTest, LoadsATextAssetByNameWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("ExcelConfig/LevelConfig"), R"([{"id":1}])");
    auto asset = Resources::LoadTextAsset("ExcelConfig/LevelConfig");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->name, "LevelConfig");
    EXPECT_EQ(asset->text, R"([{"id":1}])");
    EXPECT_TRUE(Resources::Exists("ExcelConfig/LevelConfig"));
}

TEST_F(ResourcesTest, BytesComeBackUnchanged) {
    // The length is given because the text begins with a zero byte; without it the string would
    // end up empty. The bytes also hold a CR LF pair and 0xff, which text mode or a UTF-8
    // conversion could change.
    const std::string bytes("\x00\x01\xff\r\n\xc3\xa9", 7);
    Write("Blob.bytes", bytes);
    EXPECT_EQ(Resources::LoadText("Blob"), bytes);
}

TEST_F(ResourcesTest, EveryLoadReadsTheFile) {
    EXPECT_EQ(Resources::LoadText("ExcelConfig/LevelConfig"), R"([{"id":1}])");
    // Overwrites a file that has already been loaded; a cached copy would still give the old text
    // below.
    Write("ExcelConfig/LevelConfig.json", "changed");
    EXPECT_EQ(Resources::LoadText("ExcelConfig/LevelConfig"), "changed");
}

TEST_F(ResourcesTest, MissingAssetWarnsAndGivesNothing) {
    fs::create_directories(Res() / "Folder");  // a folder is not an asset
    for (const char* path : {"ExcelConfig/Nope", "Folder"}) {
        // A new capture for each path, so that the message of one cannot satisfy the check of the
        // next.
        LogCapture log;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_EQ(Resources::LoadTextAsset(path), nullptr) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_TRUE(log.Contains(std::string("Resources: no asset at '") + path + "'", LogLevel::Warn)) << path;
        EXPECT_FALSE(log.Contains("Resources:", LogLevel::Error)) << path;
    }
}

TEST_F(ResourcesTest, NothingLoadsBeforeTheRootIsSet) {
    Resources::SetRoot({});
    LogCapture log;
    EXPECT_EQ(Resources::LoadText("ExcelConfig/LevelConfig"), std::nullopt);
    EXPECT_TRUE(log.Contains("no assets folder set", LogLevel::Error));
}

// Which file a name picks when several candidates exist.
struct ExtensionCase {
    std::vector<std::string> present;  // suffixes of the files that exist
    std::string expected;              // the suffix whose file is loaded
};

// GoogleTest finds this overload by argument-dependent lookup and uses it when it prints a case,
// instead of dumping the raw bytes of the struct.
void PrintTo(const ExtensionCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.present);
}

class ResourcesExtensionTest : public ResourcesTest, public ::testing::WithParamInterface<ExtensionCase> {};

TEST_P(ResourcesExtensionTest, PicksJsonThenTxtThenBytesThenTheExactName) {
    // Each file's text names its own suffix, so the loaded text tells which file was picked.
    for (const std::string& suffix : GetParam().present) Write("T/Table" + suffix, "from '" + suffix + "'");
    EXPECT_EQ(Resources::LoadText("T/Table"), "from '" + GetParam().expected + "'");
}

// Each case leaves out the winner of the case before it, so the next suffix in the order has to
// win: .json, .txt, .bytes, and last the bare name.
INSTANTIATE_TEST_SUITE_P(Order, ResourcesExtensionTest,
                         ::testing::Values(ExtensionCase{{"", ".bytes", ".txt", ".json"}, ".json"},
                                           ExtensionCase{{"", ".bytes", ".txt"}, ".txt"},
                                           ExtensionCase{{"", ".bytes"}, ".bytes"}, ExtensionCase{{""}, ""}),
                         testsupport::CaseName());

// Names that must not reach outside the Resources folder, and one that is fine.
struct PathCase {
    std::string path;
    bool accepted;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << '"';
    // Reads bytes as unsigned so that 0xc3 prints as \xc3 and not as a negative number. Printable
    // ASCII passes through, and a zero byte inside the name shows up as \x00.
    for (unsigned char ch : c.path) {
        if (ch >= 0x20 && ch < 0x7f)
            *os << ch;
        else
            *os << fmt::format("\\x{:02x}", ch);
    }
    *os << '"';
}

class ResourcesPathTest : public ResourcesTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(ResourcesPathTest, RefusesPathsOutsideTheRules) {
    const PathCase& c = GetParam();
    // The asked name already ends in .x, so this file is found only by the last step of the
    // lookup, the exact name.
    Write("ok/Name_1-2.x", "fine");
    WriteAt(dir_.path() / "x.json", "outside");  // what "../x" would reach
    EXPECT_EQ(Resources::IsValidPath(c.path), c.accepted);

    LogCapture log;
    const std::optional<std::string> text = Resources::LoadText(c.path);
    const auto asset = Resources::LoadTextAsset(c.path);
    const bool exists = Resources::Exists(c.path);
    if (c.accepted) {
        EXPECT_EQ(text, "fine");
        EXPECT_NE(asset, nullptr);
        EXPECT_TRUE(exists);
        EXPECT_FALSE(log.Contains("refused", LogLevel::Error));
    } else {
        EXPECT_EQ(text, std::nullopt);
        EXPECT_EQ(asset, nullptr);
        EXPECT_FALSE(exists);
        // LoadText, LoadTextAsset and Exists each log their own refusal, which makes 3. The
        // asynchronous request comes later and is not in this count.
        EXPECT_EQ(log.Count("Resources: refused path '" + c.path + "'", LogLevel::Error), 3);
    }

    // The asynchronous form follows the same rule, and still completes on a later frame.
    auto request = Resources::LoadAsync(c.path);
    Resources::Tick();
    EXPECT_FALSE(request->isDone());
    Resources::Tick();
    ASSERT_TRUE(request->isDone());
    // A refused request still reaches isDone, with a null asset, so code that waits for it is not
    // left hanging.
    EXPECT_EQ(request->asset() != nullptr, c.accepted);
}

// The name with a zero byte is built with an explicit length of 3; from the bare literal it would
// be cut to "a" and test something else. "a/../../b" starts inside the folder and climbs out
// halfway.
INSTANTIATE_TEST_SUITE_P(Table, ResourcesPathTest,
                         ::testing::Values(PathCase{"../x", false}, PathCase{"/etc/passwd", false},
                                           PathCase{"a/../../b", false}, PathCase{"a b", false}, PathCase{"a;b", false},
                                           PathCase{"", false}, PathCase{"C:/x", false}, PathCase{"a\\b", false},
                                           PathCase{"caf\xc3\xa9", false}, PathCase{std::string("a\0b", 3), false},
                                           PathCase{"ok/Name_1-2.x", true}),
                         testsupport::CaseName());

// The name rules are lexical; a link inside the folder must not lead out of it.
TEST_F(ResourcesTest, ALinkLeadingOutsideTheFolderIsRefused) {
    WriteAt(dir_.path() / "secret.json", "outside");
    fs::create_directories(Res() / "Links");
    fs::create_symlink(dir_.path() / "secret.json", Res() / "Links" / "File.json");
    // Here the link is a folder in the middle of the path, so looking only at the last part of
    // "Links/Up/secret" would not show that it leads outside.
    fs::create_directory_symlink(dir_.path(), Res() / "Links" / "Up");
    fs::create_symlink(Res() / "ExcelConfig" / "LevelConfig.json", Res() / "Links" / "Inside.json");
    for (const std::string path : {"Links/File", "Links/Up/secret"}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        EXPECT_FALSE(Resources::Exists(path));
        auto request = Resources::LoadAsync(path);
        Resources::Tick();
        Resources::Tick();
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->asset(), nullptr);
        // LoadText, Exists and the asynchronous load log one refusal each. The file does exist
        // behind the link, so the answer has to be a refusal and not "no asset".
        EXPECT_EQ(log.Count("Resources: refused path '" + path + "'", LogLevel::Error), 3);
        EXPECT_FALSE(log.Contains("no asset"));
    }
    EXPECT_EQ(Resources::LoadText("Links/Inside"), R"([{"id":1}])") << "a link that stays inside is followed";

    // The folder itself may be a link: what lies inside its real path is inside.
    engine::testing::ScratchDir other;
    fs::create_directory_symlink(Res(), other.path() / "Resources");
    Resources::SetRoot(other.path());
    // The file's real path lies under dir_, not under other, so the root has to be resolved as
    // well before the two are compared; otherwise every asset behind a linked folder would be
    // refused.
    EXPECT_EQ(Resources::LoadText("ExcelConfig/LevelConfig"), R"([{"id":1}])");
}

TEST_F(ResourcesTest, AsyncLoadCompletesOnALaterFrameOnly) {
    // Frame 1: the request is made right before this frame's Tick, which must not complete it.
    auto request = Resources::LoadAsync("ExcelConfig/LevelConfig");
    std::vector<ResourceRequest*> calls;
    // Setting the callback after LoadAsync has returned is early enough, because a request
    // completes only inside a Tick.
    request->completed = [&](ResourceRequest& r) { calls.push_back(&r); };
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->progress(), 0.0f);
    Resources::Tick();
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->asset(), nullptr);
    EXPECT_TRUE(calls.empty());

    // Frame 2.
    Resources::Tick();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->progress(), 1.0f);
    ASSERT_NE(request->asset(), nullptr);
    EXPECT_EQ(request->asset()->text, R"([{"id":1}])");
    EXPECT_EQ(request->asset()->name, "LevelConfig");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], request.get());

    Resources::Tick();
    EXPECT_EQ(calls.size(), 1u) << "completed fires once";
    // A completed request leaves the pending list, so a later Tick has nothing to fire again.
    EXPECT_EQ(Resources::PendingCount(), 0u);
}

TEST_F(ResourcesTest, AsyncLoadMadeAfterTheFramesTickWaitsForTwoTicks) {
    Resources::Tick();  // this frame's Tick has run
    // The wait is counted in Ticks from the request itself, so it is two whether the call comes
    // before or after the frame's own Tick.
    auto request = Resources::LoadAsync("ExcelConfig/LevelConfig");
    Resources::Tick();  // next frame: a request made before it, in the frame before, would complete now
    EXPECT_FALSE(request->isDone());
    Resources::Tick();
    EXPECT_TRUE(request->isDone());
}

TEST_F(ResourcesTest, AsyncMissingAssetCompletesEmpty) {
    auto request = Resources::LoadAsync("ExcelConfig/Nope");
    int calls = 0;
    // Adding 100 for a non-null asset keeps a wrong result apart from a single correct call, which
    // gives exactly 1.
    request->completed = [&](ResourceRequest& r) { calls += r.asset() == nullptr ? 1 : 100; };
    LogCapture log;
    Resources::Tick();
    Resources::Tick();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("no asset at 'ExcelConfig/Nope'", LogLevel::Warn));
}

TEST_F(ResourcesTest, DroppedRequestStillCompletesAndCallsBack) {
    int calls = 0;
    {
        auto request = Resources::LoadAsync("ExcelConfig/LevelConfig");
        // The caller's pointer ends with this block. Resources holds its own reference until
        // completion, so the request and its callback outlive the scope.
        request->completed = [&](ResourceRequest& r) { calls += r.asset() != nullptr; };
    }
    Resources::Tick();
    Resources::Tick();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Resources::PendingCount(), 0u);
}

TEST_F(ResourcesTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
    auto first = Resources::LoadAsync("ExcelConfig/LevelConfig");
    auto second = Resources::LoadAsync("ExcelConfig/LevelConfig");
    // The exception must be caught for each request inside Tick: it may not leave Tick, stop the
    // second callback or keep the first request from being done.
    first->completed = [](ResourceRequest&) { throw std::runtime_error("bad handler"); };
    bool secondCalled = false;
    second->completed = [&](ResourceRequest&) { secondCalled = true; };
    LogCapture log;
    Resources::Tick();
    Resources::Tick();
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(secondCalled);
    EXPECT_TRUE(log.Contains("completion callback of 'ExcelConfig/LevelConfig' threw: bad handler", LogLevel::Error));
}

TEST_F(ResourcesTest, LoadStartedFromACallbackCompletesOnALaterFrame) {
    std::shared_ptr<ResourceRequest> chained;
    auto request = Resources::LoadAsync("ExcelConfig/LevelConfig");
    // The capture of `request` itself is released once the callback has run.
    request->completed = [&chained, request](ResourceRequest&) {
        // Runs inside the second Tick, so the list of pending requests grows while Tick is working
        // on it. The new request must not complete in that same Tick; it is still pending after
        // the third and done after the fourth.
        chained = Resources::LoadAsync("ExcelConfig/LevelConfig");
    };
    Resources::Tick();
    Resources::Tick();
    ASSERT_NE(chained, nullptr);
    EXPECT_FALSE(chained->isDone());
    // The callback holds a reference to the request that owns it, a cycle that would keep the
    // request alive for good. A count of 1 shows that both the callback's copy and the one in
    // Resources are gone.
    EXPECT_EQ(request.use_count(), 1);
    Resources::Tick();
    EXPECT_FALSE(chained->isDone());
    Resources::Tick();
    EXPECT_TRUE(chained->isDone());
}

}  // namespace
