/*
 * Checks the JSON and Base64 helpers, the stored user id and the texts built by AndroidUtils. Most
 * tests make a round trip or feed in damaged input, where the JSON readers give an empty result.
 */
#include "sdk/JsonHelper.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/JavaBridge.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/AndroidUtils.h"
#include "support/EngineFixture.h"

namespace gg {
namespace {

using JsonHelperTest = testsupport::EngineTest;

TEST_F(JsonHelperTest, JsonWithBase64AndAByteOrderMarkReadsBack) {
    const GameConf conf{.ShowSorvelAd = false, .AnalyticsChannelID = "Desk"};
    const std::string wrapped = JsonHelper::JsonSerializeWithBase64(conf);
    auto back = JsonHelper::JsonDeserializeWithBase64<GameConf>(wrapped);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->ShowSorvelAd);
    EXPECT_EQ(back->AnalyticsChannelID, "Desk");
    // Byte order marks at both ends, since either one would make the text invalid JSON if it were
    // left in.
    auto bom = JsonHelper::JsonDeserialize<GameConf>("\xEF\xBB\xBF{\"IsCn\":false}\xEF\xBB\xBF");
    ASSERT_TRUE(bom);
    EXPECT_FALSE(bom->IsCn);
    EXPECT_FALSE(JsonHelper::JsonDeserialize<GameConf>("{not json"));
    EXPECT_FALSE(JsonHelper::JsonDeserializeWithBase64<GameConf>("@@@"));
}

TEST_F(JsonHelperTest, TheUserIdIsMadeOnceAndKept) {
    const std::string id = JsonHelper::GetRandomUserId();
    EXPECT_EQ(id.rfind("player", 0), 0u);
    // Six characters of "player" and 32 hexadecimal digits, 38 in all. The search below starts at
    // index 6 because the prefix has letters that are not hexadecimal.
    EXPECT_EQ(id.size(), 6u + 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef", 6), std::string::npos);
    EXPECT_EQ(JsonHelper::GetRandomUserId(), id);
    EXPECT_EQ(engine::PlayerPrefs::GetString("player-uuid"), id);
}

TEST_F(JsonHelperTest, GameConfFromTheAppAssetsOrItsDefaults) {
    EXPECT_EQ(AndroidUtils::GetGameConf().AnalyticsChannelID, "AppStore") << "no file: the defaults";
    // An empty title drops its brackets and the line break as well.
    EXPECT_EQ(AndroidUtils::ShareText("", "eat", "url"), "eat url");
    EXPECT_EQ(AndroidUtils::ShareText("T", "eat", "url"), "【T】\neat url");
    EXPECT_EQ(AndroidUtils::Base64Text::Base64Decode(AndroidUtils::Base64Text::Base64Encode("汉堡")), "汉堡");
    // Text that does not decode comes back unchanged, unlike in JsonDeserializeWithBase64, which
    // gives an empty result.
    EXPECT_EQ(AndroidUtils::Base64Text::Base64Decode("not base64!"), "not base64!");
}

}  // namespace
}  // namespace gg
