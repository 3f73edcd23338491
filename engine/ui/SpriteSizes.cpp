#include "engine/ui/SpriteSizes.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/platform/FileRead.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
struct Table {
    std::map<std::string, Vector2, std::less<>> file;
    std::map<std::string, Vector2, std::less<>> overrides;
    std::filesystem::path loadedRoot;
    bool loaded = false;
};
Table& T() {
    static Table t;
    return t;
}

std::optional<float> Num(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return std::nullopt;
    return it->get<float>();
}

std::optional<Vector2> SizeOf(const nlohmann::json& e) {
    if (!e.is_object()) return std::nullopt;
    std::optional<float> w, h;
    if (auto s = e.find("size"); s != e.end()) {
        if (s->is_array() && s->size() >= 2 && (*s)[0].is_number() && (*s)[1].is_number()) {
            w = (*s)[0].get<float>();
            h = (*s)[1].get<float>();
        } else if (s->is_object()) {
            w = Num(*s, "x") ? Num(*s, "x") : Num(*s, "width");
            h = Num(*s, "y") ? Num(*s, "y") : Num(*s, "height");
        }
    }
    if (!w) w = Num(e, "width") ? Num(e, "width") : Num(e, "w");
    if (!h) h = Num(e, "height") ? Num(e, "height") : Num(e, "h");
    if (!w || !h || !(*w > 0) || !(*h > 0) || *w > 1e6f || *h > 1e6f) return std::nullopt;
    return Vector2{*w, *h};
}

bool Parse(std::string_view text, std::map<std::string, Vector2, std::less<>>& out) {
    nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return false;
    if (j.is_object() && j.contains("sprites")) j = j["sprites"];
    out.clear();
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            if (auto s = SizeOf(it.value())) out[it.key()] = *s;
        return true;
    }
    if (j.is_array()) {
        for (auto& e : j) {
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) continue;
            if (auto s = SizeOf(e)) out[e["name"].get<std::string>()] = *s;
        }
        return true;
    }
    return false;
}

void EnsureLoaded() {
    Table& t = T();
    const auto& root = Resources::Root();
    if (t.loaded && t.loadedRoot == root) return;
    t.loaded = true;
    t.loadedRoot = root;
    t.file.clear();
    if (root.empty()) return;
    std::filesystem::path p = root / "Sprites" / "sprites.json";
    const std::optional<std::string> text = ReadWholeFile(p);
    if (!text) return;
    if (!Parse(*text, t.file))
        Log::Warn("sprite sizes: {} is not readable JSON; sprites have no native size", p.string());
}
}  // namespace

std::optional<Vector2> SpriteSizes::Get(std::string_view sprite) {
    Table& t = T();
    if (auto it = t.overrides.find(sprite); it != t.overrides.end()) return it->second;
    EnsureLoaded();
    if (auto it = t.file.find(sprite); it != t.file.end()) return it->second;
    return std::nullopt;
}

void SpriteSizes::Set(const std::string& sprite, Vector2 size) {
    T().overrides[sprite] = size;
}

void SpriteSizes::Clear() {
    T() = Table{};
}

bool SpriteSizes::LoadFromText(std::string_view json) {
    Table& t = T();
    std::map<std::string, Vector2, std::less<>> parsed;
    if (!Parse(json, parsed)) return false;
    t.file = std::move(parsed);
    t.loaded = true;
    t.loadedRoot = Resources::Root();
    return true;
}

}  // namespace engine
