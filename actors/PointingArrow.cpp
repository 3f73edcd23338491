/*
 * Each frame, places an arrow above or below its parent and turns it towards the target, or hides
 * it when the target is missing or near.
 */
#include "actors/PointingArrow.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace gg {

void PointingArrow::Update() {
    engine::Transform* goal = target.Get();
    if (!goal) {
        gameObject()->SetActive(false);
        return;
    }
    ShowArrow(*goal);
}

void PointingArrow::ShowArrow(engine::Transform& targetTransform) {
    engine::Transform* t = transform();
    if (GetDistance(t->position(), targetTransform.position()) <= kShowBeyond) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    engine::Vector3 local = t->localPosition();
    const engine::Transform* parent = t->parent();
    const bool above = parent && parent->position().y > targetTransform.position().y;
    // The height is set before the angle, which is measured from the new position. A target
    // straight to the right gives 0 degrees, one straight above gives 90.
    local.y = above ? arrowFaceDownPositionY : arrowFaceUpPositionY;
    t->SetLocalPosition(local);
    const engine::Vector3 d = targetTransform.position() - t->position();
    t->SetEulerAngles({0, 0, std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>});
}

}  // namespace gg
