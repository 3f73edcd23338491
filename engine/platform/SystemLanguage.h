#pragma once
// The device's language as the game reads it (one value per language it may offer), and how a POSIX or BCP 47 locale
// text maps onto it: "zh_CN.UTF-8" and "zh-Hans" are ChineseSimplified, "zh_TW" / "zh_HK" / "zh-Hant"
// ChineseTraditional, a bare "zh" the undifferentiated Chinese, "fr_FR@euro" French. Anything unrecognised (also "C"
// and "POSIX") is Unknown.
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown,
};

/// Reads a locale text ("zh_CN.UTF-8", "pt-BR", "ko") or a language name ("ChineseTraditional", any case).
SystemLanguage ParseSystemLanguage(std::string_view text);
/// The language's code: "zh-Hans", "zh-Hant", "zh", "en", "fr", ...; "en" for Unknown.
std::string_view SystemLanguageCode(SystemLanguage language);
std::string_view ToString(SystemLanguage language);

}  // namespace engine
