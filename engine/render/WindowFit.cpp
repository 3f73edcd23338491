/*
 * Fits the game's fixed-size screen into a desktop window and maps points back. FitWindow chooses
 * the window, FrameInWindow places the frame inside it, and WindowToScreen undoes that placement.
 */
#include "engine/render/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

// `borders` is read as left, top, right, bottom in x, y, w, h. A 1000 x 2000 frame in a 1920 x
// 1040 area with a top border of 40 has 1000 rows of room: scale 0.5, window 500 x 1000 at (710,
// 40).
PixelRect FitWindow(int screenW, int screenH, const PixelRect& usable, const PixelRect& borders) {
    screenW = std::max(screenW, 1);
    screenH = std::max(screenH, 1);
    const int roomW = usable.w - borders.x - borders.w;  // left and right decorations
    const int roomH = usable.h - borders.y - borders.h;  // title bar and bottom edge
    double scale = 1.0;
    if (roomW > 0 && roomH > 0)
        scale = std::min({1.0, static_cast<double>(roomW) / screenW, static_cast<double>(roomH) / screenH});
    PixelRect out;
    // Rounded down, so the window never spills over the area by a pixel.
    out.w = std::max(1, static_cast<int>(std::floor(screenW * scale + 1e-9)));
    out.h = std::max(1, static_cast<int>(std::floor(screenH * scale + 1e-9)));
    const int outerW = out.w + borders.x + borders.w, outerH = out.h + borders.y + borders.h;
    out.x = usable.x + (usable.w - outerW) / 2 + borders.x;
    out.y = usable.y + (usable.h - outerH) / 2 + borders.y;
    // With no room the scale stayed 1, and centring is replaced by the area's corner.
    if (roomW <= 0 || roomH <= 0) out.x = usable.x, out.y = usable.y;
    return out;
}

Rect FrameInWindow(int screenW, int screenH, int windowW, int windowH) {
    if (screenW <= 0 || screenH <= 0 || windowW <= 0 || windowH <= 0)
        return {0, 0, static_cast<float>(std::max(screenW, 0)), static_cast<float>(std::max(screenH, 0))};
    if (screenW == windowW && screenH == windowH)
        return {0, 0, static_cast<float>(screenW), static_cast<float>(screenH)};
    // The smaller ratio wins, so both sides fit: 1000 x 2000 in 800 x 1000 gives 0.5, a 500 x 1000
    // frame at x 150.
    const float scale = std::min(static_cast<float>(windowW) / static_cast<float>(screenW),
                                 static_cast<float>(windowH) / static_cast<float>(screenH));
    const float w = static_cast<float>(screenW) * scale, h = static_cast<float>(screenH) * scale;
    return {std::round((static_cast<float>(windowW) - w) / 2), std::round((static_cast<float>(windowH) - h) / 2), w, h};
}

Vector2 WindowToScreen(Vector2 p, const Rect& frame, int screenW, int screenH) {
    const float sw = static_cast<float>(screenW), sh = static_cast<float>(screenH);
    float x = p.x, y = p.y;
    // Skipped for an empty frame, which would divide by zero. With the frame at x 150 above,
    // window point (400, 500) becomes (500, 1000), then (500, 999) after the flip.
    if (frame.width > 0 && frame.height > 0) {
        x = (p.x - frame.x) * sw / frame.width;
        y = (p.y - frame.y) * sh / frame.height;
    }
    // Rows count from the top in a window and from the bottom on the screen.
    return {x, sh - 1 - y};
}

}  // namespace engine
