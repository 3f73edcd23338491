/*
 * Forwards static calls to the Physics2DWorld of the current engine, which is looked up anew on
 * each call, so no state is kept here. Queries let the world fill a local vector that it has
 * already sorted, then return the whole list or just its front. With auto sync on, even a query
 * changes the world, because colliders are moved to their transforms first.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Transform* RaycastHit2D::transform() const {
    Collider2D* c = collider.Get();
    return c ? c->transform() : nullptr;
}

Rigidbody2D* RaycastHit2D::rigidbody() const {
    Collider2D* c = collider.Get();
    return c ? c->attachedRigidbody() : nullptr;
}

// Costs as much as RaycastAll, since every hit is gathered and sorted before the front is taken:
// hits at 3 and 1.5 give the one at 1.5.
RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    Physics2DWorld::Current().RaycastAll(origin, direction, distance, layerMask, hits);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

// The direction's length is ignored. A negative or NaN distance gives an empty list.
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    Physics2DWorld::Current().RaycastAll(origin, direction, distance, layerMask, hits);
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    Physics2DWorld::Current().OverlapPointAll(point, layerMask, out);
    return out.empty() ? nullptr : out.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    Physics2DWorld::Current().OverlapPointAll(point, layerMask, out);
    return out;
}

// Radius 0 becomes a point test; a negative or non-finite radius finds nothing.
Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    Physics2DWorld::Current().OverlapCircleAll(center, radius, layerMask, out);
    return out.empty() ? nullptr : out.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    Physics2DWorld::Current().OverlapCircleAll(center, radius, layerMask, out);
    return out;
}

// The signs of size are dropped, so (-2, 4) equals (2, 4).
Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
    std::vector<Collider2D*> out;
    Physics2DWorld::Current().OverlapBoxAll(point, size, angle, layerMask, out);
    return out.empty() ? nullptr : out.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask) {
    std::vector<Collider2D*> out;
    Physics2DWorld::Current().OverlapBoxAll(point, size, angle, layerMask, out);
    return out;
}

void Physics2D::SyncTransforms() {
    Physics2DWorld::Current().SyncTransforms();
}
bool Physics2D::autoSyncTransforms() {
    return Physics2DWorld::Current().autoSyncTransforms;
}
// Fixed steps sync regardless of this flag.
void Physics2D::SetAutoSyncTransforms(bool value) {
    Physics2DWorld::Current().autoSyncTransforms = value;
}
bool Physics2D::queriesHitTriggers() {
    return Physics2DWorld::Current().queriesHitTriggers;
}
// Affects queries only; trigger callbacks ignore it.
void Physics2D::SetQueriesHitTriggers(bool value) {
    Physics2DWorld::Current().queriesHitTriggers = value;
}
bool Physics2D::queriesStartInColliders() {
    return Physics2DWorld::Current().queriesStartInColliders;
}
// Matters only to rays that travel; a zero-length ray still reports the colliders around its
// origin.
void Physics2D::SetQueriesStartInColliders(bool value) {
    Physics2DWorld::Current().queriesStartInColliders = value;
}

// Ignoring layers whose colliders already touch ends those pairs with an Exit at the next fixed
// step.
void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    Physics2DWorld::Current().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return Physics2DWorld::Current().GetIgnoreLayerCollision(layer1, layer2);
}
// A layer outside 0..31 gives 0.
int Physics2D::GetLayerCollisionMask(int layer) {
    return Physics2DWorld::Current().GetLayerCollisionMask(layer);
}

}  // namespace engine
