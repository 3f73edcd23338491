/*
 * Keeps two descriptions of a rect's place in step: the Transform's local position and the
 * anchored position, measured from the anchor reference point. Setters that affect placement
 * reconcile first, so a move made through the plain Transform is absorbed before new values apply,
 * then write the local position and record it as applied. The rect itself is stored nowhere but
 * derived on demand from anchors, size delta, pivot and the parent's rect. When those values
 * change, child rects are marked for the UI pass.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
}  // namespace

// The record of the last reconciliation is copied too, so the copy can tell whether its parent or
// parent rect differs from what the source last saw.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      anchoredPosition_(other.anchoredPosition_),
      appliedLocal_(other.appliedLocal_),
      appliedParentId_(other.appliedParentId_),
      appliedParentRect_(other.appliedParentRect_) {}

// The pivot picks the point between the two anchors. In a parent rect with x -100 and width 200,
// anchors 0 and 1 with pivot 0.5 give x 0, while both anchors at 1 give x 100.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    Vector2 t = Lerp2(anchorMin_, anchorMax_, pivot_);
    return {pr.x + t.x * pr.width, pr.y + t.y * pr.height};
}

Rect RectTransform::parentRect() const {
    auto* p = AsRect(parent());
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
    auto* p = AsRect(parent());
    Vector2 ps{};
    // With the anchors together the parent's size cancels out, so the recursion up the parents is
    // skipped.
    if (p && (anchorMin_.x != anchorMax_.x || anchorMin_.y != anchorMax_.y)) {
        Rect pr = p->rect();
        ps = {pr.width, pr.height};
    }
    return RectIn(ps);
}

void RectTransform::ReconcileWith(const Transform* parent, const Rect& pr) const {
    const Vector3& local = localPosition();
    // The position test comes first, so it also decides when both position and parent changed.
    // With the reference at x 100, a local x of 130 becomes an anchored x of 30. In the other
    // branch, a reference that goes from 100 to 150 takes an anchored x of -20 from local 80 to
    // 130.
    if (local != appliedLocal_) {
        // Moved through the Transform (or reparented keeping the world position): the position wins.
        Vector2 ref = AnchorReference(pr);
        anchoredPosition_ = {local.x - ref.x, local.y - ref.y};
    } else if (appliedParentId_ != (parent ? parent->GetInstanceID() : 0) || appliedParentRect_ != pr) {
        // The rect around it changed: keep the anchored position.
        Vector2 ref = AnchorReference(pr);
        SetLocalXY(ref + anchoredPosition_);
    }
    appliedLocal_ = localPosition();
    appliedParentId_ = parent ? parent->GetInstanceID() : 0;
    appliedParentRect_ = pr;
}

void RectTransform::Reconcile() const {
    const Transform* p = parent();
    auto* prt = AsRect(p);
    ReconcileWith(p, prt ? prt->rect() : Rect{});
}

void RectTransform::ReconcileChain() const {
    // Ancestors go first, because this object's reference point and world position both build on
    // theirs.
    if (auto* prt = AsRect(parent())) prt->ReconcileChain();
    Reconcile();
}

void RectTransform::SetLocalXY(Vector2 xy) const {
    // Const readers such as anchoredPosition() may have to move the object, hence the cast. The z
    // value is kept, and the result is recorded so that the next reconciliation does not take this
    // write for an outside move.
    auto* self = const_cast<RectTransform*>(this);
    Vector3 l = localPosition();
    self->SetLocalPosition({xy.x, xy.y, l.z});
    appliedLocal_ = localPosition();
}

void RectTransform::RectValuesChanged() {
    GameObject* go = gameObject();
    if (!go) return;
    for (const auto& child : go->children()) {
        RectTransform* c = AsRect(child->transform());
        if (!c) continue;  // a plain transform's children have no parent rect
        c->MarkForUiPass();
        // A child whose anchors coincide keeps its size whatever its parent does, so its own
        // children see no change and the walk can stop there.
        if (c->Stretches()) c->RectValuesChanged();
    }
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, anchorMax_);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Must run before the anchors change: a pending outside move has to be converted with the old
    // reference point. It also refreshes appliedParentRect_, which is used below.
    Reconcile();
    const bool changed = min != anchorMin_ || max != anchorMax_;
    anchorMin_ = min;
    anchorMax_ = max;
    SetLocalXY(AnchorReference(appliedParentRect_) + anchoredPosition_);
    if (changed) RectValuesChanged();
}

void RectTransform::SetPivot(Vector2 v) {
    Reconcile();
    const bool changed = v != pivot_;
    pivot_ = v;
    SetLocalXY(AnchorReference(appliedParentRect_) + anchoredPosition_);
    if (changed) RectValuesChanged();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    // Size does not move the pivot, so the local position needs no update here.
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    RectValuesChanged();
}

Vector2 RectTransform::anchoredPosition() const {
    Reconcile();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Reconcile();
    anchoredPosition_ = v;
    SetLocalXY(AnchorReference(appliedParentRect_) + v);
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    Vector3 l = localPosition();
    SetLocalPosition({l.x, l.y, v.z});
    // Only z is recorded, so this write does not count as an outside move in the reconciliation
    // that SetAnchoredPosition runs.
    appliedLocal_.z = v.z;
    SetAnchoredPosition({v.x, v.y});
}

Vector2 RectTransform::offsetMin() const {
    Vector2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // The upper-right corner stays put. With width 100, pivot 0.5 and anchored x 0, moving the
    // minimum from -50 to -30 gives width 80 and anchored x 10, so the maximum is still 50.
    Vector2 d = v - offsetMin();
    Vector2 a = anchoredPosition();
    SetSizeDelta(sizeDelta_ - d);
    SetAnchoredPosition({a.x + d.x * (1 - pivot_.x), a.y + d.y * (1 - pivot_.y)});
}

Vector2 RectTransform::offsetMax() const {
    Vector2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMax(Vector2 v) {
    // Mirror of SetOffsetMin: the pivot's share of the growth goes into the position, which holds
    // the lower-left corner still.
    Vector2 d = v - offsetMax();
    Vector2 a = anchoredPosition();
    SetSizeDelta(sizeDelta_ + d);
    SetAnchoredPosition({a.x + d.x * pivot_.x, a.y + d.y * pivot_.y});
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    ReconcileChain();
    auto c = GetLocalCorners();
    for (auto& v : c) v = TransformPoint(v);
    return c;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = parentRect();
    Vector2 d = sizeDelta_;
    // Anchors 0 and 1 in a parent 200 wide already span 200, so a size of 150 needs a delta of
    // -50.
    if (axis == Axis::Horizontal)
        d.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else
        d.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool far = edge == Edge::Top || edge == Edge::Right;
    float anchor = far ? 1.0f : 0.0f;
    Vector2 min = anchorMin_, max = anchorMax_;
    // Read while the old anchors still stand, since reading reconciles against them.
    Vector2 a = anchoredPosition();
    const Vector2 before = sizeDelta_;
    if (horizontal) {
        min.x = max.x = anchor;
        sizeDelta_.x = size;
        // Far edges measure inward, hence the minus signs. For the right edge with inset 10, size
        // 40 and pivot 0.5, the anchored x is -30, which puts the rect's right side at -10 from
        // the anchor.
        a.x = far ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        min.y = max.y = anchor;
        sizeDelta_.y = size;
        a.y = far ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    const bool changed = min != anchorMin_ || max != anchorMax_ || sizeDelta_ != before;
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(a);
    // The size was written directly above, so the children are told once, after all values are in
    // place.
    if (changed) RectValuesChanged();
}

namespace ui {
GameObject* CreateUIObject(std::string name, Transform* parent) {
    return GameObject::Create(std::move(name), parent, std::make_unique<RectTransform>());
}
}  // namespace ui

}  // namespace engine
