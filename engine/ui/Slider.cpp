/*
 * Keeps a value inside a range and mirrors it in the anchors of the fill and handle rects. Value
 * changes go through Set, which clamps, stores, redraws and then notifies; pointer input reaches
 * it as a normalized position along the slider's direction.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::RemapClonedRefs() {
    Selectable::RemapClonedRefs();
    RemapRef(fillRect);
    RemapRef(handleRect);
}

float Slider::ClampValue(float v) const {
    // A NaN must not be stored: it never equals itself, so Set would take each call for a change.
    if (!std::isfinite(v)) v = minValue_;
    // Ordered here because minValue may lie above maxValue.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::SetMinValue(float v) {
    if (!std::isfinite(v) || v == minValue_) return;
    minValue_ = v;
    // Set returns early when the value survives the new range, yet its relative place has changed,
    // hence the separate redraw. A value of 5 in 0..10 stays 5 when the maximum becomes 20, but
    // the fill drops from 0.5 to 0.25.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (!std::isfinite(v) || v == maxValue_) return;
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    if (v == wholeNumbers_) return;
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, v));
}

void Slider::Set(float v, bool notify) {
    float nv = ClampValue(v);
    if (nv == value_) return;
    // Stored and drawn before the event, so a listener reads the new value, and setting that same
    // value again ends at the check above.
    value_ = nv;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    auto setAxis = [&](Vector2& v, float x) { (vertical ? v.y : v.x) = x; };
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 mn = fill->anchorMin(), mx = fill->anchorMax();
        // At 0.25 the fill spans 0..0.25, or 0.75..1 when reversed. The anchors across the slider
        // are left as they are.
        setAxis(mn, reverse ? 1 - n : 0);
        setAxis(mx, reverse ? 1 : n);
        fill->SetAnchors(mn, mx);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 mn = handle->anchorMin(), mx = handle->anchorMax();
        float at = reverse ? 1 - n : n;
        setAxis(mn, at);
        setAxis(mx, at);
        handle->SetAnchors(mn, mx);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& e) {
    // The area the value maps onto: the handle's or the fill's parent, else the slider itself.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.Get()) area = dynamic_cast<RectTransform*>(h->parent());
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = dynamic_cast<RectTransform*>(f->parent());
    if (!area) area = dynamic_cast<RectTransform*>(transform());
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.pressEventCamera(), local))
        return;
    Rect r = area->rect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    float len = vertical ? r.height : r.width;
    if (len <= 0) return;
    // Clamping lets a drag continue beyond the ends and hold the minimum or maximum.
    float t = Mathf::Clamp01(vertical ? (local.y - r.y) / len : (local.x - r.x) / len);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base goes first, so selection and pressed state are set before onValueChanged can run.
    Selectable::OnPointerDown(e);
    if (e.button == PointerButton::Left && IsActive() && IsInteractable()) UpdateFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button == PointerButton::Left && IsActive() && IsInteractable()) UpdateFromPointer(e);
}

}  // namespace engine
