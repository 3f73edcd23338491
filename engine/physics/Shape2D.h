#pragma once
// The narrowphase view of a collider: Box2D shapes in the collider's body frame (offset and lossy scale already
// applied), placed in the world by a b2Transform (position and z rotation). Polygons carry no skin (radius 0), so
// overlap is exact: touching counts, any gap does not. Degenerate pieces (zero scale, zero size) are dropped, which
// leaves an empty set that overlaps nothing.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <vector>

#include "engine/core/Math.h"

namespace engine::detail {

struct ShapeSet {
    bool isCircle = false;
    b2CircleShape circle;
    std::vector<b2PolygonShape> polygons;

    bool empty() const { return !isCircle && polygons.empty(); }
    void Clear() {
        isCircle = false;
        polygons.clear();
    }
    /// A circle; a radius that is not positive leaves the set empty.
    void SetCircle(Vector2 center, float radius);
    /// Adds a convex piece of 3 to 8 corners in either winding; false (nothing added) when it is degenerate.
    bool AddConvex(const Vector2* points, int count);
    /// The tight world box; false for an empty set.
    bool ComputeAABB(const b2Transform& xf, b2AABB& out) const;
    bool TestPoint(const b2Transform& xf, b2Vec2 point) const;
};

bool Overlap(const ShapeSet& a, const b2Transform& xa, const ShapeSet& b, const b2Transform& xb);
/// The nearest entry point of the segment into the set; false when it misses (a start inside does not count).
bool RayCast(const ShapeSet& s, const b2Transform& xf, const b2RayCastInput& input, b2RayCastOutput& out);

}  // namespace engine::detail
