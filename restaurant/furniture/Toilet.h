#pragma once
// STAND-IN for one toilet: only its dirty state and the player's cleaning (no visits, looks or save). Replace with the
// full class.
#include "engine/core/Component.h"

namespace gg {

class Toilet : public engine::Behaviour {
public:
    /// Needs cleaning.
    bool isDirty = false;

    void MakeDirty() { isDirty = true; }
    /// A dirty toilet becomes clean and one garbage item flies from it onto the player's stack; a clean one is left.
    void Clean();
};

}  // namespace gg
