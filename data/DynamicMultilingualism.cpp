/*
 * Feeds arguments into a localized string and writes the result to a text component. Between
 * enable and disable, a subscription passes changed strings on to UpdateText.
 */
#include "data/DynamicMultilingualism.h"

#include "engine/core/GameObject.h"

namespace gg {

void DynamicMultilingualism::OnEnable() {
    // The handler holds a Ref and looks it up on each call, so a destroyed object is skipped.
    engine::Ref<DynamicMultilingualism> self(this);
    token_ = localizeString.StringChanged.Subscribe([self](const std::string& value) {
        if (DynamicMultilingualism* d = self.Get()) d->UpdateText(value);
    });
}

void DynamicMultilingualism::OnDisable() {
    localizeString.StringChanged.Unsubscribe(token_);
    token_ = 0;
}

void DynamicMultilingualism::InitLocalizeStringWithSingleParams(int param) {
    // Only stores the argument; nothing is refreshed here.
    localizeString.Arguments = {param};
}

void DynamicMultilingualism::InitLocalizeStringWithMultipleParams(const std::vector<int>& list) {
    localizeString.Arguments = {engine::LocalizedArgument(list)};
}

void DynamicMultilingualism::LocalStringWithSingleParam(const std::string& newParam) {
    // Replaces any inputText set before with the Text found through this component.
    inputText = GetComponent<engine::Text>();
    UpdateText(GetLocalStringWithSingleParamValue(newParam));
}

std::string DynamicMultilingualism::GetLocalStringWithSingleParamValue(const std::string& newParam) {
    // Entry and argument must be in place before the refresh.
    localizeString.SetReference(languageTableName, key);
    localizeString.Arguments = {newParam};
    localizeString.RefreshString();
    return localizeString.GetLocalizedString();
}

void DynamicMultilingualism::UpdateText(const std::string& value) {
    if (engine::Text* text = inputText.Get()) text->text = value;
}

}  // namespace gg
