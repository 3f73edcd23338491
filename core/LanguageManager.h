#pragma once
// STAND-IN for the language manager: the two calls of start-up and scene loading. The texts show in the start-up
// locale of the localization package until the full class chooses and applies the player's language.
#include "engine/core/Component.h"

namespace gg {

class LanguageManager : public engine::Behaviour {
public:
    /// Applies the saved or the device's language (the full class does the work).
    void LoadLanguage() {}
    /// Re-applies the language to the texts of a newly loaded scene (the full class does the work).
    void LoadScene() {}
};

}  // namespace gg
