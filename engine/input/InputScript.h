#pragma once
// InputScript: a scripted pointer and keyboard for headless runs (`--input FILE`). One event per line:
//
//   <t> down <x> <y>            press at (x, y)
//   <t> move <x> <y>            move (pressed or not)
//   <t> up <x> <y>              release at (x, y)
//   <t> tap <x> <y>             press and release: the press shows in one frame, the release in the next
//   <t> drag <x1> <y1> <x2> <y2> <seconds>
//                               press at the first point, move in a straight line, release at the second
//   <t> hold <seconds> <x1> <y1> [<x2> <y2> ...]
//                               press at the first point, pass the others at even intervals, release at the last
//                               after <seconds> (one point: press and hold still; a repeated point: wait there)
//   <t> finger <n> <pointer command>
//                               the same pointer commands (down, move, up, tap, drag, hold) for extra finger n, from 1
//                               to 9, while the plain ones drive the primary pointer (the mouse): "2 finger 1 tap 100
//                               200" touches a second point while the first is held
//   <t> key <Name>              key press and release (names as KeyCodeFromName reads them: "Escape", "W", "1")
//   <t> keydown <Name> / <t> keyup <Name>
//   <t> scroll <steps>          wheel steps (positive: up)
//   <t> text <characters>       typed text: the rest of the line, as written
//   # a comment; blank lines are skipped; "#" after the last field starts a comment too (not on text lines)
//
// <t> is unscaled seconds since start; x and y are pixels of the reference resolution (540 x 960, the game's own
// screen, whatever size the window has) with the origin at the TOP LEFT, as in a screenshot; they are scaled to the
// Screen and become Input's bottom-left pixels when fed. Events of equal time keep the file's order. A line that does
// not read is an error with its line number, and the whole script is refused.
//
// Timing: Feed(t) hands Input every event due by t; Input shows them at the next BeginFrame. So call it once per
// frame before Engine::Frame with the unscaled time that frame will have (FeedNextFrame(dt) does this): an event at t
// shows in the first frame whose Time::unscaledTime() >= t. While a drag or hold is under way each feed moves the
// pointer to where the gesture is at that time; the press frame itself shows the first point.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

class InputScript {
public:
    static std::optional<InputScript> Load(const std::filesystem::path& path);
    /// Parses script text; `source` names it in error messages.
    static std::optional<InputScript> Parse(std::string_view text, std::string_view source = "input script");

    void Feed(double unscaledTime);
    /// Feed(Time::unscaledTime() + frameTime): for the frame about to run.
    void FeedNextFrame(float frameTime);
    /// The size the script's coordinates are given in (540 x 960 unless set); points are scaled from it to the
    /// Screen when fed.
    void SetReferenceResolution(Vector2 size);
    Vector2 referenceResolution() const { return reference_; }
    /// Every event has been fed.
    bool finished() const;
    /// The time of the last event (a gesture's release included).
    double endTime() const;

    enum class Kind { Down, Move, Up, KeyDown, KeyUp, Scroll, Text };
    struct Event {
        double time = 0;
        Kind kind = Kind::Move;
        Vector2 point;  // top-left pixels of the reference resolution
        KeyCode key = KeyCode::None;
        float amount = 0;
        std::string text;
        int gesture = -1;  // the drag or hold this press starts
        int finger = 0;    // 0: the primary pointer; 1 to 9: an extra finger
        int line = 0;
    };
    const std::vector<Event>& events() const { return events_; }

private:
    struct Gesture {
        double start = 0, end = 0;
        std::vector<Vector2> points;
        int finger = 0;
        bool started = false;
        bool done = false;
        Vector2 At(double t) const;
    };
    void Apply(Event& e);
    Vector2 ToScreen(Vector2 referencePoint) const;
    void Move(int finger, Vector2 referencePoint) const;

    std::vector<Event> events_;
    std::vector<Gesture> gestures_;
    std::size_t next_ = 0;
    Vector2 reference_{540, 960};
};

}  // namespace engine
