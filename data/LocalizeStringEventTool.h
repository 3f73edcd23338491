#pragma once
// Binds a text to entry `key` of "LanguageTable" through the string event of its own object; while enabled it
// follows language changes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/l10n/LocalizeStringEvent.h"
#include "engine/ui/Text.h"

namespace gg {

class LocalizeStringEventTool : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::LocalizeStringEvent> localizeStringEvent;
    std::string key;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateText(const std::string& content);

private:
    engine::EventToken token_ = 0;
};

}  // namespace gg
