#pragma once
// Binds one interface text to one entry of a string table: shows it in the current language, follows language
// changes, and lets code switch the entry shown or fetch the text of any entry.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/l10n/LocalizeStringEvent.h"
#include "engine/ui/Text.h"

namespace gg {

class MultilingualConfig : public engine::Behaviour {
public:
    engine::Ref<engine::Text> inputText;
    engine::Ref<engine::LocalizeStringEvent> localizeStringEvent;
    /// The entry shown.
    std::string key = "9999";
    /// The table used when the component is enabled.
    std::string languageTableName = "LanguageTable";

    /// Binds the text to `languageTableName` / `key` and shows it.
    void OnEnable() override;
    void OnDisable() override;

    void UpdateText(const std::string& content);
    /// Shows entry `newKey` of `newLanguageTableName`; nothing at all when `newKey` is already the key shown (even
    /// for another table). `languageTableName` stays, so a later enabling shows `key` from it again.
    void ChangeKey(const std::string& newKey, const std::string& newLanguageTableName);
    /// The text of `newKey` in `newLanguageTableName`, by pointing this component's string at it; `key` stays.
    std::string GetKeyValue(const std::string& newKey, const std::string& newLanguageTableName);

private:
    void ShowCurrent();
    engine::EventToken updateToken_ = 0;
};

}  // namespace gg
