/*
 * Converts between screen pixels and rects by way of world space, where a null camera lets x and y
 * pass through unchanged. The hit test chains the steps from screen to world to local and then
 * checks the rect, answering false if a step fails. Screen corners go the other way, through the
 * camera found for the rect.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::RectTransformUtility {

Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& world) {
    if (!cam) return {world.x, world.y};
    Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* cam, Vector3& world) {
    if (!rect) return false;
    Vector3 w = cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vector3{screen.x, screen.y, 0};
    // An orthographic view looks along z: the point on the rect's plane shares x and y with the screen ray.
    world = {w.x, w.y, rect->position().z};
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* cam, Vector2& local) {
    Vector3 w;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, cam, w)) return false;
    // Brings the rect and its ancestors up to date, or the inverse transform would use stale
    // positions.
    rect->ForceUpdateRectTransforms();
    Vector3 scale = rect->lossyScale();
    // A rect with no extent on x or y has no inverse mapping; `local` is left untouched.
    if (scale.x == 0 || scale.y == 0) return false;
    Vector3 l = rect->InverseTransformPoint(w);
    local = {l.x, l.y};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, cam, local)) return false;
    return rect->rect().Contains(local);
}

Camera* EventCameraOf(const RectTransform* rect) {
    if (!rect) return nullptr;
    for (const GameObject* g = rect->gameObject(); g; g = g->parentObject()) {
        auto* rt = dynamic_cast<RectTransform*>(g->transform());
        // The nearest enabled canvas decides, even when its camera is null; a disabled one is
        // passed over and the climb goes on.
        if (rt && rt->uiCanvas && rt->uiCanvas->enabled()) return rt->uiCanvas->eventCamera();
    }
    return nullptr;
}

void GetScreenCorners(const RectTransform* rect, Vector2 out[4]) {
    Camera* cam = EventCameraOf(rect);
    auto c = rect->GetWorldCorners();
    for (int i = 0; i < 4; ++i) out[i] = WorldToScreenPoint(cam, c[static_cast<std::size_t>(i)]);
}

}  // namespace engine::RectTransformUtility
