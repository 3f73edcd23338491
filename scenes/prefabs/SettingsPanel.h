#pragma once
// The settings panel of the start menu and the HUD: the music and sound toggles, the privacy-policy button, the close
// button, the place of the language switch, and the short full-screen fade the settings manager plays.
#include "engine/core/GameObject.h"

namespace gg {
class LanguageManager;
class SettingManager;
}  // namespace gg

namespace gg::scenes {

/// Builds the panel and the fade, each on its own canvas under `canvasRoot`, wires them into `settings` and answers
/// the language manager the panel carries.
LanguageManager* BuildSettingsPanel(engine::Transform* canvasRoot, SettingManager& settings);

}  // namespace gg::scenes
