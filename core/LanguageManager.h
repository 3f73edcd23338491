#pragma once
// The player's language: the saved choice, else the device's. Switching selects the locale (every localized text
// follows at once), puts the language's font on every interface text except number displays, names the language on
// the settings panel, fills the language dropdown (showing the language there is not a choice: no fade, no second
// switch) and stores the choice in "Language".
//
// Indices, as saved: 0 Chinese (Simplified), 1 Chinese (Traditional, Hong Kong), 2 English, 3 French, 4 German,
// 5 Japanese, 6 Korean, 7 Portuguese. An index outside 0..7 changes no font and shows index 0's locale and name.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/l10n/LocalizationSettings.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace gg {

class MultilingualConfig;

class LanguageManager : public engine::Behaviour {
public:
    static constexpr int kLanguageCount = 8;
    static constexpr int kEnglish = 2;
    /// The locale names the package lists, by index.
    static const std::array<const char*, kLanguageCount>& LocaleNames();
    /// The "MainMenuTable" entries naming each language, by index.
    static const std::array<const char*, kLanguageCount>& LanguageNameKeys();
    /// The dropdown's options in index order are these entries.
    static constexpr const char* kMenuTable = "MainMenuTable";
    /// The fade under which a chosen language is applied.
    static constexpr float kSwitchDelay = 0.19f;

    const engine::LocalizationInitializationOperation* m_InitializeOperation = nullptr;
    std::shared_ptr<engine::Locale> _chineseCnLocale;
    std::string chineseFont;
    std::shared_ptr<engine::Locale> _chineseZhLocale;
    std::string chineseZhFont;
    std::shared_ptr<engine::Locale> _englishLocale;
    std::string englishFont;
    std::shared_ptr<engine::Locale> _japaneseLocale;
    std::string japaneseFont;
    std::shared_ptr<engine::Locale> _koreanLocale;
    std::string koreanFont;
    std::shared_ptr<engine::Locale> _frenchLocale;
    std::string frenchFont;
    std::shared_ptr<engine::Locale> _germanLocale;
    std::string germanFont;
    std::shared_ptr<engine::Locale> _portugueseLocale;
    std::string portugueseFont;

    engine::Ref<engine::Dropdown> dropdown;
    engine::Ref<engine::Button> switchButton;
    engine::Ref<engine::Text> languageShowText;
    engine::Ref<engine::GameObject> switchLanguagePanel;
    std::vector<engine::Ref<engine::Button>> switchLanguageButtonList;
    int languageIndex = 0;
    bool active = false;
    engine::Ref<MultilingualConfig> multilingualConfig;
    engine::Ref<MultilingualConfig> multilingualConfig_Dropdown;
    engine::SystemLanguage currentSystemLanguage = engine::SystemLanguage::Unknown;
    std::vector<engine::Ref<engine::Text>> textMeshPros;

    /// Binds the locales by name as soon as the package is up.
    void Awake() override;
    /// Wires the dropdown and the language button.
    void Start() override;

    /// Applies the saved language, or on the first start the device's (and stores it).
    void LoadLanguage();
    void SwitchLanguage(int index);
    void SwitchSystemLanguage(engine::SystemLanguage language);
    /// A language button: its button is unclickable at once; the language comes under the fade.
    void SwitchLanguageWithButton(int index);
    void DropdownValueChanged(engine::Dropdown* changed);
    /// Every interface text but number displays (a name containing "Num") gets `font`.
    void ChangeFont(const std::string& font, bool autoSize);
    /// One world-space text gets the saved language's font.
    void ChangeFont(engine::Text* text);
    /// The saved language again, for the texts of a newly loaded scene.
    void LoadScene();
    void InitializeCompleted(const engine::LocalizationInitializationOperation& operation);

    /// The index a device language maps to (unknown and undifferentiated Chinese: English).
    static int IndexOf(engine::SystemLanguage language);
    /// The font and locale of `index`; empty or null outside 0..7.
    const std::string* FontOf(int index) const;
    std::shared_ptr<engine::Locale> LocaleOf(int index) const;

private:
    void FindTexts();
    void SetButtonsClickable(int unclickable);
};

}  // namespace gg
