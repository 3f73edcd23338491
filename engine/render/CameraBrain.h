#pragma once
// CameraBrain: moves the main camera to the live VirtualCamera once per frame, after LateUpdate (in the UI-events
// phase, before rendering), so targets moved in Update and LateUpdate are framed in the same frame. The live camera
// is the highest m_Priority among active and enabled virtual cameras; ties go to the one enabled last. A change of
// live camera cuts (no blend). The camera keeps its own z.
#include "engine/core/Ref.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

class CameraBrain : public EngineSystem {
public:
    static CameraBrain& Current();

    /// The camera it drives; null means Camera::main().
    Ref<Camera> outputCamera;

    VirtualCamera* ActiveVirtualCamera() const;
    /// Places the output camera now, damping over `deltaTime` seconds.
    void ManualUpdate(float deltaTime);

    void OnUIEvents() override;

private:
    Ref<VirtualCamera> live_;
};

}  // namespace engine
