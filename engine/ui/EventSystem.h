#pragma once
// EventSystem: turns engine::Input's pointer into UI events once a frame, in the UI events phase (after LateUpdate):
// pointer down, up and click, potential drag, begin drag, drag, end drag, drop, and scroll, sent to the topmost
// raycast target under the pointer (or the first of its parents that handles the event). Then scroll views move and
// report their change, control visuals follow their state, and layouts catch up with what the handlers changed.
//
//  - Topmost: overlay canvases above world and camera ones, then the higher sortingOrder, then later in hierarchy
//    order (depth first, later siblings on top). A CanvasGroup with blocksRaycasts off hides its subtree from the
//    pointer; masks hide what they clip.
//  - Click: up over the object that took the down (its click handler), with no drag of another object in between.
//  - Drag: begins once the pointer has moved pixelDragThreshold pixels from the press, goes to the first object with an
//    IDragHandler at the press; when that is not the pressed object, the press is cancelled (no click). On the release
//    frame a drag under way first gets its last movement, then up, drop (on what is under the pointer) and end; a
//    drag never begins on the release frame.
//  - Order within a frame: press, drag, release, then the wheel (IScrollHandler, Input's steps as scrollDelta.y).
//  - When no UI is under the pointer, `worldPicker` (if set) is asked for world objects at the pointer's world point
//    (main camera), and those receive the events the same way.
// The system joins the frame when the first canvas is enabled (or at Ensure()). Create it before the frame starts
// (Ensure() at boot) if canvases may first appear inside another system's callback.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/loop/Engine.h"
#include "engine/ui/EventData.h"

namespace engine {

class EventSystem : public EngineSystem {
public:
    /// The running engine's event system (created on first use); null when no engine runs.
    static EventSystem* current();
    static EventSystem& Ensure();

    /// World objects under a world point, topmost first (null: the pointer never reaches world objects).
    static inline std::function<std::vector<GameObject*>(Vector2 worldPoint)> worldPicker;

    /// Pixels the pointer must move from the press before a drag begins.
    float pixelDragThreshold = 10;
    /// Two presses on the same object within this many unscaled seconds count as a double click.
    float doubleClickTime = 0.3f;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    /// Deselects the old object and selects the new one (their select handlers are told).
    void SetSelectedGameObject(GameObject* go);

    /// Whether a UI graphic is under the pointer now (world objects do not count).
    bool IsPointerOverGameObject() const;
    /// Everything under `eventData.position`, topmost first: UI hits, then world objects from the world picker.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    /// The topmost object under the pointer now; null when none.
    GameObject* ObjectUnderPointer() const;

    /// The pointer as of this frame's UI pass.
    const PointerEventData& pointerEventData() const { return pointer_; }

    void OnInput() override;
    void OnUIEvents() override;

private:
    void ProcessPointer();
    void Press(GameObject* over);
    void Drag(bool startAllowed);
    void Release(GameObject* over);

    PointerEventData pointer_;
    bool pointerKnown_ = false;
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine
