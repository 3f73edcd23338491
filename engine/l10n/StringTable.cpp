/*
 * Parses a table's JSON into entries sorted by key, finds them, and formats their text. Problems
 * are logged rather than thrown, so callers get whatever could be read.
 */
#include "engine/l10n/StringTable.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace engine {

std::string StringTableEntry::GetLocalizedString(const std::vector<LocalizedArgument>& args) const {
    if (args.empty()) return Value;
    std::string problem;
    std::string text = SmartFormat(Value, args, &problem);
    if (!problem.empty()) Log::Warn("Localization: entry '{}': {}", Key, problem);
    return text;
}

const StringTableEntry* StringTable::GetEntry(std::string_view key) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

void StringTable::AddEntry(std::string key, std::string value) {
    // The key is copied here because the next line moves it; adding an existing key replaces its
    // text.
    StringTableEntry e{key, std::move(value)};
    entries_[std::move(key)] = std::move(e);
}

StringTable StringTable::FromJson(std::string tableName, std::string localeCode, std::string_view json) {
    StringTable table;
    table.TableCollectionName = std::move(tableName);
    table.LocaleCode = std::move(localeCode);
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Localization: table '{}' ({}) is not a JSON object", table.TableCollectionName, table.LocaleCode);
        // This empty table still counts as found, so each lookup misses by entry and can fall back
        // to the project locale.
        return table;
    }
    for (const auto& [key, value] : root.items()) {
        if (!value.is_string()) {
            Log::Warn("Localization: table '{}' ({}): entry '{}' is not text; skipped", table.TableCollectionName,
                      table.LocaleCode, key);
            continue;
        }
        table.AddEntry(key, value.get<std::string>());
    }
    return table;
}

}  // namespace engine
