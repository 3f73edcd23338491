// The small text binders in the running game: texts with arguments and plain entries following the language while
// they listen, and a world-space text taking the new language's font when the language changes.
#include <gtest/gtest.h>

#include "core/LanguageManager.h"
#include "core/LocalizedTextUpdater.h"
#include "core/save/UISettingManagerSave.h"
#include "data/DynamicMultilingualism.h"
#include "data/ILanguageable.h"
#include "data/LocalizeStringEventTool.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/LocalizeStringEvent.h"
#include "engine/ui/RectTransform.h"
#include "game/GameWorld.h"
#include "platform/ScopedEnv.h"

namespace gg {
namespace {

// Starts the game world in English and keeps its language manager at hand, so a text bound before
// the first switch reads English.
class LocalizationBindersTest : public testworld::GameWorldTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, so that code reading the variable while the world
        // starts already finds English.
        env.Set("GG_LANGUAGE", "en_US.UTF-8");
        GameWorldTest::SetUp();
        // The world runs for a while before the manager is fetched; the tests then use the pointer
        // without a null check.
        StepSeconds(1.5f);
        language = UISettingManagerSave::Instance()->languageManager.Get();
    }
    testsupport::ScopedEnv env;
    LanguageManager* language = nullptr;
};

TEST_F(LocalizationBindersTest, ATextWithOneArgumentFollowsTheLanguageWhileEnabled) {
    engine::GameObject* go = engine::ui::CreateUIObject("Count");
    auto* text = go->AddComponent<engine::Text>();
    auto* dynamic = go->AddComponent<DynamicMultilingualism>();
    dynamic->languageTableName = "Engine";
    dynamic->key = "Greeting";
    dynamic->LocalStringWithSingleParam("3");
    EXPECT_EQ(text->text, "Hello, 3!");
    EXPECT_EQ(dynamic->GetLocalStringWithSingleParamValue("Bo"), "Hello, Bo!");
    // The value query above also replaced the stored argument, so the switch rebuilds the text
    // with "Bo" and not with the "3" shown before.
    language->SwitchLanguage(0);
    EXPECT_EQ(text->text, "你好，Bo！") << "the last argument, in the new language";
    dynamic->InitLocalizeStringWithMultipleParams({1, 2});
    dynamic->localizeString.RefreshString();
    EXPECT_EQ(text->text, "你好，1, 2！") << "the list is one argument";
    // From here the binder must ignore the switch: the text stays Chinese although English is
    // active again.
    go->SetActive(false);
    language->SwitchLanguage(LanguageManager::kEnglish);
    EXPECT_EQ(text->text, "你好，1, 2！") << "disabled: not followed";
}

TEST_F(LocalizationBindersTest, AWorldTextTakesTheNewLanguagesFontOnEverySwitch) {
    engine::GameObject* go = engine::GameObject::Create("WorldLabel");
    auto* text = go->AddComponent<engine::Text>();
    go->AddComponent<LocalizedTextUpdater>()->text = text;
    // The world starts in English, so the final step back from index 0, which is Chinese, is a
    // real change too.
    for (int index : {5, 6, 1, 0, LanguageManager::kEnglish}) {
        language->SwitchLanguage(index);
        // Checked with no frame in between, so the font has to be replaced within the switch call
        // itself.
        EXPECT_EQ(text->font, *language->FontOf(index)) << index;
    }
}

TEST_F(LocalizationBindersTest, NumericArgumentsAndStaticEntriesFollowTheLanguageWhileListenedTo) {
    engine::GameObject* go = engine::ui::CreateUIObject("Trends");
    auto* trends = go->AddComponent<engine::Text>();
    auto* rich = engine::ui::CreateUIObject("Rich", go->transform())->AddComponent<engine::Text>();
    auto* label = engine::ui::CreateUIObject("Static", go->transform())->AddComponent<engine::Text>();
    auto* texts = go->AddComponent<ILanguageable>();
    texts->TrendsText = trends;
    texts->TrendsRichText = rich;
    texts->StaticText = label;
    texts->TrendsLocalizedString.SetReference("Engine", "Greeting");
    // The first argument picks the target, true for the plain text and false for the rich one. The
    // repeated call must not add a second listener, since one RemoveListen(true) further down has
    // to silence the plain text.
    texts->InitTrendsLocalizedStringWithSingleParams(true, 3);
    texts->InitTrendsLocalizedStringWithSingleParams(true, 3);
    texts->RefreshStringWithSingleParams(5);
    EXPECT_EQ(trends->text, "Hello, 5!");
    texts->RefreshStringWithMultipleParams({1, 2});
    EXPECT_EQ(trends->text, "Hello, 1, 2!") << "the list is one argument";
    texts->LocalStringWithText(texts->StaticLocalizedString, "1002");
    EXPECT_EQ(label->text, "Speed");
    language->SwitchLanguage(0);
    EXPECT_EQ(trends->text, "你好，1, 2！");
    EXPECT_EQ(label->text, "Speed") << "a static entry is set once";
    EXPECT_EQ(rich->text, "") << "nobody listens for the rich text";
    texts->RemoveListen(true);
    // The listener moves to the rich text with argument 7. After the switch that text gets the new
    // value, while the plain one keeps its Chinese line.
    texts->InitTrendsLocalizedStringWithSingleParams(false, 7);
    language->SwitchLanguage(LanguageManager::kEnglish);
    EXPECT_EQ(trends->text, "你好，1, 2！") << "no longer listened to";
    EXPECT_EQ(rich->text, "Hello, 7!");
}

TEST_F(LocalizationBindersTest, AnEventBoundTextShowsItsLanguageTableEntryWhileEnabled) {
    engine::GameObject* go = engine::ui::CreateUIObject("Label");
    // Kept inactive while the components are added, so the key is in place before the first
    // enabling looks up the entry.
    go->SetActive(false);
    auto* text = go->AddComponent<engine::Text>();
    go->AddComponent<engine::LocalizeStringEvent>();
    go->AddComponent<LocalizeStringEventTool>()->key = "1003";
    go->SetActive(true);
    EXPECT_EQ(text->text, "Capacity");
    language->SwitchLanguage(5);
    EXPECT_EQ(text->text, "容量");
    go->SetActive(false);
    language->SwitchLanguage(LanguageManager::kEnglish);
    EXPECT_EQ(text->text, "容量");
    // The switch to English happened while the label was off; enabling it again has to catch up by
    // itself.
    go->SetActive(true);
    EXPECT_EQ(text->text, "Capacity");
}

}  // namespace
}  // namespace gg
