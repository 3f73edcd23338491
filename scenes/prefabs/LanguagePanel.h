#pragma once
// The language controls of the settings panel: the current language's name, the button that opens the panel of
// eight language buttons, and the language dropdown, with the language manager that drives them and each language's
// font (Debian's font packages, installed by tools/setup).
#include "engine/core/Transform.h"

namespace gg {
class LanguageManager;
}

namespace gg::scenes {

/// Builds the language controls on `settingPanel` and returns their manager (on an object beside the panel).
LanguageManager* BuildLanguagePanel(engine::Transform* settingPanel);

}  // namespace gg::scenes
