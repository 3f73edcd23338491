/*
 * Scrolls a content rect by changing its anchored position, working from view and content bounds
 * that are both measured in the viewport's local space. UpdateBounds refreshes that shared pair,
 * and CalculateOffset turns it into the correction that closes a gap at an edge, so the bounds
 * have to be fresh before an offset is asked for. Drag and wheel handlers move the content at
 * once, while UpdateScroll, run once per UI pass, adds spring and inertia and then reports
 * changes. Velocity links the two: it is estimated while a drag lasts and spent after the release.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/EnabledRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A critically damped spring towards `target` (the elastic pull back of an over-scrolled view).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is 0. With current 10, target 0,
    // velocity 0, smoothTime 0.1 and dt 0.1, omega is 20, decay about 0.147, and the result about
    // 4.4 with velocity near -59.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (out > target)) {  // overshot: stop at the target
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

// Damps a pull past the edge: the result keeps the sign of the input and approaches viewSize
// without reaching it. In a view of 200, a pull of 100 gives 1 - 1/1.275 = 0.216, so about 43
// units. An empty view returns 0 before the division.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}
}  // namespace

void ScrollRect::RemapClonedRefs() {
    RemapRef(content);
    RemapRef(viewport);
}

// Null when no viewport is set and the object's own transform is not a RectTransform, so callers
// check the result.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

bool ScrollRect::IsScrollable() const {
    return isActiveAndEnabled() && content && viewRect();
}

void ScrollRect::OnEnable() {
    detail::UIRegistry<ScrollRect>::Add(this);
    hasRebuiltLayout_ = false;
}

// Drag state and velocity are dropped here, so a view enabled again stands still and ignores
// OnDrag until a new OnBeginDrag.
void ScrollRect::OnDisable() {
    detail::UIRegistry<ScrollRect>::Remove(this);
    dragging_ = false;
    velocity = {};
}

void ScrollRect::EnsureLayoutHasRebuilt() {
    if (hasRebuiltLayout_) return;
    // Set before the canvas update, so a call that arrives here during that update returns instead
    // of recursing.
    hasRebuiltLayout_ = true;
    Canvas::ForceUpdateCanvases();
}

// Const because the position getters call it; the bounds it writes are mutable. Without a view
// both bounds keep their old values; without content only the content bounds are zeroed.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (!view) return;
    Rect vr = view->rect();
    viewBounds_ = {{vr.xMin(), vr.yMin()}, {vr.xMax(), vr.yMax()}};
    if (!c) {
        contentBounds_ = {};
        return;
    }
    auto corners = c->GetWorldCorners();
    view->ForceUpdateRectTransforms();
    Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 mx{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector3& w : corners) {
        Vector3 l = view->InverseTransformPoint(w);
        mn = {std::min(mn.x, l.x), std::min(mn.y, l.y)};
        mx = {std::max(mx.x, l.x), std::max(mx.y, l.y)};
    }
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    Vector2 size = mx - mn, center = (mn + mx) * 0.5f;
    // Padding grows the bounds around the pivot. For a view of -100..100 and content of -100..20
    // with pivot 0, the excess is 80, the centre moves from -40 to 0 and the bounds become
    // -100..100: the left edge stays put, so the content counts as at rest.
    Vector2 excess = viewBounds_.size() - size;
    Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis)
        if (Axis(excess, axis) > 0) {
            Axis(center, axis) -= Axis(excess, axis) * (Axis(pivot, axis) - 0.5f);
            Axis(size, axis) = Axis(viewBounds_.size(), axis);
        }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the move that closes the gap left after shifting the content by delta, measured from the
// position the bounds were taken at. With view 0..100, content 0..300 and delta 20, the content
// would start at 20, so the offset is -20. Gaps up to 0.001 count as closed, and a switched-off
// axis gives 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = contentBounds_.min, mx = contentBounds_.max;
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        float maxOffset = viewBounds_.max.x - mx.x, minOffset = viewBounds_.min.x - mn.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        float maxOffset = viewBounds_.max.y - mx.y, minOffset = viewBounds_.min.y - mn.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// An axis that is switched off keeps its present coordinate. The bounds are measured again after a
// move, so later steps of the same pass see the new place.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    if (!horizontal) position.x = cur.x;
    if (!vertical) position.y = cur.y;
    if (position != cur) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    float cs = contentBounds_.size().x, vs = viewBounds_.size().x;
    // Content that fits has no hidden range to divide by, so the answer is just one end or the
    // other. Otherwise, content at -50..250 in a view of 0..100 gives 50 / 200 = 0.25.
    if (cs <= vs || Mathf::Approximately(cs, vs)) return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
    return (viewBounds_.min.x - contentBounds_.min.x) / (cs - vs);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    float cs = contentBounds_.size().y, vs = viewBounds_.size().y;
    if (cs <= vs || Mathf::Approximately(cs, vs)) return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
    return (viewBounds_.min.y - contentBounds_.min.y) / (cs - vs);
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPositionOnAxis(v.x, 0);
    SetNormalizedPositionOnAxis(v.y, 1);
}

// Value is not clamped, so 1.5 places the content past its end, and the axis moves even when
// scrolling on it is switched off. With 200 units hidden and the view starting at 0, a value of
// 0.25 puts the content's minimum at -50. A real move also stops the inertia on that axis.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c || !std::isfinite(value)) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float hidden = Axis(contentBounds_.size(), axis) - Axis(viewBounds_.size(), axis);
    float contentMin = Axis(viewBounds_.min, axis) - value * hidden;
    Vector2 ap = c->anchoredPosition();
    float wanted = Axis(ap, axis) + contentMin - Axis(contentBounds_.min, axis);
    if (std::fabs(Axis(ap, axis) - wanted) > 0.01f) {
        Axis(ap, axis) = wanted;
        c->SetAnchoredPosition(ap);
        Axis(velocity, axis) = 0;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    // A press stops a gliding view at once, before the pointer has moved far enough to begin a
    // drag.
    velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsScrollable()) return;
    UpdateBounds();
    pointerStartLocal_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(),
                                                             pointerStartLocal_);
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerButton::Left || !IsScrollable()) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(), local))
        return;
    UpdateBounds();
    // Computed from the start of the drag rather than step by step, so pulling 50 units past an
    // edge and returning 50 brings the content back to where it was.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // The full correction first puts the content on the edge; Elastic then lets it out again by
    // the damped amount, against the direction of the offset.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsScrollable()) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    delta.y = -delta.y;  // wheel up is positive; moving the content down shows what is above
    // With one axis enabled the stronger wheel component drives it: a delta of (3, -1) scrolls a
    // vertical view by 3.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Only Clamped is corrected here; an Elastic view may pass the edge and is pulled back by
    // UpdateScroll.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content ? content->anchoredPosition() : Vector2{};
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

void ScrollRect::UpdateScroll(float dt) {
    RectTransform* c = content.Get();
    if (!c || !viewRect()) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 offset = CalculateOffset({});
    // Skipped during a drag, where the spring would pull against the pointer.
    if (dt > 0 && !dragging_ && (offset != Vector2{} || velocity != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = Axis(velocity, axis);
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
                float cur = Axis(c->anchoredPosition(), axis);
                Axis(position, axis) = SmoothDamp(cur, cur + Axis(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The power of dt makes the decay independent of frame rate: at 0.135 a speed of
                // 1000 falls to about 367 after half a second, however many frames that took.
                // Speeds under 1 are cut to 0 so the glide ends.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                Axis(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // Blends in the speed since the last snapshot, which evens out jerky pointer input. A move
        // of 10 units in 0.02 s is 500 per second and counts with weight 0.2.
        Vector2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
        velocity = Vector2::Lerp(velocity, fresh, dt * 10);
    }
    if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->anchoredPosition() != prevPosition_) {
        // Reading the position refreshes the bounds, so it comes before the snapshot. The snapshot
        // is stored before the listeners run; a move made by a listener then differs from it and
        // is reported by the next pass.
        Vector2 n = normalizedPosition();
        UpdatePrevData();
        onValueChanged.Invoke(n);
    }
}

}  // namespace engine
