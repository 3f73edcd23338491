/*
 * Feeds localized strings into text components in two ways. For the trends string, an Init call
 * stores the arguments and subscribes a handler, and later Refresh calls replace arguments and
 * have the string rebuilt, which reaches the text through that handler. The static calls write
 * their text once, without a subscription. The plain and the rich text each have their own token,
 * so they can listen independently.
 */
#include "data/ILanguageable.h"

namespace gg {

namespace {

void Show(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

}  // namespace

void ILanguageable::Listen(bool isText) {
    engine::EventToken& token = isText ? textToken_ : richToken_;
    // A nonzero token means this handler is already subscribed.
    if (token) return;
    engine::Ref<ILanguageable> self(this);
    token = TrendsLocalizedString.StringChanged.Subscribe([self, isText](const std::string& value) {
        // The subscription can outlive the component, so the handler looks it up each time and
        // does nothing once it is gone.
        ILanguageable* owner = self.Get();
        if (!owner) return;
        if (isText)
            owner->UpdateText(value);
        else
            owner->UpdateRichText(value);
    });
}

void ILanguageable::InitTrendsLocalizedStringWithSingleParams(bool isText, int param) {
    TrendsLocalizedString.Arguments = {param};
    Listen(isText);
}

void ILanguageable::InitTrendsLocalizedStringWithMultipleParams(bool isText, const std::vector<int>& list) {
    TrendsLocalizedString.Arguments = {engine::LocalizedArgument(list)};
    Listen(isText);
}

void ILanguageable::UpdateText(const std::string& value) {
    Show(TrendsText, value);
}

void ILanguageable::UpdateRichText(const std::string& value) {
    Show(TrendsRichText, value);
}

void ILanguageable::RefreshStringWithSingleParams(int param) {
    // Only the first argument is replaced and later ones stay; an empty list has no element 0 to
    // assign to.
    if (TrendsLocalizedString.Arguments.empty())
        TrendsLocalizedString.Arguments = {param};
    else
        TrendsLocalizedString.Arguments[0] = param;
    TrendsLocalizedString.RefreshString();
}

void ILanguageable::RefreshStringWithMultipleParams(const std::vector<int>& list) {
    TrendsLocalizedString.Arguments = {engine::LocalizedArgument(list)};
    TrendsLocalizedString.RefreshString();
}

void ILanguageable::RemoveListen(bool isText) {
    engine::EventToken& token = isText ? textToken_ : richToken_;
    TrendsLocalizedString.StringChanged.Unsubscribe(token);
    // Listen returns early on a nonzero token, so without this reset the text could not be
    // subscribed again.
    token = 0;
}

void ILanguageable::LocalStringWithText(engine::LocalizedString& localizedString, const std::string& id) {
    localizedString.SetReference("LanguageTable", id);
    localizedString.RefreshString();
    Show(StaticText, localizedString.GetLocalizedString());
}

void ILanguageable::LocalStringWithRichText(engine::LocalizedString& localizedString, const std::string& id) {
    localizedString.SetReference("LanguageTable", id);
    localizedString.RefreshString();
    Show(StaticRichText, localizedString.GetLocalizedString());
}

}  // namespace gg
