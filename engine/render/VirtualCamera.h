#pragma once
// VirtualCamera: a description of how the main camera should frame the scene. The CameraBrain picks the live one
// each frame (highest m_Priority among active and enabled ones; on a tie, the one enabled last) and moves the main
// camera to it: to the Follow target's x/y when one is set (else to this object's own x/y), with this lens.
// LookAt is kept for game code; an orthographic 2D view has nothing to aim, so it does not move the camera.
// A CameraConfiner2D on the same object keeps the view inside a polygon.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

struct LensSettings {
    float OrthographicSize = 5.0f;  // half the view height, world units
    float NearClipPlane = 0.1f;
    float FarClipPlane = 5000.0f;
};

class VirtualCamera : public Behaviour {
public:
    Ref<Transform> Follow;
    Ref<Transform> LookAt;
    LensSettings m_Lens;
    int m_Priority = 10;
    /// Added to the followed position, world units.
    Vector2 m_FollowOffset{0, 0};
    /// Seconds to close 99% of the distance to the target; 0 snaps every frame.
    float m_Damping = 0;
    /// False makes the next update snap (set it after a teleport); the brain sets it true after each update.
    bool PreviousStateIsValid = false;

    /// The x/y this camera frames now, before confinement.
    Vector2 TargetPosition() const;
    /// True while the brain drives the main camera from this one.
    bool IsLive() const;
    std::uint64_t activationSequence() const { return activationSequence_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t activationSequence_ = 0;
};

}  // namespace engine
