#pragma once
// The UI as the renderer sees it: a flat list of rectangles, sprites and text runs in screen pixels (origin at the
// top left, y down, as the renderer draws), in drawing order. The UI module fills it; render backends draw it.
#include <cstdint>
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

/// A gradient as draw items carry it: 8 bits a channel (all a screen shows), so items stay small and cheap to move.
class PackedGradient {
public:
    PackedGradient() = default;
    explicit PackedGradient(const std::optional<VerticalGradient>& g)
        : set_(g.has_value()), top_(g ? Pack(g->top) : 0), bottom_(g ? Pack(g->bottom) : 0) {}
    std::optional<VerticalGradient> get() const {
        if (!set_) return std::nullopt;
        return VerticalGradient{Unpack(top_), Unpack(bottom_)};
    }
    explicit operator bool() const { return set_; }

private:
    static std::uint32_t Pack(const Color& c) {
        auto b = [](float v) { return static_cast<std::uint32_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
        return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | b(c.a);
    }
    static Color Unpack(std::uint32_t v) {
        auto f = [&](int shift) { return static_cast<float>((v >> shift) & 0xFF) / 255.0f; };
        return {f(24), f(16), f(8), f(0)};
    }
    bool set_ = false;
    std::uint32_t top_ = 0;
    std::uint32_t bottom_ = 0;
};

enum class UIHorizontalAlign { Left, Center, Right };
enum class UIVerticalAlign { Top, Middle, Bottom };
/// How a filled image shows its fillAmount: a bar from one edge, or a pie around the centre.
enum class UIFillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

struct UIDrawItem {
    enum class Kind { Rect, Sprite, Text };
    Kind kind = Kind::Rect;
    float fillAmount = 1;  // Sprite/Rect: the filled fraction (1: whole); how it fills is `fillMethod`
    Rect screenRect;       // pixels, top-left origin (the rect before `rotation`)
    Color color = Color::white();
    std::string sprite;           // Sprite: the name looked up in sprites.json
    std::vector<UITextRun> runs;  // Text: the runs of each line, lines split by a run holding "\n"
    UIHorizontalAlign hAlign = UIHorizontalAlign::Center;
    UIVerticalAlign vAlign = UIVerticalAlign::Middle;
    Rect clip{0, 0, -1, -1};  // width < 0: no clipping

    /// Degrees, clockwise on screen, around the centre of screenRect (0 for almost everything).
    float rotation = 0;
    /// Horizontal: fillOrigin 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    /// Radial: fillOrigin is the start edge (0 bottom, 1 right/left, 2 top, 3 left), the numbering the
    /// scenes' fill settings are written in.
    UIFillMethod fillMethod = UIFillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Text: wrap lines at the rect's width (else they overflow it).
    bool wrap = false;
    /// Text: the vertical gradient its lines are drawn with, if any.
    PackedGradient gradient;
    /// Text: line height as a multiple of the font's.
    float lineSpacing = 1;
    /// Text: the font name the game asked for (empty: the default font).
    std::string font;
};

/// Every visible UI element of active canvases, back to front, for a screen of `width` x `height` pixels (pass
/// Screen::width() and Screen::height(): canvases are laid out for the Screen).
std::vector<UIDrawItem> CollectUIDrawList(int width, int height);

}  // namespace engine
