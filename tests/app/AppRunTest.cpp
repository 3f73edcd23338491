/*
 * Runs the finished program through the shell and, in the fixture tests, calls RunApp inside the
 * test process. The shell tests judge a run by its exit status, its log text and the PNG it
 * leaves, while the in-process ones can also replace the input reader and listen for the quit
 * event. Runs that need storage get a data directory under a temporary folder, so saved data stays
 * out of the way. The input reader hook is shared by the whole process, so the fixture puts it
 * back after each test.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "app/AppRunner.h"
#include "app/InputScriptHook.h"
#include "engine/platform/Application.h"
#include "engine/render/PictureFont.h"
#include "render/PngImage.h"
#include "support/EngineFixture.h"

using namespace gg::app;
using testsupport::PngImage;
using testsupport::Rgba;

namespace {

// Runs a shell command and answers its exit status (-1 when it did not exit normally).
int Shell(const std::string& command) {
    int rc = std::system(command.c_str());
    // The value from std::system is an encoded wait status, so the exit code has to be extracted.
    // A shell ended by a signal has no exit code and gives -1, which differs from every real one.
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// Single quotes keep a path with spaces or shell characters together as one argument.
std::string Quote(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

TEST(AppBinaryTest, AHeadlessRunStopsAfterItsSecondsAndWritesAScreenshot) {
    testsupport::TempDir dir;
    std::filesystem::path shot = dir.path() / "out.png";
    std::filesystem::path log = dir.path() / "log.txt";
    int rc = Shell(std::string(GG_BINARY) + " --headless --seconds 2 --screenshot " + Quote(shot) + " --data-dir " +
                   Quote(dir.path() / "data") + " >" + Quote(log) + " 2>&1");
    // The log is read before the status is checked, so a failing run prints its own output as the
    // reason.
    std::ifstream in(log);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(rc, 0) << text;
    auto img = PngImage::Load(shot);
    ASSERT_TRUE(img) << "a PNG at " << shot;
    EXPECT_EQ(img->width, 540);
    EXPECT_EQ(img->height, 960);
    // Packs red, green and blue into one number to count distinct colours and leaves alpha out.
    // The loop bound i + 3 keeps the last read inside the buffer.
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < img->rgba.size(); i += 4)
        colours.insert(static_cast<std::uint32_t>(img->rgba[i]) << 16 | img->rgba[i + 1] << 8 | img->rgba[i + 2]);
    EXPECT_GT(colours.size(), 3u) << "the frame shows more than a plain fill";
    EXPECT_NE(text.find("after 120 frames (2.000 s, 1 drawn)"), std::string::npos)
        << "only the frame the screenshot keeps is drawn: " << text;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "prefs.sqlite3"));
    std::error_code ec;
    // The picture font may be absent on a machine, so the log line is demanded only where the file
    // exists. The error_code form makes a failed lookup read as false instead of throwing.
    if (std::filesystem::is_regular_file(engine::PictureFont::DefaultPath(), ec))
        EXPECT_NE(text.find("Pictures from " + engine::PictureFont::DefaultPath().string()), std::string::npos)
            << "the program draws its sprites' pictures from the colour font: " << text;
}

// A headless run plays through the null backends and never loads the window, sound, picture or font libraries; a
// screenshot loads them for its one drawn frame.
TEST(AppBinaryTest, OnlyAScreenshotLoadsTheMediaLibraries) {
    testsupport::TempDir dir;
    // Runs the program once and returns which of the five libraries the loader opened. The loader
    // writes its trace to standard error, and the redirection starts the file afresh, so the
    // second call does not see the first one's entries.
    auto loadedLibraries = [&](const std::string& options) {
        const std::filesystem::path trace = dir.path() / "trace.txt";
        // The dynamic loader names every library it opens, at start and later.
        const int rc = Shell("LD_DEBUG=files " + std::string(GG_BINARY) + " --headless --seconds 1 --log-level off " +
                             options + " --data-dir " + Quote(dir.path() / "data") + " 2>" + Quote(trace));
        EXPECT_EQ(rc, 0);
        std::ifstream in(trace);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        std::set<std::string> found;
        for (const char* lib : {"libSDL2-2.0", "libSDL2_image", "libSDL2_ttf", "libfreetype", "libharfbuzz"})
            if (text.find(std::string("file=") + lib) != std::string::npos) found.insert(lib);
        return found;
    };
    EXPECT_EQ(loadedLibraries(""), std::set<std::string>{});
    // The set holds at most the five names searched for, so a size of 5 means each of them was
    // loaded.
    EXPECT_EQ(loadedLibraries("--screenshot " + Quote(dir.path() / "shot.png")).size(), 5u);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "shot.png"));
}

TEST(AppBinaryTest, HeadlessScreenshotsRepeatExactly) {
    testsupport::TempDir dir;
    // Both runs use the same data directory, so the second starts with whatever the first one
    // saved, and the picture still has to match byte for byte.
    for (const char* name : {"a.png", "b.png"})
        ASSERT_EQ(Shell(std::string(GG_BINARY) + " --headless --frames 30 --log-level off --screenshot " +
                        Quote(dir.path() / name) + " --data-dir " + Quote(dir.path() / "data")),
                  0);
    auto a = PngImage::Load(dir.path() / "a.png");
    auto b = PngImage::Load(dir.path() / "b.png");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->rgba, b->rgba);
}

TEST(AppBinaryTest, AFrameTimeOfZeroIsRefused) {
    EXPECT_NE(Shell(std::string(GG_BINARY) + " --frames 2 --dt 0 2>/dev/null >/dev/null"), 0);
}

TEST(AppBinaryTest, SigtermEndsARunWithoutLimitLikeAQuit) {
    testsupport::TempDir dir;
    std::filesystem::path shot = dir.path() / "term.png";
    // The program runs in the background while the shell waits up to 10 s (200 tries of 0.05 s)
    // for the preferences file, a sign that startup got that far. After a further 0.3 s it sends
    // the signal. The final wait passes on the program's own status, so 0 means a normal exit;
    // death by SIGTERM would show as 143.
    int rc = Shell(std::string(GG_BINARY) + " --headless --log-level off --screenshot " + Quote(shot) + " --data-dir " +
                   Quote(dir.path() / "data") + " & pid=$!; for i in $(seq 200); do [ -f " +
                   Quote(dir.path() / "data" / "prefs.sqlite3") +
                   " ] && break; sleep 0.05; done; sleep 0.3; kill -TERM $pid; wait $pid");
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(PngImage::Load(shot)) << "the final state is still written";
}

TEST(AppBinaryTest, TheWindowRunsUnderXvfb) {
    if (Shell("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    testsupport::TempDir dir;
    std::filesystem::path shot = dir.path() / "window.png";
    std::filesystem::path log = dir.path() / "log.txt";
    // The X11 path loads system libraries (libdbus, the X client libraries) that keep allocations until exit and
    // are unloaded before the leak check can name them; the dummy-driver runs above check this program for leaks.
    int rc = Shell("ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" xvfb-run -a " +
                   std::string(GG_BINARY) + " --seconds 1 --screenshot " + Quote(shot) + " --data-dir " +
                   Quote(dir.path() / "data") + " >" + Quote(log) + " 2>&1");
    std::ifstream in(log);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(rc, 0) << text;
    EXPECT_NE(text.find("(window"), std::string::npos) << text;
    EXPECT_NE(text.find("x11 driver"), std::string::npos) << text;
    auto img = PngImage::Load(shot);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 540);
}

class AppRunTest : public ::testing::Test {
protected:
    // InputScriptReader returns a reference to the reader in use, so the copy has to be taken
    // before a test assigns its own. Restoring it in TearDown also drops lambdas that refer to a
    // finished test's locals.
    void SetUp() override { savedReader_ = InputScriptReader(); }
    void TearDown() override { InputScriptReader() = savedReader_; }
    InputScriptLoader savedReader_;
    // Options for a short run inside this process. The seed is fixed so that repeated runs can be
    // compared, and saved data goes to the temporary folder.
    AppOptions Headless(long frames) {
        AppOptions o;
        o.headless = true;
        o.frames = frames;
        o.dataDir = dir.path() / "data";
        o.assetsDir = GG_DEFAULT_ASSETS;
        o.seed = 9;
        o.logLevel = "warn";
        return o;
    }
    testsupport::TempDir dir;
};

TEST_F(AppRunTest, TheInputFeedRunsBeforeEveryFrameAndTheQuitIsSentOnce) {
    std::ofstream(dir.path() / "script") << "anything";
    std::vector<float> times;
    std::filesystem::path given;
    InputScriptReader() = [&](const std::filesystem::path& file) -> InputFeed {
        given = file;
        return [&](float t) { times.push_back(t); };
    };
    int quits = 0;
    auto token = engine::Application::quitting().Subscribe([&] { ++quits; });
    AppOptions o = Headless(3);
    // A step of 0.25 has an exact binary form, so the sums can be compared with ==. The first feed
    // call gets 0.25 rather than 0, the time at the end of that frame's step.
    o.dt = 0.25f;
    o.input = dir.path() / "script";
    int rc = RunApp(o);
    // The handler refers to the local counter and the event belongs to the whole process, so it is
    // removed before the test ends.
    engine::Application::quitting().Unsubscribe(token);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(given, dir.path() / "script");
    EXPECT_EQ(times, (std::vector<float>{0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(quits, 1);
}

TEST_F(AppRunTest, AReaderThatRejectsTheScriptStopsTheRun) {
    std::ofstream(dir.path() / "script") << "garbage";
    // An empty feed is how a reader says that it could not use the script. RunApp then returns 2,
    // the same status as for a script file that does not exist.
    InputScriptReader() = [](const std::filesystem::path&) { return InputFeed{}; };
    AppOptions o = Headless(3);
    o.input = dir.path() / "script";
    EXPECT_EQ(RunApp(o), 2);
    o.input = dir.path() / "missing";
    EXPECT_EQ(RunApp(o), 2);
}

TEST_F(AppRunTest, DrawingOnlyTheLastFrameGivesTheSameScreenshotAsDrawingEveryFrame) {
    // The scripted first day up to the first panel's payment: a walk, a pickup, money in the HUD.
    AppOptions o = Headless(0);
    // Headless(0) set a limit of zero frames, which has to be removed for the limit in seconds to
    // decide. At 1/30 s a step, 14 s make 420 frames.
    o.frames.reset();
    o.seconds = 14;
    o.dt = 1.0f / 30.0f;
    o.input = std::filesystem::path(GG_SOURCE_DIR) / "tests" / "scripts" / "hospital_first_day.input";
    std::optional<PngImage> shots[2];
    for (bool everyFrame : {false, true}) {
        o.renderEveryFrame = everyFrame;
        // Each run gets a data directory of its own, so the second does not continue from progress
        // saved by the first. The flag also serves as the array index: false is 0 and true is 1.
        o.dataDir = dir.path() / (everyFrame ? "every" : "last");
        o.screenshot = dir.path() / (everyFrame ? "every.png" : "last.png");
        ASSERT_EQ(RunApp(o), 0);
        shots[everyFrame] = PngImage::Load(o.screenshot);
        ASSERT_TRUE(shots[everyFrame]) << o.screenshot;
    }
    ASSERT_EQ(shots[0]->width, shots[1]->width);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole pixel buffers, which
    // hold about two million bytes each at 540 by 960.
    EXPECT_TRUE(shots[0]->rgba == shots[1]->rgba) << "the last frame differs when earlier frames were not drawn";
}

TEST_F(AppRunTest, ZeroFramesStillShowsTheFirstState) {
    AppOptions o = Headless(0);
    // With a limit of zero no frame is stepped, yet the screenshot is still written, showing the
    // cleared background as opaque black.
    o.screenshot = dir.path() / "zero.png";
    EXPECT_EQ(RunApp(o), 0);
    auto img = PngImage::Load(o.screenshot);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->At(5, 5), (Rgba{0, 0, 0, 255})) << "no scene is loaded before the first frame: no camera";
}

}  // namespace

// Starts the real program, so the script goes through the reader built into it and not one
// assigned in this process. The good script taps at (270, 480), the middle of the 540 by 960
// screen, at 0.5 s, well within the 1 s run.
TEST(AppBinaryTest, AnInputScriptIsReadAndOneThatDoesNotReadRefusesTheRun) {
    testsupport::TempDir dir;
    std::filesystem::path script = dir.path() / "tap.input";
    std::ofstream(script) << "# a tap in the middle of the screen\n0.5 tap 270 480\n";
    std::filesystem::path bad = dir.path() / "bad.input";
    std::ofstream(bad) << "0.5 fly 1 2\n";  // no such command
    std::string base = std::string(GG_BINARY) + " --headless --log-level off --seconds 1 --data-dir " +
                       Quote(dir.path() / "data") + " --input ";
    EXPECT_EQ(Shell(base + Quote(script)), 0);
    EXPECT_EQ(Shell(base + Quote(bad)), 2) << "a script that does not read refuses the run";
}
