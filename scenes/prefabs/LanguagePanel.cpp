#include "scenes/prefabs/LanguagePanel.h"

#include <string>

#include "core/LanguageManager.h"
#include "data/MultilingualConfig.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/LocalizeStringEvent.h"
#include "engine/ui/Dropdown.h"
#include "scenes/UIKit.h"

namespace gg::scenes {

using namespace engine;

namespace {

const Color kInk{0.2f, 0.16f, 0.12f, 1};

// One sans-serif face per script: DejaVu Sans for the Latin languages, WenQuanYi Micro Hei (Simplified) and Zen Hei
// (Traditional) for Chinese, IPA Gothic for Japanese, Nanum Gothic for Korean.
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kMicroHei = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kZenHei = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";
constexpr const char* kIpaGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
constexpr const char* kNanumGothic = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

// Entries of "MainMenuTable" for the controls' own labels.
constexpr const char* kLanguageLabel = "1019";
constexpr const char* kChooseLanguage = "1020";
constexpr const char* kBack = "1004";

}  // namespace

LanguageManager* BuildLanguagePanel(Transform* settingPanel) {
    // The manager sits beside the panel, on an object that is always active: it applies the language at start-up,
    // long before the panel first opens.
    GameObject* holder = UIObject("LanguageManager", settingPanel->parent(), {.size = {0, 0}});
    auto* manager = holder->AddComponent<LanguageManager>();
    manager->chineseFont = kMicroHei;
    manager->chineseZhFont = kZenHei;
    manager->englishFont = kDejaVu;
    manager->frenchFont = kDejaVu;
    manager->germanFont = kDejaVu;
    manager->japaneseFont = kIpaGothic;
    manager->koreanFont = kNanumGothic;
    manager->portugueseFont = kDejaVu;

    // The current language's name beside the button that opens the choice.
    GameObject* row = UIObject(
        "LanguageRow", settingPanel,
        {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .position = {0, 132}, .size = {-32, 56}});
    Text* caption = MakeText(
        "LanguageTitle", row->transform(),
        {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {0, 0}, .size = {120, 40}},
        {.text = "", .fontSize = 22, .alignment = TextAnchor::MiddleLeft, .color = kInk});
    Localize(caption, "MainMenuTable", kLanguageLabel);
    Text* shown = MakeText(
        "LanguageShowText", row->transform(),
        {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {124, 0}, .size = {130, 40}},
        {.text = "", .fontSize = 22, .alignment = TextAnchor::MiddleLeft, .color = kInk});
    MultilingualConfig* shownConfig = Localize(shown, "MainMenuTable", "1010");
    manager->languageShowText = shown;
    manager->multilingualConfig_Dropdown = shownConfig;
    Button* open = MakeButton(
        "Btn_SwitchLanguage", row->transform(),
        {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {0, 0}, .size = {140, 48}},
        "Btn_Language", {.text = "", .fontSize = 20});
    Localize(open->gameObject()->GetComponentInChildren<Text>(true), "MainMenuTable", kChooseLanguage);
    manager->switchButton = open;

    // The dropdown under it, its options in index order.
    GameObject* menuObj = UIObject(
        "LanguageDropdown", settingPanel,
        {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 78}, .size = {260, 44}});
    AddImage(menuObj, "LanguageDropdown");
    auto* menu = menuObj->AddComponent<Dropdown>();
    menu->captionText = MakeText("Label", menuObj->transform(), Stretch(), {.text = "", .fontSize = 20, .color = kInk});
    manager->dropdown = menu;

    // A binder without a shown text of its own, for looking up the option names.
    GameObject* lookup = UIObject("LanguageNames", settingPanel, {.size = {0, 0}});
    lookup->AddComponent<LocalizeStringEvent>();
    auto* names = lookup->AddComponent<MultilingualConfig>();
    names->languageTableName = LanguageManager::kMenuTable;
    names->key = "1010";
    manager->multilingualConfig = names;

    // The panel of eight language buttons, over the settings, hidden until opened.
    GameObject* choice = MakeImage("SwitchLanguagePanel", settingPanel, Stretch(), "LanguagePanel")->gameObject();
    for (int i = 0; i < LanguageManager::kLanguageCount; ++i) {
        const float x = i % 2 == 0 ? -96.0f : 96.0f;
        const float y = 120.0f - 58.0f * static_cast<float>(i / 2);
        Button* button =
            MakeButton("Btn_Language" + std::to_string(i), choice->transform(), {.position = {x, y}, .size = {176, 50}},
                       "Btn_LanguageChoice", {.text = "", .fontSize = 22});
        Localize(button->gameObject()->GetComponentInChildren<Text>(true), LanguageManager::kMenuTable,
                 LanguageManager::LanguageNameKeys()[static_cast<std::size_t>(i)]);
        Ref<LanguageManager> ref(manager);
        button->onClick.AddListener([ref, i] {
            if (LanguageManager* m = ref.Get()) m->SwitchLanguageWithButton(i);
        });
        manager->switchLanguageButtonList.emplace_back(button);
    }
    Button* close = MakeButton(
        "Btn_CloseLanguage", choice->transform(),
        {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 16}, .size = {160, 48}},
        "Btn_Language", {.text = "", .fontSize = 20});
    Localize(close->gameObject()->GetComponentInChildren<Text>(true), "MainMenuTable", kBack);
    Ref<GameObject> panelRef(choice);
    close->onClick.AddListener([panelRef] {
        if (GameObject* panel = panelRef.Get()) panel->SetActive(false);
    });
    choice->SetActive(false);
    manager->switchLanguagePanel = choice;
    return manager;
}

}  // namespace gg::scenes
