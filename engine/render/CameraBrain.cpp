/*
 * Picks a virtual camera once per UI-events phase, confines its target to the bounds of any
 * enabled confiner, and eases or snaps the output camera there. Whether it snaps depends on live_,
 * the previous pick, and on the virtual camera's own PreviousStateIsValid, set once a position has
 * been written.
 */
#include "engine/render/CameraBrain.h"

#include <cmath>

#include "engine/core/EnabledRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/CameraConfiner2D.h"
#include "engine/time/Time.h"

namespace engine {

CameraBrain& CameraBrain::Current() {
    return Engine::Current().System<CameraBrain>();
}

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : detail::EnabledRegistry<VirtualCamera>::Live()) {
        if (!best || v->m_Priority > best->m_Priority ||
            (v->m_Priority == best->m_Priority && v->activationSequence() > best->activationSequence()))
            best = v;
    }
    return best;
}

void CameraBrain::ManualUpdate(float deltaTime) {
    VirtualCamera* vcam = ActiveVirtualCamera();
    Camera* cam = outputCamera ? outputCamera.Get() : Camera::main();
    if (!vcam || !cam) {
        // The pick is recorded even with no camera to move; PreviousStateIsValid stays untouched.
        live_ = vcam;
        return;
    }
    bool cut = live_.Get() != vcam || !vcam->PreviousStateIsValid;
    live_ = vcam;

    float size = vcam->m_Lens.OrthographicSize;
    // An unusable lens size leaves the camera's current size, which the confinement below then
    // works with.
    if (std::isfinite(size) && size > 0) cam->orthographicSize = size;
    float halfH = cam->orthographicSize, halfW = halfH * cam->aspect();

    Vector2 target = vcam->TargetPosition();
    if (auto* confiner = vcam->GetComponent<CameraConfiner2D>(); confiner && confiner->enabled())
        target = confiner->Confine(target, halfW, halfH);

    Vector3 cur = cam->transform()->position();
    Vector2 next = target;
    if (!cut && vcam->m_Damping > 0 && deltaTime > 0) {
        // Exponential approach that closes 99% of the gap in m_Damping seconds, whatever the frame rate.
        float k = 1.0f - std::exp(-4.605f * deltaTime / vcam->m_Damping);
        // With m_Damping 1 and a 0.1 s step, k is about 0.37, so a 10 unit gap shrinks to about
        // 6.3.
        next = {cur.x + (target.x - cur.x) * k, cur.y + (target.y - cur.y) * k};
    }
    // Leave before writing: the next damped step starts from the camera's position, so a NaN
    // stored there would keep feeding itself.
    if (!std::isfinite(next.x) || !std::isfinite(next.y)) return;
    cam->transform()->SetPosition({next.x, next.y, cur.z});
    // The virtual camera's own object shows where it frames; without a Follow target it is the target itself.
    if (vcam->Follow && vcam->transform() != cam->transform()) {
        Vector3 own = vcam->transform()->position();
        vcam->transform()->SetPosition({next.x, next.y, own.z});
    }
    vcam->PreviousStateIsValid = true;
}

void CameraBrain::OnUIEvents() {
    ManualUpdate(Time::deltaTime());
}

}  // namespace engine
