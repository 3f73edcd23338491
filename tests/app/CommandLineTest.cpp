/*
 * Checks how command-line text becomes an options value or a refusal, and how a time limit becomes
 * a frame count. The parsing tests go through one helper that supplies the program name, then look
 * at the result: accepted input fills `options`, while refusals and help leave it empty and differ
 * in `exitCode`. Output streams are captured where the printed text is part of what is checked.
 * The frame count tests call their function directly with pairs of duration and frame time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <utility>
#include <vector>

#include "app/AppOptions.h"
#include "support/CaseName.h"

using namespace gg::app;

namespace {

// Takes the vector by value so that the program name can be put in front, where argv[0] belongs;
// the count passed on includes it. The array has no terminating null pointer, so its end is known
// from the count alone.
ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "grillguard");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, DefaultsDescribeAWindowedPhoneSizedRun) {
    ParseResult r = Parse({});
    // Stops the test here when parsing was refused, since the next line dereferences the optional.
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

// `--adverts`, `--kill-at`, `--save-trace` and `--help` are left to tests of their own below.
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
    // Comparing with an optional makes a missing value an ordinary failure instead of a
    // dereference of an empty optional.
    EXPECT_EQ(o.seconds, std::optional<double>(2.5));
    EXPECT_EQ(o.frames, std::optional<long>(30));
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_EQ(o.input, "in.txt");
    EXPECT_EQ(o.logLevel, "debug");
    EXPECT_EQ(o.width, 320);
    EXPECT_EQ(o.height, 480);
}

struct BadCase {
    const char* name;
    std::vector<const char*> args;
    const char* flag;  // named in the message
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `BadCase`. A failure then shows the arguments rather than the bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) {
    for (const char* a : c.args) *os << a << ' ';
}

class BadArgumentsTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadArgumentsTest, AreRefusedWithAnErrorCodeAndTheFlagsName) {
    // Each capture lasts until its matching GetCaptured call, so both streams are restored before
    // the first expectation can report. The stdout text is dropped: the flag's name has to appear
    // on stderr.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    ParseResult r = Parse(GetParam().args);
    testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(r.options);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(err.find(GetParam().flag), std::string::npos) << err;
}

// NaN has rows of its own because every ordered comparison with it is false, so a check such as `x
// <= 0` would let it through. 18446744073709551616 is 2^64, one more than a 64-bit seed can hold.
// The lambda turns `name` into the test's suffix, so names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadArgumentsTest,
    ::testing::Values(
        BadCase{"DtZero", {"--dt", "0"}, "--dt"}, BadCase{"DtNegative", {"--dt", "-1"}, "--dt"},
        BadCase{"DtText", {"--dt", "x"}, "--dt"}, BadCase{"DtNan", {"--dt", "nan"}, "--dt"},
        BadCase{"DtInfinite", {"--dt", "inf"}, "--dt"}, BadCase{"SecondsNegative", {"--seconds", "-2"}, "--seconds"},
        BadCase{"SecondsZero", {"--seconds", "0"}, "--seconds"},
        BadCase{"SecondsNan", {"--seconds", "nan"}, "--seconds"},
        BadCase{"SecondsMinusNan", {"--seconds", "-nan"}, "--seconds"},
        BadCase{"SecondsInfinite", {"--seconds", "inf"}, "--seconds"},
        BadCase{"FramesNegative", {"--frames", "-1"}, "--frames"}, BadCase{"FramesZero", {"--frames", "0"}, "--frames"},
        BadCase{"FramesFraction", {"--frames", "2.5"}, "--frames"},
        BadCase{"WidthTooSmall", {"--width", "10"}, "--width"},
        BadCase{"HeightTooLarge", {"--height", "99999"}, "--height"},
        BadCase{"LogLevelUnknown", {"--log-level", "loud"}, "--log-level"},
        BadCase{"SeedNegative", {"--seed", "-5"}, "--seed"},
        BadCase{"SeedBeyond64Bits", {"--seed", "18446744073709551616"}, "--seed"},
        BadCase{"SeedFarBeyond64Bits", {"--seed", "99999999999999999999999"}, "--seed"},
        BadCase{"SeedFraction", {"--seed", "1.5"}, "--seed"}, BadCase{"SeedExponent", {"--seed", "1e3"}, "--seed"},
        BadCase{"SeedText", {"--seed", "abc"}, "--seed"},
        BadCase{"AdvertsUnknown", {"--adverts", "maybe"}, "--adverts"},
        BadCase{"AdvertsLateWithoutFrames", {"--adverts", "late:0"}, "--adverts"},
        BadCase{"KillAtNoMoment", {"--kill-at", "save:0"}, "--kill-at"},
        BadCase{"KillAtUnknownKind", {"--kill-at", "quit:3"}, "--kill-at"},
        BadCase{"UnknownFlag", {"--no-such-flag"}, "--no-such-flag"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(CommandLineTest, TheAdvertModeIsRead) {
    EXPECT_FALSE(Parse({}).options->adverts) << "none given: the environment or success at once";
    ParseResult r = Parse({"--adverts", "late:30"});
    ASSERT_TRUE(r.options);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(r.options->adverts, (engine::AdvertStandIn::Setting{engine::AdvertStandIn::Mode::Late, 30}));
    EXPECT_EQ(Parse({"--adverts", "never"}).options->adverts->mode, engine::AdvertStandIn::Mode::Never);
}

// The top value, 2^64 - 1, would not survive a detour through double, whose 53 bits of precision
// round it to 2^64.
TEST(CommandLineTest, SeedsCoverTheWholeUnsignedRange) {
    // The seeds are spelled as `std::uint64_t` because all pairs in the braced list must deduce to
    // one type.
    for (auto [text, seed] : {std::pair{"0", std::uint64_t{0}}, std::pair{"1", std::uint64_t{1}},
                              std::pair{"18446744073709551615", std::numeric_limits<std::uint64_t>::max()}}) {
        ParseResult r = Parse({"--seed", text});
        ASSERT_TRUE(r.options) << text;
        EXPECT_EQ(r.options->seed, seed) << text;
    }
}

// `--dt` is only checked for being accepted; its value is not compared.
TEST(CommandLineTest, TheSmallestPositiveLimitsAreAccepted) {
    ParseResult r = Parse({"--seconds", "0.001", "--frames", "1", "--dt", "0.0001"});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->seconds, std::optional<double>(0.001));
    EXPECT_EQ(r.options->frames, std::optional<long>(1));
}

TEST(CommandLineTest, HelpEndsAtOnceWithSuccess) {
    testing::internal::CaptureStdout();
    ParseResult r = Parse({"--help"});
    std::string out = testing::internal::GetCapturedStdout();
    // Empty options with exit code 0 set help apart from a refusal, whose code is nonzero.
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(out.find("--screenshot"), std::string::npos);
    EXPECT_NE(out.find("--seed UINT64"), std::string::npos) << out;
    EXPECT_EQ(out.find("179769"), std::string::npos) << "no bound of the double range: " << out;
    EXPECT_EQ(out.find("--kill-at"), std::string::npos) << "the kill test's hooks stay out of the help: " << out;
    EXPECT_EQ(out.find("--save-trace"), std::string::npos) << out;
}

// The kill moment is kept as the text given, "save:12", not split into kind and number, though
// malformed ones are refused above.
TEST(CommandLineTest, TheKillTestsHooksAreRead) {
    ParseResult r = Parse({"--headless", "--kill-at", "save:12", "--save-trace", "/tmp/t"});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->killAt, "save:12");
    EXPECT_EQ(r.options->saveTrace, "/tmp/t");
}

struct FramesCase {
    double seconds;
    float dt;
    long frames;
};

void PrintTo(const FramesCase& c, std::ostream* os) {
    *os << c.seconds << " s of " << c.dt << " s frames";
}

class FramesForTest : public ::testing::TestWithParam<FramesCase> {};

// The count is rounded up to whole frames: 1.0 s at 0.3 s is 3.33 frames, so 4, and 0.01 s at 1/60
// s is 0.6, so 1. Zero seconds needs no frame. Exact multiples must not gain one through float
// rounding: 1.0 s at 0.1f stays at 10.
TEST_P(FramesForTest, TheLastFrameReachesTheLimit) {
    EXPECT_EQ(FramesFor(GetParam().seconds, GetParam().dt), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Cases, FramesForTest,
                         ::testing::Values(FramesCase{2.0, 1.0f / 60.0f, 120}, FramesCase{1.0, 0.3f, 4},
                                           FramesCase{0.01, 1.0f / 60.0f, 1}, FramesCase{0.0, 0.1f, 0},
                                           FramesCase{1.0, 0.1f, 10}),
                         testsupport::CaseName());

}  // namespace
