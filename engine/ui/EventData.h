#pragma once
// Pointer events: what the EventSystem hands to handlers, and the handler interfaces a component implements to
// receive them. A component receives an event when it is on the target object and is active and enabled; the target
// is the object under the pointer or the first of its parents with a handler of that kind.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    /// The UI graphic that was hit; null for a world object found by the world picker.
    Ref<Graphic> graphic;
    /// The camera that sees what was hit; null for a screen-space overlay canvas.
    Ref<Camera> eventCamera;
    bool isUI = false;
    /// Sorting order of the hit's canvas (0 for world objects).
    int sortingOrder = 0;
    /// Position in drawing order among the hits of one raycast (larger is nearer the top).
    int depth = 0;
    Vector2 screenPosition;
    Vector3 worldPosition;

    bool isValid() const { return gameObject != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

enum class PointerButton { Left, Right, Middle };

class PointerEventData {
public:
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    /// Screen pixels, origin at the bottom left.
    Vector2 position;
    /// Movement since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// The object under the pointer (the current raycast's), the one the last enter went to.
    Ref<GameObject> pointerEnter;
    /// Every object the pointer is over: pointerEnter and its parents, each told of the enter.
    std::vector<Ref<GameObject>> hovered;
    /// The object that took the press (a pointer-down handler, else a click handler); null once a drag of another
    /// object started.
    Ref<GameObject> pointerPress;
    /// The object under the pointer at the press, whether or not it handles it.
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    /// The object receiving the drag (the first with a drag handler at the press).
    Ref<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    /// A potential-drag handler may turn the threshold off (a slider follows the pointer at once).
    bool useDragThreshold = true;
    int clickCount = 0;
    /// Unscaled seconds of the last click.
    float clickTime = 0;
    bool used = false;

    void Use() { used = true; }
    void Reset() { used = false; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
    Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.Get(); }
    Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.Get(); }
};

/// The pointer came over this object or one of its children (sent to each object of the chain from the hit up that
/// was not already under the pointer, child first).
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
/// The pointer left this object and all its children, or a touch that was over it lifted.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
/// The drag goes to the first object (from the hit up) with an IDragHandler: an object that only begins or ends
/// drags does not take them, so a child that marks where a drag starts leaves the moving to a scroll view above it.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
/// A drag released over this object (sent before the dragged object's end of drag).
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

namespace ExecuteEvents {

/// Whether this component takes events now (behaviours: active and enabled; others: object active).
bool Receives(const Component& c);

template <class H>
bool CanHandle(const GameObject* go) {
    if (!go || !go->alive() || !go->activeInHierarchy()) return false;
    for (auto& c : go->components())
        if (dynamic_cast<H*>(c.get()) && Receives(*c)) return true;
    return false;
}

/// Calls `f(handler)` on every receiving H of `go`, each in a guard; true when there was one.
template <class H, class F>
bool Execute(GameObject* go, F&& f) {
    if (!go || !go->alive() || !go->activeInHierarchy()) return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    bool any = false;
    for (auto& t : targets) {
        Component* c = t.Get();
        if (!c || !Receives(*c)) continue;
        any = true;
        Lifecycle::Guard("pointer event", c, [&] { f(*dynamic_cast<H*>(c)); });
    }
    return any;
}

/// The object, from `go` up through its parents, that handles H; null when none.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parentObject())
        if (CanHandle<H>(g)) return g;
    return nullptr;
}

/// Sends to the first handler of H from `go` up; returns the object that took it.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& f) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, std::forward<F>(f));
    return target;
}

}  // namespace ExecuteEvents

}  // namespace engine
