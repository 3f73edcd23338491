/*
 * Builds a one-record save container keyed by the object's DataGUID text.
 */
#include "core/save/UISettingManagerSave.h"

#include "data/save/DataGUID.h"

namespace gg {

std::string UISettingManagerSave::GUID() const {
    const DataGUID* guid = GetComponent<DataGUID>();
    return guid ? guid->guid : std::string();
}

GameSaveData UISettingManagerSave::GenerateSaveData() {
    GameSaveData data;
    DataCollection::SettingManagerDataDetails record;
    // Without a language manager the record keeps its default index.
    if (const LanguageManager* language = languageManager.Get()) record.languageIndex = language->languageIndex;
    // The dictionary must exist before a record can go in.
    data.SettingManagerDataDict.emplace();
    data.SettingManagerDataDict->emplace(GUID(), record);
    return data;
}

}  // namespace gg
