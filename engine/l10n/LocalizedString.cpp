/*
 * Resolves a table and entry reference to text and keeps a registry of live strings so that a
 * locale change can reach them. Constructors register the object's address under a serial and the
 * destructor removes it. RefreshLiveStrings walks that registry, and each refresh fetches the text
 * through the string database before raising StringChanged.
 */
#include "engine/l10n/LocalizedString.h"

#include <map>

#include "engine/core/Lifecycle.h"
#include "engine/l10n/LocalizationSettings.h"
#include "engine/l10n/LocalizedStringRegistry.h"

namespace engine {

namespace detail {

// Every live string by creation serial: a locale change walks them in the order they were made.
std::map<std::uint64_t, LocalizedString*>& LiveStrings() {
    static std::map<std::uint64_t, LocalizedString*> live;
    return live;
}

namespace {
std::uint64_t NextSerial() {
    static std::uint64_t next = 0;
    // Serials start at 1 and are not reused, so the serial of a destroyed string cannot lead to a
    // newer one.
    return ++next;
}
}  // namespace

void RefreshLiveStrings() {
    // Serials are gathered first because a handler that destroys a string erases from the map,
    // which could invalidate a running iterator. Strings made during the pass are not visited.
    std::vector<std::uint64_t> serials;
    for (const auto& [serial, s] : LiveStrings())
        if (s->StringChanged.size() > 0) serials.push_back(serial);
    // Handlers may make or destroy strings: look each one up again before refreshing it.
    for (std::uint64_t serial : serials) {
        auto it = LiveStrings().find(serial);
        if (it == LiveStrings().end()) continue;
        LocalizedString* s = it->second;
        Lifecycle::Guard("localized string refresh", nullptr, [s] { s->RefreshString(); });
    }
}

std::uint64_t RegisterString(LocalizedString* s) {
    const std::uint64_t serial = NextSerial();
    LiveStrings()[serial] = s;
    return serial;
}

void UnregisterString(std::uint64_t serial) {
    LiveStrings().erase(serial);
}

}  // namespace detail

LocalizedString::LocalizedString() : serial_(detail::RegisterString(this)) {}

LocalizedString::LocalizedString(std::string table, std::string entry)
    : TableReference(std::move(table)), TableEntryReference(std::move(entry)), serial_(detail::RegisterString(this)) {}

// The copy registers under its own serial, as the registry stores addresses.
LocalizedString::LocalizedString(const LocalizedString& other)
    : TableReference(other.TableReference),
      TableEntryReference(other.TableEntryReference),
      Arguments(other.Arguments),
      serial_(detail::RegisterString(this)) {}

// The target keeps its serial and its handlers, and they are not told of the new reference until a
// refresh.
LocalizedString& LocalizedString::operator=(const LocalizedString& other) {
    if (this != &other) {
        TableReference = other.TableReference;
        TableEntryReference = other.TableEntryReference;
        Arguments = other.Arguments;
    }
    return *this;
}

LocalizedString::~LocalizedString() {
    detail::UnregisterString(serial_);
}

void LocalizedString::SetReference(std::string table, std::string entry) {
    TableReference = std::move(table);
    TableEntryReference = std::move(entry);
}

std::string LocalizedString::GetLocalizedString() const {
    return GetLocalizedString(Arguments);
}

std::string LocalizedString::GetLocalizedString(const std::vector<LocalizedArgument>& args) const {
    if (IsEmpty()) return {};
    return LocalizationSettings::StringDatabase().GetLocalizedString(TableReference, TableEntryReference, args);
}

bool LocalizedString::RefreshString() {
    if (IsEmpty() || StringChanged.size() == 0) return false;
    const std::string text = GetLocalizedString();
    StringChanged.Invoke(text);
    return true;
}

}  // namespace engine
