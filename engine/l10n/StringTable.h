#pragma once
// StringTable: the texts of one table ("LanguageTable", "ShopTable", ...) in one locale, read from
// `<assets dir>/Localization/<locale code>/<table>.json`: a JSON object of entry key -> text, UTF-8. Reading is
// defensive: a file that is not a JSON object gives an empty table (logged); an entry whose value is not text is
// skipped (logged).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/l10n/SmartFormat.h"

namespace engine {

class StringTableEntry {
public:
    std::string Key;
    std::string Value;
    /// The text with `args` put into its placeholders.
    std::string GetLocalizedString(const std::vector<LocalizedArgument>& args = {}) const;
};

class StringTable {
public:
    std::string TableCollectionName;
    std::string LocaleCode;

    const StringTableEntry* GetEntry(std::string_view key) const;
    std::size_t size() const { return entries_.size(); }
    void AddEntry(std::string key, std::string value);

    static StringTable FromJson(std::string tableName, std::string localeCode, std::string_view json);

private:
    std::map<std::string, StringTableEntry, std::less<>> entries_;
};

}  // namespace engine
