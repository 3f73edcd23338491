/*
 * Counts frames and save points in one process-wide state and kills the process when a count meets
 * the armed target. A spec is parsed into a moment, Arm copies it into the state, and FrameEnded
 * and SavePoint compare their counters with it. SaveScope tracks nesting, so that only the
 * outermost scope starts a new save and writes the open and close lines. The trace goes straight
 * to a file descriptor without a user-space buffer, so lines already written outlive the kill.
 */
#include "engine/platform/KillSwitch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>

#include <fmt/format.h>

namespace engine::KillSwitch {
namespace {

enum class Kind { None, Frame, Save, SavePointOfSave };

struct State {
    Kind kind = Kind::None;
    long target = 0;
    long targetSave = 0;  // SavePointOfSave: the outermost scope, counted from 1
    long frames = 0;
    // Runs on across saves, whereas pointsOfSave starts again at each outermost scope.
    long points = 0;
    long saves = 0;         // outermost scopes opened
    long pointsOfSave = 0;  // points inside the current outermost scope
    int depth = 0;
    int trace = -1;
};

State& S() {
    static State s;
    return s;
}

void WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        // write may take only part of the text, so the loop goes on with the rest. An interrupted
        // call is retried; another error drops what is left, without a report.
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

[[noreturn]] void Die(std::string_view where) {
    // Has to come before the signal, as nothing in this process runs after it.
    Trace(fmt::format("kill {} {} {}\n", where, S().points, S().frames + 1));
    std::raise(SIGKILL);
    std::abort();  // SIGKILL cannot be caught; this only satisfies [[noreturn]]
}

}  // namespace

namespace {
struct Moment {
    Kind kind = Kind::None;
    long save = 0;
    long n = 0;
};
bool ReadCount(std::string_view text, long& n) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && end == text.data() + text.size() && n >= 1;
}
// A default Moment, with Kind::None, means the spec was refused. "save:2:5" splits into save 2 and
// point 5, and "save:7" gives point 7 of the run. "frame:2:5" is not split, so ReadCount stops at
// the colon and refuses it.
Moment Parse(std::string_view spec) {
    Moment m;
    if (spec.starts_with("frame:"))
        m.kind = Kind::Frame;
    else if (spec.starts_with("save:"))
        m.kind = Kind::Save;
    else
        return {};
    spec.remove_prefix(spec.find(':') + 1);
    if (const std::size_t colon = spec.find(':'); m.kind == Kind::Save && colon != std::string_view::npos) {
        m.kind = Kind::SavePointOfSave;
        if (!ReadCount(spec.substr(0, colon), m.save)) return {};
        spec.remove_prefix(colon + 1);
    }
    if (!ReadCount(spec, m.n)) return {};
    return m;
}
}  // namespace

bool IsSpec(std::string_view spec) {
    return Parse(spec).kind != Kind::None;
}

bool Arm(std::string_view spec) {
    // Parsed before the state is touched: a refused spec leaves an earlier arming in force. The
    // counters are not restarted either, so targets count from the run's start or the last Reset.
    const Moment m = Parse(spec);
    if (m.kind == Kind::None) return false;
    S().kind = m.kind;
    S().target = m.n;
    S().targetSave = m.save;
    return true;
}

bool SetTrace(const std::filesystem::path& file) {
    // The old trace is closed even if the new file cannot be opened; tracing is then off.
    if (S().trace >= 0) ::close(S().trace);
    S().trace = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    return S().trace >= 0;
}

bool Tracing() {
    return S().trace >= 0;
}

bool Armed() {
    return S().kind != Kind::None;
}

void Trace(std::string_view lines) {
    if (S().trace >= 0) WriteAll(S().trace, lines);
}

long Frames() {
    return S().frames;
}

void FrameEnded() {
    State& s = S();
    ++s.frames;
    // Matches by equality, so a target already passed when it was armed does not fire.
    if (s.kind == Kind::Frame && s.frames == s.target) Die("frame");
}

void SavePoint(std::string_view where) {
    State& s = S();
    if (s.depth == 0) return;
    ++s.points;
    ++s.pointsOfSave;
    if (s.kind == Kind::Save && s.points == s.target) Die(where);
    // If the first save has 4 points, "save:2:3" dies at the third point of the second save, the
    // same place as "save:7".
    if (s.kind == Kind::SavePointOfSave && s.saves == s.targetSave && s.pointsOfSave == s.target) Die(where);
}

SaveScope::SaveScope() {
    State& s = S();
    // Must be tested before depth is raised below; a nested scope keeps the save number and goes
    // on counting its points.
    if (s.depth == 0) {
        ++s.saves;
        s.pointsOfSave = 0;
    }
    if (s.depth++ == 0 && Tracing()) Trace(fmt::format("open {} {}\n", S().frames + 1, S().points));
}

SaveScope::~SaveScope() {
    if (--S().depth == 0 && Tracing()) Trace(fmt::format("close {}\n", S().points));
}

int Depth() {
    return S().depth;
}

void Finish() {
    if (Tracing()) Trace(fmt::format("end {} {}\n", S().frames, S().points));
}

// The descriptor is closed before the state holding it is overwritten. Call this with no SaveScope
// open: depth returns to 0, and a scope ending later would take it to -1.
void Reset() {
    if (S().trace >= 0) ::close(S().trace);
    S() = State{};
}

std::string Hash(int kind, std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    auto mix = [&h](unsigned char c) {
        h ^= c;
        h *= 1099511628211ull;
    };
    // Mixed in first, so equal bytes stored under different kinds get different starting states.
    mix(static_cast<unsigned char>(kind));
    for (char c : bytes) mix(static_cast<unsigned char>(c));
    return fmt::format("{:016x}", h);
}

std::string Hex(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) out += fmt::format("{:02x}", static_cast<unsigned char>(c));
    // An empty input gives "-", so its field in a space-separated trace line is not blank.
    return out.empty() ? "-" : out;
}

}  // namespace engine::KillSwitch
