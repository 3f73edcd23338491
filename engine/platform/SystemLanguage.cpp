/*
 * Maps locale texts and language names to SystemLanguage values, and the values back to codes and
 * names, through one table. Parsing tries the full names first, then splits the text into
 * language, script and region, settles Chinese and a few alias codes by hand, and looks up the
 * rest by code.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {

namespace {

// The views point at string literals, so what SystemLanguageCode and ToString return stays valid
// for the whole run.
struct Entry {
    SystemLanguage language;
    std::string_view name;
    std::string_view code;  // ISO 639-1, or the script form for Chinese
};

// A new enum value needs a row here and a larger array size. Unknown carries "en" so that
// SystemLanguageCode gives a usable code for it.
constexpr std::array<Entry, 31> kLanguages{{
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh-Hans"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", "zh-Hant"},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hindi, "Hindi", "hi"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Indonesian, "Indonesian", "id"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Norwegian, "Norwegian", "no"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    {SystemLanguage::Unknown, "Unknown", "en"},
}};

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, which a plain char may hold for
    // non-ASCII bytes.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

SystemLanguage ParseSystemLanguage(std::string_view text) {
    for (const Entry& e : kLanguages)
        if (Lower(e.name) == Lower(text)) return e.language;
    // Drop ".UTF-8" and "@euro", then split language, script and region.
    if (std::size_t cut = text.find_first_of(".@"); cut != std::string_view::npos) text = text.substr(0, cut);
    std::string lang, script, region;
    std::size_t part = 0;
    std::size_t start = 0;
    // "zh_Hant_HK" gives lang "zh", script "hant" and region "hk". An empty text still makes one
    // pass with an empty piece, and the last piece ends the loop because start becomes size + 1.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("_-", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string piece = Lower(text.substr(start, end - start));
        // After the language, the first four-letter piece is the script and the first other piece
        // is the region; further pieces, such as variants, are ignored once region is filled.
        if (part == 0)
            lang = piece;
        else if (piece.size() == 4 && script.empty())
            script = piece;
        else if (region.empty())
            region = piece;
        ++part;
        start = end + 1;
    }
    // Chinese is settled before the table lookup, since lang never contains a hyphen and so could
    // not equal "zh-Hans" or "zh-Hant".
    if (lang == "zh") {
        if (script == "hans" || region == "cn" || region == "sg") return SystemLanguage::ChineseSimplified;
        if (script == "hant" || region == "tw" || region == "hk" || region == "mo")
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::Chinese;
    }
    // These codes are absent from the table, which holds one per language: "nb" and "nn" are the
    // written forms of Norwegian, "iw" and "in" the former codes for Hebrew and Indonesian.
    if (lang == "nb" || lang == "nn") return SystemLanguage::Norwegian;
    if (lang == "iw") return SystemLanguage::Hebrew;
    if (lang == "in") return SystemLanguage::Indonesian;
    // The locale "C" arrives here as "c".
    if (lang.size() < 2) return SystemLanguage::Unknown;
    // Unknown shares "en" with English; skipping it keeps "en" from depending on the order of the
    // rows.
    for (const Entry& e : kLanguages)
        if (e.language != SystemLanguage::Unknown && e.code == lang) return e.language;
    return SystemLanguage::Unknown;
}

std::string_view SystemLanguageCode(SystemLanguage language) {
    for (const Entry& e : kLanguages)
        if (e.language == language) return e.code;
    return "en";
}

std::string_view ToString(SystemLanguage language) {
    for (const Entry& e : kLanguages)
        if (e.language == language) return e.name;
    return "Unknown";
}

}  // namespace engine
