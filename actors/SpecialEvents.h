#pragma once
// STAND-IN for the special customer events: only the scene-leave step. Replace with the full class.
#include "core/Singleton.h"

namespace gg {

class SpecialEvents : public Singleton<SpecialEvents> {
public:
    /// Forgets the scene's sleeping and phoning customers (the full class also hides their buttons).
    void BeforeSceneLoad() {}
};

}  // namespace gg
