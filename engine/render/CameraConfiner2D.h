#pragma once
// CameraConfiner2D: keeps the view of its object's VirtualCamera inside a bounding polygon.
//
// The polygon is world space and comes from m_BoundingShape2D: a fixed list of points, or a getter bound to the
// object that owns the shape (for example a polygon collider's outline); a getter whose owner is destroyed reads as
// no shape. The shape is read once and cached, so a moving camera does not rebuild it every frame: after changing the
// points or the getter's answer, call InvalidateCache(). The setters below invalidate for you.
//
// Confinement uses the polygon's bounding box: the view (half extents = lens size and lens size x aspect) is kept
// inside the box, and centred on an axis where the box is smaller than the view. Concave or slanted outlines are
// therefore confined to their box, not to their exact edge.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

struct BoundingShape2D {
    std::vector<Vector2> points;                   // world space; used when `getter` is empty
    std::function<std::vector<Vector2>()> getter;  // world space
    Ref<GameObject> owner;                         // set with a getter: the getter is not called once it dies
    bool hasOwner = false;

    /// The polygon now; empty when there is none or its owner is gone.
    std::vector<Vector2> Read() const;
};

class CameraConfiner2D : public Behaviour {
public:
    BoundingShape2D m_BoundingShape2D;

    /// A fixed polygon, world space.
    void SetBoundingPolygon(std::vector<Vector2> worldPoints);
    /// A polygon read from `owner` (not read once `owner` is destroyed). A null owner makes no owner check.
    void SetBoundingShape(GameObject* owner, std::function<std::vector<Vector2>()> worldPoints);
    void ClearBoundingShape();
    /// Forgets the cached shape: the next confinement reads m_BoundingShape2D again.
    void InvalidateCache() { cacheValid_ = false; }
    void InvalidateBoundingShapeCache() { InvalidateCache(); }

    /// The cached polygon's bounding box; false when there is no polygon of at least 3 finite points.
    bool TryGetBounds(Rect& out);
    /// `center` moved so a view of these half extents stays inside the bounds (unchanged without bounds).
    Vector2 Confine(Vector2 center, float halfWidth, float halfHeight);

private:
    void Rebuild();
    bool cacheValid_ = false;
    bool hasBounds_ = false;
    Rect bounds_;
};

}  // namespace engine
