#pragma once
// Runs the program: boots the engine, the renderer and the game, then steps frames in a window (when a display
// exists and --headless is not given) or headless with a fixed frame time, until the game quits, the window closes,
// a signal arrives or the --seconds / --frames limit is reached. Every way out sends the platform's quit (quit
// callbacks run and the preferences are saved) and takes the --screenshot of the last frame.
#include "app/AppOptions.h"

namespace gg::app {

/// The process exit code: 0 on success, 1 when a requested screenshot could not be written, 2 for unusable
/// arguments (an --input file that cannot be read).
int RunApp(const AppOptions& options);

}  // namespace gg::app
