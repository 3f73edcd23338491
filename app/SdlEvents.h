#pragma once
// Turns SDL events into the engine's: the mouse is the primary pointer, fingers of a touch screen are touches
// (the first finger down when none is touching is finger 0, the primary pointer, as on a phone; the mouse events SDL
// makes up from touches are dropped), keys go to engine::Input, focus and minimise changes pause and resume the
// application. Pointer positions go from the window through the frame's placement in it (WindowFit.h) to the game's
// screen pixels, so a window fitted to a small display still gives the game its own coordinates.
#include "engine/platform/MediaLibraries.h"

#include <array>

#include "engine/input/Input.h"

namespace gg::app {

engine::KeyCode KeyFromSdl(SDL_Keycode key);

enum class SdlEventResult { Handled, Ignored, Quit };

class SdlEventFeed {
public:
    /// The window's size in window coordinates (the feed follows its size-change events afterwards).
    void SetWindowSize(int width, int height);
    /// Feeds one event; Quit when the event asks the program to end (window closed). The game's screen is
    /// engine::Screen's size at the time of the event.
    SdlEventResult Dispatch(const SDL_Event& event);

private:
    engine::Vector2 ToScreen(float windowX, float windowY) const;
    SdlEventResult Finger(const SDL_TouchFingerEvent& e);

    int windowW_ = 0;  // 0: the window is the screen's size
    int windowH_ = 0;
    struct Slot {
        bool used = false;
        SDL_FingerID sdl = 0;
    };
    std::array<Slot, engine::Input::kMaxTouches> fingers_{};
};

}  // namespace gg::app
