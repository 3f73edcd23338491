// The sprite size table read from its lenient file format: which entries give a size and which do not, the wrappers
// the format allows, and the last of a repeated key counting, as in the whole document.
#include "engine/ui/SpriteSizes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using engine::SpriteSizes;
using engine::Vector2;

// One text to load and the lookups to make after it. The name becomes the test's suffix, so it
// must be unique and hold only characters gtest accepts there, such as letters and digits.
struct SizesCase {
    const char* name;
    std::string json;
    // True even when no entry gives a usable size, as in unusableSizes: it tells whether the text
    // as a whole can be read as a table.
    bool readable;
    std::vector<std::pair<const char*, std::optional<Vector2>>> sizes;  // a sprite and its size (none: no size)
};

class SpriteSizesTest : public ::testing::TestWithParam<SizesCase> {
protected:
    // The table is static state, so a loaded one would otherwise reach later tests.
    void TearDown() override { SpriteSizes::Clear(); }
};

TEST_P(SpriteSizesTest, ReadsTheSizesTheFormatGives) {
    const SizesCase& c = GetParam();
    SpriteSizes::Clear();
    // Stops before the lookups when the verdict is wrong. The rows that expect false list no
    // sizes, so a failed load is judged by its return value alone.
    ASSERT_EQ(SpriteSizes::LoadFromText(c.json), c.readable);
    for (const auto& [sprite, size] : c.sizes) EXPECT_EQ(SpriteSizes::Get(sprite), size) << sprite;
}

// A size may be pieced together: c in sizeObjectAndOwnFields takes x 1 from its size object and 7
// from its own height, d falls back from a one-element array to w 8 and h 9, and e has a width but
// no height, hence none. Repeats differ by container. As an object key, a later b of 0 wipes out
// the earlier size; in an array, a second a with [0, 0] leaves the first [1, 2] standing, while a
// name repeated inside one entry takes the last, c.
INSTANTIATE_TEST_SUITE_P(
    Formats, SpriteSizesTest,
    ::testing::Values(
        SizesCase{"sizeArray",
                  R"({"a": {"size": [2, 3.5], "picture": {"size": 0.9}}, "b": {"picture": {"size": [4, 4]}}})",
                  true,
                  {{"a", Vector2{2, 3.5f}}, {"b", std::nullopt}}},
        SizesCase{"sizeObjectAndOwnFields",
                  R"({"a": {"size": {"x": 1, "height": 2}}, "b": {"width": 5, "h": 6}, "c": {"size": {"x": 1},
                      "height": 7}, "d": {"size": [1], "w": 8, "h": 9}, "e": {"size": [1, "2"], "w": 3}})",
                  true,
                  {{"a", Vector2{1, 2}},
                   {"b", Vector2{5, 6}},
                   {"c", Vector2{1, 7}},
                   {"d", Vector2{8, 9}},
                   {"e", std::nullopt}}},
        SizesCase{"unusableSizes",
                  R"({"zero": {"size": [0, 1]}, "negative": {"size": [1, -1]}, "huge": {"size": [1, 2e6]},
                      "text": {"size": "1x1"}, "notAnEntry": 4, "list": [1, 2]})",
                  true,
                  {{"zero", std::nullopt},
                   {"negative", std::nullopt},
                   {"huge", std::nullopt},
                   {"text", std::nullopt},
                   {"notAnEntry", std::nullopt},
                   {"list", std::nullopt}}},
        SizesCase{"lastKeyCounts",
                  R"({"a": {"size": [1, 1]}, "a": {"size": [2, 2]}, "b": {"size": [3, 3]}, "b": 0,
                      "c": {"size": [1, 1], "size": "none", "w": 4, "w": 5, "h": 6}})",
                  true,
                  {{"a", Vector2{2, 2}}, {"b", std::nullopt}, {"c", Vector2{5, 6}}}},
        SizesCase{"spritesWrapper",
                  R"({"outside": {"size": [1, 1]}, "sprites": {"inside": {"size": [2, 2]}}})",
                  true,
                  {{"outside", std::nullopt}, {"inside", Vector2{2, 2}}}},
        SizesCase{"lastSpritesWrapperCounts",
                  R"({"sprites": {"first": {"size": [1, 1]}}, "sprites": [{"name": "second", "size": [2, 2]}]})",
                  true,
                  {{"first", std::nullopt}, {"second", Vector2{2, 2}}}},
        SizesCase{"namedArray",
                  R"([{"name": "a", "size": [1, 2]}, {"size": [3, 3]}, {"name": 7, "size": [4, 4]},
                      {"name": "a", "size": [0, 0]}, {"name": "b", "name": "c", "width": 5, "height": 6}, 9])",
                  true,
                  {{"a", Vector2{1, 2}}, {"b", std::nullopt}, {"c", Vector2{5, 6}}}},
        SizesCase{"escapesAndUnicode",
                  "{\"si\\u007ae\": 1, \"a\": {\"si\\u007ae\": [1, 2]}, \"\\u00e9\\ud83d\\ude00\": {\"w\": 3, "
                  "\"h\": 4}, \"\xe2\x97\x86\": {\"size\": [5, 6], \"label\": \"\\\"\\n\"}}",
                  true,
                  {{"a", Vector2{1, 2}}, {"\xc3\xa9\xf0\x9f\x98\x80", Vector2{3, 4}}, {"\xe2\x97\x86", Vector2{5, 6}}}},
        SizesCase{
            "deepNestingAndLongNumbers",
            "{\"a\": {\"size\": [2, 3], \"deep\": " + std::string(70, '[') + std::string(70, ']') +
                "}, \"b\": {\"size\": [12345678901234567890, 1]}, \"c\": {\"w\": 123456789012345678901, \"h\": 1}}",
            true,
            {{"a", Vector2{2, 3}}, {"b", std::nullopt}, {"c", std::nullopt}}},
        SizesCase{"badUnicode", "{\"\xc0\xaf\": {\"size\": [1, 1]}}", false, {}},
        SizesCase{"loneSurrogate", "{\"\\ud83d\": {\"size\": [1, 1]}}", false, {}},
        SizesCase{"spritesNotATable", R"({"sprites": 3, "a": {"size": [1, 1]}})", false, {}},
        SizesCase{"notATable", R"("sprites")", false, {}},
        SizesCase{"notJson", R"({"a": {"size": [1, 2]})", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The shipped file: sizes of its entries, none from a picture's share of the box.
TEST(SpriteSizesFileTest, TheShippedTableGivesItsEntriesSizes) {
    // Declared before the engine so that it is destroyed after it, as the engine is given its
    // path.
    testsupport::TempDir data;
    auto engine = testsupport::MakeEngine(data.path(), testsupport::SourceAssets());
    // No LoadFromText follows, so the sizes below must be found by Get without an explicit load
    // from the test.
    SpriteSizes::Clear();
    EXPECT_EQ(SpriteSizes::Get("Square"), (Vector2{1, 1}));
    EXPECT_EQ(SpriteSizes::Get("CashDesk"), (Vector2{1.6f, 0.9f}));
    // An unknown name gives no size at all rather than a default such as 1 x 1.
    EXPECT_EQ(SpriteSizes::Get("no such sprite"), std::nullopt);
    SpriteSizes::Clear();
}

}  // namespace
