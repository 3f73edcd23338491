#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Log.h"
#include "support/EngineFixture.h"

using engine::DesktopJavaBridge;
using engine::JavaBridge;
using engine::JavaException;

namespace {

// An engine whose assets folder is a scratch directory with a StreamingAssets folder.
class JavaBridgeTest : public ::testing::Test {
protected:
    // The file outside.txt really exists, one level above StreamingAssets. A path that escaped the
    // folder would therefore read it successfully, so the refusal tests cannot pass merely because
    // the target is absent.
    void SetUp() override {
        std::filesystem::create_directories(Streaming() / "sub");
        std::ofstream(Streaming() / "GameConf.json") << R"j({"IsCn": false})j";
        std::ofstream(Streaming() / "sub" / "note.txt") << "inside";
        std::ofstream(assets.path() / "outside.txt") << "secret";
        eng = testsupport::MakeEngine(data.path(), assets.path());
    }
    void TearDown() override { eng.reset(); }
    std::filesystem::path Streaming() const { return assets.path() / "StreamingAssets"; }
    // The reference cast throws std::bad_cast if the current bridge is not a desktop one. A bridge
    // derived from the desktop one still passes.
    DesktopJavaBridge& Desktop() { return dynamic_cast<DesktopJavaBridge&>(JavaBridge::Current()); }

    testsupport::TempDir data;
    testsupport::TempDir assets;
    // Declared after both directories, so it is destroyed before them even without the reset in
    // TearDown.
    std::unique_ptr<engine::Engine> eng;
};

// A "." component is accepted, unlike "..". A file missing inside the folder raises the same
// exception type as a refused name.
TEST_F(JavaBridgeTest, ReadsAppAssetsInsideTheirFolder) {
    EXPECT_EQ(JavaBridge::Current().ReadTextFileFromAssets("GameConf.json"), R"j({"IsCn": false})j");
    EXPECT_EQ(JavaBridge::Current().ReadTextFileFromAssets("sub/note.txt"), "inside");
    EXPECT_EQ(JavaBridge::Current().ReadTextFileFromAssets("./sub/note.txt"), "inside");
    EXPECT_THROW(JavaBridge::Current().ReadTextFileFromAssets("missing.json"), JavaException);
}

// The label becomes part of the generated test name, so it must be unique in the list and hold
// only letters, digits or underscores.
struct RefusedPath {
    const char* label;
    const char* path;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class RefusedAssetPath : public JavaBridgeTest, public ::testing::WithParamInterface<RefusedPath> {};

// The name check and the read are tested separately: the check must say no by itself, and the read
// must act on it by throwing and logging an error.
TEST_P(RefusedAssetPath, IsRefusedAndLogged) {
    engine::LogCapture log;
    EXPECT_FALSE(DesktopJavaBridge::IsConfinedAssetName(GetParam().path));
    EXPECT_THROW(JavaBridge::Current().ReadTextFileFromAssets(GetParam().path), JavaException);
    EXPECT_TRUE(log.Contains("refused", engine::LogLevel::Error));
}

// A ".." component is refused even when it leads back inside: sub/../GameConf.json would resolve
// to a file that exists in the folder. Backslashes and drive letters are refused too, although
// POSIX treats both as ordinary file name characters.
INSTANTIATE_TEST_SUITE_P(
    Paths, RefusedAssetPath,
    ::testing::Values(RefusedPath{"Empty", ""}, RefusedPath{"ParentDir", "../outside.txt"},
                      RefusedPath{"ParentOnly", ".."}, RefusedPath{"ParentInside", "sub/../../outside.txt"},
                      RefusedPath{"ParentBackInside", "sub/../GameConf.json"}, RefusedPath{"Absolute", "/etc/passwd"},
                      RefusedPath{"Backslash", "..\\outside.txt"}, RefusedPath{"DriveLetter", "C:/outside.txt"}),
    [](const auto& param) { return std::string(param.param.label); });

TEST_F(JavaBridgeTest, NameWithAnEmbeddedNulIsRefused) {
    // The explicit length keeps the text after the NUL: 13 characters, the NUL, then 17 more make
    // 31. Without it the string would end at GameConf.json, a valid name, and the test would check
    // nothing.
    const std::string name("GameConf.json\0../../outside.txt", 31);
    EXPECT_FALSE(DesktopJavaBridge::IsConfinedAssetName(name));
    EXPECT_THROW(JavaBridge::Current().ReadTextFileFromAssets(name), JavaException);
}

// The name check looks at text alone and accepts the link, so the read itself has to resolve the
// path and notice that it ends outside the folder.
TEST_F(JavaBridgeTest, LinkLeadingOutOfTheFolderIsRefused) {
    std::error_code ec;
    std::filesystem::create_symlink(assets.path() / "outside.txt", Streaming() / "link.txt", ec);
    // Making links can be forbidden by the platform or file system. The error_code overload
    // reports that without throwing, and the test is skipped.
    if (ec) GTEST_SKIP() << "cannot make a symbolic link here: " << ec.message();
    engine::LogCapture log;
    EXPECT_TRUE(DesktopJavaBridge::IsConfinedAssetName("link.txt")) << "the name alone looks harmless";
    EXPECT_THROW(JavaBridge::Current().ReadTextFileFromAssets("link.txt"), JavaException);
    EXPECT_TRUE(log.Contains("resolves outside the app assets", engine::LogLevel::Error));
}

TEST_F(JavaBridgeTest, FilesDirectoryIsMadeOnDemandUnderTheDataDir) {
    // The bridge's answer is compared as text, so links in the scratch path must be resolved
    // first. Only the parent can be made canonical, because canonical needs an existing path and
    // "files" is not there yet.
    const std::filesystem::path expected = std::filesystem::canonical(data.path()) / "files";
    EXPECT_FALSE(std::filesystem::exists(expected));
    EXPECT_EQ(JavaBridge::Current().GetFilesDir(), expected.string());
    EXPECT_TRUE(std::filesystem::is_directory(expected));
    EXPECT_EQ(JavaBridge::Current().GetFilesDir(), expected.string());
}

TEST_F(JavaBridgeTest, FilesDirectoryThatCannotBeMadeIsAJavaError) {
    // A regular file already holding the name makes creating the directory fail.
    std::ofstream(data.path() / "files") << "a file where the folder should be";
    engine::LogCapture log;
    EXPECT_THROW(JavaBridge::Current().GetFilesDir(), JavaException);
    EXPECT_TRUE(log.Contains("cannot create the files directory", engine::LogLevel::Error));
}

// Four input bytes show the grouping: "foo" becomes Zm9v, and the single "b" left over becomes
// Yg==. The long text is 81 bytes and encodes to 108 characters, past the 76 at which MIME
// encoders break lines.
TEST_F(JavaBridgeTest, Base64RoundTripsUtf8Text) {
    JavaBridge& j = JavaBridge::Current();
    EXPECT_EQ(j.EncodeBase64(""), "");
    EXPECT_EQ(j.EncodeBase64("f"), "Zg==");
    EXPECT_EQ(j.EncodeBase64("foob"), "Zm9vYg==");
    const std::string text = "{\"name\":\"汉堡\"} and more text than one line of base-64 holds, so no line breaks";
    const std::string encoded = j.EncodeBase64(text);
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
    EXPECT_EQ(j.DecodeBase64(encoded), text);
    EXPECT_EQ(j.DecodeBase64("Zm9vYg"), "foob") << "missing padding is accepted";
    EXPECT_EQ(j.DecodeBase64("Zm9v\nYg==\n"), "foob") << "line breaks are skipped";
}

struct BadBase64 {
    const char* label;
    const char* text;
};

class BadBase64Text : public JavaBridgeTest, public ::testing::WithParamInterface<BadBase64> {};

TEST_P(BadBase64Text, IsAJavaError) {
    EXPECT_THROW(JavaBridge::Current().DecodeBase64(GetParam().text), JavaException);
}

// Zm9vY leaves a fifth character carrying 6 bits, too few for a byte. Zg==Zg== has data after its
// padding, and "-" and "_" belong to the URL alphabet, not the standard one.
INSTANTIATE_TEST_SUITE_P(Texts, BadBase64Text,
                         ::testing::Values(BadBase64{"ForeignCharacter", "Zm9v*g=="}, BadBase64{"OneLeftOver", "Zm9vY"},
                                           BadBase64{"PaddingInside", "Zg==Zg=="}, BadBase64{"UrlAlphabet", "-_8="}),
                         [](const auto& param) { return std::string(param.param.label); });

TEST_F(JavaBridgeTest, DecodedBytesThatAreNotUtf8BecomeReplacementCharacters) {
    JavaBridge& j = JavaBridge::Current();
    // Each invalid byte gets its own U+FFFD, three bytes in UTF-8, so the 4 bytes encoded here
    // decode to 2 + 3 + 3 = 8.
    const std::string bad = j.EncodeBase64(std::string("ok\xff\xfe", 4));
    EXPECT_EQ(j.DecodeBase64(bad), "ok\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(JavaBridgeTest, CommandsSharesAndAlertsAreLoggedAndKept) {
    engine::LogCapture log;
    JavaBridge& j = JavaBridge::Current();
    j.BroadcastCommand(1005, "");
    j.BroadcastCommand(1003, "first-burger");
    j.OpenShareDialog("text", "/tmp/shot.png");
    j.ShowAlertDialog("Title", "Body");
    // Asserted, not expected, because the next lines index into the list. The command with empty
    // text counts as well.
    ASSERT_EQ(Desktop().commands().size(), 2u);
    EXPECT_EQ(Desktop().commands()[1].code, 1003);
    EXPECT_EQ(Desktop().commands()[1].command, "first-burger");
    EXPECT_EQ(Desktop().shares().at(0).imagePath, "/tmp/shot.png");
    EXPECT_EQ(Desktop().alerts().at(0).desc, "Body");
    EXPECT_TRUE(log.Contains("broadcastCommand: 1003 \"first-burger\"", engine::LogLevel::Info));
    EXPECT_TRUE(log.Contains("[Title]Body", engine::LogLevel::Info));
}

TEST_F(JavaBridgeTest, AppFactsComeFromTheBuildAndQuitAsksTheRunnerToStop) {
    JavaBridge& j = JavaBridge::Current();
    EXPECT_EQ(j.GetAppName(), engine::Application::productName());
    EXPECT_EQ(j.GetAppVersion(), engine::Application::version());
    EXPECT_FALSE(j.JoinQQGroup());
    EXPECT_FALSE(engine::Application::quitRequested());
    // This only raises a request flag; the call returns and the test carries on to read it.
    j.ExecApplicationQuit();
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(JavaBridgeTest, TestsMayInstallAFailingBridgeAndAnEngineStartRestoresTheDesktopOne) {
    // Only the asset read is overridden, so the rest still behaves like the desktop bridge.
    struct Failing : DesktopJavaBridge {
        std::string ReadTextFileFromAssets(const std::string&) override { throw JavaException("no activity"); }
    };
    JavaBridge::Set(std::make_unique<Failing>());
    EXPECT_THROW(JavaBridge::Current().ReadTextFileFromAssets("GameConf.json"), JavaException);
    // The old engine is destroyed before its successor is built, so the two never exist at once.
    // Starting the new one is what replaces the failing bridge.
    eng.reset();
    engine::EngineConfig config;
    config.dataDir = data.path();
    config.assetsDir = assets.path();
    eng = std::make_unique<engine::Engine>(config);
    EXPECT_EQ(JavaBridge::Current().ReadTextFileFromAssets("GameConf.json"), R"j({"IsCn": false})j");
}

}  // namespace
