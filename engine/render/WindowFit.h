#pragma once
// How the game's screen sits in a desktop window. The game always lays out and draws for its own screen (the
// Screen's size); a window that is smaller (a desktop lower than a phone is tall) or that the window manager sized
// shows that frame scaled uniformly and centred, and pointer positions come back through the same scale.
#include "engine/core/Math.h"

namespace engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const PixelRect&) const = default;
};

/// The window for a `screenW` x `screenH` frame on a display whose usable area is `usable`: the frame's own size when
/// it fits, else the largest size of the same aspect that fits inside the area less the window's decorations
/// (`borders`: top, left, bottom, right in x, y, w, h); centred in the area, decorations included. Never below 1 x 1.
PixelRect FitWindow(int screenW, int screenH, const PixelRect& usable, const PixelRect& borders = {});

/// Where a `screenW` x `screenH` frame is drawn in a `windowW` x `windowH` window: scaled uniformly to the largest
/// size that fits, centred (bars on the spare sides).
Rect FrameInWindow(int screenW, int screenH, int windowW, int windowH);

/// A point in window coordinates (origin at the top left) to the game's screen pixels (origin at the bottom left, as
/// Input takes them), through the frame's placement. With the frame filling the window at its own size this is
/// (x, screenH - 1 - y).
Vector2 WindowToScreen(Vector2 windowPoint, const Rect& frame, int screenW, int screenH);

}  // namespace engine
