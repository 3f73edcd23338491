#pragma once
// Conversions between screen points (pixels, bottom-left origin) and UI rects. `cam` is the camera that sees the
// canvas (a raycast's or event's camera); null means a screen-space overlay, whose world space is the screen.
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

namespace RectTransformUtility {

Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& world);
/// The world point under `screen` on the rect's plane; false when `rect` is null.
bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* cam, Vector3& world);
/// The point under `screen` in the rect's local space; false when it cannot be computed.
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* cam, Vector2& local);
bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* cam);
/// The camera a rect is seen through (null for overlay canvases and rects outside any canvas).
Camera* EventCameraOf(const RectTransform* rect);
/// The world-space corners of `rect` projected to screen pixels (bottom-left origin), in GetWorldCorners order.
void GetScreenCorners(const RectTransform* rect, Vector2 out[4]);

}  // namespace RectTransformUtility

}  // namespace engine
