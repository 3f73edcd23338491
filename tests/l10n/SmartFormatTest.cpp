/*
 * Runs patterns with numbered placeholders through SmartFormat and checks both the text and
 * whether a problem was reported. A second test checks how single values turn into the text that
 * is put in for a placeholder.
 */
#include <gtest/gtest.h>

#include "engine/l10n/SmartFormat.h"

using engine::LocalizedArgument;
using engine::SmartFormat;

namespace {

// problem says whether a report is expected; its wording is left open.
struct FormatCase {
    const char* label;
    const char* pattern;
    std::vector<LocalizedArgument> args;
    const char* expected;
    bool problem;
};

class SmartFormatCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(SmartFormatCases, FormatsOrReports) {
    const FormatCase& c = GetParam();
    // Stays empty for a sound pattern. The comparison below works both ways, so an unexpected
    // report fails as well as a missing one.
    std::string problem;
    EXPECT_EQ(SmartFormat(c.pattern, c.args, &problem), c.expected);
    EXPECT_EQ(!problem.empty(), c.problem) << problem;
}

// What cannot be filled is copied as written while the rest is still formatted: "{0} and {1}" with
// one argument gives "one and {1}". Anything after a colon is ignored, so 1500 gets no thousands
// separator.
INSTANTIATE_TEST_SUITE_P(Patterns, SmartFormatCases,
                         ::testing::Values(FormatCase{"Single", "Unlocked {0} maps", {"2"}, "Unlocked 2 maps", false},
                                           FormatCase{"Reordered", "{1} before {0}", {"a", "b"}, "b before a", false},
                                           FormatCase{"Repeated", "{0}{0}", {"x"}, "xx", false},
                                           FormatCase{"FormatIgnored", "{0:N0} coins", {1500}, "1500 coins", false},
                                           FormatCase{"EscapedBraces", "{{0}} is {0}", {"zero"}, "{0} is zero", false},
                                           FormatCase{"MissingArgument", "{0} and {1}", {"one"}, "one and {1}", true},
                                           FormatCase{"NotAnIndex", "{name}", {"x"}, "{name}", true},
                                           FormatCase{"NegativeIndex", "{-1}", {"x"}, "{-1}", true},
                                           FormatCase{"Unclosed", "tail {0", {"x"}, "tail {0", true},
                                           FormatCase{"LoneClose", "a } b", {"x"}, "a } b", true},
                                           FormatCase{"Utf8Around", "：{0}！", {"5"}, "：5！", false}),
                         [](const auto& param) { return std::string(param.param.label); });

TEST(LocalizedArgument, ValuesBecomeTheTextTheyFormatTo) {
    EXPECT_EQ(LocalizedArgument(42).text(), "42");
    // Too large for 32 bits, so it shows that the value is not narrowed on the way.
    EXPECT_EQ(LocalizedArgument(std::int64_t{-9000000000}).text(), "-9000000000");
    EXPECT_EQ(LocalizedArgument(1.5f).text(), "1.5");
    EXPECT_EQ(LocalizedArgument(2.0f).text(), "2");
    // Printed as a float: widened to double first, it could show digits such as 0.10000000149.
    EXPECT_EQ(LocalizedArgument(0.1f).text(), "0.1");
    EXPECT_EQ(LocalizedArgument(true).text(), "True");
    EXPECT_EQ(LocalizedArgument(std::vector<int>{1, 2, 3}).text(), "1, 2, 3");
    EXPECT_EQ(LocalizedArgument(std::string("text")).text(), "text");
}

}  // namespace
