#pragma once
// A text with one argument put into its table entry (the map panel's count of open restaurants, say). While enabled
// it follows language changes of its string.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/l10n/LocalizedString.h"
#include "engine/ui/Text.h"

namespace gg {

class DynamicMultilingualism : public engine::Behaviour {
public:
    engine::Ref<engine::Text> inputText;
    engine::LocalizedString localizeString;
    std::string key;
    std::string languageTableName = "LanguageTable";

    void OnEnable() override;
    void OnDisable() override;

    void InitLocalizeStringWithSingleParams(int param);
    /// The whole list is one argument (its elements joined with ", ").
    void InitLocalizeStringWithMultipleParams(const std::vector<int>& list);
    /// Shows entry `key` of `languageTableName` with `newParam`.
    void LocalStringWithSingleParam(const std::string& newParam);
    /// The same text, without showing it.
    std::string GetLocalStringWithSingleParamValue(const std::string& newParam);
    void UpdateText(const std::string& value);

private:
    engine::EventToken token_ = 0;
};

}  // namespace gg
