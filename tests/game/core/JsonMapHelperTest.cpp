/*
 * Checks that the helper reads typed values from a JSON object by key and falls back to the type's
 * empty value only when there is nothing to read.
 */
#include "core/JsonMapHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gg {
namespace {

TEST(JsonMapHelperTest, ReadsPresentValuesAndDefaultsForMissingOnes) {
    const auto dic = engine::json::parse(R"({"n": 7, "s": "text", "list": [1, 2], "none": null, "f": 0.5})");
    EXPECT_EQ(JsonMapHelper::Get<int>(dic, "n"), 7);
    EXPECT_EQ(JsonMapHelper::Get<std::string>(dic, "s"), "text");
    EXPECT_EQ(JsonMapHelper::Get<std::vector<int>>(dic, "list"), (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(JsonMapHelper::Get<float>(dic, "f"), 0.5f);
    EXPECT_EQ(JsonMapHelper::Get<int>(dic, "missing"), 0);
    EXPECT_EQ(JsonMapHelper::Get<std::string>(dic, "none"), "") << "null stays nothing";
    // An array has no keys to look up, so it counts as a missing value and does not throw.
    EXPECT_EQ(JsonMapHelper::Get<int>(engine::json::array({1}), "n"), 0) << "not an object";
}

TEST(JsonMapHelperTest, AValueOfAnotherTypeIsAnError) {
    const auto dic = engine::json::parse(R"({"s": "text"})");
    // A value that is present but of the wrong type is not replaced by 0; the JSON library's own
    // exception reaches the caller.
    EXPECT_THROW(JsonMapHelper::Get<int>(dic, "s"), engine::json::type_error);
}

}  // namespace
}  // namespace gg
