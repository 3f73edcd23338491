/*
 * Positions a scroll view and measures where entries lie in it. The normalized setters go through
 * the ScrollRect, while ScrollToTarget shifts the content's anchored position directly. Both that
 * shift and the measurement work in the viewport's local space. When a reference they need is
 * unset, the methods do nothing or return zero.
 */
#include "core/ScrollToPosition.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace gg {

// Falls back to the view's own transform when no viewport is set; null if that is not a
// RectTransform.
engine::RectTransform* ScrollToPosition::Viewport() const {
    engine::ScrollRect* view = scrollRect.Get();
    if (!view) return nullptr;
    if (engine::RectTransform* viewport = view->viewport.Get()) return viewport;
    return dynamic_cast<engine::RectTransform*>(view->transform());
}

void ScrollToPosition::ScrollToVerticalPosition(float position) {
    if (engine::ScrollRect* view = scrollRect.Get())
        view->SetVerticalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
}

void ScrollToPosition::ScrollToHorizontalPosition(float position) {
    if (engine::ScrollRect* view = scrollRect.Get())
        view->SetHorizontalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
}

void ScrollToPosition::ScrollToVerticalPositionSmooth(float targetPosition) {
    if (engine::ScrollRect* view = scrollRect.Get()) view->SetVerticalNormalizedPosition(targetPosition);
}

void ScrollToPosition::ScrollToTarget() {
    engine::RectTransform* viewport = Viewport();
    engine::RectTransform* content = contentPanel.Get();
    engine::RectTransform* item = targetItem.Get();
    if (!viewport || !content || !item) return;
    // The viewport's own position is the zero point of its local space, so the shift is the item's
    // offset negated: an item at (30, -200) moves the content by (-30, 200).
    const engine::Vector3 a = viewport->InverseTransformPoint(viewport->position());
    const engine::Vector3 b = viewport->InverseTransformPoint(item->position());
    content->SetAnchoredPosition(content->anchoredPosition() + engine::Vector2{a.x - b.x, a.y - b.y});
}

engine::Vector2 ScrollToPosition::GetRelativePositionInScrollRect(engine::RectTransform& child) {
    engine::RectTransform* viewport = Viewport();
    engine::RectTransform* content = contentPanel.Get();
    if (!viewport || !content) return {};
    // `localPosition` is read as a point in content space, which holds for a direct child of the
    // content.
    const engine::Vector3 world = content->TransformPoint(child.localPosition());
    const engine::Vector3 p = viewport->InverseTransformPoint(world);
    const engine::Rect size = viewport->rect();
    // At a width of 200, x = 50 gives 0.25 and x = -50 gives 0; a zero size gives 0 instead of
    // dividing by it.
    const float x = size.width != 0 ? std::clamp(p.x / size.width, 0.0f, 1.0f) : 0;
    const float y = size.height != 0 ? std::clamp(p.y / size.height, 0.0f, 1.0f) : 0;
    engine::Log::Info("ScrollToPosition: {} at ({}, {})", child.gameObject()->name(), x, y);
    return {x, y};
}

engine::Vector2 ScrollToPosition::GetRelativePositionInScrollRect(engine::RectTransform& /*parentItem*/,
                                                                  engine::RectTransform& childItem) {
    return GetRelativePositionInScrollRect(childItem);
}

}  // namespace gg
