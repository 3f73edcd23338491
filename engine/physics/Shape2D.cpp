/*
 * Builds and tests a collider's collision shape, which is either one circle or a list of convex
 * polygons. SetCircle and AddConvex turn away bad input before it reaches Box2D. The tests look at
 * isCircle first and otherwise go through the polygons, so an empty set has no box and hits
 * nothing.
 */
#include "engine/physics/Shape2D.h"

#include <cmath>

namespace engine::detail {

void ShapeSet::SetCircle(Vector2 center, float radius) {
    Clear();
    // Written as a negated comparison so that a NaN radius is refused too.
    if (!(radius > 0.0f) || !std::isfinite(radius) || !std::isfinite(center.x) || !std::isfinite(center.y)) return;
    isCircle = true;
    circle.m_p.Set(center.x, center.y);
    circle.m_radius = radius;
}

// Pieces add up and isCircle is left alone, so the caller clears the set first; a leftover circle
// would hide the polygons from every test.
bool ShapeSet::AddConvex(const Vector2* points, int count) {
    if (count < 3 || count > b2_maxPolygonVertices) return false;
    b2Vec2 v[b2_maxPolygonVertices];
    double area = 0;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return false;
        v[i].Set(points[i].x, points[i].y);
    }
    for (int i = 0; i < count; ++i) {
        const b2Vec2& p = v[i];
        const b2Vec2& q = v[(i + 1) % count];
        // Sums to twice the signed area, positive for counter-clockwise corners: a unit square
        // gives 2.
        area += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    if (std::fabs(area) < 1e-12) return false;
    if (area < 0) {
        // A mirrored (negative) scale flips the winding; Box2D wants counter-clockwise corners.
        for (int i = 0, j = count - 1; i < j; ++i, --j) std::swap(v[i], v[j]);
    }
    // Filled by hand because b2PolygonShape::Set would weld close corners, rebuild the hull and
    // give the polygon a skin radius.
    b2PolygonShape shape;
    shape.m_count = count;
    shape.m_radius = 0.0f;
    b2Vec2 centroid(0, 0);
    for (int i = 0; i < count; ++i) {
        b2Vec2 edge = v[(i + 1) % count] - v[i];
        // Refuses edges shorter than about 1e-6, whose direction could not be normalized reliably.
        if (edge.LengthSquared() < 1e-12f) return false;
        b2Vec2 next = v[(i + 2) % count] - v[(i + 1) % count];
        // Not convex; a near-straight corner from rounding is fine.
        if (b2Cross(edge, next) < -1e-5f * edge.Length() * next.Length()) return false;
        shape.m_vertices[i] = v[i];
        // Turns the edge clockwise, which points outward on counter-clockwise corners: bottom edge
        // (1, 0) gives (0, -1).
        b2Vec2 n = b2Cross(edge, 1.0f);
        n.Normalize();
        shape.m_normals[i] = n;
        centroid += v[i];
    }
    shape.m_centroid = (1.0f / static_cast<float>(count)) * centroid;
    polygons.push_back(shape);
    return true;
}

bool ShapeSet::ComputeAABB(const b2Transform& xf, b2AABB& out) const {
    if (isCircle) {
        circle.ComputeAABB(&out, xf, 0);
        return true;
    }
    if (polygons.empty()) return false;
    // The first box seeds the result, as b2AABB does not initialize itself and Combine would read
    // garbage.
    polygons[0].ComputeAABB(&out, xf, 0);
    for (std::size_t i = 1; i < polygons.size(); ++i) {
        b2AABB box;
        polygons[i].ComputeAABB(&box, xf, 0);
        out.Combine(box);
    }
    return true;
}

bool ShapeSet::TestPoint(const b2Transform& xf, b2Vec2 point) const {
    if (isCircle) {
        // Box2D's circle test is strict; the boundary counts as inside, as it does for polygons.
        b2Vec2 c = b2Mul(xf, circle.m_p);
        return (point - c).LengthSquared() <= circle.m_radius * circle.m_radius;
    }
    for (const b2PolygonShape& p : polygons)
        if (p.TestPoint(xf, point)) return true;
    return false;
}

bool Overlap(const ShapeSet& a, const b2Transform& xa, const ShapeSet& b, const b2Transform& xb) {
    if (a.isCircle && b.isCircle) {
        b2Vec2 d = b2Mul(xb, b.circle.m_p) - b2Mul(xa, a.circle.m_p);
        float r = a.circle.m_radius + b.circle.m_radius;
        // Compares squares to avoid a root and counts touching: centres 3 apart with radii 1 and 2
        // give 9 <= 9.
        return d.LengthSquared() <= r * r;
    }
    if (a.isCircle) {
        for (const b2PolygonShape& p : b.polygons)
            if (b2TestOverlap(&a.circle, 0, &p, 0, xa, xb)) return true;
        return false;
    }
    if (b.isCircle) {
        for (const b2PolygonShape& p : a.polygons)
            if (b2TestOverlap(&p, 0, &b.circle, 0, xa, xb)) return true;
        return false;
    }
    // One overlapping pair of pieces is enough; an empty set on either side leaves nothing to
    // test.
    for (const b2PolygonShape& p : a.polygons)
        for (const b2PolygonShape& q : b.polygons)
            if (b2TestOverlap(&p, 0, &q, 0, xa, xb)) return true;
    return false;
}

bool RayCast(const ShapeSet& s, const b2Transform& xf, const b2RayCastInput& input, b2RayCastOutput& out) {
    if (s.isCircle) return s.circle.RayCast(&out, input, xf, 0);
    bool hit = false;
    b2RayCastInput in = input;
    for (const b2PolygonShape& p : s.polygons) {
        b2RayCastOutput o;
        if (p.RayCast(&o, in, xf, 0)) {
            hit = true;
            out = o;
            // Shortens the ray to the hit so far, so a later piece cannot replace it with a
            // farther one: after a hit at 0.6, an entry at 0.8 is not reported.
            in.maxFraction = o.fraction;
        }
    }
    return hit;
}

}  // namespace engine::detail
