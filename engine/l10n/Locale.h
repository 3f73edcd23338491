#pragma once
// Locale: one language of the game, as the localization package lists it: a display name such as "English (en)" and
// a code such as "en" or "zh-Hans". Locales are shared: compare them by pointer or by code.
#include <memory>
#include <string>

namespace engine {

struct LocaleIdentifier {
    std::string Code;
    bool operator==(const LocaleIdentifier&) const = default;
};

class Locale {
public:
    Locale(std::string localeName, std::string code) : LocaleName(std::move(localeName)), Identifier{std::move(code)} {}

    std::string LocaleName;
    LocaleIdentifier Identifier;

    /// The locale's name, as its asset is named: what game code matches locales by.
    const std::string& name() const { return LocaleName; }
    const std::string& code() const { return Identifier.Code; }
};

}  // namespace engine
