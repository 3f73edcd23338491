#pragma once
// Where a test-side player puts its finger: screen pixels (bottom-left origin) of world points, UI rects and the
// script's reference points.
#include "engine/core/Math.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace gg::bots {

/// The screen point of a world point through the main camera (the origin when there is none).
inline engine::Vector2 ScreenOf(const engine::Vector3& world) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    const engine::Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

/// The centre of a UI rect on the screen, through whatever camera sees its canvas.
inline engine::Vector2 CentreOf(const engine::RectTransform* rect) {
    engine::Vector2 corners[4];
    engine::RectTransformUtility::GetScreenCorners(rect, corners);
    return (corners[0] + corners[2]) * 0.5f;
}

/// The script's own screen: its reference resolution, with a top-left origin.
inline constexpr engine::Vector2 kReferenceSize{540, 960};

/// A point of the script's reference screen in screen pixels.
inline engine::Vector2 ScreenOfReference(engine::Vector2 reference) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    return {reference.x * w / kReferenceSize.x, h - reference.y * h / kReferenceSize.y};
}

/// A screen point on the script's reference screen (the inverse of ScreenOfReference).
inline engine::Vector2 ReferenceOf(engine::Vector2 screen) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    return {screen.x * kReferenceSize.x / w, (h - screen.y) * kReferenceSize.y / h};
}

}  // namespace gg::bots
