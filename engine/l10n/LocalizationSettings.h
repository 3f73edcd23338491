#pragma once
// LocalizationSettings: the localization package's entry point. It knows the available locales, the selected one, and
// the string tables.
//
// Content: `<assets dir>/Localization/locales.json` lists the locales:
//   { "default": "en", "locales": [ {"code": "en", "name": "English (en)"}, ... ] }
// and `<assets dir>/Localization/<code>/<Table>.json` holds each table (see StringTable.h). Everything is read on
// first use, tables each once per locale.
//
// Start-up locale (before game code selects one): the device language (Application::systemLanguage) when a locale
// matches it, else the "default" locale, else the first listed.
//
// A locale change refreshes every localized string that has StringChanged handlers (in the order the strings were
// made), then raises SelectedLocaleChanged: handlers of that event already see texts in the new language.
//
// An entry the selected locale lacks (or a table it lacks) is read from the project locale ("default"). One missing
// there too logs a warning (once per locale, table and entry) and gives the entry key, so the gap shows on screen.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/l10n/Locale.h"
#include "engine/l10n/SmartFormat.h"
#include "engine/l10n/StringTable.h"

namespace engine {

class AvailableLocales {
public:
    std::vector<std::shared_ptr<Locale>> Locales;
    /// By code (case-insensitive), or null.
    std::shared_ptr<Locale> GetLocale(std::string_view code) const;
    std::shared_ptr<Locale> GetLocaleByName(std::string_view localeName) const;
};

class LocalizedStringDatabase {
public:
    /// The text of `entry` in `table` for the selected locale, with `args` put into it.
    std::string GetLocalizedString(std::string_view table, std::string_view entry,
                                   const std::vector<LocalizedArgument>& args = {}) const;
    /// The same for a given locale.
    std::string GetLocalizedString(std::string_view table, std::string_view entry,
                                   const std::vector<LocalizedArgument>& args, const Locale* locale) const;
    /// The table for the selected (or a given) locale; null, with a warning, when it does not exist.
    const StringTable* GetTable(std::string_view table, const Locale* locale = nullptr) const;
};

/// The package's start-up: done once the locale list is read (which happens at first use, at once).
class LocalizationInitializationOperation {
public:
    bool IsDone() const { return true; }
    /// Calls `handler` now: loading is synchronous.
    template <class F>
    void OnCompleted(F&& handler) const {
        handler(*this);
    }
};

class LocalizationSettings {
public:
    static const AvailableLocales& GetAvailableLocales();
    static std::shared_ptr<Locale> SelectedLocale();
    /// Selects `locale` (one of the available ones); the same locale again does nothing; null is refused.
    static void SetSelectedLocale(const std::shared_ptr<Locale>& locale);
    /// The locale named "default" in locales.json (or the first).
    static std::shared_ptr<Locale> ProjectLocale();
    static Event<const std::shared_ptr<Locale>&>& SelectedLocaleChanged();
    static const LocalizedStringDatabase& StringDatabase();
    static const LocalizationInitializationOperation& InitializationOperation();

    /// Reads the locale list and tables again (tests and tools that write content).
    static void Reload();
    /// Refreshes every localized string that has handlers (what a locale change does).
    static void RefreshAllStrings();
};

}  // namespace engine
