/*
 * Each frame every pointer slot is raycast and its PointerEventData updated, and what changed
 * since the last frame becomes handler calls. Canvas roots and layouts are refreshed first, so
 * hits are tested against current rects; scroll views and control visuals follow once all pointers
 * are done. A slot keeps its hover, press and drag state between frames, so the steps for one
 * pointer depend on their order. Handlers may destroy objects, so that state is held in Refs and
 * read again with Get() after calls that could have changed it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/EnabledRegistry.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIWalk.h"

namespace engine {

// Execute asks this again right before each handler, so a component that an earlier handler of the
// same event disabled is skipped. Components that are not Behaviours have no enabled flag to test
// here.
bool ExecuteEvents::Receives(const Component& c) {
    if (!c.alive() || !c.gameObject() || !c.gameObject()->activeInHierarchy()) return false;
    if (auto* b = dynamic_cast<const Behaviour*>(&c)) return b->enabled();
    return true;
}

namespace {
// Collects hits in drawing order, bottom first; RaycastUI turns the list around. depth_ runs on
// across canvases, so depths are comparable within one raycast.
class RaycastVisitor : public detail::UIVisitor {
public:
    // Clip rects are tested from the top left, so y is flipped: at height 1080 a pointer at y 1000
    // becomes 80. The unflipped point is kept for ScreenToWorld.
    RaycastVisitor(Vector2 screen, float screenHeight, std::vector<RaycastResult>& out)
        : screen_(screen), topLeft_{screen.x, screenHeight - screen.y}, out_(out) {}

    void Visit(const detail::CanvasPass& pass, const detail::UINode& node) override {
        if (!node.graphic || !node.graphic->raycastTarget || !node.blocksRaycasts) return;
        if (node.clipped && !node.clip.Contains(topLeft_)) return;
        // The world point depends on the canvas, so it is worked out at the first candidate node
        // of each pass and reused for the rest of that pass.
        if (&pass != pass_) {
            pass_ = &pass;
            world_ = pass.ScreenToWorld(screen_);
        }
        Vector2 local;
        if (!node.WorldToLocal(world_, local) || !node.rect.Contains(local)) return;
        RaycastResult r;
        r.gameObject = node.go;
        r.graphic = node.graphic;
        r.eventCamera = pass.camera;
        r.isUI = true;
        r.sortingOrder = pass.sortingOrder;
        r.depth = depth_++;
        r.screenPosition = screen_;
        r.worldPosition = node.LocalToWorld(local);
        out_.push_back(std::move(r));
    }

private:
    Vector2 screen_, topLeft_;
    std::vector<RaycastResult>& out_;
    const detail::CanvasPass* pass_ = nullptr;
    Vector3 world_;
    int depth_ = 0;
};

Vector2 PointerNow() {
    Vector3 p = Input::mousePosition();
    return {p.x, p.y};
}

bool Holds(const std::vector<Ref<GameObject>>& list, const GameObject* go) {
    for (const Ref<GameObject>& r : list)
        if (r.Get() == go) return true;
    return false;
}
}  // namespace

EventSystem* EventSystem::current() {
    Engine* e = Engine::CurrentOrNull();
    if (!e) return nullptr;
    if (auto* s = e->FindSystem<EventSystem>()) return s;
    return &e->System<EventSystem>();
}

EventSystem& EventSystem::Ensure() {
    return Engine::Current().System<EventSystem>();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // Reached when a select or deselect handler changes the selection itself. A nested change made
    // in OnDeselect would be overwritten by the outer assignment below, so it is refused.
    if (selecting_) {
        Log::Warn("SetSelectedGameObject: already changing the selection; '{}' is not selected",
                  go ? go->name() : std::string("null"));
        return;
    }
    if (go == selected_.Get()) return;
    selecting_ = true;
    // During OnDeselect the old object still reads as selected; during OnSelect the new one
    // already does.
    if (GameObject* old = selected_.Get())
        ExecuteEvents::Execute<IDeselectHandler>(old, [](auto& h) { h.OnDeselect(); });
    selected_ = go;
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, [](auto& h) { h.OnSelect(); });
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    RaycastUI(eventData, results);
    RaycastWorld(eventData, results);
}

void EventSystem::RaycastUI(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    float h = static_cast<float>(Screen::height());
    RaycastVisitor visitor(eventData.position, h, results);
    for (const detail::CanvasPass& pass : detail::SortedCanvasPasses(h)) detail::WalkCanvas(pass, visitor);
    // The last drawn is on top, so three hits with depths 0, 1, 2 come out as 2, 1, 0 and front()
    // is the topmost.
    std::reverse(results.begin(), results.end());
}

// Appends without clearing, so UI hits already in the list stay in front. These hits keep isUI
// false and a null graphic.
void EventSystem::RaycastWorld(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    if (!worldPicker) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    Vector3 w = cam->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
    std::vector<GameObject*> picked;
    Lifecycle::Guard("EventSystem world picker", nullptr, [&] { picked = worldPicker({w.x, w.y}); });
    for (GameObject* go : picked) {
        if (!go || !go->alive()) continue;
        RaycastResult r;
        r.gameObject = go;
        r.eventCamera = cam;
        r.screenPosition = eventData.position;
        r.worldPosition = {w.x, w.y, 0};
        results.push_back(std::move(r));
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    PointerEventData d;
    d.position = screenPosition;
    std::vector<RaycastResult> out;
    RaycastAll(d, out);
    return out;
}

// Raycasts afresh, so the answer fits the moment of the call, not the last UI pass. Looking at the
// front is enough because UI hits precede world hits.
bool EventSystem::IsPointerOverGameObject() const {
    auto hits = RaycastAll(PointerNow());
    return !hits.empty() && hits.front().isUI;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    PointerSample p;
    if (!Input::GetPointer(pointerId, p) || !p.present) return false;
    auto hits = RaycastAll(p.position);
    return !hits.empty() && hits.front().isUI;
}

const PointerEventData& EventSystem::pointerEventData(int pointerId) const {
    // An id of -1 reads slot 0, and one past the end reads the last slot.
    return pointers_[static_cast<std::size_t>(std::clamp(pointerId, 0, Input::kMaxTouches - 1))];
}

GameObject* EventSystem::ObjectUnderPointer() const {
    auto hits = RaycastAll(PointerNow());
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

void EventSystem::OnInput() {
    detail::UpdateCanvasRoots();
}

void EventSystem::OnUIEvents() {
    detail::UpdateCanvasRoots();
    LayoutRebuilder::RebuildAll(false);
    for (int id = 0; id < Input::kMaxTouches; ++id) {
        PointerSample p;
        if (Input::GetPointer(id, p)) {
            ProcessPointer(p);
        } else if (!pointers_[static_cast<std::size_t>(id)].hovered.empty()) {
            // A pointer that is gone still owes its exits. EnterAndExit empties `hovered`, so this
            // does not repeat on the next frame.
            EnterAndExit(pointers_[static_cast<std::size_t>(id)], nullptr);
        }
    }
    float dt = Time::unscaledDeltaTime();
    for (ScrollRect* s : detail::UIRegistry<ScrollRect>::Live())
        Lifecycle::Guard("ScrollRect", s, [&] { s->UpdateScroll(dt); });
    for (Selectable* s : detail::UIRegistry<Selectable>::Live()) s->UpdateVisualState();
    LayoutRebuilder::RebuildAll(false);
}

void EventSystem::ProcessPointer(const PointerSample& p) {
    auto index = static_cast<std::size_t>(p.id);
    PointerEventData& d = pointers_[index];
    Vector2 pos = p.position;
    // A finger starts where it lands: no movement from where the last touch of that id lifted.
    if (!pointerKnown_[index] || p.pressed) {
        // A finger that lifted at x 100 and lands at x 400 gets a delta of 0, not 300. A mouse
        // already known keeps its old position here.
        if (p.touch || !pointerKnown_[index]) d.position = pos;
        pointerKnown_[index] = true;
    }
    d.pointerId = p.id;
    // Must come before the position is overwritten, or the delta would always be zero.
    d.delta = pos - d.position;
    d.position = pos;
    d.button = PointerButton::Left;
    d.scrollDelta = {0, p.id == 0 ? Input::mouseScrollDelta() : 0.0f};
    d.Reset();
    // What is under the pointer matters to a pointer that is somewhere, presses, holds, lets go or scrolls; a mouse
    // never fed is nowhere, and over nothing. Either way the rects are brought up to date as a raycast would.
    if (p.present || p.pressed || p.held || p.released || d.IsScrolling()) {
        // Only the topmost hit is used here: world objects lie under any UI hit.
        RaycastUI(d, hits_);
        if (hits_.empty()) RaycastWorld(d, hits_);
    } else {
        hits_.clear();
        for (const detail::CanvasPass& pass : detail::SortedCanvasPasses(static_cast<float>(Screen::height())))
            detail::ReconcileCanvas(pass);
    }
    if (hits_.empty())
        d.pointerCurrentRaycast.Clear();
    else
        d.pointerCurrentRaycast = hits_.front();
    GameObject* over = d.pointerCurrentRaycast.gameObject.Get();

    // A mouse never fed points at nothing; a finger is over things only while it touches (its lift frame too).
    if (p.present) EnterAndExit(d, over);
    if (p.pressed) Press(d, over);
    // On the release frame a drag under way still gets the last movement, but none begins.
    if (p.held || p.released) Drag(d, p.held && !p.pressed);
    if (p.released) Release(d, over);
    // A mouse keeps its hover after the button goes up; a finger loses it, and its slot is
    // forgotten so the next touch starts anew.
    if (p.released && p.touch) {
        EnterAndExit(d, nullptr);
        pointerKnown_[index] = false;
    }
    if (d.IsScrolling() && over) ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](auto& h) { h.OnScroll(d); });
}

void EventSystem::EnterAndExit(PointerEventData& d, GameObject* over) {
    // A null target alone is no reason to stop: pointerEnter also reads null once its object is
    // destroyed, while parents left in `hovered` still need their exit.
    if (over == d.pointerEnter.Get() && (over || d.hovered.empty())) return;
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = over; g; g = g->parentObject()) chain.emplace_back(g);
    // The chain is settled before any handler runs, so a handler that moves or destroys objects cannot skip one.
    std::vector<Ref<GameObject>> left;
    // Going from button A to its sibling B under panel P, the old chain is A, P and the new one B,
    // P: A exits, B enters and P hears nothing.
    for (const Ref<GameObject>& h : d.hovered)
        if (h && !Holds(chain, h.Get())) left.push_back(h);
    std::vector<Ref<GameObject>> entered;
    for (const Ref<GameObject>& g : chain)
        if (!Holds(d.hovered, g.Get())) entered.push_back(g);
    // Stored before any handler runs, so handlers see the new hover state.
    d.hovered = chain;
    d.pointerEnter = over;
    for (const Ref<GameObject>& h : left)
        ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), [&](auto& e) { e.OnPointerExit(d); });
    for (const Ref<GameObject>& g : entered)
        ExecuteEvents::Execute<IPointerEnterHandler>(g.Get(), [&](auto& e) { e.OnPointerEnter(d); });
}

void EventSystem::Press(PointerEventData& d, GameObject* over) {
    d.eligibleForClick = true;
    // With no delta, the Drag call on the press frame returns at once.
    d.delta = {};
    d.dragging = false;
    // Restored on each press, since a potential-drag handler may have turned it off for the
    // previous one.
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;

    // Pressing elsewhere drops the selection; a selectable that takes the press selects itself.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.Get()) SetSelectedGameObject(nullptr);

    GameObject* pressedGo =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](auto& h) { h.OnPointerDown(d); });
    // With no down handler in the chain, the click handler counts as pressed, so Release can still
    // click it.
    if (!pressedGo) pressedGo = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    float now = Time::unscaledTime();
    // Time runs from press to press. With 0.3 s, presses at 1.0, 1.2 and 1.4 count 1, 2, 3, and
    // one at 1.8 starts again at 1. lastPress serves here because Release clears pointerPress.
    if (pressedGo && pressedGo == d.lastPress.Get() && now - d.clickTime < doubleClickTime)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressedGo;
    d.lastPress = pressedGo;
    d.rawPointerPress = over;

    // Chosen once at the press, so the drag stays with this object wherever the pointer goes.
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = d.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, [&](auto& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Drag(PointerEventData& d, bool startAllowed) {
    GameObject* drag = d.pointerDrag.Get();
    if (!drag || !d.IsPointerMoving()) return;
    if (!d.dragging && startAllowed) {
        float t = pixelDragThreshold;
        // Measured from the press point, so slow movement adds up over frames. With a threshold of
        // 10, an offset of (6, 8) gives 100 >= 100 and begins the drag.
        if (!d.useDragThreshold || (d.pressPosition - d.position).sqrMagnitude() >= t * t) {
            // `dragging` is still false while OnBeginDrag runs.
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(d); });
            d.dragging = true;
        }
    }
    if (!d.dragging) return;
    // The pressed object gets its up now, and clearing pointerPress keeps it from getting another
    // at release. When both are the same object the press stands, and a click can still follow the
    // drag.
    if (d.pointerPress.Get() != d.pointerDrag.Get()) {
        if (GameObject* press = d.pointerPress.Get())
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    if (GameObject* target = d.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(target, [&](auto& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerEventData& d, GameObject* over) {
    // Up goes to the pressed object even when the pointer has moved off it.
    if (GameObject* press = d.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(d); });
    // Looked up after the up handlers, so an object they deactivated is not clicked. A child that
    // took the down without a click handler does not pass the click to its parent, since the two
    // differ.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    GameObject* press = d.pointerPress.Get();
    if (press && press == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(d); });
    bool wasDragging = d.dragging && d.pointerDrag;
    if (wasDragging && over) ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](auto& h) { h.OnDrop(d); });
    // Press state is cleared before OnEndDrag, but `dragging` and pointerDrag only after it, so
    // that handler can still read them.
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    if (wasDragging)
        if (GameObject* drag = d.pointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](auto& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerDrag = nullptr;
}

}  // namespace engine
