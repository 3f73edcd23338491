#pragma once
// The UI as the renderer sees it: a flat list of rectangles, sprites and text runs in screen pixels (origin at the
// top left, y down, as the renderer draws), in drawing order. The UI module fills it; render backends draw it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct UITextRun {
    std::string text;  // UTF-8, one line or a part of one
    Color color;
    float fontSize = 14;  // pixels on screen (fractions are drawn at their size)
    bool bold = false;
    bool italic = false;
};

/// A colour gradient from the top of each line of a text to its bottom; it multiplies the runs' colours.
struct VerticalGradient {
    Color top = Color::white();
    Color bottom = Color::white();
    bool operator==(const VerticalGradient&) const = default;
};

enum class UIHorizontalAlign { Left, Center, Right };
enum class UIVerticalAlign { Top, Middle, Bottom };
/// How a filled image shows its fillAmount: a bar from one edge, or a pie around the centre.
enum class UIFillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

struct UIDrawItem {
    enum class Kind { Rect, Sprite, Text };
    Kind kind = Kind::Rect;
    Rect screenRect;  // pixels, top-left origin (the rect before `rotation`)
    Color color = Color::white();
    std::string sprite;           // Sprite: the name looked up in sprites.json
    float fillAmount = 1;         // Sprite/Rect: the filled fraction (1: whole); how it fills is `fillMethod`
    std::vector<UITextRun> runs;  // Text: the runs of each line, lines split by a run holding "\n"
    UIHorizontalAlign hAlign = UIHorizontalAlign::Center;
    UIVerticalAlign vAlign = UIVerticalAlign::Middle;
    Rect clip{0, 0, -1, -1};  // width < 0: no clipping

    /// Degrees, clockwise on screen, around the centre of screenRect (0 for almost everything).
    float rotation = 0;
    /// Horizontal: fillOrigin 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    /// Radial: fillOrigin is the start edge (0 bottom, 1 right/left, 2 top, 3 left as the original engine counts).
    UIFillMethod fillMethod = UIFillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Text: wrap lines at the rect's width (else they overflow it).
    bool wrap = false;
    /// Text: line height as a multiple of the font's.
    float lineSpacing = 1;
    /// Text: the font name the game asked for (empty: the default font).
    std::string font;
    /// Text: the vertical gradient its lines are drawn with, if any.
    std::optional<VerticalGradient> gradient;
};

/// Every visible UI element of active canvases, back to front, for a screen of `width` x `height` pixels (pass
/// Screen::width() and Screen::height(): canvases are laid out for the Screen).
std::vector<UIDrawItem> CollectUIDrawList(int width, int height);

}  // namespace engine
