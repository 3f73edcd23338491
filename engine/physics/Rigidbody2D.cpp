/*
 * Moves the object through its Transform, which holds the only copy of the pose. Enabling
 * registers the body with the current world; disabling or destroying it takes it out if world_ is
 * set. Integrate applies one step, where a pending target takes the place of velocity.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2DWorld.h"

namespace engine {

// world_, slot_ and the pending moves keep their defaults, so a copy does not pass for a
// registered body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      bodyType(other.bodyType),
      velocity(other.velocity),
      angularVelocity(other.angularVelocity),
      gravityScale(other.gravityScale),
      mass(other.mass),
      simulated(other.simulated) {}

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->Remove(*this);
}

void Rigidbody2D::InvokeOnEnable() {
    Physics2DWorld::Current().Add(*this);
}

void Rigidbody2D::InvokeOnDisable() {
    if (world_) world_->Remove(*this);
}

Vector2 Rigidbody2D::position() const {
    const Transform* t = transform();
    return t ? t->position().xy() : Vector2{};
}

void Rigidbody2D::SetPosition(Vector2 p) {
    Transform* t = transform();
    if (!t) return;
    t->SetPosition({p.x, p.y, t->position().z});
}

float Rigidbody2D::rotation() const {
    const Transform* t = transform();
    if (!t) return 0;
    const Vector3 right = t->rotation() * Vector3::right();
    // Measured from where local right points, within -180 to 180: an object turned 180 degrees
    // about y reads as 180.
    return std::atan2(right.y, right.x) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
    Transform* t = transform();
    if (!t) return;
    // Turn about world z only, so any x / y rotation (a mirrored sprite) stays.
    t->SetRotation(Quaternion::AngleAxis(degrees - rotation(), Vector3::forward()) * t->rotation());
}

void Rigidbody2D::Integrate(float dt) {
    std::optional<Vector2> target = pendingPosition_;
    std::optional<float> turn = pendingRotation_;
    // Cleared before the early return, so a target given to a Static or unsimulated body is
    // dropped here and not applied later.
    pendingPosition_.reset();
    pendingRotation_.reset();
    if (!simulated || bodyType == RigidbodyType2D::Static) return;
    if (target) {
        SetPosition(*target);
    } else if (velocity.x != 0 || velocity.y != 0) {
        SetPosition(position() + velocity * dt);
    }
    // Chosen apart from the position: a pending move alone still lets angularVelocity turn the
    // body.
    if (turn) {
        SetRotation(*turn);
    } else if (angularVelocity != 0) {
        // The sum may pass 180: 179 plus 90 degrees per second for 0.02 s sets 180.8, which reads
        // back as about -179.2.
        SetRotation(rotation() + angularVelocity * dt);
    }
}

}  // namespace engine
