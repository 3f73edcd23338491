/*
 * Keeps each outline beside its convex pieces, so the split runs when a path is set and not at
 * each rebuild. SetPath stores the points, Decompose fills the same index of pieces_, and version_
 * moves on. ShapeChanged then stays true until BuildShape records that version and hands the
 * stored pieces to the ShapeSet.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <box2d/b2_settings.h>

#include "engine/physics/PolygonDecomposition.h"
#include "engine/platform/Log.h"

namespace engine {

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 0) count = 0;
    paths_.resize(static_cast<std::size_t>(count));
    // Must stay the same length as paths_, since Decompose writes by path index. Surviving paths
    // keep their pieces and need no new split.
    pieces_.resize(static_cast<std::size_t>(count));
    ++version_;
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) {
        Log::Error("PolygonCollider2D.GetPath: path index {} is out of range (pathCount {}) on {}", index, pathCount(),
                   name());
        return {};
    }
    return paths_[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, const std::vector<Vector2>& points) {
    if (index < 0 || index >= pathCount()) {
        Log::Error("PolygonCollider2D.SetPath: path index {} is out of range (pathCount {}) on {}", index, pathCount(),
                   name());
        return;
    }
    paths_[static_cast<std::size_t>(index)] = points;
    Decompose(static_cast<std::size_t>(index));
    ++version_;
}

void PolygonCollider2D::SetPoints(const std::vector<Vector2>& points) {
    // SetPath rejects index 0 while there are no paths, so one is added first.
    if (paths_.empty()) SetPathCount(1);
    SetPath(0, points);
}

int PolygonCollider2D::GetTotalPointCount() const {
    std::size_t n = 0;
    for (auto& p : paths_) n += p.size();
    return static_cast<int>(n);
}

void PolygonCollider2D::Decompose(std::size_t index) {
    detail::Decomposition d = detail::DecomposeConvex(paths_[index], b2_maxPolygonVertices);
    if (!d.complete)
        Log::Warn("PolygonCollider2D: path {} of {} crosses itself or is not finite; its shape is approximate", index,
                  name());
    pieces_[index] = std::move(d.pieces);
}

void PolygonCollider2D::BuildShape(Vector2 scale, detail::ShapeSet& out) {
    builtVersion_ = version_;
    out.Clear();
    // Large enough because Decompose caps each piece at this same number of corners.
    Vector2 buf[b2_maxPolygonVertices];
    for (const auto& path : pieces_) {
        for (const auto& piece : path) {
            const int n = static_cast<int>(piece.size());
            for (int i = 0; i < n; ++i) {
                const Vector2 p = piece[static_cast<std::size_t>(i)] + offset;
                // Offset comes before scale: corner (1, 2) with offset (1, 0) and scale (2, 3)
                // becomes (4, 6).
                buf[i] = {p.x * scale.x, p.y * scale.y};
            }
            out.AddConvex(buf, n);
        }
    }
}

}  // namespace engine
