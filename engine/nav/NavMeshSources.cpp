/*
 * Converts scene components into the world-space shapes a navigation build takes, and fingerprints
 * lists of such shapes. A source keeps its shape in local space, joins NavMeshWorld's list while
 * enabled, and has its transform applied each time WorldShape is called. The setters only store
 * fields and notify nobody. HashNavMeshShapes works on the converted shapes, so a moved object
 * changes the hash just as an edited outline does.
 */
#include "engine/nav/NavMeshSources.h"

#include <bit>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/nav/NavMesh.h"

namespace engine {

void NavMeshSource::SetRect(Vector2 rectCenter, Vector2 rectSize) {
    shape = NavMeshShapeType::Rect;
    center = rectCenter;
    size = rectSize;
}

void NavMeshSource::SetPolygon(std::vector<Vector2> outline) {
    shape = NavMeshShapeType::Polygon;
    points = std::move(outline);
}

void NavMeshSource::SetCircle(Vector2 circleCenter, float circleRadius) {
    shape = NavMeshShapeType::Circle;
    center = circleCenter;
    radius = circleRadius;
}

NavMeshBuildShape NavMeshSource::WorldShape() const {
    NavMeshBuildShape out;
    out.walkable = walkable();
    const Transform* t = transform();
    auto toWorld = [t](Vector2 local) { return t->TransformPoint(Vector3(local.x, local.y, 0)).xy(); };
    switch (shape) {
        case NavMeshShapeType::Rect: {
            // The four corners are transformed one by one, so a rotated object gives a rotated
            // outline and not its bounding box. Center (1, 0) and size (2, 4) give local corners
            // (0, -2), (2, -2), (2, 2) and (0, 2).
            const Vector2 h = size * 0.5f;
            out.points = {toWorld(center + Vector2{-h.x, -h.y}), toWorld(center + Vector2{h.x, -h.y}),
                          toWorld(center + Vector2{h.x, h.y}), toWorld(center + Vector2{-h.x, h.y})};
            break;
        }
        case NavMeshShapeType::Polygon:
            out.points.reserve(points.size());
            for (const Vector2& p : points) out.points.push_back(toWorld(p));
            break;
        case NavMeshShapeType::Circle: {
            out.kind = NavMeshBuildShape::Kind::Circle;
            out.center = toWorld(center);
            const Vector3 s = t->lossyScale();
            // Mirrored objects have negative scales, hence the absolute values: radius 0.5 under
            // scale (2, -3) becomes 1.5.
            out.radius = radius * std::max(std::fabs(s.x), std::fabs(s.y));
            break;
        }
    }
    return out;
}

void NavMeshSource::OnEnable() {
    Engine::Current().System<NavMeshWorld>().RegisterSource(this);
}

void NavMeshSource::OnDisable() {
    // Unlike OnEnable, this accepts that the engine or the world is absent and then does nothing.
    if (Engine* e = Engine::CurrentOrNull())
        if (auto* world = e->FindSystem<NavMeshWorld>()) world->UnregisterSource(this);
}

namespace {
constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// Feeds the value in byte by byte, lowest first, so 0x01020304 enters as 04, 03, 02, 01 on any
// platform.
void Mix(std::uint64_t& h, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        h ^= (v >> (i * 8)) & 0xffu;
        h *= kFnvPrime;
    }
}
void Mix(std::uint64_t& h, float f) {
    Mix(h, std::bit_cast<std::uint32_t>(f == 0.0f ? 0.0f : f));  // -0 and +0 are the same shape
}
// A final avalanche, so summing the per-shape hashes does not cancel out structure.
std::uint64_t Finalize(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    return x;
}
}  // namespace

std::uint64_t HashNavMeshShapes(const std::vector<NavMeshBuildShape>& shapes) {
    std::uint64_t sum = shapes.size();
    for (const NavMeshBuildShape& s : shapes) {
        std::uint64_t h = kFnvOffset;
        Mix(h, static_cast<std::uint32_t>(s.walkable ? 1 : 0));
        Mix(h, static_cast<std::uint32_t>(s.kind));
        if (s.kind == NavMeshBuildShape::Kind::Circle) {
            Mix(h, s.center.x);
            Mix(h, s.center.y);
            Mix(h, s.radius);
        } else {
            // Points are hashed in order, so the same outline started at another vertex gives a
            // different hash.
            Mix(h, static_cast<std::uint32_t>(s.points.size()));
            for (const Vector2& p : s.points) {
                Mix(h, p.x);
                Mix(h, p.y);
            }
        }
        // Addition makes the order irrelevant and wraps harmlessly in unsigned arithmetic. With
        // XOR, two identical shapes would cancel each other out.
        sum += Finalize(h);
    }
    return sum;
}

}  // namespace engine
