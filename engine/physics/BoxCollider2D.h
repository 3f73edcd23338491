#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

/// A rectangle of `size` (local units, before scale) centred on `offset`.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

protected:
    void BuildShape(Vector2 scale, detail::ShapeSet& out) override;
    bool ShapeChanged() const override { return size != builtSize_; }

private:
    Vector2 builtSize_{1, 1};
};

}  // namespace engine
