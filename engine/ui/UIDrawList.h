#pragma once
// The UI as the renderer sees it: a flat list of rectangles, sprites and text runs in screen pixels (origin at the
// top left, y down, as the renderer draws), in drawing order. The UI module fills it; render backends draw it.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct UITextRun {
    std::string text;  // UTF-8, one line or a part of one
    Color color;
    int fontSize = 14;
};

enum class UIHorizontalAlign { Left, Center, Right };
enum class UIVerticalAlign { Top, Middle, Bottom };

struct UIDrawItem {
    enum class Kind { Rect, Sprite, Text };
    Kind kind = Kind::Rect;
    Rect screenRect;  // pixels, top-left origin
    Color color = Color::white();
    std::string sprite;           // Sprite: the name looked up in sprites.json
    float fillAmount = 1;         // Sprite/Rect: the filled fraction, horizontal from the left
    std::vector<UITextRun> runs;  // Text: the runs of each line, lines split by a run holding "\n"
    UIHorizontalAlign hAlign = UIHorizontalAlign::Center;
    UIVerticalAlign vAlign = UIVerticalAlign::Middle;
    Rect clip{0, 0, -1, -1};  // width < 0: no clipping
};

/// Every visible UI element of active canvases, back to front, for a screen of `width` x `height` pixels.
std::vector<UIDrawItem> CollectUIDrawList(int width, int height);

}  // namespace engine
