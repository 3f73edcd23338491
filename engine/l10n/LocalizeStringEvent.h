#pragma once
// LocalizeStringEvent: a component that holds a localized string and hands its text to whoever listens, through
// OnUpdateString: when the component is enabled (if its reference is set), when the locale changes, and on every
// RefreshString. While disabled it passes nothing on. A copy (Instantiate) takes the string reference, not the
// listeners.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/l10n/LocalizedString.h"

namespace engine {

class LocalizeStringEvent : public Behaviour {
public:
    LocalizeStringEvent() = default;
    LocalizeStringEvent(const LocalizeStringEvent& other);

    LocalizedString StringReference;
    Event<const std::string&> OnUpdateString;

    /// Points the reference at (table, entry) and refreshes.
    void SetStringReference(std::string table, std::string entry);
    void SetTable(std::string table);
    void SetEntry(std::string entry);
    /// Raises OnUpdateString with the current text (while enabled and the reference is set).
    void RefreshString();

    void OnEnable() override;
    void OnDisable() override;

private:
    EventToken token_ = 0;
};

}  // namespace engine
