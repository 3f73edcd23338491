// The player's language in the whole game: the device's on a first start, the stored one after, the settings panel's
// language buttons, every localized text and font following a switch in the same frame, and one screenshot of the
// restaurant per language (written to build/locale-<code>.png).
#include "core/LanguageManager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/SettingManager.h"
#include "core/save/UISettingManagerSave.h"
#include "data/MultilingualConfig.h"
#include "engine/core/ObjectOps.h"
#include "engine/l10n/LocalizationSettings.h"
#include "engine/l10n/LocalizeStringEvent.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "game/GameWorld.h"
#include "platform/ScopedEnv.h"

namespace gg {
namespace {

using engine::LocalizationSettings;

// Looked up on each call because a relaunch may replace the objects; a pointer kept from before
// must not be used afterwards. Null while the save object does not exist.
LanguageManager* Language() {
    UISettingManagerSave* save = UISettingManagerSave::Instance();
    return save ? save->languageManager.Get() : nullptr;
}

engine::Text* FindText(const std::string& name) {
    // The argument true includes inactive objects, so texts on closed panels are found too. The
    // first match wins, and callers that use the result directly rely on the name being present.
    for (engine::Text* text : engine::FindObjectsOfType<engine::Text>(true))
        if (text->name() == name) return text;
    return nullptr;
}

std::string Entry(const char* table, const char* key) {
    return LocalizationSettings::StringDatabase().GetLocalizedString(table, key);
}

int StoredLanguage() {
    // Index 0 is a real language, so -1 is the default that marks "nothing stored".
    return engine::PlayerPrefs::GetInt("Language", -1);
}

// The language comes 1 s after the start scene's logo shows.
constexpr float kUntilApplied = 1.5f;

struct DeviceCase {
    const char* label;
    const char* device;
    // The expected position in the language list, which is also the value that gets stored.
    int index;
};

class FirstStartTest : public testworld::GameWorldTest, public ::testing::WithParamInterface<DeviceCase> {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which starts the game: the device language is taken
        // from this variable.
        env.Set("GG_LANGUAGE", GetParam().device);
        GameWorldTest::SetUp();
    }
    testsupport::ScopedEnv env;
};

TEST_P(FirstStartTest, TheDeviceLanguageIsAppliedAndStored) {
    const DeviceCase& c = GetParam();
    EXPECT_EQ(StoredLanguage(), -1) << "nothing stored before the logo";
    StepSeconds(kUntilApplied);
    LanguageManager* language = Language();
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->languageIndex, c.index);
    EXPECT_EQ(StoredLanguage(), c.index);
    ASSERT_NE(LocalizationSettings::SelectedLocale(), nullptr);
    EXPECT_EQ(LocalizationSettings::SelectedLocale()->name(),
              LanguageManager::LocaleNames()[static_cast<std::size_t>(c.index)]);
    EXPECT_EQ(FindText("TipText")->font, *language->FontOf(c.index));
    // Texts that show numbers are left out of the font change, so their font stays empty.
    EXPECT_EQ(FindText("MoneyNumText")->font, "") << "number displays keep their font";
    EXPECT_EQ(language->languageShowText->text,
              Entry("MainMenuTable", LanguageManager::LanguageNameKeys()[static_cast<std::size_t>(c.index)]));
    EXPECT_EQ(Menu()->btn_StartGame->gameObject()->GetComponentInChildren<engine::Text>(true)->text,
              Entry("MainMenuTable", "1001"));
}

// Spanish is not among the offered languages, so that device ends up with English; the other
// devices map to their own entry.
INSTANTIATE_TEST_SUITE_P(Devices, FirstStartTest,
                         ::testing::Values(DeviceCase{"TraditionalChinese", "zh_TW.UTF-8", 1},
                                           DeviceCase{"Spanish", "es_ES.UTF-8", LanguageManager::kEnglish},
                                           DeviceCase{"Japanese", "ja_JP.UTF-8", 5},
                                           DeviceCase{"Korean", "ko_KR.UTF-8", 6},
                                           DeviceCase{"Simplified", "zh_CN.UTF-8", 0}),
                         [](const auto& param) { return std::string(param.param.label); });

class LanguageTest : public testworld::GameWorldTest {
protected:
    void SetUp() override {
        // A fixed device language keeps the tests independent of the machine they run on.
        env.Set("GG_LANGUAGE", "en_US.UTF-8");
        GameWorldTest::SetUp();
        StepSeconds(kUntilApplied);
    }
    /// Opens the settings and the language panel, and presses language `index`.
    void Choose(int index) {
        // Takes the player's path through the buttons, so the choice runs under the fade, unlike a
        // direct call of SwitchLanguage.
        Menu()->btn_Setting->Press();
        Language()->switchButton->Press();
        Language()->switchLanguageButtonList[static_cast<std::size_t>(index)]->Press();
    }
    testsupport::ScopedEnv env;
};

TEST_F(LanguageTest, AStoredLanguageOutsideTheListShowsSimplifiedChineseAndKeepsTheFonts) {
    // 9 lies past the end of the list. The texts fall back to the first locale, but the fonts and
    // the stored 9 are left alone.
    RelaunchWith([] { engine::PlayerPrefs::SetInt("Language", 9); });
    StepSeconds(kUntilApplied + 1);  // past the dropdown's fade too
    LanguageManager* language = Language();
    EXPECT_EQ(LocalizationSettings::SelectedLocale()->name(), LanguageManager::LocaleNames()[0]);
    EXPECT_EQ(language->languageShowText->text, "简体中文");
    EXPECT_EQ(FindText("TipText")->font, "") << "no font changes for an unknown index";
    EXPECT_EQ(StoredLanguage(), 9);
    EXPECT_NE(language->dropdown->value(), 7) << "the dropdown does not turn it into the last language";
}

TEST_F(LanguageTest, APanelChoiceLocksItsButtonAtOnceAndSwitchesUnderTheFade) {
    engine::Text* start = Menu()->btn_StartGame->gameObject()->GetComponentInChildren<engine::Text>(true);
    ASSERT_EQ(start->text, "Start");
    Choose(5);
    LanguageManager* language = Language();
    EXPECT_TRUE(language->switchLanguagePanel->activeSelf());
    for (int i = 0; i < LanguageManager::kLanguageCount; ++i)
        EXPECT_EQ(language->switchLanguageButtonList[static_cast<std::size_t>(i)]->interactable, i != 5) << i;
    // Two frames are about 0.03 s, too early for the switch; 0.25 s later it has happened. The
    // locked button already shows the choice in the meantime.
    StepFrames(2);
    EXPECT_EQ(start->text, "Start") << "not before the fade";
    StepSeconds(0.25f);
    EXPECT_EQ(start->text, "スタート");
    EXPECT_EQ(start->font, language->japaneseFont);
    EXPECT_EQ(StoredLanguage(), 5);
    EXPECT_EQ(language->dropdown->value(), 5);
    // Closes the panel and waits a second, so the fade of the first choice is over and an active
    // fade object below can only come from a new one.
    SettingManager::Instance()->obj_SettingPanel->SetActive(false);
    StepSeconds(1);
    // The direct call also moves the dropdown to 4. That must not count as a choice by the player,
    // or the dropdown would start a second switch with a fade.
    language->SwitchLanguage(4);
    EXPECT_FALSE(SettingManager::Instance()->fadeAnim->activeSelf())
        << "showing the choice in the dropdown chose nothing";
    EXPECT_EQ(language->dropdown->value(), 4);
    // SetValue does report a change, as a player's pick would, so this one runs through the fade
    // before the text becomes French.
    language->dropdown->SetValue(3);
    EXPECT_TRUE(SettingManager::Instance()->fadeAnim->activeSelf()) << "the player's own dropdown choice fades";
    StepSeconds(0.25f);
    EXPECT_EQ(start->text, "Jouer");
    // Japanese differs from the English device language, so finding 5 after the relaunch shows
    // that the stored choice was used.
    Choose(5);
    StepSeconds(0.25f);
    const GameSaveData saved = UISettingManagerSave::Instance()->GenerateSaveData();
    ASSERT_TRUE(saved.SettingManagerDataDict.has_value());
    ASSERT_EQ(saved.SettingManagerDataDict->size(), 1u);
    EXPECT_EQ(saved.SettingManagerDataDict->begin()->second.languageIndex, 5);

    QuitAndRelaunch();
    StepSeconds(kUntilApplied);
    EXPECT_EQ(Language()->languageIndex, 5) << "the choice is kept";
    EXPECT_EQ(Menu()->btn_StartGame->gameObject()->GetComponentInChildren<engine::Text>(true)->text, "スタート");
}

// Every text of the persistent screens (the menu, the settings, the HUD, the upgrade panel, shown or not) and of the
// scene in the language `index`, and its font, with no frame run since the switch.
void ExpectAllTextsIn(LanguageManager* language, int index) {
    // Counts the texts whose wording was compared, so that a run which skipped them all fails at
    // the end.
    int localized = 0;
    for (engine::Text* text : engine::FindObjectsOfType<engine::Text>(true)) {
        // Number displays carry "Num" in their name and keep their own font. The font check covers
        // hidden texts as well.
        if (text->name().find("Num") == std::string::npos)
            EXPECT_EQ(text->font, *language->FontOf(index)) << text->name() << " in language " << index;
        const auto* config = text->gameObject()->GetComponent<MultilingualConfig>();
        const auto* event = text->gameObject()->GetComponent<engine::LocalizeStringEvent>();
        // Wording is compared only for active texts with both components; hidden ones are skipped
        // here.
        if (!config || !config->gameObject()->activeInHierarchy() || !event) continue;
        ++localized;
        const std::string expected = event->StringReference.GetLocalizedString();
        EXPECT_EQ(text->text, expected) << text->name() << " in language " << index;
        // A lookup without an entry gives back the key itself. The comparison above would then
        // still pass, so a missing translation has to be caught here.
        EXPECT_NE(expected, event->StringReference.TableEntryReference) << text->name() << ": no entry";
    }
    EXPECT_GT(localized, 0) << "shown localized texts (the HUD's tip line at least)";
}

TEST_F(LanguageTest, EverySwitchChangesEveryTextAndFontOfTheMenusAndTheHudInOneFrame) {
    engine::SdlBackendOptions options;
    // Renders without a visible window, which is all the screenshots need.
    options.offscreen = true;
    auto backend = engine::SdlRenderBackend::Create(options);
    ASSERT_NE(backend, nullptr);
    engine::RenderSystem::Current().SetBackend(std::move(backend));
    const std::filesystem::path out = std::filesystem::path(GG_SOURCE_DIR) / "build";
    LanguageManager* language = Language();
    auto shoot = [&](int index, const std::string& what) {
        const std::string code = language->LocaleOf(index)->code();
        const std::filesystem::path shot = out / ("locale-" + code + what + ".png");
        // An old picture is deleted first, so the file found afterwards was written by this run.
        std::filesystem::remove(shot);
        engine::RenderSystem::Current().RequestScreenshot(shot);
        // The requested picture is written during a frame. Texts are therefore checked before
        // shoot is called, while no frame has run since the switch.
        StepFrame();
        EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
    };
    // The start menu with the settings and their language controls, once the publisher's logo is gone.
    StepSeconds(1);
    Menu()->btn_Setting->Press();
    StepSeconds(0.5f);  // the panel's pop-up has settled
    for (int i = 0; i < LanguageManager::kLanguageCount; ++i) {
        // Called directly, without the fade, so the texts and fonts must be right as soon as it
        // returns.
        language->SwitchLanguage(i);
        ExpectAllTextsIn(language, i);
        shoot(i, "-menu");
    }
    // Returns to English and closes the settings before the game starts, so the panel does not
    // cover the restaurant in the next pictures.
    language->SwitchLanguage(LanguageManager::kEnglish);
    SettingManager::Instance()->obj_SettingPanel->SetActive(false);
    // The restaurant's HUD.
    ASSERT_TRUE(StartGame(1));
    for (int i = 0; i < LanguageManager::kLanguageCount; ++i) {
        language->SwitchLanguage(i);
        ExpectAllTextsIn(language, i);
        // The empty suffix gives names without "-menu", so these pictures do not overwrite those
        // of the start menu.
        shoot(i, "");
    }
}

}  // namespace
}  // namespace gg
