/*
 * Connects a collider to Physics2DWorld: enabling adds it, disabling removes it, and destruction
 * makes the world forget it. Queries return an empty or false answer outside a world and otherwise
 * sync the collider first, so they see its current transform and fields.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
std::uint32_t g_nextSerial = 1;
}

Collider2D::Collider2D() : serial_(g_nextSerial++) {
    xf_.SetIdentity();
}

// World-side state is deliberately not copied: the clone starts unregistered, with its own serial,
// and joins the world when it is enabled.
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), isTrigger(other.isTrigger), offset(other.offset), serial_(g_nextSerial++) {
    xf_.SetIdentity();
}

Collider2D::~Collider2D() {
    // The world may still hold this collider in queued Exits even after OnDisable took it out.
    if (Engine* e = Engine::CurrentOrNull())
        if (auto* w = e->FindSystem<Physics2DWorld>()) w->Forget(*this);
    if (world_) world_->Forget(*this);
}

void Collider2D::InvokeOnEnable() {
    // Joins before the base call, so whatever that call runs finds the collider registered.
    Physics2DWorld::Current().Add(*this);
    Behaviour::InvokeOnEnable();
}

void Collider2D::InvokeOnDisable() {
    if (world_) world_->Remove(*this);
    Behaviour::InvokeOnDisable();
}

Bounds2D Collider2D::bounds() {
    if (!world_) return {};
    world_->SyncCollider(*this);
    // A registered collider may still have no shape, and then aabb_ means nothing.
    if (!hasShape_) return {};
    const b2Vec2 c = aabb_.GetCenter(), e = aabb_.GetExtents();
    return {{c.x, c.y}, {e.x, e.y}};
}

bool Collider2D::OverlapPoint(Vector2 point) {
    if (!world_) return false;
    world_->SyncCollider(*this);
    return participating_ && shape_.TestPoint(xf_, b2Vec2(point.x, point.y));
}

bool Collider2D::IsTouching(Collider2D* other) {
    if (!world_ || !other) return false;
    return world_->Touching(*this, *other);
}

const std::vector<Ref<Behaviour>>& detail::ReceiverCache::For(const GameObject& go) {
    const auto& comps = go.components();
    const Component* back = comps.empty() ? nullptr : comps.back().get();
    // Size alone is not enough: removing B from A, B, C and appending D leaves three components,
    // but the last one differs.
    if (owner == &go && count == comps.size() && last.Get() == back) return behaviours;
    owner = &go;
    count = comps.size();
    last = const_cast<Component*>(back);
    behaviours.clear();
    // Colliders are behaviours too, but never listen to their own contacts.
    for (const auto& c : comps)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !dynamic_cast<Collider2D*>(b)) behaviours.emplace_back(b);
    return behaviours;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

}  // namespace engine
