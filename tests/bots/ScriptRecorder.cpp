/*
 * Turns queued pointer events into script lines, feeds them to the engine through the script
 * parser and appends the same lines to the text that Save writes. The pointer methods put untimed
 * command parts into now_, and a tap's release into next_. FeedNextFrame stamps and feeds now_,
 * then moves next_ into its place, so events must be queued before it runs for their frame.
 */
#include "bots/ScriptRecorder.h"

#include <fmt/format.h>

#include <fstream>
#include <optional>

#include "bots/ScreenPoints.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace gg::bots {

ScriptRecorder::ScriptRecorder(float frameTime) : frameTime_(frameTime) {
    text_ =
        "# A new player's game as pointer input, decided frame by frame by a test-side player watching the game.\n"
        "# Recorded, not written: record it again rather than edit it.\n";
}

void ScriptRecorder::Queue(const char* command, engine::Vector2 p, int finger, bool nextFrame) {
    // On a 1080 by 1920 screen the pixel (540, 480) is written as 270.00 720.00, because y is
    // flipped to a top-left origin.
    const engine::Vector2 r = ReferenceOf(p);
    std::string part = fmt::format("{} {:.2f} {:.2f}", command, r.x, r.y);
    if (finger != 0) part = fmt::format("finger {} {}", finger, part);
    (nextFrame ? next_ : now_).push_back(std::move(part));
}

void ScriptRecorder::Down(engine::Vector2 p, int finger) {
    Queue("down", p, finger);
}

void ScriptRecorder::Move(engine::Vector2 p, int finger) {
    Queue("move", p, finger);
}

void ScriptRecorder::Up(engine::Vector2 p, int finger) {
    Queue("up", p, finger);
}

void ScriptRecorder::Tap(engine::Vector2 p, int finger) {
    Queue("down", p, finger);
    Queue("up", p, finger, true);
}

void ScriptRecorder::Comment(const std::string& text) {
    comments_.push_back(text);
}

void ScriptRecorder::FeedNextFrame() {
    // The same time a replay's FeedNextFrame compares with; half a frame earlier lies inside this frame only.
    const double due = static_cast<double>(engine::Time::unscaledTime()) + frameTime_;
    // With the clock at 2.00 and a frame time of 0.02, due is 2.02 and the stamp 2.0100.
    const std::string stamp = fmt::format("{:.4f}", due - frameTime_ / 2);
    for (const std::string& c : comments_) text_ += "# " + c + "\n";
    comments_.clear();
    if (!now_.empty()) {
        std::string lines;
        for (const std::string& part : now_) lines += stamp + " " + part + "\n";
        // Parsing the written text gives the live game the same rounded coordinates that a replay
        // reads.
        std::optional<engine::InputScript> frame = engine::InputScript::Parse(lines, "recorded input");
        if (frame)
            frame->Feed(due);
        else
            engine::Log::Error("ScriptRecorder: the events of one frame do not read: {}", lines);
        text_ += lines;
        ++events_;
    }
    // The clear below is needed because a moved-from vector has no guaranteed content.
    now_ = std::move(next_);
    next_.clear();
}

std::string ScriptRecorder::Text() const {
    return text_;
}

bool ScriptRecorder::Save(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text_;
    // Closing flushes the buffer, so a failed last write shows in the state tested next.
    out.close();
    if (!out) engine::Log::Error("ScriptRecorder: could not write {}", path.string());
    return static_cast<bool>(out);
}

}  // namespace gg::bots
