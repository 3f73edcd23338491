#pragma once
// Texts with numeric arguments: a "trends" string whose arguments code refreshes (shown in TrendsText or
// TrendsRichText while listened to), and static entries of "LanguageTable" put into StaticText or StaticRichText.
// A list of numbers is passed as one argument, its elements joined with ", ".
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/l10n/LocalizedString.h"
#include "engine/ui/Text.h"

namespace gg {

class ILanguageable : public engine::Behaviour {
public:
    bool isCustomLocalizedString = false;
    engine::LocalizedString StaticLocalizedString;
    int StaticLanguageTableID = 0;
    int StaticLanguageTableID02 = 0;
    bool isUseSecondID = false;
    engine::Ref<engine::Text> StaticText;
    engine::Ref<engine::Text> StaticRichText;
    engine::LocalizedString TrendsLocalizedString;
    engine::Ref<engine::Text> TrendsText;
    engine::Ref<engine::Text> TrendsRichText;
    bool Line = false;

    void InitTrendsLocalizedStringWithSingleParams(bool isText, int param);
    void InitTrendsLocalizedStringWithMultipleParams(bool isText, const std::vector<int>& list);
    void UpdateText(const std::string& value);
    void UpdateRichText(const std::string& value);
    void RefreshStringWithSingleParams(int param);
    void RefreshStringWithMultipleParams(const std::vector<int>& list);
    void RemoveListen(bool isText);
    void LocalStringWithText(engine::LocalizedString& localizedString, const std::string& id);
    void LocalStringWithRichText(engine::LocalizedString& localizedString, const std::string& id);

private:
    /// Listens with the handler of `isText`, once: a second Init does not show the text twice.
    void Listen(bool isText);
    engine::EventToken textToken_ = 0;
    engine::EventToken richToken_ = 0;
};

}  // namespace gg
