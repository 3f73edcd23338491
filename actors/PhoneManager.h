#pragma once
// STAND-IN for the phone-order manager: only the step the scene-content loader runs when it is created. Replace with
// the full class.
#include "core/Singleton.h"

namespace gg {

class PhoneManager : public Singleton<PhoneManager> {
public:
    /// Prepares the phone orders of a newly loaded scene (the full class does the work).
    void AfterSceneLoad() {}
};

}  // namespace gg
