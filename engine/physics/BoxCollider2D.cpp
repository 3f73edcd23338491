/*
 * Builds the box as one convex shape from its four corners.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::BuildShape(Vector2 scale, detail::ShapeSet& out) {
    // Makes ShapeChanged false until size is edited again.
    builtSize_ = size;
    out.Clear();
    const Vector2 h = size * 0.5f;
    const Vector2 corners[4] = {{offset.x - h.x, offset.y - h.y},
                                {offset.x + h.x, offset.y - h.y},
                                {offset.x + h.x, offset.y + h.y},
                                {offset.x - h.x, offset.y + h.y}};
    Vector2 scaled[4];
    // Scales the offset too: size (2, 2), offset (1, 0), scale (3, 1) spans x 0 to 6.
    for (int i = 0; i < 4; ++i) scaled[i] = {corners[i].x * scale.x, corners[i].y * scale.y};
    out.AddConvex(scaled, 4);
}

}  // namespace engine
