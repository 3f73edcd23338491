/*
 * Sorts the live canvases into passes and walks each pass depth first, deriving an object's
 * placement, group state and clip from its parent's node. CurrentPasses keeps the sorted list in a
 * static cache and rebuilds it when the hierarchy counter, screen height, main camera or a canvas
 * setting differs. WalkCanvas reaches the whole visible subtree, while ReconcileCanvas follows the
 * uiMarks bits and touches rects alone. Both first force the canvas's own rect up to date, since
 * every rect below is resolved from it.
 */
#include "engine/ui/UIWalk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/EnabledRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyChanges.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine::detail {

namespace {
// The comparison is exact: a nearly upright rotation counts as rotated and takes the general path.
// w == -1 also passes, because q and -q are the same rotation.
bool IsIdentity(const Quaternion& q) {
    return q.x == 0 && q.y == 0 && q.z == 0 && (q.w == 1 || q.w == -1);
}

// Builds the child indices from the root down to `go`: the third child of the first root gives {0,
// 2}. Compared as vectors, a parent sorts before its descendants and an earlier sibling's whole
// subtree before a later sibling. A top object not found in `roots` gets roots.size(), behind
// every listed root.
std::vector<int> HierarchyPath(GameObject* go, const std::vector<GameObject*>& roots) {
    std::vector<int> rev;
    for (GameObject* g = go; g; g = g->parentObject()) {
        GameObject* p = g->parentObject();
        int index = 0;
        if (p) {
            const auto& kids = p->children();
            for (std::size_t i = 0; i < kids.size(); ++i)
                if (kids[i].get() == g) {
                    index = static_cast<int>(i);
                    break;
                }
        } else {
            auto it = std::find(roots.begin(), roots.end(), g);
            index = static_cast<int>(it - roots.begin());
        }
        rev.push_back(index);
    }
    std::reverse(rev.begin(), rev.end());
    return rev;
}

// A nested canvas that is switched off hides its subtree; one that sorts on its own is walked in its own pass.
bool WalkedInOwnPassOrHidden(const RectTransform* rt) {
    if (!rt || !(rt->uiLinks & RectTransform::kLinkCanvas) || !rt->uiCanvas) return false;
    const Canvas* cc = rt->uiCanvas.Get();
    return !cc->enabled() || cc->overrideSorting;
}

// The walk's reconciliation alone, along the marks only: what it reaches is what a full walk reaches, and an
// object it leaves out is already in agreement with its parent.
void ReconcileMarked(GameObject& go, const Rect& rect) {
    Transform* self = go.transform();
    // kUiBelow says that some child still carries a mark. It is cleared up front and set again at
    // the end if a child was skipped or kept a mark of its own, so the next pass can find the way
    // down to it.
    self->uiMarks &= static_cast<std::uint8_t>(~Transform::kUiBelow);
    bool left = false;
    for (const auto& child : go.children()) {
        Transform* t = child->transform();
        if (!t->uiMarks) continue;
        RectTransform* rt = AsRect(t);
        if (!child->activeSelf() || WalkedInOwnPassOrHidden(rt)) {
            left = true;  // a full walk does not reach it either: it waits, marked
            continue;
        }
        // A plain Transform has no rect, so its children resolve against a default Rect, just as
        // they do in Walker::Child.
        Rect childRect;
        if (rt) {
            if (t->uiMarks & Transform::kUiSelf) {
                rt->ReconcileWith(self, rect);
                t->uiMarks &= static_cast<std::uint8_t>(~Transform::kUiSelf);
            }
            // Needed even when the child itself is unmarked: with kUiBelow alone, its rect is
            // still what the marked descendants are resolved from.
            childRect = rt->RectIn({rect.width, rect.height});
        }
        if (t->uiMarks & Transform::kUiBelow) ReconcileMarked(*child, childRect);
        if (t->uiMarks) left = true;
    }
    if (left) self->uiMarks |= Transform::kUiBelow;
}

// Root seeds the first node from world values; after that Child composes each node from its
// parent's, and Process applies the object's own components, visits it and recurses. Nodes are
// locals of that recursion, so a visitor must copy what it wants to keep beyond Visit.
class Walker {
public:
    Walker(const CanvasPass& pass, UIVisitor& v) : pass_(pass), visitor_(v) {}

    void Root() {
        Canvas* c = pass_.canvas;
        RectTransform* rt = c->rectTransform();
        if (!rt) return;
        rt->ForceUpdateRectTransforms();
        UINode n;
        n.go = c->gameObject();
        n.rt = rt;
        n.pos = rt->position();
        n.rot = rt->rotation();
        n.rotated = !IsIdentity(n.rot);
        n.scale = rt->lossyScale();
        n.rect = rt->rect();
        // Groups above an overriding nested canvas still apply to it.
        for (GameObject* g = n.go->parentObject(); g; g = g->parentObject()) {
            auto* prt = AsRect(g->transform());
            CanvasGroup* grp = prt ? prt->uiCanvasGroup.Get() : nullptr;
            // The climb starts at the parent because Process applies the canvas's own group;
            // counting it here too would multiply its alpha twice. A disabled group is passed over
            // entirely, its ignoreParentGroups included.
            if (!grp || !grp->enabled()) continue;
            n.alpha *= grp->alpha;
            n.blocksRaycasts = n.blocksRaycasts && grp->blocksRaycasts;
            n.interactable = n.interactable && grp->interactable;
            // Tested after the group was applied: it still counts, only those above it do not. A
            // group of alpha 0.5 that ignores its parents, below one of 0.2, gives 0.5 and not
            // 0.1.
            if (grp->ignoreParentGroups) break;
        }
        Process(n);
    }

private:
    void Process(UINode& n) {
        RectTransform* rt = n.rt;
        std::uint8_t links = rt ? rt->uiLinks : 0;
        if (links & RectTransform::kLinkCanvasGroup) {
            if (CanvasGroup* g = rt->uiCanvasGroup.Get(); g && g->enabled()) {
                // Assigning instead of combining drops what was inherited: alpha 0.5 under an
                // inherited 0.2 becomes 0.5, where the other branch gives 0.1.
                if (g->ignoreParentGroups) {
                    n.alpha = g->alpha;
                    n.blocksRaycasts = g->blocksRaycasts;
                    n.interactable = g->interactable;
                } else {
                    n.alpha *= g->alpha;
                    n.blocksRaycasts = n.blocksRaycasts && g->blocksRaycasts;
                    n.interactable = n.interactable && g->interactable;
                }
            }
        }
        if (links & RectTransform::kLinkGraphic)
            if (Graphic* gr = rt->uiGraphic.Get(); gr && gr->enabled()) n.graphic = gr;
        if (links & RectTransform::kLinkClipper)
            if (UIClipper* cl = rt->uiClipper.Get(); cl && cl->enabled()) n.clipper = cl;
        visitor_.Visit(pass_, n);
        if (n.clipper) {
            // The clip of the children (the object's own graphic is not clipped by its own mask).
            ScreenQuad q = ToScreen(pass_, n);
            // The clip is the axis-aligned bounding box, so a rotated mask clips to the box around
            // it. An invalid quad becomes a zero-size clip, which hides the children instead of
            // leaving them unclipped.
            Rect b = q.valid ? q.bounds : Rect{q.bounds.x, q.bounds.y, 0, 0};
            n.clip = n.clipped ? Intersect(n.clip, b) : b;
            n.clipped = true;
        }
        for (auto& child : n.go->children()) Child(n, *child);
    }

    void Child(const UINode& parent, GameObject& child) {
        if (!child.activeSelf()) return;
        Transform* t = child.transform();
        RectTransform* rt = AsRect(t);
        if (WalkedInOwnPassOrHidden(rt)) return;
        UINode n;
        n.go = &child;
        n.rt = rt;
        n.alpha = parent.alpha;
        n.blocksRaycasts = parent.blocksRaycasts;
        n.interactable = parent.interactable;
        n.clipped = parent.clipped;
        n.clip = parent.clip;
        if (rt) {
            // This comes before the reads below, so RectIn and localPosition give the values after
            // the rect has been brought into line with the parent.
            rt->ReconcileWith(parent.go->transform(), parent.rect);
            // Only kUiSelf is settled here; a remaining kUiBelow is dropped by a later
            // ReconcileMarked once it finds no marked child.
            rt->uiMarks &= static_cast<std::uint8_t>(~Transform::kUiSelf);
            n.rect = rt->RectIn({parent.rect.width, parent.rect.height});
        }
        const Vector3& lp = t->localPosition();
        const Vector3& ls = t->localScale();
        // Follows world = pos + rot * (scale . local) in the parent's frame: an unrotated parent
        // at (100, 50) with scale 2 puts a child at local (10, 0) at (120, 50).
        Vector3 scaled{parent.scale.x * lp.x, parent.scale.y * lp.y, parent.scale.z * lp.z};
        n.pos = parent.pos + (parent.rotated ? parent.rot * scaled : scaled);
        const Quaternion& lr = t->localRotation();
        // Keeping the flag false along an unrotated chain skips the quaternion products and lets
        // ToScreen take its plain path. Once true it stays true for the subtree, even where a
        // child's rotation cancels its parent's.
        if (IsIdentity(lr)) {
            n.rot = parent.rot;
            n.rotated = parent.rotated;
        } else {
            n.rot = parent.rot * lr;
            n.rotated = true;
        }
        // Scale multiplies per axis regardless of rotation, so a turned child of an unevenly
        // scaled parent is stretched along its own axes, not skewed.
        n.scale = {parent.scale.x * ls.x, parent.scale.y * ls.y, parent.scale.z * ls.z};
        Process(n);
    }

    const CanvasPass& pass_;
    UIVisitor& visitor_;
};
}  // namespace

Vector3 UINode::LocalToWorld(Vector2 local) const {
    Vector3 s{scale.x * local.x, scale.y * local.y, 0};
    return pos + (rotated ? rot * s : s);
}

// Undoes LocalToWorld in reverse order: translation, rotation, then scale. With pos (100, 50) and
// scale 2, world (120, 50) gives local (10, 0). Any depth off the rect's plane is dropped, and
// `local` is left untouched on false.
bool UINode::WorldToLocal(const Vector3& world, Vector2& local) const {
    if (scale.x == 0 || scale.y == 0) return false;
    Vector3 d = world - pos;
    if (rotated) d = Quaternion::Inverse(rot) * d;
    local = {d.x / scale.x, d.y / scale.y};
    return true;
}

Vector2 CanvasPass::WorldToScreen(const Vector3& world) const {
    // For overlays world units are already screen pixels. A null camera can stand for that case
    // because SortPasses drops every other canvas that has no camera.
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

Vector3 CanvasPass::ScreenToWorld(Vector2 screen) const {
    if (!camera) return {screen.x, screen.y, 0};
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

// Disjoint rects give a zero size rather than a negative one: x ranges 0..10 and 20..30 yield x
// 20, width 0. Intersecting that result again keeps it empty.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

ScreenQuad ToScreen(const CanvasPass& pass, const UINode& node) {
    const Rect& r = node.rect;
    // Corner order matters below: 0 is the local lower left, 1 upper left, 2 upper right, 3 lower
    // right. So 0 to 3 is the width edge, 0 to 1 the height edge and 0 to 2 a diagonal.
    Vector2 c[4] = {pass.WorldToScreen(node.LocalToWorld({r.xMin(), r.yMin()})),
                    pass.WorldToScreen(node.LocalToWorld({r.xMin(), r.yMax()})),
                    pass.WorldToScreen(node.LocalToWorld({r.xMax(), r.yMax()})),
                    pass.WorldToScreen(node.LocalToWorld({r.xMax(), r.yMin()}))};
    float H = pass.screenHeight;
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vector2& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    ScreenQuad q;
    // Flips to a top-left origin: with a screen height of 1080, corners spanning y 100 to 200 give
    // y 880 and height 100.
    q.bounds = {minX, H - maxY, maxX - minX, maxY - minY};
    // A turned camera tilts even an unrotated node on screen, so either rotation forces the
    // general path.
    bool cameraRotated = pass.camera && !IsIdentity(pass.camera->transform()->rotation());
    if (!node.rotated && !cameraRotated) {
        q.rect = q.bounds;
    } else {
        // Size comes from two projected edges and the centre from the diagonal's midpoint; the
        // upright rect is laid around that centre for the caller to rotate.
        Vector2 wv = c[3] - c[0], hv = c[1] - c[0];
        float w = wv.magnitude(), h = hv.magnitude();
        Vector2 center = (c[0] + c[2]) * 0.5f;
        q.rect = {center.x - w / 2, H - center.y - h / 2, w, h};
        // atan2 is counter-clockwise with y up, hence the sign change: a width edge pointing
        // straight up, (0, 100), gives -90. Rounding residue is then snapped to exactly 0.
        q.rotation = -std::atan2(wv.y, wv.x) * Mathf::Rad2Deg;
        if (std::fabs(q.rotation) < 1e-4f) q.rotation = 0;
    }
    // NaN fails the size comparisons and infinities fail isfinite, so a degenerate projection or
    // zero scale ends up invalid.
    q.valid = q.rect.width > 0 && q.rect.height > 0 && std::isfinite(q.rect.x) && std::isfinite(q.rect.y) &&
              std::isfinite(q.rect.width) && std::isfinite(q.rect.height);
    return q;
}

namespace {
std::vector<CanvasPass> SortPasses(float screenHeight) {
    struct Entry {
        CanvasPass pass;
        bool overlay;
        std::vector<int> path;
    };
    std::vector<Entry> entries;
    std::vector<GameObject*> roots;
    bool haveRoots = false;
    for (Canvas* c : UIRegistry<Canvas>::Live()) {
        if (!c->isActiveAndEnabled() || !c->rectTransform()) continue;
        if (!c->overrideSorting && !c->isRootCanvas()) continue;
        CanvasPass p;
        p.canvas = c;
        p.mode = c->effectiveRenderMode();
        p.camera = p.mode == RenderMode::ScreenSpaceOverlay ? nullptr : c->eventCamera();
        if (p.mode != RenderMode::ScreenSpaceOverlay && !p.camera) continue;  // nothing sees it
        p.sortingOrder = c->sortingOrder;
        p.screenHeight = screenHeight;
        // The roots are fetched once, and only when some canvas has passed the filters above.
        if (!haveRoots) {
            roots = AllRoots();
            haveRoots = true;
        }
        entries.push_back({p, p.mode == RenderMode::ScreenSpaceOverlay, HierarchyPath(c->gameObject(), roots)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // The overlay test outranks sortingOrder: an overlay of order -5 still comes after a world
        // canvas of order 10.
        if (a.overlay != b.overlay) return !a.overlay;
        if (a.pass.sortingOrder != b.pass.sortingOrder) return a.pass.sortingOrder < b.pass.sortingOrder;
        return a.path < b.path;
    });
    std::vector<CanvasPass> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.pass);
    return out;
}

// What the order of the passes depends on, besides the shape of the hierarchy: each enabled canvas's own settings
// and its camera's, and the main camera.
struct CanvasState {
    std::int64_t canvas = 0;
    bool active = false;
    bool overrideSorting = false;
    int sortingOrder = 0;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    std::int64_t camera = 0;
    bool cameraActive = false;
    // Every field takes part in the comparison. A further canvas setting that SortPasses reads
    // must be added here and filled in ReadStates, or a change to it would leave the cached order
    // stale.
    bool operator==(const CanvasState&) const = default;
};

// The fields up to `canvases` are the key the cache is compared by; `passes` and `roots` are the
// results built for that key.
struct PassCache {
    bool valid = false;
    std::uint64_t hierarchy = 0;
    float screenHeight = 0;
    std::int64_t mainCamera = 0;
    std::vector<CanvasState> canvases;
    std::vector<CanvasPass> passes;
    std::vector<Ref<Canvas>> roots;  // the enabled root canvases, in the order they were enabled
};

std::int64_t IdOf(const Object* o) {
    return o ? o->GetInstanceID() : 0;
}

void ReadStates(std::vector<CanvasState>& out) {
    out.clear();
    UIRegistry<Canvas>::FindFirst([&](Canvas& c) {
        CanvasState st;
        st.canvas = c.GetInstanceID();
        st.active = c.isActiveAndEnabled();
        st.overrideSorting = c.overrideSorting;
        st.sortingOrder = c.sortingOrder;
        st.renderMode = c.renderMode;
        if (Camera* cam = c.worldCamera.Get()) {
            st.camera = cam->GetInstanceID();
            st.cameraActive = cam->isActiveAndEnabled();
        }
        out.push_back(st);
        // Returning false means no canvas is ever accepted as found, so the search runs on through
        // all of them and serves as a loop.
        return false;
    });
}
}  // namespace

// The link bit alone decides, without asking whether the canvas is enabled, and the search covers
// the whole subtree, as moving a parent moves the canvases below it.
static bool HoldsCanvas(const GameObject& go) {
    const RectTransform* rt = AsRect(go.transform());
    if (rt && (rt->uiLinks & RectTransform::kLinkCanvas)) return true;
    for (const auto& child : go.children())
        if (HoldsCanvas(*child)) return true;
    return false;
}

namespace {
// Sorting walks the hierarchy for every canvas, and so does finding the roots; most frames change nothing either
// depends on.
const PassCache& CurrentPasses(float screenHeight) {
    // The static initialiser installs the hook once, on the first call, before the hierarchy
    // counter is first read for the cache.
    static const bool hooked = [] {
        MoveMayReorderCanvases() = &HoldsCanvas;
        return true;
    }();
    (void)hooked;
    // Callers get a reference to this one shared object, and a later call may rewrite it; whoever
    // needs the contents for longer copies them, as both callers here do.
    static PassCache cache;
    static std::vector<CanvasState> now;
    ReadStates(now);
    const std::int64_t mainCamera = IdOf(Camera::main());
    // Screen height is part of the key because it is stored in each pass; callers alternating
    // between two heights would force a new sort on every call.
    if (cache.valid && cache.hierarchy == HierarchyChanges() && cache.screenHeight == screenHeight &&
        cache.mainCamera == mainCamera && cache.canvases == now)
        return cache;
    cache.passes = SortPasses(screenHeight);
    cache.roots.clear();
    // Unlike the passes, this list keeps root canvases that have no camera, so their rects are
    // still driven although nothing draws them.
    for (Canvas* c : UIRegistry<Canvas>::Live())
        if (c->rectTransform() && c->isRootCanvas()) cache.roots.emplace_back(c);
    cache.hierarchy = HierarchyChanges();
    cache.screenHeight = screenHeight;
    cache.mainCamera = mainCamera;
    // Swapping hands the old vector back to `now`, where the next ReadStates clears and reuses its
    // storage.
    cache.canvases.swap(now);
    cache.valid = true;
    return cache;
}
}  // namespace

// Returns a copy, which a later rebuild of the cache cannot change. Its canvas and camera pointers
// are raw and hold only as long as those objects live.
std::vector<CanvasPass> SortedCanvasPasses(float screenHeight) {
    return CurrentPasses(screenHeight).passes;
}

void WalkCanvas(const CanvasPass& pass, UIVisitor& visitor) {
    Walker(pass, visitor).Root();
}

void ReconcileCanvas(const CanvasPass& pass) {
    RectTransform* rt = pass.canvas->rectTransform();
    if (!rt) return;
    rt->ForceUpdateRectTransforms();
    // The forced update has just settled the canvas's own rect, so only marks below it can leave
    // work to do.
    rt->uiMarks &= static_cast<std::uint8_t>(~Transform::kUiSelf);
    if (rt->uiMarks & Transform::kUiBelow) ReconcileMarked(*pass.canvas->gameObject(), rt->rect());
}

void UpdateCanvasRoots() {
    // Only roots have a root rect to drive; the list is copied, as sizing a rect runs no callbacks but may be asked
    // to again by a nested call.
    const std::vector<Ref<Canvas>> roots = CurrentPasses(static_cast<float>(Screen::height())).roots;
    // Each Ref is resolved on its own turn, so a canvas destroyed since the list was built is
    // skipped.
    for (const Ref<Canvas>& c : roots)
        if (Canvas* canvas = c.Get()) canvas->UpdateRootRectOfRoot();
}

}  // namespace engine::detail
