/*
 * Supplies the facts CameraBrain needs about a virtual camera: where it points and how recently it
 * was enabled. Enabling registers it, disabling removes it, and IsLive asks the brain for its
 * current choice.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/EnabledRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/render/CameraBrain.h"

namespace engine {

namespace {
std::uint64_t& ActivationCounter() {
    static std::uint64_t n = 0;
    return n;
}
}  // namespace

Vector2 VirtualCamera::TargetPosition() const {
    Vector3 p = Follow ? Follow->position() : transform()->position();
    return Vector2{p.x, p.y} + m_FollowOffset;
}

bool VirtualCamera::IsLive() const {
    Engine* e = Engine::CurrentOrNull();
    CameraBrain* brain = e ? e->FindSystem<CameraBrain>() : nullptr;
    return brain && brain->ActiveVirtualCamera() == this;
}

void VirtualCamera::OnEnable() {
    // Incremented first, so 0 means never enabled; enabling again takes a new, higher number.
    activationSequence_ = ++ActivationCounter();
    // A virtual camera needs a brain to act; make sure the frame has one.
    Engine::Current().System<CameraBrain>();
    detail::EnabledRegistry<VirtualCamera>::Add(this);
}

void VirtualCamera::OnDisable() {
    detail::EnabledRegistry<VirtualCamera>::Remove(this);
}

}  // namespace engine
