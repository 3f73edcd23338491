#pragma once
// PolygonCollider2D: one or more closed outlines in local space (before offset and scale). Each path is a solid
// region of its own (a path inside another adds nothing, it does not cut a hole). Concave outlines are split into
// convex pieces when the path is set; an outline that crosses itself gets an approximate shape and a warning.
// A new collider has no paths.
#include <cstdint>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    int pathCount() const { return static_cast<int>(paths_.size()); }
    /// Adds empty paths or drops the last ones; a negative count is treated as 0.
    void SetPathCount(int count);
    /// A copy of path `index`; empty (with an error logged) when the index is out of range.
    std::vector<Vector2> GetPath(int index) const;
    /// Replaces path `index`; an index out of range is logged and ignored.
    void SetPath(int index, const std::vector<Vector2>& points);
    /// Path 0 (empty when there is none).
    std::vector<Vector2> points() const { return paths_.empty() ? std::vector<Vector2>{} : paths_[0]; }
    /// Replaces path 0, adding it when there are no paths; other paths stay.
    void SetPoints(const std::vector<Vector2>& points);
    int GetTotalPointCount() const;

protected:
    void BuildShape(Vector2 scale, detail::ShapeSet& out) override;
    bool ShapeChanged() const override { return version_ != builtVersion_; }

private:
    void Decompose(std::size_t index);

    std::vector<std::vector<Vector2>> paths_;
    std::vector<std::vector<std::vector<Vector2>>> pieces_;  // per path: convex pieces, counter-clockwise
    std::uint32_t version_ = 0;
    std::uint32_t builtVersion_ = 0;
};

}  // namespace engine
