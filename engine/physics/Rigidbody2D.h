#pragma once
// Rigidbody2D: a body that moves its object. There is no collision response and no gravity: Dynamic and Kinematic
// bodies integrate `velocity` (world units per second) and `angularVelocity` (degrees per second) into the transform
// at each fixed step, before colliders are synced. `MovePosition` / `MoveRotation` replace that step's motion with a
// move to the target. Colliders on this object and on children without a body of their own are attached to it: they
// are left out of triggers and queries while `simulated` is false, and two colliders of one body never pair.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Physics2DWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    Vector2 velocity;
    float angularVelocity = 0;
    /// Kept for game code that sets it; gravity is not simulated.
    float gravityScale = 1;
    float mass = 1;
    bool simulated = true;

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    /// True makes the body Kinematic, false Dynamic.
    void SetIsKinematic(bool value) { bodyType = value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }

    /// World position of the object (x, y).
    Vector2 position() const;
    /// Teleports the object now, keeping its z.
    void SetPosition(Vector2 p);
    /// World z rotation in degrees.
    float rotation() const;
    void SetRotation(float degrees);
    /// Moves to `p` at the next fixed step (instead of that step's velocity); ignored by Static bodies.
    void MovePosition(Vector2 p) { pendingPosition_ = p; }
    void MoveRotation(float degrees) { pendingRotation_ = degrees; }

protected:
    void InvokeOnEnable() override;
    void InvokeOnDisable() override;

private:
    friend class Physics2DWorld;
    /// One fixed step of motion.
    void Integrate(float dt);

    Physics2DWorld* world_ = nullptr;
    int slot_ = -1;
    std::optional<Vector2> pendingPosition_;
    std::optional<float> pendingRotation_;
};

}  // namespace engine
