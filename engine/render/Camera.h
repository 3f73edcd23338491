#pragma once
// Camera: an orthographic view of the x/y plane. Screen points are pixels with the origin at the bottom left;
// `rect` is the viewport in normalised screen units.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Behaviour {
public:
    float orthographicSize = 5.0f;  // half the view height, world units
    bool orthographic = true;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    Rect rect{0, 0, 1, 1};
    float depth = 0;

    /// The first enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();

    Rect pixelRect() const;
    float aspect() const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    /// Viewport points are (0, 0) at the bottom left of `rect` and (1, 1) at its top right.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    /// The world rectangle the camera sees.
    Rect WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
