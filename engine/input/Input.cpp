#include "engine/input/Input.h"

#include <map>

namespace engine {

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

Touch Input::GetTouch(int) {
    Touch t;
    t.position = cur_.pointer;
    t.deltaPosition = cur_.pointer - prev_.pointer;
    if (cur_.down && !prev_.down)
        t.phase = TouchPhase::Began;
    else if (!cur_.down)
        t.phase = TouchPhase::Ended;
    else
        t.phase = t.deltaPosition.sqrMagnitude() > 0 ? TouchPhase::Moved : TouchPhase::Stationary;
    return t;
}

bool Input::anyKeyDown() {
    if (GetMouseButtonDown(0)) return true;
    for (KeyCode k : cur_.keys)
        if (!prev_.keys.count(k)) return true;
    return false;
}

void Input::BeginFrame() {
    prev_ = cur_;
    State incoming = next_;
    if (pendingRelease_) {
        incoming.down = false;
        pendingRelease_ = false;
    } else if (pressedSinceFrame_ && releasedSinceFrame_ && !next_.down && !prev_.down) {
        incoming.down = true;  // show the tap now, release it next frame
        pendingRelease_ = true;
    }
    pressedSinceFrame_ = releasedSinceFrame_ = false;
    cur_ = incoming;
    next_.scroll = 0;
    next_.text.clear();
}

void Input::Reset() {
    prev_ = cur_ = next_ = State{};
    pressedSinceFrame_ = releasedSinceFrame_ = pendingRelease_ = false;
}

}  // namespace engine
