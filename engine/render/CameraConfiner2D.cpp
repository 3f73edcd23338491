/*
 * Turns a world-space outline into a cached box and clamps a view centre so the view fits inside
 * it. The setters replace the shape and drop the cache; the next TryGetBounds, usually through
 * Confine, rebuilds it.
 */
#include "engine/render/CameraConfiner2D.h"

#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

std::vector<Vector2> BoundingShape2D::Read() const {
    if (!getter) return points;
    // hasOwner tells a destroyed owner from one that was never given; a null owner alone could
    // mean either.
    if (hasOwner && !owner) return {};
    return getter();
}

void CameraConfiner2D::SetBoundingPolygon(std::vector<Vector2> worldPoints) {
    // Start from an empty shape: Read prefers a getter over points, so an old getter would hide
    // the new polygon.
    m_BoundingShape2D = {};
    m_BoundingShape2D.points = std::move(worldPoints);
    InvalidateCache();
}

void CameraConfiner2D::SetBoundingShape(GameObject* owner, std::function<std::vector<Vector2>()> worldPoints) {
    m_BoundingShape2D = {};
    m_BoundingShape2D.getter = std::move(worldPoints);
    m_BoundingShape2D.owner = owner;
    m_BoundingShape2D.hasOwner = owner != nullptr;
    InvalidateCache();
}

void CameraConfiner2D::ClearBoundingShape() {
    m_BoundingShape2D = {};
    InvalidateCache();
}

void CameraConfiner2D::Rebuild() {
    // Marked valid before the shape is judged, so an unusable one is read and warned about once,
    // not on each call.
    cacheValid_ = true;
    hasBounds_ = false;
    std::vector<Vector2> pts = m_BoundingShape2D.Read();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int n = 0;
    for (const Vector2& p : pts) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        if (n == 0) {
            x0 = x1 = p.x;
            y0 = y1 = p.y;
        } else {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        ++n;
    }
    if (n < 3) {
        if (!pts.empty())
            Log::Warn("CameraConfiner2D: the bounding shape has fewer than 3 usable points; not confined");
        return;
    }
    bounds_ = {x0, y0, x1 - x0, y1 - y0};
    hasBounds_ = true;
}

bool CameraConfiner2D::TryGetBounds(Rect& out) {
    // A getter whose owner died since the cache was built no longer bounds anything.
    if (cacheValid_ && m_BoundingShape2D.hasOwner && !m_BoundingShape2D.owner) cacheValid_ = false;
    if (!cacheValid_) Rebuild();
    if (hasBounds_) out = bounds_;
    return hasBounds_;
}

Vector2 CameraConfiner2D::Confine(Vector2 center, float halfWidth, float halfHeight) {
    Rect b;
    if (!TryGetBounds(b)) return center;
    auto axis = [](float c, float lo, float hi, float half) {
        // For a box from 0 to 10, a half extent of 6 gives the middle, 5, while 3 clamps the
        // centre to 3..7. Without this case the clamp limits would cross.
        if (hi - lo <= 2 * half) return (lo + hi) * 0.5f;
        return Mathf::Clamp(c, lo + half, hi - half);
    };
    return {axis(center.x, b.xMin(), b.xMax(), halfWidth), axis(center.y, b.yMin(), b.yMax(), halfHeight)};
}

}  // namespace engine
