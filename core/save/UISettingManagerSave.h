#pragma once
// STAND-IN for the settings save: only the language manager other parts reach through it. Replace with the full
// class.
#include "core/LanguageManager.h"
#include "core/SettingManager.h"
#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace gg {

class UISettingManagerSave : public Singleton<UISettingManagerSave> {
public:
    engine::Ref<SettingManager> settingManager;
    engine::Ref<LanguageManager> languageManager;
};

}  // namespace gg
