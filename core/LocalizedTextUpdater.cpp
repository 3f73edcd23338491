/*
 * Listens for locale changes while enabled and passes its text to the language manager, which
 * picks the font by the stored language.
 */
#include "core/LocalizedTextUpdater.h"

#include "core/save/UISettingManagerSave.h"
#include "engine/l10n/LocalizationSettings.h"

namespace gg {

void LocalizedTextUpdater::OnEnable() {
    // The handler holds a Ref instead of `this`, so an updater that is gone is skipped.
    engine::Ref<LocalizedTextUpdater> self(this);
    token_ = engine::LocalizationSettings::SelectedLocaleChanged().Subscribe([self](const auto&) {
        LocalizedTextUpdater* updater = self.Get();
        UISettingManagerSave* save = UISettingManagerSave::Instance();
        LanguageManager* language = save ? save->languageManager.Get() : nullptr;
        if (updater && language) language->ChangeFont(updater->text.Get());
    });
}

void LocalizedTextUpdater::OnDisable() {
    engine::LocalizationSettings::SelectedLocaleChanged().Unsubscribe(token_);
    token_ = 0;
}

}  // namespace gg
