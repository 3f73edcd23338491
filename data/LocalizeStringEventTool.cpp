/*
 * Awake finds the text and the string event on the same object and points the event at the entry;
 * OnEnable then subscribes and OnDisable unsubscribes. Updates flow from the event through the
 * handler into UpdateText.
 */
#include "data/LocalizeStringEventTool.h"

#include "engine/core/GameObject.h"

namespace gg {

void LocalizeStringEventTool::Awake() {
    text = GetComponent<engine::Text>();
    localizeStringEvent = GetComponent<engine::LocalizeStringEvent>();
    if (engine::LocalizeStringEvent* event = localizeStringEvent.Get()) event->SetStringReference("LanguageTable", key);
}

void LocalizeStringEventTool::OnEnable() {
    engine::LocalizeStringEvent* event = localizeStringEvent.Get();
    if (!event) return;
    engine::Ref<LocalizeStringEventTool> self(this);
    // The handler holds a reference that it checks on each call, because the tool may be gone when
    // the event fires.
    token_ = event->OnUpdateString.Subscribe([self](const std::string& content) {
        if (LocalizeStringEventTool* tool = self.Get()) tool->UpdateText(content);
    });
    // The event spoke when it was enabled, perhaps before this listened: show the entry now.
    UpdateText(event->StringReference.GetLocalizedString());
}

void LocalizeStringEventTool::OnDisable() {
    // Each enabling subscribes anew, so a handler left here would double the updates.
    if (engine::LocalizeStringEvent* event = localizeStringEvent.Get()) event->OnUpdateString.Unsubscribe(token_);
    token_ = 0;
}

void LocalizeStringEventTool::UpdateText(const std::string& content) {
    if (engine::Text* t = text.Get()) t->text = content;
}

}  // namespace gg
