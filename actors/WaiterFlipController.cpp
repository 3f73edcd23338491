/*
 * Mirrors a left-facing waiter to the right when it enters this trigger, provided both switches
 * are on and its job kind is 1.
 */
#include "actors/WaiterFlipController.h"

#include <cmath>
#include <limits>

#include "actors/Waiter.h"
#include "engine/physics/Collider2D.h"

namespace gg {

void WaiterFlipController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Waiter") || !isFlip || !isUp) return;
    Waiter* waiter = other->gameObject()->GetComponentInParent<Waiter>();
    if (!waiter || waiter->index != 1) return;
    const float x = waiter->transform()->localScale().x;
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(x), 1.0f), 8 * std::numeric_limits<float>::denorm_min());
    // Scale 1 means facing left; at -1 the difference is 2, far above the tolerance, so a
    // right-facing waiter is left alone.
    if (std::fabs(1 - x) < tolerance) waiter->transform()->SetLocalScale({-1, 1, 1});
}

}  // namespace gg
