#pragma once
// Native sizes of sprites in pixels, for Image::SetNativeSize and layout. Read from "Sprites/sprites.json" under the
// assets root the first time a size is asked for (again when the root changes); entries set here take precedence.
//
// The file is read leniently: a top-level object of entries (or one under "sprites", or an array of entries with a
// "name"), each entry with "size": [w, h] or {"x"/"y"} or {"width"/"height"}, or "width"/"height" (or "w"/"h") of
// its own. Entries without a usable positive size are skipped.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class SpriteSizes {
public:
    static std::optional<Vector2> Get(std::string_view sprite);
    static void Set(const std::string& sprite, Vector2 size);
    /// Forgets the table and the overrides (the file is read again on the next Get).
    static void Clear();
    /// Parses the text of a sprites file into the table (replacing what was read from a file); false when unusable.
    static bool LoadFromText(std::string_view json);
};

}  // namespace engine
