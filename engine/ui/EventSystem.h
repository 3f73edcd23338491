#pragma once
// EventSystem: turns engine::Input's pointers into UI events once a frame, in the UI events phase (after LateUpdate):
// pointer enter and exit, down, up and click, potential drag, begin drag, drag, end drag, drop, and scroll, sent to
// the topmost raycast target under the pointer (or the first of its parents that handles the event). Then scroll
// views move and report their change, control visuals follow their state, and layouts catch up with what the
// handlers changed.
//
//  - Pointers: the primary pointer (id 0: the mouse or the first finger) and every other finger, each with its own
//    event data (pointerId = finger id), handled one after the other in id order. The wheel goes with pointer 0.
//  - Enter and exit: each frame, before the press, the objects from the hit up to the root are compared with those
//    the pointer was over: the ones it left hear OnPointerExit, then the new ones OnPointerEnter (child first, each
//    object of the chain, so a parent hears of its children). A mouse hovers; a finger is over things only while it
//    touches, and its lift sends the exits after up, click, drop and end of drag.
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
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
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

    /// Whether a UI graphic is under the primary pointer now (world objects do not count).
    bool IsPointerOverGameObject() const;
    /// The same for pointer `pointerId` (a finger id); false when that pointer is not there.
    bool IsPointerOverGameObject(int pointerId) const;
    /// Everything under `eventData.position`, topmost first: UI hits, then world objects from the world picker.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    /// The topmost object under the pointer now; null when none.
    GameObject* ObjectUnderPointer() const;

    /// The primary pointer as of this frame's UI pass.
    const PointerEventData& pointerEventData() const { return pointers_[0]; }
    /// Pointer `pointerId` as of this frame's UI pass (clamped to the finger ids).
    const PointerEventData& pointerEventData(int pointerId) const;

    void OnInput() override;
    void OnUIEvents() override;

private:
    /// The UI hits under the pointer, topmost first (replacing `results`); then the world objects (appended).
    void RaycastUI(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    void RaycastWorld(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    void ProcessPointer(const PointerSample& p);
    void EnterAndExit(PointerEventData& d, GameObject* over);
    void Press(PointerEventData& d, GameObject* over);
    void Drag(PointerEventData& d, bool startAllowed);
    void Release(PointerEventData& d, GameObject* over);

    std::array<PointerEventData, Input::kMaxTouches> pointers_;
    std::array<bool, Input::kMaxTouches> pointerKnown_{};
    Ref<GameObject> selected_;
    bool selecting_ = false;
    std::vector<RaycastResult> hits_;  // scratch of ProcessPointer
};

}  // namespace engine
