/*
 * Connects a text component to a string event while the component is enabled. OnEnable looks up
 * both, subscribes and shows the entry; after that, text arrives through the event or through
 * ShowCurrent when the key changes. Both paths end in UpdateText, which does nothing without a
 * text component.
 */
#include "data/MultilingualConfig.h"

#include "engine/core/GameObject.h"
#include "engine/l10n/LocalizationSettings.h"

namespace gg {

void MultilingualConfig::OnEnable() {
    inputText = GetComponent<engine::Text>();
    localizeStringEvent = GetComponent<engine::LocalizeStringEvent>();
    // An object without a string event gets one here, so only the text has to be set up
    // beforehand.
    if (!localizeStringEvent) localizeStringEvent = gameObject()->AddComponent<engine::LocalizeStringEvent>();
    engine::LocalizeStringEvent* event = localizeStringEvent.Get();
    if (!event) return;
    engine::Ref<MultilingualConfig> self(this);
    // Subscribed before the reference is set, so an update raised by that change already reaches
    // the handler.
    updateToken_ = event->OnUpdateString.Subscribe([self](const std::string& content) {
        if (MultilingualConfig* config = self.Get()) config->UpdateText(content);
    });
    event->SetStringReference(languageTableName, key);
    // Shows the entry directly, without depending on the event having fired.
    ShowCurrent();
}

void MultilingualConfig::OnDisable() {
    if (engine::LocalizeStringEvent* event = localizeStringEvent.Get()) event->OnUpdateString.Unsubscribe(updateToken_);
    updateToken_ = 0;
}

void MultilingualConfig::UpdateText(const std::string& content) {
    if (engine::Text* text = inputText.Get()) text->text = content;
}

void MultilingualConfig::ShowCurrent() {
    if (engine::LocalizeStringEvent* event = localizeStringEvent.Get())
        UpdateText(event->StringReference.GetLocalizedString());
}

void MultilingualConfig::ChangeKey(const std::string& newKey, const std::string& newLanguageTableName) {
    if (newKey == key) return;
    // Before the first enabling there is no event yet; the key is just remembered, and OnEnable
    // shows it later.
    key = newKey;
    if (engine::LocalizeStringEvent* event = localizeStringEvent.Get()) {
        event->SetStringReference(newLanguageTableName, newKey);
        ShowCurrent();
    }
}

std::string MultilingualConfig::GetKeyValue(const std::string& newKey, const std::string& newLanguageTableName) {
    engine::LocalizeStringEvent* event = localizeStringEvent.Get();
    // Not enabled yet (its panel still hidden): the text is read straight from the table.
    if (!event) return engine::LocalizationSettings::StringDatabase().GetLocalizedString(newLanguageTableName, newKey);
    event->SetStringReference(newLanguageTableName, newKey);
    return event->StringReference.GetLocalizedString();
}

}  // namespace gg
