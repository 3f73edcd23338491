/*
 * Binds the locales by name once the localization package is up, and applies a language to the
 * interface from a single index. The device's or saved language comes in through LoadLanguage, a
 * new scene's texts through LoadScene, and a player's choice through a button or the dropdown
 * after a short delay; they all end in SwitchLanguage. The index selects from parallel tables of
 * locales, fonts and name entries, so these must keep the same order. The stored index is shared
 * with world-space texts, which read it when the locale changes.
 */
#include "core/LanguageManager.h"

#include <string>

#include "core/SettingManager.h"
#include "data/MultilingualConfig.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/action/ActionKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gg {

namespace {

using engine::PlayerPrefs;
const std::string kLanguageKey(PlayerPrefsKeys::Language);

}  // namespace

const std::array<const char*, LanguageManager::kLanguageCount>& LanguageManager::LocaleNames() {
    static const std::array<const char*, kLanguageCount> names = {"Chinese (Simplified) (zh)",
                                                                  "Chinese (Traditional, Hong Kong SAR China) (zh-HK)",
                                                                  "English (en)",
                                                                  "French (fr)",
                                                                  "German (de)",
                                                                  "Japanese (ja)",
                                                                  "Korean (South Korea) (ko-KR)",
                                                                  "Portuguese (pt)"};
    return names;
}

// The entries follow the language index, not their own numeric order: index 3, French, is "1013",
// while index 5, Japanese, is "1011". Sorting them would put wrong names on the languages.
const std::array<const char*, LanguageManager::kLanguageCount>& LanguageManager::LanguageNameKeys() {
    static const std::array<const char*, kLanguageCount> keys = {"1008", "1009", "1010", "1013",
                                                                 "1014", "1011", "1012", "1015"};
    return keys;
}

void LanguageManager::Awake() {
    m_InitializeOperation = &engine::LocalizationSettings::InitializationOperation();
    m_InitializeOperation->OnCompleted([this](const auto& operation) { InitializeCompleted(operation); });
}

void LanguageManager::Start() {
    if (engine::Dropdown* menu = dropdown.Get()) {
        // The listener keeps a Ref, so a dropdown that is gone by the time of use reads as null
        // instead of a dangling pointer.
        engine::Ref<engine::Dropdown> ref(menu);
        menu->onValueChanged.AddListener([this, ref](int) { DropdownValueChanged(ref.Get()); });
    }
    FindTexts();
    if (engine::Button* button = switchButton.Get()) {
        // Clearing first leaves the handler below as the one listener added from code, which opens
        // the panel with the current language's button unclickable.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] {
            SetButtonsClickable(languageIndex);
            if (engine::GameObject* panel = switchLanguagePanel.Get()) panel->SetActive(true);
        });
    }
}

// The fields are listed in index order, which differs from their declaration order in the class. A
// listed locale matching no name is ignored, and a language without a match keeps a null locale,
// which SwitchLanguage answers with a warning.
void LanguageManager::InitializeCompleted(const engine::LocalizationInitializationOperation&) {
    std::shared_ptr<engine::Locale>* fields[kLanguageCount] = {&_chineseCnLocale, &_chineseZhLocale, &_englishLocale,
                                                               &_frenchLocale,    &_germanLocale,    &_japaneseLocale,
                                                               &_koreanLocale,    &_portugueseLocale};
    for (const auto& locale : engine::LocalizationSettings::GetAvailableLocales().Locales)
        for (int i = 0; i < kLanguageCount; ++i)
            if (locale->name() == LocaleNames()[static_cast<std::size_t>(i)]) *fields[i] = locale;
}

int LanguageManager::IndexOf(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    switch (language) {
        case L::ChineseSimplified:
            return 0;
        case L::ChineseTraditional:
            return 1;
        case L::French:
            return 3;
        case L::German:
            return 4;
        case L::Japanese:
            return 5;
        case L::Korean:
            return 6;
        case L::Portuguese:
            return 7;
        default:
            return kEnglish;
    }
}

// Returns a pointer to the member itself, so a font changed later is seen through it. Callers must
// either check the index first or handle null.
const std::string* LanguageManager::FontOf(int index) const {
    const std::string* fonts[kLanguageCount] = {&chineseFont, &chineseZhFont, &englishFont, &frenchFont,
                                                &germanFont,  &japaneseFont,  &koreanFont,  &portugueseFont};
    return index >= 0 && index < kLanguageCount ? fonts[index] : nullptr;
}

// Null has two causes: an index outside the table, or a locale that InitializeCompleted has not
// bound.
std::shared_ptr<engine::Locale> LanguageManager::LocaleOf(int index) const {
    const std::shared_ptr<engine::Locale>* locales[kLanguageCount] = {
        &_chineseCnLocale, &_chineseZhLocale, &_englishLocale, &_frenchLocale,
        &_germanLocale,    &_japaneseLocale,  &_koreanLocale,  &_portugueseLocale};
    return index >= 0 && index < kLanguageCount ? *locales[index] : nullptr;
}

// The key must be tested before anything is applied, because SwitchLanguage writes it. On a first
// start with a German device, IndexOf gives 4, SwitchLanguage(4) applies it, and the next start
// takes the saved branch.
void LanguageManager::LoadLanguage() {
    if (PlayerPrefs::HasKey(kLanguageKey)) {
        languageIndex = PlayerPrefs::GetInt(kLanguageKey);
        SwitchLanguage(languageIndex);
        return;
    }
    currentSystemLanguage = engine::Application::systemLanguage();
    SwitchSystemLanguage(currentSystemLanguage);
    SwitchLanguage(languageIndex);
    PlayerPrefs::SetInt(kLanguageKey, languageIndex);
}

void LanguageManager::SwitchSystemLanguage(engine::SystemLanguage language) {
    languageIndex = IndexOf(language);
}

// Separates the index asked for from the one shown. With index 9, no font changes and 9 is stored,
// but the locale and name of index 0 are used; with index 4, both are 4. Clamping to `shown` keeps
// the table lookups below in range.
void LanguageManager::SwitchLanguage(int index) {
    const bool known = index >= 0 && index < kLanguageCount;
    if (known) ChangeFont(*FontOf(index), false);
    const int shown = known ? index : 0;
    // Stored before the locale changes: world texts re-font by the stored language when they hear of the change.
    PlayerPrefs::SetInt(kLanguageKey, index);
    // Selecting the locale refreshes every localized text in this call, so texts and fonts change in one frame.
    if (auto locale = LocaleOf(shown))
        engine::LocalizationSettings::SetSelectedLocale(locale);
    else
        engine::Log::Warn("LanguageManager: no locale named '{}'", LocaleNames()[static_cast<std::size_t>(shown)]);
    const std::string entry = LanguageNameKeys()[static_cast<std::size_t>(shown)];
    if (MultilingualConfig* label = multilingualConfig_Dropdown.Get()) {
        label->ChangeKey(entry, kMenuTable);
        if (engine::Text* text = languageShowText.Get()) text->text = label->GetKeyValue(entry, kMenuTable);
    }
    // Locale, font and stored choice are already in place here, so a scene without the dropdown
    // still switches fully.
    engine::Dropdown* menu = dropdown.Get();
    if (!menu) return;
    std::vector<std::string> options;
    MultilingualConfig* names = multilingualConfig.Get();
    // The names are fetched again on each switch, after the locale was selected. Without a config
    // the raw entry, such as "1008", stands in as the option.
    for (const char* key : LanguageNameKeys()) options.push_back(names ? names->GetKeyValue(key, kMenuTable) : key);
    menu->ClearOptions();
    menu->AddOptions(options);
    // Showing the language is not choosing one: no handler, so no fade over the screen and no second switch. A stored
    // index outside the options is refused by the dropdown, so it never turns into another language.
    menu->SetValueWithoutNotify(index);
    menu->RefreshShownValue();
}

void LanguageManager::SwitchLanguageWithButton(int index) {
    if (SettingManager* settings = SettingManager::Instance()) settings->PlayFadeAnim();
    // The index changes only when the delay ends, so until then languageIndex still holds the
    // previous language, while the buttons below already mark the new one.
    engine::ActionKit::Delay(kSwitchDelay, [this, index] {
        languageIndex = index;
        SwitchLanguage(index);
    }).Start(this);
    SetButtonsClickable(index);
}

void LanguageManager::DropdownValueChanged(engine::Dropdown* changed) {
    if (SettingManager* settings = SettingManager::Instance()) settings->PlayFadeAnim();
    engine::Ref<engine::Dropdown> ref(changed);
    // The value is read when the delay ends, not when it starts, so a further change within that
    // time is the one applied. If the dropdown is gone, the current language is applied again.
    engine::ActionKit::Delay(kSwitchDelay, [this, ref] {
        if (engine::Dropdown* menu = ref.Get()) languageIndex = menu->value();
        SwitchLanguage(languageIndex);
    }).Start(this);
}

void LanguageManager::FindTexts() {
    textMeshPros.clear();
    for (engine::Text* text : engine::FindObjectsOfType<engine::Text>(true)) textMeshPros.emplace_back(text);
}

// Searches again on each call, so texts created since the last switch are included. The name test
// is case-sensitive and matches anywhere: "CoinNum" keeps its font, "Title" does not.
void LanguageManager::ChangeFont(const std::string& font, bool /*autoSize*/) {
    FindTexts();
    for (const auto& ref : textMeshPros) {
        engine::Text* text = ref.Get();
        if (text && text->name().find("Num") == std::string::npos) text->font = font;
    }
}

void LanguageManager::ChangeFont(engine::Text* text) {
    if (!text) return;
    // Reads the stored index rather than languageIndex, which is why SwitchLanguage stores before
    // it selects the locale. Values outside 1..7 fall back to 0, so FontOf cannot return null
    // here.
    const int saved = PlayerPrefs::GetInt(kLanguageKey);
    const std::string* font = FontOf(saved >= 1 && saved < kLanguageCount ? saved : 0);
    text->font = *font;
}

void LanguageManager::LoadScene() {
    FindTexts();
    languageIndex = PlayerPrefs::GetInt(kLanguageKey);
    SwitchLanguage(languageIndex);
}

// Makes every button clickable except the one at `unclickable`. An index beyond the list therefore
// leaves them all clickable.
void LanguageManager::SetButtonsClickable(int unclickable) {
    for (std::size_t i = 0; i < switchLanguageButtonList.size(); ++i)
        if (engine::Button* button = switchLanguageButtonList[i].Get())
            button->interactable = static_cast<int>(i) != unclickable;
}

}  // namespace gg
