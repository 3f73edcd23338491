/*
 * Steers two guides, an arrow and a compass, from the same target. `Update` looks the target up
 * anew every frame and `FixedUpdate` applies it, so a changed panel is followed without any
 * notice. `isOpenArrow` and `timeCounter` limit how long the arrow shows, while the compass
 * depends on the target alone.
 */
#include "actors/ArrowRotation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/time/Time.h"

namespace gg {

namespace {

// Degrees counter-clockwise from the positive x axis: (0, 1) gives 90 and (-1, 0) gives 180.
float AngleOf(const engine::Vector3& d) {
    return std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace

void ArrowRotation::Start() {
    HideArrow();
}

void ArrowRotation::HideArrow() {
    if (engine::GameObject* a = arrow.Get()) a->SetActive(false);
}

void ArrowRotation::Update() {
    engine::GameObject* panel = engine::GameObject::FindWithTag("Panel");
    target = panel && panel->transform()->childCount() > 0 ? panel->transform()->GetChild(0) : nullptr;
}

void ArrowRotation::FixedUpdate() {
    engine::Transform* goal = target.Get();
    if (goal && isOpenArrowPointing && isOpenArrow)
        CalculateAngle(*goal);
    else if (!goal || !isOpenArrow)
        HideArrow();
    if (goal) CalculateCompassAngle(*goal);
    if (isOpenArrow) {
        if (timeCounter < time) {
            timeCounter += engine::Time::deltaTime();
        } else {
            isOpenArrow = false;
            // Starting again from 0 gives the next opening the full `time`.
            timeCounter = 0;
            HideArrow();
        }
    }
}

void ArrowRotation::CalculateAngle(engine::Transform& targetPoint) {
    engine::Transform* centre = aroundPoint.Get();
    engine::GameObject* a = arrow.Get();
    if (!centre || !a) return;
    engine::Vector3 d = targetPoint.position() - centre->position();
    d.z = 0;
    a->transform()->SetEulerAngles({0, 0, AngleOf(d)});
    const float dist = d.magnitude();
    // Almost on top of the target there is no usable direction, and dividing by `dist` could
    // divide by zero.
    const engine::Vector3 dir = dist > 1e-5f ? d / dist : engine::Vector3{};
    if (dist < minDistance) {
        a->SetActive(false);
        return;
    }
    float radius = maxRadius;
    // Between the two distances the radius grows linearly. With the defaults, a distance of 2
    // gives t = 0.5 and a radius of 1.0; beyond 3 it stays at 1.2.
    if (dist <= maxDistance) {
        const float t = std::clamp((dist - minDistance) / (maxDistance - minDistance), 0.0f, 1.0f);
        radius = minRadius + (maxRadius - minRadius) * t;
    }
    a->SetActive(true);
    a->transform()->SetPosition(centre->position() + dir * radius);
}

void ArrowRotation::CalculateCompassAngle(engine::Transform& targetPoint) {
    engine::Transform* centre = aroundPoint.Get();
    engine::GameObject* needle = compass.Get();
    if (!centre || !needle) return;
    engine::Vector3 d = targetPoint.position() - centre->position();
    d.z = 0;
    needle->transform()->SetEulerAngles({0, 0, AngleOf(d)});
    needle->SetActive(true);
}

}  // namespace gg
