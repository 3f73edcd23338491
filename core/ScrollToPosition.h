#pragma once
// ScrollToPosition: puts a scroll view at a chosen place, by normalized position (0 left / bottom, 1 right / top) or
// so that an entry sits at the viewport's origin, and tells where an entry lies in the viewport.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace gg {

class ScrollToPosition : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> contentPanel;
    engine::Ref<engine::RectTransform> targetItem;
    engine::Ref<engine::RectTransform> targetChildItem;
    float targetPositionX = 0;
    float targetPositionY = 0;
    float scrollDuration = 0.5f;

    /// Clamped to 0..1.
    void ScrollToVerticalPosition(float position);
    void ScrollToHorizontalPosition(float position);
    /// Moves the content so that `targetItem` sits at the viewport's origin.
    void ScrollToTarget();
    /// Sets the vertical position as given, unclamped: the view pulls an overshoot back itself.
    void ScrollToVerticalPositionSmooth(float targetPosition);
    /// Where `child` of the content lies in the viewport, as fractions of its size clamped to 0..1.
    engine::Vector2 GetRelativePositionInScrollRect(engine::RectTransform& child);
    engine::Vector2 GetRelativePositionInScrollRect(engine::RectTransform& parentItem,
                                                    engine::RectTransform& childItem);

private:
    engine::RectTransform* Viewport() const;
};

}  // namespace gg
