#pragma once
// STAND-IN for the camera focusing manager: only the bounds refresh the save controller asks for after a scene load.
// Replace with the full class.
#include "core/Singleton.h"

namespace gg {

class CameraLookAtManager : public Singleton<CameraLookAtManager> {
public:
    /// Fits the camera bounds to the new scene (the full class does the work).
    void ChangeCinemaBounds() {}
};

}  // namespace gg
