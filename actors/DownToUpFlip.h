#pragma once
// DownToUpFlip: a trigger that turns customers walking into it from below to face the other way (left-to-right,
// right-to-left, or both switches, which leaves every customer facing right).
#include "engine/core/Component.h"

namespace gg {

class DownToUpFlip : public engine::Behaviour {
public:
    bool isLeftToRight = false;
    bool isRightToLeft = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    /// The engine's approximate equality of two floats.
    static bool Approximately(float a, float b);
};

}  // namespace gg
