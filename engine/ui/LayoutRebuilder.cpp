/*
 * Runs layout groups and size fitters over trees of rects, one axis at a time. RebuildAll gathers
 * the live, enabled groups and fitters, climbs from each to the topmost rect of its unbroken chain
 * of groups, and rebuilds the distinct roots. A rebuild computes layout inputs from the leaves up,
 * then applies the layout from the root down, finishing width before it starts on height. Marked
 * rects wait in a shared list that the next RebuildAll drains, and their roots are rebuilt with
 * force.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/core/EnabledRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<Ref<RectTransform>>& Marked() {
    static std::vector<Ref<RectTransform>> marked;
    return marked;
}

template <class T>
T* Enabled(const GameObject* go) {
    for (T* c : go->GetComponents<T>())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

// A child's inputs are computed before those of the group holding it, so the group can sum up
// finished values. The walk stops at a rect without an enabled group.
void CalcTree(RectTransform* rt, int axis) {
    LayoutGroup* g = Enabled<LayoutGroup>(rt->gameObject());
    if (!g) return;
    for (RectTransform* child : g->RectChildren()) {
        CalcTree(child, axis);
        for (auto& c : child->gameObject()->components())
            if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) {
                if (dynamic_cast<LayoutGroup*>(c.get())) continue;  // done by CalcTree above
                if (axis == 0)
                    e->CalculateLayoutInputHorizontal();
                else
                    e->CalculateLayoutInputVertical();
            }
    }
    g->CalculateLayoutInput(axis);
}

void SetTree(RectTransform* rt, int axis, bool force) {
    GameObject* go = rt->gameObject();
    // The fitter goes first, so the group below works with whatever size it leaves.
    if (ContentSizeFitter* f = Enabled<ContentSizeFitter>(go)) f->SetLayout(axis);
    LayoutGroup* g = Enabled<LayoutGroup>(go);
    if (!g) return;
    g->SetLayout(axis, force);
    for (RectTransform* child : g->RectChildren()) SetTree(child, axis, force);
}

void Rebuild(RectTransform* root, bool force) {
    if (!root || !root->gameObject() || !root->gameObject()->activeInHierarchy()) return;
    // Comparing this counter after both axes tells whether an unforced run placed anything. The
    // second run has force set, so the recursion goes one level deep at most.
    std::uint64_t before = detail::LayoutPlacements();
    for (int axis = 0; axis < 2; ++axis) {
        CalcTree(root, axis);
        SetTree(root, axis, force);
    }
    // Something changed: the whole layout is placed again, both axes, like a rebuild of a dirty layout.
    if (!force && detail::LayoutPlacements() != before) Rebuild(root, true);
}

RectTransform* LayoutRoot(RectTransform* rt) {
    RectTransform* root = rt;
    // The first parent without an enabled group ends the climb. With A over B over C and groups on
    // A and B, C yields A; if B's group is disabled, C yields itself.
    for (auto* p = dynamic_cast<RectTransform*>(rt->parent()); p; p = dynamic_cast<RectTransform*>(p->parent())) {
        if (!Enabled<LayoutGroup>(p->gameObject())) break;
        root = p;
    }
    return root;
}

int Depth(const Transform* t) {
    int d = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
    return d;
}

float Property(const RectTransform* rt, float (ILayoutElement::*get)() const, float fallback) {
    if (!rt || !rt->gameObject()) return fallback;
    float best = fallback;
    int bestPriority = INT_MIN;
    for (auto& c : rt->gameObject()->components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        float v = (e->*get)();
        // A negative value means the element has no say on this size. Among the rest the highest
        // priority wins and ties take the larger value: 20 and 30 at priority 1 beat 50 at
        // priority 0 and give 30.
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    Rebuild(rect, true);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (rect) Marked().emplace_back(rect);
}

void LayoutRebuilder::RebuildAll(bool force) {
    std::vector<RectTransform*> roots;
    auto add = [&](Behaviour* b) {
        if (!b->isActiveAndEnabled()) return;
        auto* rt = dynamic_cast<RectTransform*>(b->transform());
        if (!rt) return;
        RectTransform* root = LayoutRoot(rt);
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    };
    for (LayoutGroup* g : detail::UIRegistry<LayoutGroup>::Live()) add(g);
    for (ContentSizeFitter* f : detail::UIRegistry<ContentSizeFitter>::Live()) add(f);
    std::vector<RectTransform*> forced;
    for (auto& m : Marked())
        if (RectTransform* rt = m.Get()) forced.push_back(LayoutRoot(rt));
    // Cleared before any rebuild runs, so a mark made during the rebuilds below is kept for the
    // next call.
    Marked().clear();
    // Shallow roots come first, so an outer layout has settled before one nested deeper is run.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const RectTransform* a, const RectTransform* b) { return Depth(a) < Depth(b); });
    for (RectTransform* r : roots) {
        Ref<RectTransform> keep(r);
        if (!keep) continue;
        bool f = force || std::find(forced.begin(), forced.end(), r) != forced.end();
        Rebuild(r, f);
    }
}

namespace LayoutUtility {
float GetMinSize(const RectTransform* rect, int axis) {
    return Property(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0);
}
float GetPreferredSize(const RectTransform* rect, int axis) {
    // Preferred never falls below minimum: a minimum of 50 with a preferred size of 30 gives 50.
    return std::max(GetMinSize(rect, axis),
                    Property(rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0));
}
float GetFlexibleSize(const RectTransform* rect, int axis) {
    return Property(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0);
}
}  // namespace LayoutUtility

}  // namespace engine
