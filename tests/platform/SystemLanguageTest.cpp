/*
 * Checks how locale text becomes a language and a language code, and which environment variable
 * supplies that text. The table tests feed strings straight to the parser and pass its result on
 * to the code lookup. The last test changes the environment and asks the application, which must
 * reflect each change at once, with no engine started.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/SystemLanguage.h"
#include "platform/ScopedEnv.h"

using engine::SystemLanguage;

namespace {

// One row of the table: the label names the generated test, the text is the input, and the last
// two fields are the expected results.
struct LanguageCase {
    const char* label;
    const char* text;
    SystemLanguage language;
    const char* code;
};

class DeviceLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(DeviceLanguage, MapsLocaleTextToLanguageAndCode) {
    const LanguageCase& c = GetParam();
    EXPECT_EQ(engine::ParseSystemLanguage(c.text), c.language) << c.text;
    EXPECT_EQ(engine::SystemLanguageCode(engine::ParseSystemLanguage(c.text)), c.code);
}

// Encoding and modifier suffixes are ignored, "_" and "-" both separate parts, and case does not
// matter. Chinese is split by script or region: zh_CN gives Simplified, zh_TW and zh_HK give
// Traditional, and bare zh stays plain Chinese. Language names from the enum are accepted too.
// Unrecognised text gives Unknown, whose code is still "en", so callers get a usable code.
INSTANTIATE_TEST_SUITE_P(
    Texts, DeviceLanguage,
    ::testing::Values(LanguageCase{"PosixChina", "zh_CN.UTF-8", SystemLanguage::ChineseSimplified, "zh-Hans"},
                      LanguageCase{"ScriptHans", "zh-Hans", SystemLanguage::ChineseSimplified, "zh-Hans"},
                      LanguageCase{"ScriptHansRegion", "zh-Hans-CN", SystemLanguage::ChineseSimplified, "zh-Hans"},
                      LanguageCase{"Taiwan", "zh_TW.UTF-8", SystemLanguage::ChineseTraditional, "zh-Hant"},
                      LanguageCase{"HongKong", "zh_HK", SystemLanguage::ChineseTraditional, "zh-Hant"},
                      LanguageCase{"ScriptHant", "zh-Hant-HK", SystemLanguage::ChineseTraditional, "zh-Hant"},
                      LanguageCase{"BareChinese", "zh", SystemLanguage::Chinese, "zh"},
                      LanguageCase{"English", "en_US.UTF-8", SystemLanguage::English, "en"},
                      LanguageCase{"FrenchModifier", "fr_FR@euro", SystemLanguage::French, "fr"},
                      LanguageCase{"German", "de_DE.ISO-8859-1", SystemLanguage::German, "de"},
                      LanguageCase{"Japanese", "ja_JP", SystemLanguage::Japanese, "ja"},
                      LanguageCase{"Korean", "ko-KR", SystemLanguage::Korean, "ko"},
                      LanguageCase{"Brazil", "pt_BR.UTF-8", SystemLanguage::Portuguese, "pt"},
                      LanguageCase{"Spanish", "es_ES", SystemLanguage::Spanish, "es"},
                      LanguageCase{"Bokmal", "nb_NO", SystemLanguage::Norwegian, "no"},
                      LanguageCase{"UpperCase", "EN_gb", SystemLanguage::English, "en"},
                      LanguageCase{"EnumName", "chinesetraditional", SystemLanguage::ChineseTraditional, "zh-Hant"},
                      LanguageCase{"Posix", "C", SystemLanguage::Unknown, "en"},
                      LanguageCase{"PosixUtf8", "C.UTF-8", SystemLanguage::Unknown, "en"},
                      LanguageCase{"Unlisted", "xx_YY", SystemLanguage::Unknown, "en"},
                      LanguageCase{"Empty", "", SystemLanguage::Unknown, "en"}),
    [](const auto& param) { return std::string(param.param.label); });

TEST(DeviceLanguageSetting, OverrideComesFirstThenThePosixOrder) {
    testsupport::ScopedEnv env;
    // All four variables name different languages, so each result shows which one was used. The
    // steps below then remove the winner each time: ko, ja, fr, de.
    env.Set("LANG", "de_DE.UTF-8").Set("LC_MESSAGES", "fr_FR").Set("LC_ALL", "ja_JP").Set("GG_LANGUAGE", "ko");
    EXPECT_EQ(engine::Application::systemLanguage(), SystemLanguage::Korean);
    env.Set("GG_LANGUAGE", "");
    EXPECT_EQ(engine::Application::systemLanguage(), SystemLanguage::Japanese) << "an empty setting is skipped";
    env.Unset("LC_ALL");
    EXPECT_EQ(engine::Application::systemLanguage(), SystemLanguage::French);
    env.Unset("LC_MESSAGES");
    EXPECT_EQ(engine::Application::systemLanguage(), SystemLanguage::German);
    env.Unset("LANG");
    // GG_LANGUAGE is still set but empty, and the other three are gone, so nothing is left to
    // parse.
    EXPECT_EQ(engine::Application::systemLanguage(), SystemLanguage::Unknown);
}

}  // namespace
