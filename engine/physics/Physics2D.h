#pragma once
// Physics2D: the queries and settings of the 2D physics world, as static calls on the current engine's
// Physics2DWorld. Queries see colliders as they stood at the last sync; with autoSyncTransforms (on by default)
// every query syncs first, so a transform moved in Update is seen at once.
//
// Order of results: OverlapPoint/Circle/Box and their *All forms put the topmost collider first: smaller world z
// of the collider's object first, and among equal z the newer collider first (it was created later, so it is drawn
// on top). The single forms return the first of that order. Raycasts order by distance, then by the same rule.
// Queries hit triggers unless queriesHitTriggers is off. Layer masks default to every layer but "Ignore Raycast".
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    /// Where the ray enters the shape (the origin for a ray that starts inside), world units.
    Vector2 point;
    /// Surface normal at the point; for a ray starting inside, the reverse of the ray's direction.
    Vector2 normal;
    /// From the origin to the point, world units.
    float distance = 0;
    /// distance / the distance asked for; 0 when that was infinite.
    float fraction = 0;

    explicit operator bool() const { return collider.Get() != nullptr; }
    Transform* transform() const;
    Rigidbody2D* rigidbody() const;
};

class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// The closest hit along `direction` within `distance`; falsy when nothing is hit. A zero direction (or distance)
    /// asks which colliders contain the origin.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                int layerMask = DefaultRaycastLayers);
    /// Every hit, closest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                int layerMask = DefaultRaycastLayers);

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    /// Every collider under the point, topmost first (smaller z, then newer); the UI uses it to reach world objects.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     int layerMask = DefaultRaycastLayers);
    /// A box of `size` centred on `point`, turned by `angle` degrees.
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  int layerMask = DefaultRaycastLayers);

    /// Moves every collider to where its transform is now.
    static void SyncTransforms();
    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool value);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool value);

    /// Pairs of colliders on these layers stop (or start again) reporting triggers; all layers pair by default.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    /// The layers that `layer` pairs with, as a mask.
    static int GetLayerCollisionMask(int layer);
};

}  // namespace engine
