#pragma once
// SpriteCatalog: what a sprite name looks like until real art exists. `<assets dir>/Sprites/sprites.json` maps each
// name to a placeholder look:
//   { "Square": { "shape": "rect", "color": "#FFFFFF", "size": [1, 1], "label": "A" }, ... }
// shape is one of rect, roundrect, circle, ellipse, triangle, diamond, capsule; color is "#RRGGBB" or "#RRGGBBAA";
// size is world units (UI images show it at kPixelsPerUnit pixels per unit); label (optional) is short text drawn
// at the centre, in labelColor (optional; black or white by contrast). Keys starting with "_" are notes and skipped.
// The file is read once per engine, on the first lookup. An unknown name answers a magenta box, logged once per name.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/loop/Engine.h"

namespace engine {

enum class SpriteShape { Rect, RoundRect, Circle, Ellipse, Triangle, Diamond, Capsule };

struct SpriteLook {
    SpriteShape shape = SpriteShape::Rect;
    Color color = Color::white();
    Vector2 size{1, 1};  // world units
    std::string label;
    Color labelColor = Color::black();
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
