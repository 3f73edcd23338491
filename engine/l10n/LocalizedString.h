#pragma once
// LocalizedString: a reference to one entry of one string table, with the arguments for its placeholders. It reads the
// text for the selected locale on demand (GetLocalizedString) and raises StringChanged with the text when refreshed:
// by RefreshString(), and on every locale change while it has handlers.
//
// Pointing it at another entry (SetReference or the fields) does not refresh by itself: call RefreshString(). A copy
// takes the reference and arguments but not the handlers (they belong to the owner of the string copied from).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/l10n/SmartFormat.h"

namespace engine {

class LocalizedString {
public:
    LocalizedString();
    LocalizedString(std::string table, std::string entry);
    LocalizedString(const LocalizedString& other);
    LocalizedString& operator=(const LocalizedString& other);
    ~LocalizedString();

    std::string TableReference;
    std::string TableEntryReference;
    std::vector<LocalizedArgument> Arguments;

    bool IsEmpty() const { return TableReference.empty() || TableEntryReference.empty(); }
    void SetReference(std::string table, std::string entry);

    /// The text for the selected locale with Arguments; "" when the reference is empty.
    std::string GetLocalizedString() const;
    /// The same with `args` instead of Arguments.
    std::string GetLocalizedString(const std::vector<LocalizedArgument>& args) const;

    /// Raises StringChanged with the current text; false (nothing raised) when the reference is empty or nobody
    /// listens.
    bool RefreshString();

    Event<const std::string&> StringChanged;

private:
    friend class LocalizationSettings;
    std::uint64_t serial_;
};

}  // namespace engine
