#pragma once
// The scene's navigation sources: components that give a surface its walkable area and its obstacles. A source has
// a shape of its own in local space (a rectangle, a polygon or a circle) that follows its object's transform; it takes
// part in builds while it is enabled and its object is active.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

enum class NavMeshShapeType { Rect, Polygon, Circle };

class NavMeshSource : public Behaviour {
public:
    /// Rectangle: `center` and `size`; polygon: `points` (at least 3, either winding, may be concave); circle:
    /// `center` and `radius`. Local space, world units before the transform's scale.
    NavMeshShapeType shape = NavMeshShapeType::Rect;
    Vector2 center{0, 0};
    Vector2 size{1, 1};
    std::vector<Vector2> points;
    float radius = 0.5f;

    void SetRect(Vector2 rectCenter, Vector2 rectSize);
    void SetPolygon(std::vector<Vector2> outline);
    void SetCircle(Vector2 circleCenter, float circleRadius);

    virtual bool walkable() const = 0;
    /// The shape in world space. A circle takes the larger of the x and y scales.
    NavMeshBuildShape WorldShape() const;

    void OnEnable() override;
    void OnDisable() override;
};

/// Marks its shape as walkable floor; the walkable area is the union of every walkable source's shape.
class NavMeshWalkable : public NavMeshSource {
public:
    bool walkable() const override { return true; }
};

/// Carves its footprint out of the walkable area; agents keep the surface's agent radius from it.
class NavMeshObstacle2D : public NavMeshSource {
public:
    bool walkable() const override { return false; }
};

/// An order-independent hash of the given shapes (the same set in any order hashes the same).
std::uint64_t HashNavMeshShapes(const std::vector<NavMeshBuildShape>& shapes);

}  // namespace engine
