#pragma once
// RectTransform: a Transform with a rectangle laid out against its parent's rectangle (anchors, pivot, size delta).
//
// The Transform's local position stays the truth of where the object is, so code that moves a UI object through the
// plain Transform calls (position, SetParent) keeps working. anchoredPosition is the pivot's offset from the anchor
// reference point and is kept beside it: when the parent's rectangle changes (a resize, a new parent), the local
// position follows so that anchoredPosition holds, and a panel anchored to a corner stays in that corner. The
// reconciliation is lazy: it runs whenever this object's rect values are read or written, and each UI pass for every
// object of a canvas that moved, changed parent, or whose parent's rect changed since (the others are already in
// agreement, and the pass skips them).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Graphic;
class CanvasGroup;
class Canvas;
class UIClipper;
class GameObject;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() { isRect_ = true; }
    /// A copy keeps the rect values; the links to the UI components of the source object are left behind.
    RectTransform(const RectTransform& other);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    /// Both anchors at once (one reconciliation instead of two).
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& v);

    /// Lower-left corner relative to the lower-left anchor; upper-right corner relative to the upper-right anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    /// The rectangle in this object's local space (its pivot at the origin).
    Rect rect() const;
    /// Bottom-left, top-left, top-right, bottom-right, in local space.
    std::array<Vector3, 4> GetLocalCorners() const;
    /// The same corners in world space; for a screen-space overlay canvas, world space is screen pixels (origin at
    /// the bottom left).
    std::array<Vector3, 4> GetWorldCorners() const;

    /// Sets the size on one axis, keeping the anchors (sizeDelta absorbs the anchors' share).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one edge of the parent, `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The parent's rect, or an empty rect at the origin when the parent is not a RectTransform.
    Rect parentRect() const;
    /// Runs the reconciliation of this object and its ancestors now (world positions read right after a resize).
    void ForceUpdateRectTransforms() const { ReconcileChain(); }

    std::unique_ptr<Transform> CloneTransform() const override { return std::make_unique<RectTransform>(*this); }

    // The UI components of this object, linked by them when they attach (the UI pass reads them without a search;
    // uiLinks says which were ever linked, so objects with none cost no lookups).
    enum UILink : std::uint8_t { kLinkGraphic = 1, kLinkCanvasGroup = 2, kLinkCanvas = 4, kLinkClipper = 8 };
    Ref<Graphic> uiGraphic;
    Ref<CanvasGroup> uiCanvasGroup;
    Ref<Canvas> uiCanvas;
    Ref<UIClipper> uiClipper;
    std::uint8_t uiLinks = 0;

    /// Brings anchoredPosition and the local position into agreement against `parent` / `parentRect`.
    void ReconcileWith(const Transform* parent, const Rect& parentRect) const;
    /// The size this rect has inside a parent of `parentSize`.
    Vector2 SizeIn(Vector2 parentSize) const {
        return {(anchorMax_.x - anchorMin_.x) * parentSize.x + sizeDelta_.x,
                (anchorMax_.y - anchorMin_.y) * parentSize.y + sizeDelta_.y};
    }
    /// The rect of this object inside a parent of `parentSize`.
    Rect RectIn(Vector2 parentSize) const {
        Vector2 s = SizeIn(parentSize);
        return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
    }

protected:
    // A new or cloned rect takes its place under its parent as soon as it is live.
    void InvokeAwake() override { ReconcileChain(); }
    void InvokeOnEnable() override { ReconcileChain(); }
    void ParentChanged() override {
        MarkForUiPass();
        if (Stretches()) RectValuesChanged();
    }

private:
    /// The rect's size or placement against its pivot changed: the children's parent rect did.
    void RectValuesChanged();
    bool Stretches() const { return anchorMin_.x != anchorMax_.x || anchorMin_.y != anchorMax_.y; }
    Vector2 AnchorReference(const Rect& parentRect) const;
    void Reconcile() const;
    void ReconcileChain() const;
    void SetLocalXY(Vector2 xy) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchoredPosition_{};
    // What the last reconciliation saw: a different local position means someone moved the transform; a different
    // parent or parent rect means the layout around it changed.
    mutable Vector3 appliedLocal_{};
    mutable std::int64_t appliedParentId_ = 0;  // instance ids are never reused; 0: no parent
    mutable Rect appliedParentRect_{};
};

/// The transform as a RectTransform, or null (no cast).
inline RectTransform* AsRect(Transform* t) {
    return t && t->isRect() ? static_cast<RectTransform*>(t) : nullptr;
}
inline const RectTransform* AsRect(const Transform* t) {
    return t && t->isRect() ? static_cast<const RectTransform*>(t) : nullptr;
}

namespace ui {
/// A new UI object (a GameObject with a RectTransform) under `parent`.
GameObject* CreateUIObject(std::string name, Transform* parent = nullptr);
}  // namespace ui

}  // namespace engine
