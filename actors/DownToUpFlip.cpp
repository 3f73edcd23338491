/*
 * Turns a customer by setting the x scale of its parent object's first child to 1 or -1 as its
 * collider enters the trigger.
 */
#include "actors/DownToUpFlip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace gg {

bool DownToUpFlip::Approximately(float a, float b) {
    // The tolerance grows with the values: around 1 it is 1e-6, so 1.0000005 still equals 1. The
    // tiny floor keeps two zeros equal.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

void DownToUpFlip::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::Transform* parent = other ? other->transform()->parent() : nullptr;
    if (!parent || parent->gameObject()->name().find("Customer") == std::string::npos) return;
    if (parent->position().y > transform()->position().y) return;
    if (parent->childCount() == 0) return;
    engine::Transform* look = parent->GetChild(0);
    if (isLeftToRight && Approximately(look->localScale().x, 1)) look->SetLocalScale({-1, 1, 1});
    if (isRightToLeft && Approximately(look->localScale().x, -1)) look->SetLocalScale({1, 1, 1});
}

}  // namespace gg
