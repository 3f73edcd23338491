// The small text binders in the running game: a text with one argument following the language, and a world-space
// text taking the new language's font when the language changes.
#include <gtest/gtest.h>

#include "core/LanguageManager.h"
#include "core/LocalizedTextUpdater.h"
#include "core/save/UISettingManagerSave.h"
#include "data/DynamicMultilingualism.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/GameWorld.h"
#include "platform/ScopedEnv.h"

namespace gg {
namespace {

class LocalizationBindersTest : public testworld::GameWorldTest {
protected:
    void SetUp() override {
        env.Set("GG_LANGUAGE", "en_US.UTF-8");
        GameWorldTest::SetUp();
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
    language->SwitchLanguage(0);
    EXPECT_EQ(text->text, "你好，Bo！") << "the last argument, in the new language";
    dynamic->InitLocalizeStringWithMultipleParams({1, 2});
    dynamic->localizeString.RefreshString();
    EXPECT_EQ(text->text, "你好，1, 2！") << "the list is one argument";
    go->SetActive(false);
    language->SwitchLanguage(LanguageManager::kEnglish);
    EXPECT_EQ(text->text, "你好，1, 2！") << "disabled: not followed";
}

TEST_F(LocalizationBindersTest, AWorldTextTakesTheNewLanguagesFontOnEverySwitch) {
    engine::GameObject* go = engine::GameObject::Create("WorldLabel");
    auto* text = go->AddComponent<engine::Text>();
    go->AddComponent<LocalizedTextUpdater>()->text = text;
    for (int index : {5, 6, 1, 0, LanguageManager::kEnglish}) {
        language->SwitchLanguage(index);
        EXPECT_EQ(text->font, *language->FontOf(index)) << index;
    }
}

}  // namespace
}  // namespace gg
