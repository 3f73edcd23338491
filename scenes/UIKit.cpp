/*
 * Composes scene UI from two kinds of step: UIObject creates an object and places its rect, while
 * AddImage and AddText put a graphic on an object that already exists. MakeImage, MakeText and
 * MakeButton chain these steps and return the component rather than the object, so callers reach
 * the object through it. Localize comes last, on a text that has already been built.
 */
#include "scenes/UIKit.h"

#include "data/MultilingualConfig.h"
#include "engine/l10n/LocalizeStringEvent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace gg::scenes {

using namespace engine;

GameObject* UIObject(const std::string& name, Transform* parent, const RectDef& rect) {
    GameObject* go = ui::CreateUIObject(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchors(rect.anchorMin, rect.anchorMax);
    rt->SetPivot(rect.pivot);
    // The size adds to the span between the anchors: with both anchors at one point {100, 100} is
    // the full size, while anchors {0, 0} and {1, 1} with size {0, 0} fill the parent.
    rt->SetSizeDelta(rect.size);
    rt->SetAnchoredPosition(rect.position);
    return go;
}

GameObject* OverlayCanvas(const std::string& name, Transform* parent, int sortingOrder) {
    GameObject* go = ui::CreateUIObject(name, parent);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = sortingOrder;
    return go;
}

Image* AddImage(GameObject* go, const std::string& sprite, Color color) {
    auto* image = go->AddComponent<Image>();
    image->sprite = sprite;
    image->color = color;
    return image;
}

Text* AddText(GameObject* go, const TextDef& def) {
    auto* text = go->AddComponent<Text>();
    text->text = def.text;
    text->fontSize = def.fontSize;
    text->alignment = def.alignment;
    text->color = def.color;
    // Keeps captions from catching the pointer, so a tap on a button's label reaches the button's
    // own image.
    text->raycastTarget = false;
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    return text;
}

Image* MakeImage(const std::string& name, Transform* parent, const RectDef& rect, const std::string& sprite,
                 Color color) {
    return AddImage(UIObject(name, parent, rect), sprite, color);
}

Text* MakeText(const std::string& name, Transform* parent, const RectDef& rect, const TextDef& def) {
    return AddText(UIObject(name, parent, rect), def);
}

Button* MakeButton(const std::string& name, Transform* parent, const RectDef& rect, const std::string& sprite,
                   const TextDef& label) {
    GameObject* go = UIObject(name, parent, rect);
    AddImage(go, sprite);
    auto* button = go->AddComponent<Button>();
    MakeText("Text", go->transform(), Stretch(), label);
    return button;
}

MultilingualConfig* Localize(Text* text, const std::string& table, const std::string& key) {
    GameObject* go = text->gameObject();
    go->AddComponent<LocalizeStringEvent>();
    auto* config = go->AddComponent<MultilingualConfig>();
    config->key = key;
    config->languageTableName = table;
    return config;
}

}  // namespace gg::scenes
