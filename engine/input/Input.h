#pragma once
// Input: pointers (the mouse, which stands in for the first touch, and up to ten fingers) and the keyboard. Sources
// (the SDL window, a scripted file, tests) feed the next state with the Feed* calls; BeginFrame, at the start of each
// frame, turns it into this frame's pressed / held / released answers, so every reader in a frame sees the same
// state. Pointer 0 is the primary one: the mouse, or finger 0 (the first finger down when none was).
#include <array>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode {
    None,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    W,
    A,
    S,
    D,
    F1,
    F2,
    F3,
    F12,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    LeftShift,
    LeftControl,
    R,
};

/// Names as scripted input files write them ("Escape", "Space", "W", "F1", "1").
KeyCode KeyCodeFromName(const std::string& name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

namespace detail {
struct PointerState {
    Vector2 position;
    bool down = false;
    /// Driven by a finger (a finger's pointer exists only while it touches; the mouse's hovers).
    bool touch = false;
    /// Fed at least once (the mouse's pointer), or touching (a finger's).
    bool present = false;
};
struct TapState {
    bool pressedSinceFrame = false;
    bool releasedSinceFrame = false;
    bool pendingRelease = false;
};
struct InputState {
    std::array<PointerState, 10> pointers;  // index: finger id; 0 is the primary (the mouse, or the first finger)
    std::set<KeyCode> keys;
    float scroll = 0;
    std::string text;  // typed this frame, UTF-8
};
}  // namespace detail

/// One pointer as the UI reads it this frame.
struct PointerSample {
    int id = 0;
    Vector2 position;
    bool pressed = false;   // went down this frame
    bool held = false;      // down this frame
    bool released = false;  // went up this frame
    bool touch = false;     // a finger, which stops existing when it lifts
    bool present = false;   // has a position (a mouse that was never fed points nowhere)
};

class Input {
public:
    /// Finger ids run from 0 to kMaxTouches - 1; feeds for other ids are ignored.
    static constexpr int kMaxTouches = 10;

    /// The primary pointer in screen pixels, origin at the bottom left, the same way up as world and canvas
    /// coordinates, so the game maps it without flipping. The mouse drives it, and so does finger 0.
    static Vector3 mousePosition() { return {primary(cur_).position.x, primary(cur_).position.y, 0}; }
    static bool GetMouseButtonDown(int button) { return button == 0 && primary(cur_).down && !primary(prev_).down; }
    static bool GetMouseButton(int button) { return button == 0 && primary(cur_).down; }
    static bool GetMouseButtonUp(int button) { return button == 0 && !primary(cur_).down && primary(prev_).down; }
    /// Pointers touching this frame or lifted this frame (the mouse button stands in as finger 0).
    static int touchCount();
    /// The index-th of those, in finger id order; out of range: fingerId -1, phase Canceled.
    static Touch GetTouch(int index);
    static bool GetKeyDown(KeyCode k) { return cur_.keys.count(k) && !prev_.keys.count(k); }
    static bool GetKey(KeyCode k) { return cur_.keys.count(k) > 0; }
    static bool GetKeyUp(KeyCode k) { return !cur_.keys.count(k) && prev_.keys.count(k); }
    static bool anyKeyDown();
    /// Scroll wheel steps this frame.
    static float mouseScrollDelta() { return cur_.scroll; }
    /// Text typed this frame (UTF-8), for input fields.
    static const std::string& inputString() { return cur_.text; }
    /// Pointer `id` this frame; false when it has nothing to report (a finger neither touching nor just lifted).
    /// Pointer 0 always reports.
    static bool GetPointer(int id, PointerSample& out);

    // Feeding (takes effect at the next BeginFrame). The mouse is pointer 0.
    static void FeedPointer(Vector2 screenPos) { Move(0, screenPos, false); }
    static void FeedPointerDown(Vector2 screenPos) { Press(0, screenPos, false); }
    static void FeedPointerUp(Vector2 screenPos) { Release(0, screenPos, false); }
    /// Fingers: id 0 is the primary pointer (it moves the mouse answers too), others are extra touches.
    static void FeedTouchDown(int fingerId, Vector2 screenPos) { Press(fingerId, screenPos, true); }
    static void FeedTouchMove(int fingerId, Vector2 screenPos) { Move(fingerId, screenPos, true); }
    static void FeedTouchUp(int fingerId, Vector2 screenPos) { Release(fingerId, screenPos, true); }
    static void FeedKeyDown(KeyCode k) { next_.keys.insert(k); }
    static void FeedKeyUp(KeyCode k) { next_.keys.erase(k); }
    static void FeedScroll(float steps) { next_.scroll += steps; }
    static void FeedText(std::string_view utf8) { next_.text.append(utf8); }

    /// Called by the engine at the start of a frame.
    static void BeginFrame();
    static void Reset();

private:
    using State = detail::InputState;
    static const detail::PointerState& primary(const State& s) { return s.pointers[0]; }
    static bool Valid(int id) { return id >= 0 && id < kMaxTouches; }
    static void Move(int id, Vector2 p, bool touch);
    static void Press(int id, Vector2 p, bool touch);
    static void Release(int id, Vector2 p, bool touch);

    inline static State prev_, cur_, next_;
    // A press and release between two frames still counts as one tap: the press shows this frame, the release next.
    inline static std::array<detail::TapState, kMaxTouches> taps_{};
};

}  // namespace engine
