#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

/// A circle of `radius` (local units) centred on `offset`. A non-uniform scale keeps it round, with the radius scaled
/// by the larger of |scale.x| and |scale.y|.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    void BuildShape(Vector2 scale, detail::ShapeSet& out) override;
    bool ShapeChanged() const override { return radius != builtRadius_; }

private:
    float builtRadius_ = 0.5f;
};

}  // namespace engine
