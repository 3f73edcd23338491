/*
 * Turns the JSON sprite table into SpriteLook values and answers lookups by name. A lookup first
 * goes through EnsureLoaded, which reads the file once and hands its text to LoadFromText; that
 * builds each entry with ParseLook and, for colour pictures, ParsePicture. A malformed shape,
 * colour or size costs a warning and falls back to a default, so the rest of the entry still
 * counts. The loaded_ flag decides whether the next lookup touches the disk.
 */
#include "engine/render/SpriteCatalog.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// The match is exact, case included. On failure `out` is left alone, which is how ParseLook keeps
// its default rect.
bool ParseShape(const std::string& s, SpriteShape& out) {
    static const std::pair<const char*, SpriteShape> kShapes[] = {
        {"rect", SpriteShape::Rect},       {"roundrect", SpriteShape::RoundRect}, {"circle", SpriteShape::Circle},
        {"ellipse", SpriteShape::Ellipse}, {"triangle", SpriteShape::Triangle},   {"diamond", SpriteShape::Diamond},
        {"capsule", SpriteShape::Capsule},
    };
    for (const auto& [name, shape] : kShapes)
        if (s == name) {
            out = shape;
            return true;
        }
    return false;
}

// Readable on a fill of this colour: dark text on light fills, light text on dark ones.
Color ContrastColor(const Color& c) {
    // The weights add up to 1, so channels from 0 to 1 give a luminance in the same range. Pure
    // green gives 0.587 and gets dark text; pure red gives 0.299 and gets white. Alpha plays no
    // part.
    float luminance = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return luminance > 0.55f ? Color{0.1f, 0.1f, 0.1f, 1} : Color{1, 1, 1, 1};
}

// Accepts a bare string or an object with a "code" entry. A result with an empty code means "no
// picture", and in that case the other options are not read.
SpritePicture ParsePicture(const std::string& name, const nlohmann::json& p, std::string_view source) {
    SpritePicture picture;
    const nlohmann::json* code = p.is_string() ? &p : nullptr;
    if (p.is_object())
        if (auto it = p.find("code"); it != p.end()) code = &*it;
    // Filled in beforehand for the cases where PictureCode::Parse is not reached, so the warning
    // below has a reason to print.
    std::string error = code ? "the code is not text" : "no code";
    if (code && code->is_string()) picture.code = PictureCode::Parse(code->get<std::string>(), error);
    if (picture.code.empty()) {
        Log::Warn(
            "{}: sprite \"{}\" has a picture code that is not one or more code points such as \"U+1F354\" or "
            "\"U+1F9D1 U+200D U+1F373\" ({}); drawn as its shape",
            source, name, error);
        return {};
    }
    if (!p.is_object()) return picture;
    if (auto it = p.find("size"); it != p.end()) {
        // A value that is not a number becomes 0 and fails the range test, so wrong types and
        // wrong ranges share one warning. 4 is accepted, 0 is not.
        const float v = it->is_number() ? it->get<float>() : 0;
        if (std::isfinite(v) && v > 0 && v <= 4)
            picture.size = v;
        else
            Log::Warn("{}: sprite \"{}\" has a picture size that is not a share from 0 to 4; 1 is used", source, name);
    }
    if (auto it = p.find("tint"); it != p.end()) {
        if (!it->is_string() || !Color::TryParseHtml(it->get<std::string>().c_str(), picture.tint)) {
            Log::Warn("{}: sprite \"{}\" has a picture tint that is not #RRGGBB or #RRGGBBAA", source, name);
            // Set again so the tint does not depend on what a failed parse left behind.
            picture.tint = Color::white();
        }
    }
    if (auto it = p.find("backing"); it != p.end() && it->is_boolean()) picture.backing = it->get<bool>();
    if (auto it = p.find("label"); it != p.end() && it->is_boolean()) picture.label = it->get<bool>();
    return picture;
}

SpriteLook ParseLook(const std::string& name, const nlohmann::json& e, std::string_view source) {
    SpriteLook look;
    if (auto it = e.find("shape"); it != e.end()) {
        if (!it->is_string() || !ParseShape(it->get<std::string>(), look.shape))
            Log::Warn("{}: sprite \"{}\" has an unknown shape; drawn as a rect", source, name);
    }
    if (auto it = e.find("color"); it != e.end()) {
        if (!it->is_string() || !Color::TryParseHtml(it->get<std::string>().c_str(), look.color)) {
            Log::Warn("{}: sprite \"{}\" has a colour that is not #RRGGBB or #RRGGBBAA; drawn white", source, name);
            look.color = Color::white();
        }
    }
    if (auto it = e.find("size"); it != e.end()) {
        // The type and length tests come first in the chain, so the elements are only indexed and
        // converted once they are known to be two numbers.
        bool ok = it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number();
        if (ok) {
            float w = (*it)[0].get<float>(), h = (*it)[1].get<float>();
            // Both numbers must pass or neither is used: [2, 0.5] is taken, while [2, 0] leaves 1
            // x 1 rather than a width of 2.
            ok = std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0 && w < 1e5f && h < 1e5f;
            if (ok) look.size = {w, h};
        }
        if (!ok)
            Log::Warn("{}: sprite \"{}\" has a size that is not two positive numbers; 1 x 1 is used", source, name);
    }
    if (auto it = e.find("label"); it != e.end() && it->is_string()) look.label = it->get<std::string>();
    // Has to follow the colour step, since it reads the final fill. A yellow "#FFFF00" fill has
    // luminance 0.886 and gets a dark label unless a valid labelColor replaces it below.
    look.labelColor = ContrastColor(look.color);
    if (auto it = e.find("labelColor"); it != e.end()) {
        // Parsed into a local, so a bad value leaves the contrast colour in place.
        Color c;
        if (it->is_string() && Color::TryParseHtml(it->get<std::string>().c_str(), c))
            look.labelColor = c;
        else
            Log::Warn("{}: sprite \"{}\" has a label colour that is not #RRGGBB or #RRGGBBAA", source, name);
    }
    if (auto it = e.find("picture"); it != e.end()) look.picture = ParsePicture(name, *it, source);
    return look;
}

}  // namespace

SpriteCatalog& SpriteCatalog::Current() {
    return Engine::Current().System<SpriteCatalog>();
}

SpriteLook SpriteCatalog::MissingLook() {
    SpriteLook look;
    look.color = {1, 0, 1, 1};
    look.known = false;
    return look;
}

void SpriteCatalog::EnsureLoaded() {
    if (loaded_) return;
    // Set before the read, so a missing file is tried and reported once instead of on every
    // lookup. Reload clears it to allow another try.
    loaded_ = true;
    std::filesystem::path file;
    // With no current engine the path stays empty, the open fails and the warning branch below is
    // taken.
    if (Engine* e = Engine::CurrentOrNull()) file = e->config().assetsDir / "Sprites" / "sprites.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warn("Sprite catalogue {} not found: every sprite draws as a magenta box", file.string());
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    LoadFromText(text.str(), file.string());
}

// Marks the catalogue as loaded so that a later lookup does not read the file over the text given
// here. The old looks are dropped before parsing, which ends references to them handed out by
// Find.
void SpriteCatalog::LoadFromText(std::string_view json, std::string_view source) {
    loaded_ = true;
    looks_.clear();
    reportedMissing_.clear();
    // The last argument turns parse exceptions off; a syntax error comes back as a discarded value
    // instead.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("{}: the sprite catalogue is not a JSON object of sprite looks; no sprite is known", source);
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& name = it.key();
        if (!name.empty() && name[0] == '_') continue;
        if (!it->is_object()) {
            Log::Warn("{}: sprite \"{}\" is not an object; skipped", source, name);
            continue;
        }
        looks_[name] = ParseLook(name, *it, source);
    }
}

void SpriteCatalog::Reload() {
    loaded_ = false;
    looks_.clear();
    // Forgotten too, so a name still absent after the reload is logged again.
    reportedMissing_.clear();
}

// The reference points into looks_ or at missing_. Map entries do not move, so it holds until
// LoadFromText or Reload clears the map.
const SpriteLook& SpriteCatalog::Find(std::string_view name) {
    EnsureLoaded();
    if (auto it = looks_.find(name); it != looks_.end()) return it->second;
    // insert reports true only for a name not yet in the set, which limits the warning to one per
    // name.
    if (reportedMissing_.insert(std::string(name)).second)
        Log::Warn("Sprite \"{}\" is not in sprites.json: drawn as a magenta box", name);
    return missing_;
}

// Unlike Find, a miss here is neither logged nor remembered, so it suits probing for optional
// sprites.
bool SpriteCatalog::Contains(std::string_view name) {
    EnsureLoaded();
    return looks_.find(name) != looks_.end();
}

std::size_t SpriteCatalog::size() {
    EnsureLoaded();
    return looks_.size();
}

}  // namespace engine
