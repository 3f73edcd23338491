/*
 * Builds the circle from its scaled centre and radius.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::BuildShape(Vector2 scale, detail::ShapeSet& out) {
    builtRadius_ = radius;
    // Scale (-3, 2) gives 3, so mirroring cannot turn the radius negative.
    const float s = std::max(std::fabs(scale.x), std::fabs(scale.y));
    out.SetCircle({offset.x * scale.x, offset.y * scale.y}, radius * s);
}

}  // namespace engine
