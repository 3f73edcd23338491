/*
 * Reads the locale list and the string tables on first use, keeps the selected locale, and turns a
 * table and entry name into text. The static settings methods and the string database keep no
 * locale data themselves: they reach one LocalizationSystem through the current Engine. A text
 * request goes from the database to Text, which gets a cached or freshly read table from Table,
 * then tries the project locale, then settles for the key. A locale change goes through Select,
 * which updates the selection before live strings and listeners hear of it.
 */
#include "engine/l10n/LocalizationSettings.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Lifecycle.h"
#include "engine/l10n/LocalizedStringRegistry.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileRead.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char holding a non-ASCII byte can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Locale codes and table names become folder and file names: keep them to plain characters.
bool IsPlainName(std::string_view name) {
    // The dot names need their own test because the loop below accepts dots, and as path parts
    // they would mean the current or parent folder.
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == '.'))
            return false;
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing, so an
    // unreadable path counts as a missing file.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return ReadWholeFile(file);
}

// The codes a device language may be served by, best first.
std::vector<std::string> CandidateCodes(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::ChineseSimplified:
            return {"zh-Hans", "zh-CN", "zh-SG", "zh"};
        // Plain "zh" is left out here, unlike in the simplified list, so a traditional device with
        // none of these codes listed gets the project locale.
        case SystemLanguage::ChineseTraditional:
            return {"zh-Hant", "zh-TW", "zh-HK", "zh-MO"};
        case SystemLanguage::Chinese:
            return {"zh"};
        case SystemLanguage::Unknown:
            return {};
        default:
            return {std::string(SystemLanguageCode(language))};
    }
}

class LocalizationSystem final : public EngineSystem {
public:
    void EnsureLoaded() {
        if (loaded_) return;
        // Set before reading, so a missing or malformed list is reported once and not tried again
        // on each call; only Reload clears it.
        loaded_ = true;
        const std::filesystem::path root = Folder();
        const auto text = ReadFile(root / "locales.json");
        std::string defaultCode;
        if (!text) {
            Log::Warn("Localization: no locale list at {}", (root / "locales.json").string());
        } else {
            // With exceptions turned off, a syntax error yields a discarded value, which the next
            // test catches.
            const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
            if (j.is_discarded() || !j.is_object()) {
                Log::Error("Localization: the locale list is not a JSON object");
            } else {
                if (auto d = j.find("default"); d != j.end() && d->is_string()) defaultCode = d->get<std::string>();
                if (auto list = j.find("locales"); list != j.end() && list->is_array()) {
                    for (const auto& l : *list) {
                        const std::string code = l.is_object() ? l.value("code", std::string()) : std::string();
                        // The lookup ignores case, so "EN" listed after "en" counts as a duplicate
                        // and the first entry stays. An entry that is not an object, or has no
                        // code, arrives here as an empty code and is refused too.
                        if (!IsPlainName(code) || locales_.GetLocale(code)) {
                            Log::Warn("Localization: locale entry with code '{}' skipped", code);
                            continue;
                        }
                        std::string localeName = l.value("name", code);
                        locales_.Locales.push_back(std::make_shared<Locale>(std::move(localeName), code));
                    }
                }
            }
        }
        // The project locale has to be settled before StartupLocale runs, since that falls back to
        // it. With no locales listed, both pointers stay null.
        project_ = locales_.GetLocale(defaultCode);
        if (!project_ && !locales_.Locales.empty()) project_ = locales_.Locales.front();
        selected_ = StartupLocale();
    }

    std::shared_ptr<Locale> StartupLocale() const {
        const SystemLanguage device = Application::systemLanguage();
        for (const std::string& code : CandidateCodes(device))
            if (auto l = locales_.GetLocale(code)) return l;
        // Chinese is kept out of the prefix match below: "zh-Hans" and "zh-Hant" share the prefix
        // "zh", so a device could get the wrong script.
        if (device != SystemLanguage::Unknown && device != SystemLanguage::Chinese &&
            device != SystemLanguage::ChineseSimplified && device != SystemLanguage::ChineseTraditional) {
            // "pt" serves a device set to Portuguese when only "pt-BR" is listed, and the other way round.
            const std::string lang = Lower(SystemLanguageCode(device));
            // Compares the part before the first hyphen: "pt-BR" is cut to "pt". A code without a
            // hyphen is compared whole, and the first match in list order wins.
            for (const auto& l : locales_.Locales)
                if (Lower(l->code().substr(0, l->code().find('-'))) == lang) return l;
        }
        return project_;
    }

    std::filesystem::path Folder() const {
        Engine* engine = Engine::CurrentOrNull();
        return (engine ? engine->config().assetsDir : std::filesystem::path("assets")) / "Localization";
    }

    // Returns a pointer into tables_. Later lookups leave it valid, because std::map does not move
    // its elements on insertion, but Reload destroys the table it points to.
    const StringTable* Table(std::string_view table, const Locale* locale) {
        EnsureLoaded();
        if (!locale) locale = selected_.get();
        if (!locale) {
            WarnOnce("no-locale", "Localization: no locale is available; texts show their keys");
            return nullptr;
        }
        const std::string key = locale->code() + "/" + std::string(table);
        // An empty optional records a table that could not be had, so its file is not looked for
        // again and its warning is not repeated. The key for table "ShopTable" in locale "en" is
        // "en/ShopTable".
        if (auto it = tables_.find(key); it != tables_.end()) return it->second ? &*it->second : nullptr;
        std::optional<StringTable> loaded;
        // The name becomes part of a file path, so a separator such as "/" in it must be refused
        // before any read.
        if (!IsPlainName(table)) {
            Log::Error("Localization: refused table name '{}'", table);
        } else if (auto text = ReadFile(Folder() / locale->code() / (std::string(table) + ".json"))) {
            loaded = StringTable::FromJson(std::string(table), locale->code(), *text);
        } else {
            Log::Warn("Localization: no table '{}' for locale '{}'", table, locale->code());
        }
        auto& slot = tables_[key];
        slot = std::move(loaded);
        return slot ? &*slot : nullptr;
    }

    // Tries the requested or selected locale, then the project locale, then returns the key. With
    // "fr" selected, "en" as project locale and the entry only in "en", the first lookup gives
    // null and the second supplies the English text, formatted with the same arguments.
    std::string Text(std::string_view table, std::string_view entry, const std::vector<LocalizedArgument>& args,
                     const Locale* locale) {
        EnsureLoaded();
        if (!locale) locale = selected_.get();
        const StringTable* t = Table(table, locale);
        const StringTableEntry* e = t ? t->GetEntry(entry) : nullptr;
        // A locale that lacks an entry (or the whole table) shows the project locale's text rather than a key.
        if (!e && project_ && locale != project_.get()) {
            const StringTable* fallback = Table(table, project_.get());
            if (const StringTableEntry* pe = fallback ? fallback->GetEntry(entry) : nullptr)
                return pe->GetLocalizedString(args);
        }
        if (!e) {
            // When the table itself is missing, Table has already logged that, so only a missing
            // entry in an existing table is reported here.
            if (t)
                WarnOnce(
                    (locale ? locale->code() : std::string()) + "/" + std::string(table) + "/" + std::string(entry),
                    "Localization: no translation found for '" + std::string(entry) + "' in table '" +
                        std::string(table) + "' (" + (locale ? locale->code() : std::string("no locale")) + ")");
            return std::string(entry);
        }
        return e->GetLocalizedString(args);
    }

    void Select(const std::shared_ptr<Locale>& locale) {
        // Loading must come first: a first load after the assignment would overwrite the choice
        // with the start-up locale.
        EnsureLoaded();
        if (!locale) {
            Log::Warn("Localization: a null locale cannot be selected");
            return;
        }
        // Compares pointers, not codes: another Locale object with the same code counts as a
        // change and triggers a refresh.
        if (locale == selected_) return;
        if (!locales_.GetLocale(locale->code()))
            Log::Warn("Localization: locale '{}' is not among the available ones", locale->code());
        // A locale outside the list is still selected after the warning. The assignment precedes
        // the refresh because refreshed strings read their text through selected_.
        selected_ = locale;
        detail::RefreshLiveStrings();
        changed_.Invoke(selected_);
    }

    // Only drops the data; the next EnsureLoaded reads it again and selects the start-up locale,
    // so an earlier choice is lost. Handlers in changed_ stay subscribed but are not called.
    // Locale pointers kept from before stay alive, yet no longer equal the newly listed ones.
    void Reload() {
        loaded_ = false;
        locales_.Locales.clear();
        tables_.clear();
        warned_.clear();
        project_.reset();
        selected_.reset();
    }

    void WarnOnce(const std::string& key, const std::string& message) {
        // The insert reports true only for a key not seen since the last Reload, which is what
        // limits the message to one.
        if (warned_.insert(key).second) Log::Warn("{}", message);
    }

    AvailableLocales locales_;
    std::shared_ptr<Locale> project_;
    std::shared_ptr<Locale> selected_;
    Event<const std::shared_ptr<Locale>&> changed_;

private:
    bool loaded_ = false;
    std::map<std::string, std::optional<StringTable>> tables_;
    std::set<std::string> warned_;
};

// Throws std::logic_error through Engine::Current when no engine is running; SysOrNull is for
// callers that can answer without one.
LocalizationSystem& Sys() {
    return Engine::Current().System<LocalizationSystem>();
}
LocalizationSystem* SysOrNull() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->System<LocalizationSystem>() : nullptr;
}

}  // namespace

std::shared_ptr<Locale> AvailableLocales::GetLocale(std::string_view code) const {
    const std::string want = Lower(code);
    for (const auto& l : Locales)
        if (Lower(l->code()) == want) return l;
    return nullptr;
}

// Unlike the lookup by code, this match is exact, including case.
std::shared_ptr<Locale> AvailableLocales::GetLocaleByName(std::string_view localeName) const {
    for (const auto& l : Locales)
        if (l->name() == localeName) return l;
    return nullptr;
}

std::string LocalizedStringDatabase::GetLocalizedString(std::string_view table, std::string_view entry,
                                                        const std::vector<LocalizedArgument>& args) const {
    return GetLocalizedString(table, entry, args, nullptr);
}

std::string LocalizedStringDatabase::GetLocalizedString(std::string_view table, std::string_view entry,
                                                        const std::vector<LocalizedArgument>& args,
                                                        const Locale* locale) const {
    LocalizationSystem* s = SysOrNull();
    if (!s) {
        Log::Warn("Localization: no engine is running; '{}' shows its key", entry);
        return std::string(entry);
    }
    return s->Text(table, entry, args, locale);
}

const StringTable* LocalizedStringDatabase::GetTable(std::string_view table, const Locale* locale) const {
    LocalizationSystem* s = SysOrNull();
    return s ? s->Table(table, locale) : nullptr;
}

const AvailableLocales& LocalizationSettings::GetAvailableLocales() {
    LocalizationSystem& s = Sys();
    s.EnsureLoaded();
    return s.locales_;
}

std::shared_ptr<Locale> LocalizationSettings::SelectedLocale() {
    LocalizationSystem& s = Sys();
    s.EnsureLoaded();
    return s.selected_;
}

void LocalizationSettings::SetSelectedLocale(const std::shared_ptr<Locale>& locale) {
    Sys().Select(locale);
}

std::shared_ptr<Locale> LocalizationSettings::ProjectLocale() {
    LocalizationSystem& s = Sys();
    s.EnsureLoaded();
    return s.project_;
}

Event<const std::shared_ptr<Locale>&>& LocalizationSettings::SelectedLocaleChanged() {
    // Subscribing does not load the locale list, and the first load does not raise this event.
    return Sys().changed_;
}

const LocalizedStringDatabase& LocalizationSettings::StringDatabase() {
    static const LocalizedStringDatabase database;
    return database;
}

const LocalizationInitializationOperation& LocalizationSettings::InitializationOperation() {
    static const LocalizationInitializationOperation operation;
    // IsDone is constantly true, so the list has to be loaded before the operation is handed out.
    Sys().EnsureLoaded();
    return operation;
}

void LocalizationSettings::Reload() {
    // Live strings keep showing their last text until something refreshes them, such as
    // RefreshAllStrings.
    Sys().Reload();
}

void LocalizationSettings::RefreshAllStrings() {
    detail::RefreshLiveStrings();
}

}  // namespace engine
