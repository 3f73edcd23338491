#pragma once
// Whigle: makes an object float up and down around where it started, `magnitude` at most, `speed` per physics
// step along its own y.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace gg {

class Whigle : public engine::Behaviour {
public:
    float magnitude = 1;
    float speed = 0.1f;
    engine::Vector3 pos{};
    /// The step; x and z are scene values, y follows `speed`.
    engine::Vector3 dir{};

    void Start() override { pos = transform()->position(); }
    void FixedUpdate() override;
};

}  // namespace gg
