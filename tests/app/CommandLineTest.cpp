#include <gtest/gtest.h>

#include <vector>

#include "app/AppOptions.h"

using namespace gg::app;

namespace {

ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "grillguard");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, DefaultsDescribeAWindowedPhoneSizedRun) {
    ParseResult r = Parse({});
    ASSERT_TRUE(r.options);
    const AppOptions& o = *r.options;
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.width, 540);
    EXPECT_EQ(o.height, 960);
    EXPECT_FLOAT_EQ(o.dt, 1.0f / 60.0f);
    EXPECT_FALSE(o.seconds);
    EXPECT_FALSE(o.frames);
    EXPECT_EQ(o.seed, 0u);
    EXPECT_EQ(o.assetsDir, std::filesystem::path(GG_DEFAULT_ASSETS)) << "the built-in assets folder exists here";
    EXPECT_TRUE(o.screenshot.empty());
    EXPECT_TRUE(o.input.empty());
}

TEST(CommandLineTest, EveryFlagIsRead) {
    ParseResult r =
        Parse({"--headless", "--data-dir",  "/tmp/d", "--assets", "/tmp/a", "--seed",       "77",    "--dt",
               "0.05",       "--seconds",   "2.5",    "--frames", "30",     "--screenshot", "s.png", "--input",
               "in.txt",     "--log-level", "debug",  "--width",  "320",    "--height",     "480"});
    ASSERT_TRUE(r.options);
    const AppOptions& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_EQ(o.seed, 77u);
    EXPECT_FLOAT_EQ(o.dt, 0.05f);
    EXPECT_EQ(o.seconds, std::optional<double>(2.5));
    EXPECT_EQ(o.frames, std::optional<long>(30));
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_EQ(o.input, "in.txt");
    EXPECT_EQ(o.logLevel, "debug");
    EXPECT_EQ(o.width, 320);
    EXPECT_EQ(o.height, 480);
}

class BadArgumentsTest : public ::testing::TestWithParam<std::vector<const char*>> {};

TEST_P(BadArgumentsTest, AreRefusedWithAnErrorCode) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    ParseResult r = Parse(GetParam());
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(r.options);
    EXPECT_NE(r.exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadArgumentsTest,
    ::testing::Values(std::vector<const char*>{"--dt", "0"}, std::vector<const char*>{"--dt", "-1"},
                      std::vector<const char*>{"--dt", "x"}, std::vector<const char*>{"--seconds", "-2"},
                      std::vector<const char*>{"--frames", "-1"}, std::vector<const char*>{"--width", "10"},
                      std::vector<const char*>{"--height", "99999"}, std::vector<const char*>{"--log-level", "loud"},
                      std::vector<const char*>{"--seed", "-5"}, std::vector<const char*>{"--no-such-flag"}));

TEST(CommandLineTest, HelpEndsAtOnceWithSuccess) {
    testing::internal::CaptureStdout();
    ParseResult r = Parse({"--help"});
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(out.find("--screenshot"), std::string::npos);
}

struct FramesCase {
    double seconds;
    float dt;
    long frames;
};

class FramesForTest : public ::testing::TestWithParam<FramesCase> {};

TEST_P(FramesForTest, TheLastFrameReachesTheLimit) {
    EXPECT_EQ(FramesFor(GetParam().seconds, GetParam().dt), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Cases, FramesForTest,
                         ::testing::Values(FramesCase{2.0, 1.0f / 60.0f, 120}, FramesCase{1.0, 0.3f, 4},
                                           FramesCase{0.01, 1.0f / 60.0f, 1}, FramesCase{0.0, 0.1f, 0},
                                           FramesCase{1.0, 0.1f, 10}));

}  // namespace
