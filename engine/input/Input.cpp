/*
 * Keeps three snapshots of the pointers and keys: feeds change next_, while readers compare cur_
 * with prev_ to tell a press or release from a steady hold. Fed data reaches the readers in
 * BeginFrame, which shifts cur_ into prev_ and a copy of next_ into cur_. The flags in taps_, set
 * by Press and Release, let BeginFrame stretch a tap that began and ended between two frames. All
 * of it is static, so the program has one input state.
 */
#include "engine/input/Input.h"

#include <map>

namespace engine {

// Names match exactly, case included, and digit keys go by the bare digit: "1" gives Alpha1, while
// "Alpha1" and "escape" give None.
KeyCode KeyCodeFromName(const std::string& name) {
    static const std::map<std::string, KeyCode> names = {
        {"Escape", KeyCode::Escape},
        {"Space", KeyCode::Space},
        {"Return", KeyCode::Return},
        {"Backspace", KeyCode::Backspace},
        {"Tab", KeyCode::Tab},
        {"LeftArrow", KeyCode::LeftArrow},
        {"RightArrow", KeyCode::RightArrow},
        {"UpArrow", KeyCode::UpArrow},
        {"DownArrow", KeyCode::DownArrow},
        {"W", KeyCode::W},
        {"A", KeyCode::A},
        {"S", KeyCode::S},
        {"D", KeyCode::D},
        {"R", KeyCode::R},
        {"F1", KeyCode::F1},
        {"F2", KeyCode::F2},
        {"F3", KeyCode::F3},
        {"F12", KeyCode::F12},
        {"0", KeyCode::Alpha0},
        {"1", KeyCode::Alpha1},
        {"2", KeyCode::Alpha2},
        {"3", KeyCode::Alpha3},
        {"4", KeyCode::Alpha4},
        {"5", KeyCode::Alpha5},
        {"6", KeyCode::Alpha6},
        {"7", KeyCode::Alpha7},
        {"8", KeyCode::Alpha8},
        {"9", KeyCode::Alpha9},
        {"LeftShift", KeyCode::LeftShift},
        {"LeftControl", KeyCode::LeftControl},
    };
    auto it = names.find(name);
    return it == names.end() ? KeyCode::None : it->second;
}

void Input::Move(int id, Vector2 p, bool touch) {
    if (!Valid(id)) return;
    detail::PointerState& s = next_.pointers[static_cast<std::size_t>(id)];
    // A finger that is not touching has no position to move.
    if (touch && !s.down) return;
    s.position = p;
    s.touch = touch;
    s.present = true;
}

void Input::Press(int id, Vector2 p, bool touch) {
    if (!Valid(id)) return;
    detail::PointerState& s = next_.pointers[static_cast<std::size_t>(id)];
    s = {p, true, touch, true};
    // This flag survives a Release that arrives before the next frame, when next_ alone would show
    // no trace of the press.
    taps_[static_cast<std::size_t>(id)].pressedSinceFrame = true;
}

void Input::Release(int id, Vector2 p, bool touch) {
    if (!Valid(id)) return;
    detail::PointerState& s = next_.pointers[static_cast<std::size_t>(id)];
    s.position = p;
    s.down = false;
    s.touch = touch;
    s.present = true;
    taps_[static_cast<std::size_t>(id)].releasedSinceFrame = true;
}

int Input::touchCount() {
    int n = 0;
    for (std::size_t i = 0; i < kMaxTouches; ++i) n += cur_.pointers[i].down || prev_.pointers[i].down ? 1 : 0;
    return n;
}

Touch Input::GetTouch(int index) {
    for (std::size_t i = 0; i < kMaxTouches && index >= 0; ++i) {
        const detail::PointerState& c = cur_.pointers[i];
        const detail::PointerState& p = prev_.pointers[i];
        if (!c.down && !p.down) continue;
        // Counts index down over the active pointers only: with fingers 2 and 5 active, index 1
        // passes finger 2 and stops at finger 5.
        if (index-- > 0) continue;
        Touch t;
        t.fingerId = static_cast<int>(i);
        t.position = c.position;
        t.deltaPosition = c.position - p.position;
        if (c.down && !p.down)
            t.phase = TouchPhase::Began;
        else if (!c.down)
            t.phase = TouchPhase::Ended;
        else
            t.phase = t.deltaPosition.sqrMagnitude() > 0 ? TouchPhase::Moved : TouchPhase::Stationary;
        return t;
    }
    Touch none;
    none.fingerId = -1;
    none.phase = TouchPhase::Canceled;
    return none;
}

bool Input::GetPointer(int id, PointerSample& out) {
    if (!Valid(id)) return false;
    const detail::PointerState& c = cur_.pointers[static_cast<std::size_t>(id)];
    const detail::PointerState& p = prev_.pointers[static_cast<std::size_t>(id)];
    // A mouse move fed after finger 0 lifts clears the touch flag, so the lift frame also consults
    // the previous state.
    bool touch = c.touch || (!c.down && p.touch);
    // A finger reports only while down or on its lift frame. Other pointers must have been fed,
    // except id 0. On false, out is left untouched.
    if (touch ? !c.down && !p.down : !c.present && id != 0) return false;
    out.id = id;
    out.present = c.present;
    out.position = c.position;
    out.pressed = c.down && !p.down;
    out.held = c.down;
    out.released = !c.down && p.down;
    out.touch = touch;
    return true;
}

bool Input::anyKeyDown() {
    if (GetMouseButtonDown(0)) return true;
    for (KeyCode k : cur_.keys)
        if (!prev_.keys.count(k)) return true;
    return false;
}

void Input::BeginFrame() {
    prev_ = cur_;
    // The tap changes below go into a copy, because next_ must keep the real state: a held key or
    // button is fed once and has to persist.
    State incoming = next_;
    for (std::size_t i = 0; i < kMaxTouches; ++i) {
        detail::TapState& tap = taps_[i];
        detail::PointerState& in = incoming.pointers[i];
        // The second half of a stretched tap. If a new press was fed meanwhile, it is hidden for
        // this frame and shows in the next one, provided next_ still has it down.
        if (tap.pendingRelease) {
            in.down = false;
            tap.pendingRelease = false;
        } else if (tap.pressedSinceFrame && tap.releasedSinceFrame && !in.down && !prev_.pointers[i].down) {
            in.down = true;  // show the tap now, release it next frame
            tap.pendingRelease = true;
        }
        tap.pressedSinceFrame = tap.releasedSinceFrame = false;
    }
    cur_ = std::move(incoming);
    // Scroll and text are amounts per frame and start again from nothing; pointers and keys carry
    // over.
    next_.scroll = 0;
    next_.text.clear();
}

void Input::Reset() {
    // With prev_ cleared too, held keys and buttons vanish without reporting a release.
    prev_ = cur_ = next_ = State{};
    taps_ = {};
}

}  // namespace engine
