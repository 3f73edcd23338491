#pragma once
// ScrollRect: a content rect moved inside a viewport by drags, the wheel, or code. Normalized positions run from 0
// (left / bottom) to 1 (right / top) over the part of the content that does not fit.
//
// onValueChanged is not called by the setters: the UI pass (after LateUpdate) reports once a frame, when the content
// or the view moved or changed size since the last report, with the normalized position of that moment. So a
// listener that moves the view again (a snap tween) is heard on the next frame, never inside its own call. A new
// scroll view reports once on its first pass.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    /// The visible area; null uses the scroll view's own rect.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Elastic: seconds to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Velocity kept per second after a release.
    float decelerationRate = 0.135f;
    /// Canvas units per scroll step.
    float scrollSensitivity = 1;
    /// Canvas units per second.
    Vector2 velocity;
    UIEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 1); }
    void StopMovement() { velocity = {}; }
    RectTransform* viewRect() const;
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;

    /// The UI pass: springs, inertia, and the once-a-frame report.
    void UpdateScroll(float unscaledDeltaTime);

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    bool IsScrollable() const;
    void EnsureLayoutHasRebuilt();
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionOnAxis(float value, int axis);
    void UpdatePrevData();
    void RemapClonedRefs() override;

    mutable Bounds viewBounds_, contentBounds_;
    Bounds prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_;
    bool dragging_ = false;
    bool hasRebuiltLayout_ = false;
    Vector2 pointerStartLocal_, contentStartPosition_;
};

}  // namespace engine
