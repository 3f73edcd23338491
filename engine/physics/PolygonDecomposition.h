#pragma once
// Splits a simple polygon outline (either winding, concave allowed) into convex pieces of at most `maxVertices`
// corners, counter-clockwise, for the narrowphase, which only handles convex shapes. Ear clipping gives triangles;
// a Hertel-Mehlhorn pass then merges neighbours across diagonals while the union stays convex, so a typical room
// outline becomes a handful of pieces instead of n - 2 triangles.
#include <vector>

#include "engine/core/Math.h"

namespace engine::detail {

struct Decomposition {
    std::vector<std::vector<Vector2>> pieces;
    /// False when the outline crosses itself or is not finite: the pieces then only approximate it.
    bool complete = true;
};

Decomposition DecomposeConvex(const std::vector<Vector2>& outline, int maxVertices);

}  // namespace engine::detail
