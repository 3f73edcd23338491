/*
 * Feeds marked-up strings to RichText::Parse and compares the resulting runs of text, colour, size
 * and weight with a table of expected ones. Each table row becomes its own test, parsed from a
 * white base style of size 14. Two separate tests cover what the table can't express: alpha, which
 * the hex form leaves out, and the literal and stripping modes.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

using namespace engine;

namespace {

struct Run {
    std::string text;
    std::string color;  // "#RRGGBB"
    float size;
    bool bold = false;
};

std::string Hex(const Color& c) {
    // Adding 0.5 before the cast rounds to the nearest step: 128/255 may come back as 127.99999,
    // which a plain cast would turn into 127. Channels must lie in 0..1, or the text outgrows the
    // 7 characters the buffer holds beside its terminator.
    auto b = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", b(c.r), b(c.g), b(c.b));
    return buf;
}

struct RichCase {
    const char* name;
    const char* input;
    std::vector<Run> expected;
};

class RichTextParseTest : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParseTest, ParsesIntoStyledRuns) {
    RichText::Style base;  // white, 14
    auto runs = RichText::Parse(GetParam().input, base);
    const auto& want = GetParam().expected;
    // Stops here on a mismatch, since the loop indexes want by the number of runs.
    ASSERT_EQ(runs.size(), want.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].text, want[i].text);
        EXPECT_EQ(Hex(runs[i].color), want[i].color);
        // Compared exactly, so the parser must give the very float that the literal 1.7f gives.
        EXPECT_EQ(runs[i].fontSize, want[i].size);
        EXPECT_EQ(runs[i].bold, want[i].bold);
    }
}

const char* W = "#FFFFFF";

INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParseTest,
    ::testing::Values(
        RichCase{"plain", "Hello", {{"Hello", W, 14}}},
        RichCase{"hexColor", "<color=#FF8000>x</color>y", {{"x", "#FF8000", 14}, {"y", W, 14}}},
        RichCase{"namedColorAnyCase", "<color=Red>x</COLOR>", {{"x", "#FF0000", 14}}},
        RichCase{"quotedValue", "<color=\"#00FF00\">x</color>", {{"x", "#00FF00", 14}}},
        RichCase{"nested",
                 "<color=red><size=20>big</size> small</color> plain",
                 {{"big", "#FF0000", 20}, {" small", "#FF0000", 14}, {" plain", W, 14}}},
        RichCase{"innerColorWins",
                 "<color=red>a<color=blue>b</color>c</color>",
                 {{"a", "#FF0000", 14}, {"b", "#0000FF", 14}, {"c", "#FF0000", 14}}},
        RichCase{"boldAndSize", "<b>B</b><size=30>S</size>", {{"B", W, 14, true}, {"S", W, 30}}},
        RichCase{"unclosedRunsToTheEnd", "<size=18>rest", {{"rest", W, 18}}},
        RichCase{"unknownTagIsLiteral", "a<sprite=1>b", {{"a<sprite=1>b", W, 14}}},
        RichCase{"badColorIsLiteral", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", W, 14}}},
        RichCase{"badSizeIsLiteral", "<size=0>x<size=abc>", {{"<size=0>x<size=abc>", W, 14}}},
        RichCase{"fractionalSizeKept", "<size=1.7>x</size>", {{"x", W, 1.7f}}},
        RichCase{"oddSizeSpellingsAreLiteral",
                 "<size=-2>a<size=1e2>b<size=2.5.1>c",
                 {{"<size=-2>a<size=1e2>b<size=2.5.1>c", W, 14}}},
        RichCase{"strayClosingIsLiteral", "x</b>y", {{"x</b>y", W, 14}}},
        RichCase{"loneBracket", "1 < 2 > 0", {{"1 < 2 > 0", W, 14}}},
        RichCase{"lines",
                 "a\n<color=red>b\nc</color>",
                 {{"a", W, 14}, {"\n", W, 14}, {"b", "#FF0000", 14}, {"\n", "#FF0000", 14}, {"c", "#FF0000", 14}}},
        RichCase{"emptyTagsVanish", "<b></b>x", {{"x", W, 14}}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(RichTextTest, TagAlphaIsScaledByTheTextsAlpha) {
    RichText::Style base;
    base.color = {1, 1, 1, 0.5f};
    auto runs = RichText::Parse("<color=#FF000080>x</color>", base);
    ASSERT_EQ(runs.size(), 1u);
    // 0x80 is 128 of 255, so the tag's 0.502 times the text's 0.5 gives about 0.251.
    EXPECT_NEAR(runs[0].color.a, 0.5f * 128.0f / 255.0f, 1e-3f);
}

TEST(RichTextTest, LiteralModeKeepsTagsAsText) {
    auto runs = RichText::Parse("<b>x</b>", RichText::Style{}, false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b>");
    // Strip drops the color and size tags but keeps the unknown foo tag, just as Parse keeps the
    // sprite tag in the table.
    EXPECT_EQ(RichText::Strip("<color=red>Boss</color> <size=40>x</size><foo>"), "Boss x<foo>");
}

}  // namespace
