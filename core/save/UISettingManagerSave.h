#pragma once
// The settings' save: the language manager and the settings panel other parts reach through it, and the settings
// record (the language index) under its plain GUID. It is never registered with the save manager and restores
// nothing: the language lives in its own preference, "Language", which the language manager reads and writes.
#include <string>

#include "core/LanguageManager.h"
#include "core/SettingManager.h"
#include "core/Singleton.h"
#include "data/save/ISaveable.h"
#include "engine/core/Ref.h"

namespace gg {

class UISettingManagerSave : public Singleton<UISettingManagerSave>, public ISaveable {
public:
    engine::Ref<SettingManager> settingManager;
    engine::Ref<LanguageManager> languageManager;

    /// The DataGUID text of this object, without the build index.
    std::string GUID() const override;
    /// A container holding one settings record with the language manager's index.
    GameSaveData GenerateSaveData() override;
    void RestoreData(const GameSaveData&) override {}
};

}  // namespace gg
