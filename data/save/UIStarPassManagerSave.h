#pragma once
// STAND-IN for the star-pass save: only the global save step. Replace with the full class.
#include "core/Singleton.h"

namespace gg {

class UIStarPassManagerSave : public Singleton<UIStarPassManagerSave> {
public:
    /// Writes the star-pass records (the full class does the work).
    void SaveGlobalData() {}
};

}  // namespace gg
