#pragma once
// STAND-IN for a persistent save half: only the re-link step the save controller calls after each scene load.
// Replace with the full class (a saveable that finds its scene half here).
#include "core/Singleton.h"

namespace gg {

class ToiletSaveData : public Singleton<ToiletSaveData> {
public:
    /// Finds this save's scene half in the new scene (the full class does the work).
    void GetSceneComponent() {}
};

}  // namespace gg
