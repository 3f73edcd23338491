/*
 * Forwards a localized string's text to OnUpdateString by holding a subscription only while
 * enabled, with a nonzero token_ marking that state.
 */
#include "engine/l10n/LocalizeStringEvent.h"

namespace engine {

// The copy's token_ stays 0, so it makes its own subscription when enabled.
LocalizeStringEvent::LocalizeStringEvent(const LocalizeStringEvent& other)
    : Behaviour(other), StringReference(other.StringReference) {}

void LocalizeStringEvent::SetStringReference(std::string table, std::string entry) {
    StringReference.SetReference(std::move(table), std::move(entry));
    RefreshString();
}

void LocalizeStringEvent::SetTable(std::string table) {
    StringReference.TableReference = std::move(table);
    RefreshString();
}

void LocalizeStringEvent::SetEntry(std::string entry) {
    StringReference.TableEntryReference = std::move(entry);
    RefreshString();
}

void LocalizeStringEvent::RefreshString() {
    if (token_ != 0) StringReference.RefreshString();
}

void LocalizeStringEvent::OnEnable() {
    if (token_ == 0)
        token_ =
            StringReference.StringChanged.Subscribe([this](const std::string& text) { OnUpdateString.Invoke(text); });
    // Must follow the subscription: a string without handlers raises nothing. This delivers the
    // first text.
    StringReference.RefreshString();
}

void LocalizeStringEvent::OnDisable() {
    if (token_ != 0) StringReference.StringChanged.Unsubscribe(token_);
    token_ = 0;
}

}  // namespace engine
