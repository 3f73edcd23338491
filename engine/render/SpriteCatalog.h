#pragma once
// SpriteCatalog: what a sprite name looks like until real art exists. `<assets dir>/Sprites/sprites.json` maps each
// name to a placeholder look:
//   { "Square": { "shape": "rect", "color": "#FFFFFF", "size": [1, 1], "label": "A" }, ... }
// shape is one of rect, roundrect, circle, ellipse, triangle, diamond, capsule; color is "#RRGGBB" or "#RRGGBBAA";
// size is world units (UI images show it at kPixelsPerUnit pixels per unit); label (optional) is short text drawn
// at the centre, in labelColor (optional; black or white by contrast). Keys starting with "_" are notes and skipped.
// A look may also name a colour picture, drawn from the picture font where the backend has it:
//   "picture": { "code": "U+1F354", "size": 0.9, "tint": "#FFFFFF", "backing": true, "label": true }
// (or just "picture": "U+1F354"). A picture made of several code points names them in order, separated by spaces:
// "U+1F9D1 U+200D U+1F373" (the cook: a person, a joiner, a frying pan); it is drawn where the font joins them into
// one picture, and as the shape where it does not. The picture fits `size` (a share, 1 by default) of the sprite's box
// keeping its shape, tinted `tint` (white by default); `backing` keeps the shape drawn behind it (off by default), and
// `label` keeps the label, under the picture (off by default). Without the font the shape and label are drawn as
// before. The file is read once per engine, on the first lookup. An unknown name answers a magenta box, logged once per
// name.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/loop/Engine.h"
#include "engine/render/PictureCode.h"

namespace engine {

enum class SpriteShape { Rect, RoundRect, Circle, Ellipse, Triangle, Diamond, Capsule };

struct SpritePicture {
    PictureCode code;  // empty: no picture
    float size = 1;    // the share of the sprite's box it fits
    Color tint = Color::white();
    bool backing = false;  // the shape is drawn behind the picture
    bool label = false;    // the label is kept, under the picture
};

struct SpriteLook {
    SpriteShape shape = SpriteShape::Rect;
    Color color = Color::white();
    Vector2 size{1, 1};  // world units
    std::string label;
    Color labelColor = Color::black();
    SpritePicture picture;
    bool known = true;  // false: the name is missing from the catalogue and this is the magenta stand-in
};

class SpriteCatalog : public EngineSystem {
public:
    static constexpr float kPixelsPerUnit = 100.0f;
    /// The catalogue of the current engine.
    static SpriteCatalog& Current();
    static SpriteLook MissingLook();

    /// The look of `name`: the magenta stand-in (logged once per name) when the catalogue lacks it.
    const SpriteLook& Find(std::string_view name);
    bool Contains(std::string_view name);
    std::size_t size();

    /// Replaces the catalogue with the entries of `json` (tests, tools); `source` names it in log lines.
    /// Malformed text leaves the catalogue empty; malformed entries are skipped or repaired, each logged.
    void LoadFromText(std::string_view json, std::string_view source);
    /// Reads the file again on the next lookup.
    void Reload();

private:
    void EnsureLoaded();
    bool loaded_ = false;
    std::map<std::string, SpriteLook, std::less<>> looks_;
    std::set<std::string, std::less<>> reportedMissing_;
    SpriteLook missing_ = MissingLook();
};

}  // namespace engine
