/*
 * Checks how a label's text follows the key and table of its MultilingualConfig. SetUp builds one
 * label with key 1001 in MainMenuTable, and each test then changes the key, reads another entry or
 * toggles the object, and looks at the text. Expected strings come from the same string database
 * through Entry, so no translation is written into the tests.
 */
#include "data/MultilingualConfig.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/l10n/LocalizationSettings.h"
#include "engine/l10n/LocalizeStringEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace gg {
namespace {

std::string Entry(const char* table, const char* key) {
    return engine::LocalizationSettings::StringDatabase().GetLocalizedString(table, key);
}

class MultilingualConfigTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set up inactive, as a scene's objects are: the entry is bound when the text is enabled.
        go = engine::ui::CreateUIObject("Label");
        go->SetActive(false);
        text = go->AddComponent<engine::Text>();
        go->AddComponent<engine::LocalizeStringEvent>();
        config = go->AddComponent<MultilingualConfig>();
        config->key = "1001";
        config->languageTableName = "MainMenuTable";
        go->SetActive(true);
        StepFrame();
    }
    engine::GameObject* go = nullptr;
    engine::Text* text = nullptr;
    MultilingualConfig* config = nullptr;
};

TEST_F(MultilingualConfigTest, TheTextShowsItsEntryWhenEnabled) {
    EXPECT_EQ(text->text, Entry("MainMenuTable", "1001"));
    // Guards the check above: if the lookup merely handed back the key, both sides there would be
    // "1001" and would still match.
    EXPECT_NE(text->text, "1001");
}

TEST_F(MultilingualConfigTest, ChangingToTheKeyShownChangesNothingEvenForAnotherTable) {
    config->ChangeKey("1001", "LanguageTable");
    EXPECT_EQ(text->text, Entry("MainMenuTable", "1001"));
}

TEST_F(MultilingualConfigTest, ReEnablingShowsTheKeyFromTheComponentsOwnTable) {
    // The table passed to ChangeKey serves this one change only: the key 9999 is kept, but
    // languageTableName stays MainMenuTable, which enabling reads again.
    config->ChangeKey("9999", "LanguageTable");
    EXPECT_EQ(text->text, Entry("LanguageTable", "9999"));
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(text->text, Entry("MainMenuTable", "9999")) << "the entry of languageTableName";
}

TEST_F(MultilingualConfigTest, GetKeyValueLeavesTheKey) {
    EXPECT_EQ(config->GetKeyValue("1002", "MainMenuTable"), Entry("MainMenuTable", "1002"));
    EXPECT_EQ(config->key, "1001");
    // GetKeyValue above has already put entry 1002 in the text while key stayed 1001, so asking
    // for 1001 here counts as no change.
    config->ChangeKey("1001", "MainMenuTable");
    EXPECT_EQ(text->text, Entry("MainMenuTable", "1002")) << "the key did not change, so ChangeKey does nothing";
}

TEST_F(MultilingualConfigTest, ADisabledTextKeepsItsLastValue) {
    go->SetActive(false);
    engine::LocalizationSettings::RefreshAllStrings();
    config->UpdateText("kept");
    EXPECT_EQ(text->text, "kept");
}

}  // namespace
}  // namespace gg
