#include "engine/render/SpriteCatalog.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/Log.h"

namespace engine {

namespace {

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
    float luminance = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return luminance > 0.55f ? Color{0.1f, 0.1f, 0.1f, 1} : Color{1, 1, 1, 1};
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
        bool ok = it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number();
        if (ok) {
            float w = (*it)[0].get<float>(), h = (*it)[1].get<float>();
            ok = std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0 && w < 1e5f && h < 1e5f;
            if (ok) look.size = {w, h};
        }
        if (!ok)
            Log::Warn("{}: sprite \"{}\" has a size that is not two positive numbers; 1 x 1 is used", source, name);
    }
    if (auto it = e.find("label"); it != e.end() && it->is_string()) look.label = it->get<std::string>();
    look.labelColor = ContrastColor(look.color);
    if (auto it = e.find("labelColor"); it != e.end()) {
        Color c;
        if (it->is_string() && Color::TryParseHtml(it->get<std::string>().c_str(), c))
            look.labelColor = c;
        else
            Log::Warn("{}: sprite \"{}\" has a label colour that is not #RRGGBB or #RRGGBBAA", source, name);
    }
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
    loaded_ = true;
    std::filesystem::path file;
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

void SpriteCatalog::LoadFromText(std::string_view json, std::string_view source) {
    loaded_ = true;
    looks_.clear();
    reportedMissing_.clear();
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
    reportedMissing_.clear();
}

const SpriteLook& SpriteCatalog::Find(std::string_view name) {
    EnsureLoaded();
    if (auto it = looks_.find(name); it != looks_.end()) return it->second;
    if (reportedMissing_.insert(std::string(name)).second)
        Log::Warn("Sprite \"{}\" is not in sprites.json: drawn as a magenta box", name);
    return missing_;
}

bool SpriteCatalog::Contains(std::string_view name) {
    EnsureLoaded();
    return looks_.find(name) != looks_.end();
}

std::size_t SpriteCatalog::size() {
    EnsureLoaded();
    return looks_.size();
}

}  // namespace engine
