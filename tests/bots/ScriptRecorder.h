#pragma once
// ScriptRecorder: pointer input that a test-side player decides frame by frame, handed to the engine as script
// events and kept as the text of an `--input` script. Each event goes through `engine::InputScript` from the very
// line it is written as, so replaying the text from the same start feeds the same points in the same frames.
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gg::bots {

class ScriptRecorder {
public:
    /// `frameTime`: the fixed frame time of the run the script is replayed in.
    explicit ScriptRecorder(float frameTime);

    /// Pointer events for the coming frame, at Input's screen pixels (bottom-left origin, as
    /// `Camera::WorldToScreenPoint` gives). Finger 0 is the primary pointer; 1 to 9 are extra touches.
    void Down(engine::Vector2 screenPoint, int finger = 0);
    void Move(engine::Vector2 screenPoint, int finger = 0);
    void Up(engine::Vector2 screenPoint, int finger = 0);
    /// Down in the coming frame, Up at the same point in the frame after.
    void Tap(engine::Vector2 screenPoint, int finger = 0);
    /// A comment line before the coming frame's events.
    void Comment(const std::string& text);

    /// Feeds the coming frame's events: call it once before every frame, also those without events.
    void FeedNextFrame();

    /// The script so far.
    std::string Text() const;
    bool Save(const std::filesystem::path& path) const;
    /// Frames fed so far with at least one pointer event.
    std::size_t eventCount() const { return events_; }

private:
    void Queue(const char* command, engine::Vector2 screenPoint, int finger, bool nextFrame = false);

    float frameTime_;
    std::vector<std::string> now_;   // command parts of the coming frame ("down 12.25 340.5")
    std::vector<std::string> next_;  // of the frame after it (a tap's release)
    std::vector<std::string> comments_;
    std::string text_;
    std::size_t events_ = 0;
};

}  // namespace gg::bots
