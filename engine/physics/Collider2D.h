#pragma once
// Collider2D: the base of the 2D shapes that triggers and queries see. A collider joins the physics world while it
// is enabled on an active object (OnEnable) and leaves it on OnDisable (disable, deactivate or Destroy). Its place is
// taken from its transform at every fixed step and before queries: world position, z rotation, and the x/y lossy
// scale applied to the shape in its own frame (a mirroring rotation such as y = 180 mirrors the shape).
// Shape fields (offset, size, radius, paths) may be changed at any time; the change is picked up at the next sync.
#include <box2d/b2_collision.h>

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class Physics2DWorld;
class Rigidbody2D;

namespace detail {
/// The behaviours of one object that hear a collider's trigger callbacks, rebuilt when its component list changes.
/// A component list only changes by appending or by removing, so its size and a Ref to its last component (a Ref
/// never answers for a reused slot) tell whether the list is still the one cached.
struct ReceiverCache {
    const GameObject* owner = nullptr;
    std::size_t count = 0;
    Ref<Component> last;
    std::vector<Ref<Behaviour>> behaviours;
    const std::vector<Ref<Behaviour>>& For(const GameObject& go);
};
}  // namespace detail

/// An axis-aligned box in world units.
struct Bounds2D {
    Vector2 center;
    Vector2 extents;
    Vector2 size() const { return extents * 2.0f; }
    Vector2 min() const { return center - extents; }
    Vector2 max() const { return center + extents; }
    bool Contains(Vector2 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y;
    }
    bool Intersects(const Bounds2D& o) const {
        return std::fabs(center.x - o.center.x) <= extents.x + o.extents.x &&
               std::fabs(center.y - o.center.y) <= extents.y + o.extents.y;
    }
    bool operator==(const Bounds2D&) const = default;
};

class Collider2D : public Behaviour {
public:
    Collider2D();
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    /// Triggers report Enter / Stay / Exit to the behaviours of both objects; pairs of two plain colliders report
    /// nothing (there is no collision response).
    bool isTrigger = false;
    /// Shape centre in the collider's local space (scaled with the object).
    Vector2 offset;

    /// The world box around the shape as it stands now; empty (all zero) while the collider is not in the world.
    Bounds2D bounds();
    /// True when the point lies inside or on the shape as it stands now; false while not in the world.
    bool OverlapPoint(Vector2 point);
    /// True when both colliders are in the world and their shapes overlap as they stand now.
    bool IsTouching(Collider2D* other);
    /// The Rigidbody2D on this object or the nearest active parent that has one; null for a static collider.
    Rigidbody2D* attachedRigidbody() const;

    /// Creation order, used to sort trigger callbacks; a clone is newer than its original.
    std::uint32_t creationIndex() const { return serial_; }

protected:
    /// Fills `out` with the shape in the body frame: offset applied and every coordinate multiplied by `scale`.
    virtual void BuildShape(Vector2 scale, detail::ShapeSet& out) = 0;
    /// True when a shape field differs from what the last BuildShape used (the subclass records that itself).
    virtual bool ShapeChanged() const = 0;

    void InvokeOnEnable() override;
    void InvokeOnDisable() override;

private:
    friend class Physics2DWorld;
    std::uint32_t serial_;
    // World-side state; only Physics2DWorld touches it.
    Physics2DWorld* world_ = nullptr;  // set while registered
    int proxy_ = -1;
    int slot_ = -1;
    detail::ShapeSet shape_;
    b2Transform xf_;
    b2AABB aabb_{};
    float z_ = 0;
    Vector2 builtScale_{0, 0};
    Vector2 builtOffset_{0, 0};
    bool built_ = false;
    bool hasShape_ = false;
    bool participating_ = false;  // registered, with a shape, and not on an unsimulated body
    bool triggerNow_ = false;     // isTrigger as of the last sync
    int layerNow_ = -1;           // the object's layer as of the last sync
    bool moved_ = false;          // waiting in the world's list of proxies to look around
    std::uint32_t pose_ = 0;      // bumps whenever the world shape moves or changes
    Vector3 lastPosition_{};
    float lastAngle_ = 0;
    // The transform's rotation and scale at the last sync, and the 2D frame derived from them.
    Quaternion lastRotation_{};
    Vector3 lastScale_{};
    float frameAngle_ = 0;
    Vector2 frameScale_{};
    bool frameKnown_ = false;
    std::uint32_t syncedWorldVersion_ = 0;  // the transform's world version at the last full sync
    Ref<Rigidbody2D> body_;
    std::uint32_t bodyEpoch_ = 0;
    const Transform* bodyParentSeen_ = nullptr;
    detail::ReceiverCache ownReceivers_;
    detail::ReceiverCache bodyReceivers_;
};

}  // namespace engine
