#pragma once
// Turns SDL events into the engine's: the mouse is the touch pointer (y flipped to a bottom-left origin), keys go
// to engine::Input, focus and minimise changes pause and resume the application.
#include <SDL.h>

#include "engine/input/Input.h"

namespace gg::app {

engine::KeyCode KeyFromSdl(SDL_Keycode key);

enum class SdlEventResult { Handled, Ignored, Quit };

/// Feeds one event; Quit when the event asks the program to end (window closed). `screenHeight` is in pixels.
SdlEventResult DispatchSdlEvent(const SDL_Event& event, int screenHeight);

}  // namespace gg::app
