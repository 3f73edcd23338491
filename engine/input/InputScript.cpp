/*
 * Turns script text into a time-sorted list of events plus a list of gestures, then plays both
 * into Input as time advances. Parse expands each line into one or more events; a drag or hold
 * becomes a press, a release and a gesture that supplies the positions in between. Feed first
 * moves the gestures already under way, then applies the events that have come due, with next_
 * marking the first one not yet fed. Playback only goes forward, so Feed expects times that do not
 * decrease.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/platform/Application.h"
#include "engine/platform/FileRead.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Slack in seconds for comparing event times with frame times, so that rounding in a summed frame
// time does not push an event one frame late.
constexpr double kEpsilon = 1e-6;

// The pieces are views into the line, so they are valid only as long as the script text is.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// The whole token must be a number: "1.5" passes, "1.5s" does not. from_chars takes no leading
// plus, hence the strip, but it does read "inf" and "nan", which the isfinite test turns away.
bool Number(std::string_view s, double& out) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size() && std::isfinite(out);
}

// Carries the source name and line number for error messages. Its checks log the problem
// themselves and return false, so a caller only has to stop.
class LineReader {
public:
    LineReader(std::string_view source, int line) : source_(source), line_(line) {}
    bool Fail(const std::string& message) {
        Log::Error("{}:{}: {}", source_, line_, message);
        return false;
    }
    bool Coord(std::string_view tok, float& out, const char* what) {
        double v = 0;
        if (!Number(tok, v) || std::fabs(v) > 1e6)
            return Fail(fmt::format("{} '{}' is not a pixel coordinate", what, tok));
        out = static_cast<float>(v);
        return true;
    }
    bool Duration(std::string_view tok, double& out) {
        if (!Number(tok, out) || out <= 0 || out > 1e6)
            return Fail(fmt::format("duration '{}' is not a positive number of seconds", tok));
        return true;
    }

private:
    std::string_view source_;
    int line_;
};

std::optional<InputScript> Refuse(LineReader& r, const std::string& message) {
    r.Fail(message);
    return std::nullopt;
}
}  // namespace

// Each leg between neighbouring points gets the same share of the time, whatever its length. With
// three points from 0 to 2 s, t = 1.5 gives u = 1.5, so leg 1 at f = 0.5: halfway from the second
// point to the third. Needs at least one point, which Parse ensures.
Vector2 InputScript::Gesture::At(double t) const {
    if (points.size() == 1 || t <= start) return points.front();
    if (t >= end) return points.back();
    double legs = static_cast<double>(points.size() - 1);
    double u = (t - start) / (end - start) * legs;
    // Keeps leg + 1 a valid index even if rounding brings u up to the number of legs.
    auto leg = std::min(static_cast<std::size_t>(u), points.size() - 2);
    float f = static_cast<float>(u - static_cast<double>(leg));
    Vector2 a = points[leg], b = points[leg + 1];
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        Log::Error("input script {}: cannot be read", path.string());
        return std::nullopt;
    }
    return Parse(*text, path.string());
}

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view source) {
    InputScript script;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // Moving past the end stops the loop after a last line that has no newline.
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        LineReader r(source, lineNo);
        auto all = Split(line);
        if (all.empty() || all.front().front() == '#') continue;
        if (all.size() < 2) return Refuse(r, fmt::format("'{}' needs a time and a command", line));

        double t = 0;
        if (!Number(all[0], t) || t < 0)
            return Refuse(r, fmt::format("time '{}' is not a non-negative number of seconds", all[0]));
        std::string_view cmd = all[1];

        if (cmd == "text") {
            // The rest of the line after the command, spaces included.
            std::size_t at = line.find("text", line.find(all[0]) + all[0].size()) + 4;
            // Drops just the one separator after the command, so further spaces are typed: "1 text
            // hi", with two spaces, types a space and then "hi".
            std::string_view rest = at < line.size() ? line.substr(at + 1) : std::string_view{};
            if (rest.empty()) return Refuse(r, "text needs the characters to type");
            Event e;
            e.time = t;
            e.kind = Kind::Text;
            e.text = std::string(rest);
            e.line = lineNo;
            script.events_.push_back(std::move(e));
            continue;
        }

        // "finger <n>" before a pointer command gives it to an extra finger.
        int finger = 0;
        // Index of the first argument: "2 tap 10 20" has its values from token 2, "2 finger 1 tap
        // 10 20" from token 4.
        std::size_t first = 2;
        if (cmd == "finger") {
            double n = 0;
            if (all.size() < 4 || !Number(all[2], n) || n != std::floor(n) || n < 1 || n >= Input::kMaxTouches)
                return Refuse(r, fmt::format("finger takes a finger number from 1 to {} and a pointer command",
                                             Input::kMaxTouches - 1));
            finger = static_cast<int>(n);
            cmd = all[3];
            first = 4;
            if (cmd != "down" && cmd != "move" && cmd != "up" && cmd != "tap" && cmd != "drag" && cmd != "hold")
                return Refuse(r, fmt::format("finger {} cannot take '{}': only pointer commands", finger, cmd));
        }
        std::vector<std::string_view> args;
        for (std::size_t i = first; i < all.size(); ++i) {
            if (all[i].front() == '#') break;
            args.push_back(all[i]);
        }
        auto want = [&](std::size_t n) {
            if (args.size() == n) return true;
            return r.Fail(fmt::format("{} takes {} value{}, not {}", cmd, n, n == 1 ? "" : "s", args.size()));
        };
        // The returned reference points into events_ and is good only until the next add, so
        // callers set the extra field at once.
        auto add = [&](Kind k, Vector2 p, double at) -> Event& {
            Event e;
            e.time = at;
            e.kind = k;
            e.point = p;
            e.finger = finger;
            e.line = lineNo;
            script.events_.push_back(e);
            return script.events_.back();
        };

        if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "tap") {
            Vector2 p;
            if (!want(2) || !r.Coord(args[0], p.x, "x") || !r.Coord(args[1], p.y, "y")) return std::nullopt;
            if (cmd == "down") add(Kind::Down, p, t);
            if (cmd == "move") add(Kind::Move, p, t);
            if (cmd == "up") add(Kind::Up, p, t);
            if (cmd == "tap") {
                // Both events carry the same time and usually reach Input in one feed;
                // Input::BeginFrame then spreads them over two frames.
                add(Kind::Down, p, t);
                add(Kind::Up, p, t);
            }
        } else if (cmd == "drag") {
            Vector2 a, b;
            double d = 0;
            if (!want(5) || !r.Coord(args[0], a.x, "x1") || !r.Coord(args[1], a.y, "y1") ||
                !r.Coord(args[2], b.x, "x2") || !r.Coord(args[3], b.y, "y2") || !r.Duration(args[4], d))
                return std::nullopt;
            script.gestures_.push_back({t, t + d, {a, b}, finger});
            // The press refers to its gesture by index, which stays right when gestures_ grows and
            // when the events are sorted.
            add(Kind::Down, a, t).gesture = static_cast<int>(script.gestures_.size() - 1);
            add(Kind::Up, b, t + d);
        } else if (cmd == "hold") {
            double d = 0;
            // One duration plus x y pairs makes an odd count: "hold 2 10 20 30 40" has five values
            // and two points.
            if (args.size() < 3 || args.size() % 2 == 0)
                return Refuse(r, "hold takes a duration and one or more x y points");
            if (!r.Duration(args[0], d)) return std::nullopt;
            std::vector<Vector2> pts;
            for (std::size_t i = 1; i + 1 < args.size(); i += 2) {
                Vector2 p;
                if (!r.Coord(args[i], p.x, "x") || !r.Coord(args[i + 1], p.y, "y")) return std::nullopt;
                pts.push_back(p);
            }
            script.gestures_.push_back({t, t + d, pts, finger});
            add(Kind::Down, pts.front(), t).gesture = static_cast<int>(script.gestures_.size() - 1);
            add(Kind::Up, pts.back(), t + d);
        } else if (cmd == "key" || cmd == "keydown" || cmd == "keyup") {
            if (!want(1)) return std::nullopt;
            KeyCode k = KeyCodeFromName(std::string(args[0]));
            if (k == KeyCode::None) return Refuse(r, fmt::format("unknown key '{}'", args[0]));
            if (cmd != "keyup") add(Kind::KeyDown, {}, t).key = k;
            // A key press and release: down in one frame, up in the next, as a tap is.
            if (cmd == "key") add(Kind::KeyUp, {}, t + kEpsilon * 2).key = k;
            if (cmd == "keyup") add(Kind::KeyUp, {}, t).key = k;
        } else if (cmd == "scroll") {
            double steps = 0;
            if (!want(1)) return std::nullopt;
            if (!Number(args[0], steps) || std::fabs(steps) > 1e4)
                return Refuse(r, fmt::format("scroll steps '{}' is not a number", args[0]));
            add(Kind::Scroll, {}, t).amount = static_cast<float>(steps);
        } else {
            return Refuse(r, fmt::format("unknown command '{}'", cmd));
        }
    }
    // Needed because a drag or hold adds its release ahead of lines that may come earlier in time.
    // The sort must be stable, or the two halves of a tap could swap.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    return script;
}

// Scales and flips y. With a 540 x 960 reference on a 1080 x 1920 screen, (270, 240) becomes (540,
// 1440).
Vector2 InputScript::ToScreen(Vector2 p) const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {p.x * w / reference_.x, h - p.y * h / reference_.y};
}

void InputScript::SetReferenceResolution(Vector2 size) {
    // An unusable size is ignored and the old one kept, since ToScreen divides by both parts.
    if (size.x > 0 && size.y > 0 && std::isfinite(size.x) && std::isfinite(size.y)) reference_ = size;
}

void InputScript::Move(int finger, Vector2 p) const {
    if (finger == 0)
        Input::FeedPointer(ToScreen(p));
    else
        Input::FeedTouchMove(finger, ToScreen(p));
}

void InputScript::Apply(Event& e) {
    switch (e.kind) {
        case Kind::Down:
            if (e.finger == 0)
                Input::FeedPointerDown(ToScreen(e.point));
            else
                Input::FeedTouchDown(e.finger, ToScreen(e.point));
            // From the next feed on, Feed moves this gesture's pointer; until then the press point
            // stands.
            if (e.gesture >= 0) gestures_[static_cast<std::size_t>(e.gesture)].started = true;
            break;
        case Kind::Move:
            Move(e.finger, e.point);
            break;
        case Kind::Up:
            if (e.finger == 0)
                Input::FeedPointerUp(ToScreen(e.point));
            else
                Input::FeedTouchUp(e.finger, ToScreen(e.point));
            break;
        case Kind::KeyDown:
            Input::FeedKeyDown(e.key);
            break;
        case Kind::KeyUp:
            Input::FeedKeyUp(e.key);
            break;
        case Kind::Scroll:
            Input::FeedScroll(e.amount);
            break;
        case Kind::Text:
            Input::FeedText(e.text);
            break;
    }
}

// Gestures go before events, so one pressed in this feed is not moved until the next, and its
// first point is seen.
void InputScript::Feed(double now) {
    // Gestures pressed in an earlier feed move to where they are now; their release event ends them.
    for (Gesture& g : gestures_) {
        if (!g.started || g.done) continue;
        // No move is made at the end, because the release event carries the last point itself.
        if (now + kEpsilon >= g.end)
            g.done = true;
        else
            Move(g.finger, g.At(now));
    }
    std::size_t due = next_;
    while (due < events_.size() && events_[due].time <= now + kEpsilon) ++due;
    // A key released in the same feed as its press would never be seen held: keep the release for the next feed.
    for (std::size_t i = next_; i < due; ++i) {
        Event& e = events_[i];
        if (e.kind == Kind::KeyUp) {
            bool pressedNow = false;
            for (std::size_t j = next_; j < i; ++j)
                pressedNow = pressedNow || (events_[j].kind == Kind::KeyDown && events_[j].key == e.key);
            if (pressedNow) {
                // Everything after the held-back release waits too, which keeps the order. For "1
                // key W" fed at 1.5 both events are due: the press goes out, due falls back to the
                // release, and the next feed applies it because the press is no longer in its
                // range.
                due = i;
                break;
            }
        }
        Apply(e);
    }
    next_ = due;
}

void InputScript::FeedNextFrame(float frameTime) {
    Feed(static_cast<double>(Time::unscaledTime()) + frameTime);
}

// True once the last event is handed to Input, which shows it only at the next BeginFrame; the
// release of a final tap shows one frame later still. An empty script is finished from the start.
bool InputScript::finished() const {
    return next_ >= events_.size();
}

// The events are sorted, so the last has the greatest time; 0 for an empty script.
double InputScript::endTime() const {
    return events_.empty() ? 0.0 : events_.back().time;
}

}  // namespace engine
