// The shipped string tables against the code and the fonts: every entry the code asks for (in its sources, and in the
// localized texts the start scene builds) exists in English and Simplified Chinese, those two carry the same entries,
// and every text a locale shows (its own or the English it falls back on) draws without a missing-glyph box.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/LanguageManager.h"
#include "core/save/UISettingManagerSave.h"
#include "data/MultilingualConfig.h"
#include "engine/core/ObjectOps.h"
#include "engine/json/Json.h"
#include "engine/l10n/LocalizeStringEvent.h"
#include "engine/render/SdlRenderBackend.h"
#include "game/GameWorld.h"

namespace gg {
namespace {

namespace fs = std::filesystem;
using Table = std::map<std::string, std::string>;

// The tests read the tables and sources straight from the source tree, through a path the build
// passes in as GG_SOURCE_DIR.
const fs::path kRoot(GG_SOURCE_DIR);
const fs::path kTables = kRoot / "assets" / "Localization";
// The parity and glyph tests walk this list, so a new table has to be added here to be covered by
// them. The scan of the sources does not use it and takes the table names it finds.
const char* const kGameTables[] = {"LanguageTable", "MainMenuTable",     "TipTable",   "MapTable",
                                   "ShopTable",     "BattleNormalTable", "GoodsTable", "ComicTable"};

// A file that cannot be opened gives an empty text, not an error. Binary mode keeps the bytes as
// they are, which Decode relies on for the UTF-8 texts.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A missing file gives an empty table. For a locale without its own file this means that the
// English texts are shown; for English and Chinese it makes the lookups fail with a readable
// message.
Table Load(const std::string& code, const std::string& table) {
    Table out;
    const fs::path path = kTables / code / (table + ".json");
    if (!fs::exists(path)) return out;
    const engine::json j = engine::json::parse(ReadFile(path));
    for (const auto& [key, value] : j.items()) out[key] = value.get<std::string>();
    return out;
}

struct Use {
    std::string table;
    std::string key;
    // Used in the failure message alone: a source path, an object's name or a short label,
    // depending on who asks.
    std::string where;
};

// Entries the code names as literals: a table name and a key text in one call, in either order.
std::vector<Use> CodeUses() {
    std::vector<Use> uses;
    // Matches calls such as ("1031", "BattleNormalTable"). The \s* also spans line breaks, so a
    // call wrapped after the comma is found, as the whole file is searched as one text. Keys
    // outside four or five digits are not matched.
    const std::regex keyFirst(R"re("([0-9]{4,5})"\s*,\s*"([A-Za-z]+Table)")re");
    const std::regex tableFirst(R"re("([A-Za-z]+Table)"\s*,\s*"([0-9]{4,5})")re");
    // Folders outside this list are not scanned, and a listed folder that does not exist is passed
    // over. Code placed in a new top-level folder needs its name added here.
    for (const char* dir : {"actors", "battle", "core", "data", "equipment", "flow", "progression", "restaurant",
                            "rewards", "scenes", "sdk"}) {
        if (!fs::exists(kRoot / dir)) continue;
        for (const auto& file : fs::recursive_directory_iterator(kRoot / dir)) {
            if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
            const std::string text = ReadFile(file.path());
            const std::string where = fs::relative(file.path(), kRoot).string();
            // The groups follow the order in the source text, so here the table is group 2 and the
            // key group 1; the loop after it has them the other way round.
            for (auto it = std::sregex_iterator(text.begin(), text.end(), keyFirst); it != std::sregex_iterator(); ++it)
                uses.push_back({(*it)[2], (*it)[1], where});
            for (auto it = std::sregex_iterator(text.begin(), text.end(), tableFirst); it != std::sregex_iterator();
                 ++it)
                uses.push_back({(*it)[1], (*it)[2], where});
        }
    }
    return uses;
}

// Loads the table anew for each call and uses EXPECT, so one run reports all missing entries
// instead of stopping at the first. A table name without a file fails here too, because Load then
// returns an empty table.
void ExpectInEnglishAndChinese(const Use& use) {
    for (const char* code : {"en", "zh-Hans"}) {
        const Table t = Load(code, use.table);
        EXPECT_TRUE(t.count(use.key)) << use.table << " has no entry " << use.key << " in " << code << " (asked for by "
                                      << use.where << ")";
    }
}

TEST(StringTablesTest, EveryEntryTheCodeNamesExistsInEnglishAndSimplifiedChinese) {
    const std::vector<Use> uses = CodeUses();
    // The label lookups of the upgrade preview and the start scene's own texts are among them.
    ASSERT_TRUE(std::any_of(uses.begin(), uses.end(), [](const Use& u) { return u.table == "MainMenuTable"; }));
    // The assertion above guards this loop: if the patterns or the folder list stopped matching,
    // it would run over nothing and pass.
    for (const Use& use : uses) ExpectInEnglishAndChinese(use);
    // Keys the code builds rather than writes out.
    for (int id = 1031; id <= 1049; ++id) ExpectInEnglishAndChinese({"BattleNormalTable", std::to_string(id), "ids"});
    for (const char* key : {"1002", "1003", "1007"}) ExpectInEnglishAndChinese({"LanguageTable", key, "tip labels"});
    for (const char* key : {"1011", "1012"}) ExpectInEnglishAndChinese({"LanguageTable", key, "map entries"});
    for (const char* key : {"1008", "1009", "1010", "1011", "1012", "1013", "1014", "1015"})
        ExpectInEnglishAndChinese({"MainMenuTable", key, "language names"});
    // Entries the battle screens read.
    for (const char* key : {"1012", "1013", "1050", "1051", "1052", "1057", "1063", "1066", "1067", "1079", "1085",
                            "1086", "1087", "1088", "1092", "1093", "1101"})
        ExpectInEnglishAndChinese({"BattleNormalTable", key, "battle"});
    // Indexing the temporary map with a missing key yields an empty text, so a lost entry fails
    // this check rather than throwing.
    EXPECT_NE(Load("en", "BattleNormalTable")["1085"].find("A1"), std::string::npos) << "its split mark";
    EXPECT_NE(Load("zh-Hans", "BattleNormalTable")["1057"].find("SSS"), std::string::npos) << "its split mark";
    // Goods texts are looked up by the row's ID, which is a number in the configuration and a text
    // key in the string table, hence the to_string below.
    const engine::json goods =
        engine::json::parse(ReadFile(kRoot / "assets" / "Resources" / "ExcelConfig" / "GoodsConfig.json"));
    for (const auto& row : goods)
        ExpectInEnglishAndChinese({"GoodsTable", std::to_string(row["ID"].get<int>()), "goods"});
}

TEST(StringTablesTest, EnglishAndSimplifiedChineseCarryTheSameEntries) {
    for (const char* name : kGameTables) {
        const Table en = Load("en", name), zh = Load("zh-Hans", name);
        // Without this check a table missing in both languages would pass, since the two loops
        // below would have nothing to compare.
        EXPECT_FALSE(en.empty()) << name;
        // Both directions are needed: equal sizes alone would not show one entry missing on each
        // side.
        for (const auto& [key, text] : en) EXPECT_TRUE(zh.count(key)) << name << "/" << key << " only in English";
        for (const auto& [key, text] : zh) EXPECT_TRUE(en.count(key)) << name << "/" << key << " only in Chinese";
    }
}

class StringTablesGameTest : public testworld::GameWorldTest {};

TEST_F(StringTablesGameTest, EveryTextTheScenesBindHasItsEntry) {
    ASSERT_TRUE(StartGame(1));
    int bound = 0;
    for (MultilingualConfig* config : engine::FindObjectsOfType<MultilingualConfig>(true)) {
        // A text code has pointed at another table's entry shows that entry; one not yet enabled shows its own.
        const auto* event = config->localizeStringEvent.Get();
        // Both a missing event and an empty reference lead to the component's own table and key.
        if (event && !event->StringReference.IsEmpty())
            ExpectInEnglishAndChinese(
                {event->StringReference.TableReference, event->StringReference.TableEntryReference, config->name()});
        else
            ExpectInEnglishAndChinese({config->languageTableName, config->key, config->name()});
        ++bound;
    }
    // Guards against a scene that binds nothing, in which case the loop above would pass without a
    // check.
    EXPECT_GT(bound, 10) << "the menu, the HUD and the language controls";
}

// One open font per file, for glyph checks.
class Fonts {
public:
    // TTF_Init returns 0 on success. The result is kept so that TTF_Quit is called for a
    // successful start alone.
    Fonts() { started_ = TTF_Init() == 0; }
    // The fonts are closed before TTF_Quit, because they may not be used once the library is shut
    // down. Entries that failed to open are null and skipped.
    ~Fonts() {
        for (auto& [path, font] : open_)
            if (font) TTF_CloseFont(font);
        if (started_) TTF_Quit();
    }
    // Opens a font at its first query and keeps it for later ones. A failed open is kept as null
    // as well, so that path is not tried again and covers nothing. The size of 16 does not matter
    // for whether a glyph exists.
    bool Covers(const std::string& path, char32_t cp) {
        auto [it, added] = open_.try_emplace(path, nullptr);
        if (added) it->second = TTF_OpenFont(path.c_str(), 16);
        // Control characters such as a line break have no glyph to draw and count as covered once
        // the font is open. The 32-bit query also takes code points above U+FFFF.
        return it->second && (cp < 0x20 || TTF_GlyphIsProvided32(it->second, static_cast<Uint32>(cp)));
    }

private:
    bool started_ = false;
    std::map<std::string, TTF_Font*> open_;
};

// Turns UTF-8 into code points; the input is expected to be well formed. The lead byte tells how
// many bytes follow and each adds six bits. For E4 B8 AD, extra is 2, the lead gives 4, then
// 0x138, then 0x4E2D.
std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // The mask keeps the payload bits of the lead byte: 0x1F for one following byte, 0x0F for
        // two and 0x07 for three.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

TEST_F(StringTablesGameTest, EveryLocaleShowsAllItsTextsWithoutMissingGlyphs) {
    LanguageManager* language = UISettingManagerSave::Instance()->languageManager.Get();
    ASSERT_NE(language, nullptr);
    Fonts fonts;
    const auto chain = engine::SdlRenderBackend::DefaultFonts();
    for (int i = 0; i < LanguageManager::kLanguageCount; ++i) {
        const std::string font = *language->FontOf(i);
        // Stops the test at once, since a missing font would otherwise report each character of
        // the locale as missing.
        ASSERT_TRUE(fs::exists(font)) << font << " (installed by tools/setup)";
        const std::string code = language->LocaleOf(i)->code();
        for (const char* name : kGameTables) {
            // The English texts go in first and the locale's own replace them, so an entry the
            // locale lacks is checked as English text in the locale's font.
            const Table own = Load(code, name), english = Load("en", name);
            Table shown = english;
            for (const auto& [key, text] : own) shown[key] = text;
            for (const auto& [key, text] : shown) {
                // A language's own name is drawn by the fallback fonts when the current one lacks its script.
                const bool languageName = std::string(name) == "MainMenuTable" && key >= "1008" && key <= "1015";
                for (char32_t cp : Decode(text)) {
                    const bool own_font = fonts.Covers(font, cp);
                    const bool drawn = own_font || std::any_of(chain.begin(), chain.end(), [&](const fs::path& p) {
                                           return fonts.Covers(p.string(), cp);
                                       });
                    // Stricter than the drawing itself for ordinary texts: a character that only a
                    // fallback font holds still fails. Language names pass if either the locale's
                    // font or one of the chain has the character.
                    EXPECT_TRUE(languageName ? drawn : own_font)
                        << code << " " << name << "/" << key << ": U+" << std::hex << static_cast<unsigned>(cp)
                        << " not in " << font;
                }
            }
        }
    }
}

}  // namespace
}  // namespace gg
