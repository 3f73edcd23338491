#pragma once
// Small builders for the interface objects of the scenes: a rect placed against its parent, images, texts, buttons
// and translated texts. Positions and sizes are canvas pixels.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gg {
class MultilingualConfig;
}

namespace gg::scenes {

/// Where a rect sits: its anchors and pivot in the parent (0..1), its offset from the anchor and its size. The
/// default is a 100 x 100 rect at the parent's centre.
struct RectDef {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{0, 0};
    engine::Vector2 size{100, 100};
};

/// Covers the parent exactly.
inline RectDef Stretch() {
    return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0.5f, 0.5f}, .position = {0, 0}, .size = {0, 0}};
}

struct TextDef {
    std::string text;
    int fontSize = 24;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
    engine::Color color = engine::Color::white();
};

engine::GameObject* UIObject(const std::string& name, engine::Transform* parent, const RectDef& rect);
/// An overlay canvas root (screen pixels) drawn at `sortingOrder`.
engine::GameObject* OverlayCanvas(const std::string& name, engine::Transform* parent, int sortingOrder);
engine::Image* AddImage(engine::GameObject* go, const std::string& sprite,
                        engine::Color color = engine::Color::white());
engine::Text* AddText(engine::GameObject* go, const TextDef& def);
engine::Image* MakeImage(const std::string& name, engine::Transform* parent, const RectDef& rect,
                         const std::string& sprite, engine::Color color = engine::Color::white());
engine::Text* MakeText(const std::string& name, engine::Transform* parent, const RectDef& rect, const TextDef& def);
/// A button with a sprite and a centred label child named "Text".
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, const RectDef& rect,
                           const std::string& sprite, const TextDef& label);
/// Binds `text` to entry `key` of `table`; the text shows that entry in the current language.
MultilingualConfig* Localize(engine::Text* text, const std::string& table, const std::string& key);

}  // namespace gg::scenes
