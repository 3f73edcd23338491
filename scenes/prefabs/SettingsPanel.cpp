#include "scenes/prefabs/SettingsPanel.h"

#include <string>

#include "core/LanguageManager.h"
#include "core/PlayerClickSound.h"
#include "core/PopupAnimation.h"
#include "core/SettingManager.h"
#include "engine/ui/Toggle.h"
#include "scenes/UIKit.h"
#include "scenes/prefabs/CloseButton.h"
#include "scenes/prefabs/LanguagePanel.h"

namespace gg::scenes {

namespace {

using namespace engine;

const Color kInk{0.16f, 0.12f, 0.10f, 1};
const Color kFade{0, 0, 0, 1};

// The publisher's privacy-policy page, a setting of the build.
constexpr const char* kPrivacyPolicyURL = "https://www.grillguard.game/privacy-policy";

// A row of the panel: a translated label on the left and a switch on the right, on from the start.
Toggle* SwitchRow(GameObject* panel, const std::string& name, float y, const std::string& labelKey) {
    GameObject* row =
        UIObject(name, panel->transform(),
                 {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, y}, .size = {-48, 56}});
    Text* label = MakeText("Label", row->transform(), {.anchorMin = {0, 0}, .anchorMax = {0.6f, 1}, .size = {0, 0}},
                           {.text = "", .fontSize = 24, .alignment = TextAnchor::MiddleLeft, .color = kInk});
    Localize(label, "MainMenuTable", labelKey);
    Image* back =
        MakeImage("Toggle", row->transform(),
                  {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {96, 44}}, "Toggle_Off");
    auto* toggle = back->gameObject()->AddComponent<Toggle>();
    toggle->graphic = MakeImage("Checkmark", back->transform(), Stretch(), "Toggle_On");
    toggle->SetIsOnWithoutNotify(true);
    back->gameObject()->AddComponent<PlayerClickSound>();
    return toggle;
}

}  // namespace

LanguageManager* BuildSettingsPanel(Transform* canvasRoot, SettingManager& settings) {
    // Its own canvas, over the menu and the HUD: the start menu and the HUD's settings button both open it.
    GameObject* canvas = OverlayCanvas("SettingCanvas", canvasRoot, 22);
    GameObject* panel = MakeImage("SettingPanel", canvas->transform(),
                                  {.anchorMin = {0.1f, 0.3f}, .anchorMax = {0.9f, 0.7f}, .size = {0, 0}}, "Panel")
                            ->gameObject();
    panel->AddComponent<PopupAnimation>();
    Text* title =
        MakeText("Title", panel->transform(),
                 {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, -16}, .size = {0, 40}},
                 {.text = "", .fontSize = 28, .color = kInk});
    Localize(title, "MainMenuTable", "1002");
    settings.obj_SettingPanel = panel;
    settings.musicToggle = SwitchRow(panel, "Music", -72, "1016");
    settings.soundEffectsToggle = SwitchRow(panel, "SoundEffects", -136, "1017");

    Button* privacy = MakeButton(
        "Btn_PrivacyPolicy", panel->transform(),
        {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 20}, .size = {240, 48}},
        "Btn_Privacy", {.text = "", .fontSize = 20, .color = Color::white()});
    Localize(privacy->gameObject()->GetComponentInChildren<Text>(), "MainMenuTable", "1018");
    privacy->gameObject()->AddComponent<PlayerClickSound>();
    settings.privacyPolicyButton = privacy;
    settings.privacyPolicyURL = kPrivacyPolicyURL;

    AddCloseButton(*panel);

    LanguageManager* language = BuildLanguagePanel(panel->transform());
    panel->SetActive(false);

    // The settings' screen fade covers the menu and the HUD, under the loading overlay and the logo.
    GameObject* fadeCanvas = OverlayCanvas("SettingFadeCanvas", canvasRoot, 35);
    GameObject* fade = MakeImage("FadeAnim", fadeCanvas->transform(), Stretch(), "", kFade)->gameObject();
    fade->SetActive(false);
    settings.fadeAnim = fade;
    return language;
}

}  // namespace gg::scenes
