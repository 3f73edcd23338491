#pragma once
// The restaurant's camera rig: the virtual camera that follows the player inside the scene's "Bounds" polygon, and
// the camera-visit manager that drives it. The persistent main camera of the start scene is what it moves.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace gg {

class CameraLookAtManager;

struct CameraRigDef {
    /// The floor outline the view stays inside, world units.
    std::vector<engine::Vector2> boundsPolygon;
    /// Lens size of the door visit.
    float cameraBigSize = 10;
    /// Lens size while following the player.
    float cameraSize = 7;
};

/// Builds "CameraRig" (the manager, with the virtual camera and its confiner as child "PlayerVirtualCamera") and
/// "Bounds" (tagged "Bounds", the polygon as a shape holder). Answers the manager.
CameraLookAtManager* BuildRestaurantCameraRig(engine::Transform* player, const CameraRigDef& def);
CameraLookAtManager* BuildRestaurantCameraRig(engine::Transform* player, std::vector<engine::Vector2> boundsPolygon,
                                              float cameraBigSize);

}  // namespace gg
