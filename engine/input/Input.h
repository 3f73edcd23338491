#pragma once
// Input: one pointer (the mouse stands in for the touch) and the keyboard. Sources (the SDL window, a scripted file,
// tests) feed the next state with the Feed* calls; BeginFrame, at the start of each frame, turns it into this
// frame's pressed / held / released answers, so every reader in a frame sees the same state.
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
struct InputState {
    Vector2 pointer;
    bool down = false;
    std::set<KeyCode> keys;
    float scroll = 0;
    std::string text;  // typed this frame, UTF-8
};
}  // namespace detail

class Input {
public:
    /// Pointer position in screen pixels, origin at the bottom left (as the original engine reports it).
    static Vector3 mousePosition() { return {cur_.pointer.x, cur_.pointer.y, 0}; }
    static bool GetMouseButtonDown(int button) { return button == 0 && cur_.down && !prev_.down; }
    static bool GetMouseButton(int button) { return button == 0 && cur_.down; }
    static bool GetMouseButtonUp(int button) { return button == 0 && !cur_.down && prev_.down; }
    static int touchCount() { return cur_.down || (prev_.down && !cur_.down) ? 1 : 0; }
    static Touch GetTouch(int index);
    static bool GetKeyDown(KeyCode k) { return cur_.keys.count(k) && !prev_.keys.count(k); }
    static bool GetKey(KeyCode k) { return cur_.keys.count(k) > 0; }
    static bool GetKeyUp(KeyCode k) { return !cur_.keys.count(k) && prev_.keys.count(k); }
    static bool anyKeyDown();
    /// Scroll wheel steps this frame.
    static float mouseScrollDelta() { return cur_.scroll; }
    /// Text typed this frame (UTF-8), for input fields.
    static const std::string& inputString() { return cur_.text; }

    // Feeding (takes effect at the next BeginFrame).
    static void FeedPointer(Vector2 screenPos) { next_.pointer = screenPos; }
    static void FeedPointerDown(Vector2 screenPos) {
        next_.pointer = screenPos;
        next_.down = true;
        pressedSinceFrame_ = true;
    }
    static void FeedPointerUp(Vector2 screenPos) {
        next_.pointer = screenPos;
        next_.down = false;
        releasedSinceFrame_ = true;
    }
    static void FeedKeyDown(KeyCode k) { next_.keys.insert(k); }
    static void FeedKeyUp(KeyCode k) { next_.keys.erase(k); }
    static void FeedScroll(float steps) { next_.scroll += steps; }
    static void FeedText(std::string_view utf8) { next_.text.append(utf8); }

    /// Called by the engine at the start of a frame.
    static void BeginFrame();
    static void Reset();

private:
    using State = detail::InputState;
    inline static State prev_, cur_, next_;
    // A press and release between two frames still counts as one tap: the press shows this frame, the release next.
    inline static bool pressedSinceFrame_ = false;
    inline static bool releasedSinceFrame_ = false;
    inline static bool pendingRelease_ = false;
};

}  // namespace engine
