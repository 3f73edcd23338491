/*
 * Converts points between world units, screen pixels and viewport fractions for an orthographic
 * view, and picks the main camera from a registry that enabling and disabling keep current. World
 * and screen points meet through two rectangles, pixelRect and WorldBounds: a point becomes a
 * fraction of one and is laid out in the other. Both are recomputed on every call, so results
 * follow the current screen size and transform.
 */
#include "engine/render/Camera.h"

#include "engine/core/EnabledRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"

namespace engine {

// Asked many times a frame (pointer, joystick, brain): a list of the enabled cameras, not a scene walk.
void Camera::OnEnable() {
    detail::EnabledRegistry<Camera>::Add(this);
}
void Camera::OnDisable() {
    detail::EnabledRegistry<Camera>::Remove(this);
}

Camera* Camera::main() {
    using Cameras = detail::EnabledRegistry<Camera>;
    if (Camera* tagged = Cameras::FindFirst([](Camera& c) { return c.gameObject()->CompareTag("MainCamera"); }))
        return tagged;
    return Cameras::FindFirst([](Camera&) { return true; });
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    // The fallback of 1 keeps WorldBounds finite when the viewport has no height.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Rect Camera::WorldBounds() const {
    Vector3 c = transform()->position();
    // With size 5 and a 1920x1080 viewport, hw is about 8.89, so the view is 17.78 by 10 units;
    // rotation plays no part.
    float hh = orthographicSize, hw = orthographicSize * aspect();
    return {c.x - hw, c.y - hh, 2 * hw, 2 * hh};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Rect px = pixelRect();
    Rect w = WorldBounds();
    // Not clamped: points outside the viewport extrapolate, while an empty viewport yields its
    // left edge.
    float u = px.width > 0 ? (screen.x - px.x) / px.width : 0;
    float v = px.height > 0 ? (screen.y - px.y) / px.height : 0;
    return {w.x + u * w.width, w.y + v * w.height, transform()->position().z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Rect px = pixelRect();
    Rect w = WorldBounds();
    float u = w.width > 0 ? (world.x - w.x) / w.width : 0;
    float v = w.height > 0 ? (world.y - w.y) / w.height : 0;
    return {px.x + u * px.width, px.y + v * px.height, world.z - transform()->position().z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    Rect px = pixelRect();
    return {px.width > 0 ? (screen.x - px.x) / px.width : 0, px.height > 0 ? (screen.y - px.y) / px.height : 0, 0};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    Rect px = pixelRect();
    return {px.x + viewport.x * px.width, px.y + viewport.y * px.height, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 s = WorldToScreenPoint(world);
    Vector3 v = ScreenToViewportPoint(s);
    // Depth comes from `s` because ScreenToViewportPoint zeroes z.
    return {v.x, v.y, s.z};
}

}  // namespace engine
