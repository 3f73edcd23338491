/*
 * Ties a graphic to its object's RectTransform, finds its canvas through the same kind of link,
 * and mixes its two colours for drawing.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

// Searches from this object upward and passes over a disabled canvas to try the ones above it.
Canvas* Graphic::canvas() const {
    for (GameObject* g = gameObject(); g; g = g->parentObject()) {
        auto* rt = dynamic_cast<RectTransform*>(g->transform());
        if (rt && rt->uiCanvas && rt->uiCanvas->enabled()) return rt->uiCanvas.Get();
    }
    return nullptr;
}

// The first graphic keeps the link; a refused one stays on the object unlinked.
void Graphic::OnAttached() {
    auto* rt = rectTransform();
    if (!rt) {
        Log::Warn(
            "a graphic on '{}' needs a RectTransform (create the object with ui::CreateUIObject); it is not drawn",
            name());
        return;
    }
    if (rt->uiGraphic) {
        Log::Warn("'{}' already has a graphic; the second one is not drawn", name());
        return;
    }
    rt->uiGraphic = this;
    rt->uiLinks |= RectTransform::kLinkGraphic;
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) {
    renderer_.SetAlpha(alpha);
}

void Graphic::CrossFadeColor(const Color& target, float, bool, bool useAlpha) {
    Color c = target;
    // Keeps the current renderer alpha, so a graphic faded to 0 stays invisible while its tint
    // changes.
    if (!useAlpha) c.a = renderer_.color.a;
    renderer_.SetColor(c);
}

bool Graphic::BuildDrawItem(UIDrawItem& item, float) const {
    item.kind = UIDrawItem::Kind::Rect;
    const Color& r = renderer_.color;
    // A green of 0.5 under a renderer green of 0.5 is drawn as 0.25; a white renderer colour
    // changes nothing.
    item.color = {color.r * r.r, color.g * r.g, color.b * r.b, color.a * r.a};
    return true;
}

}  // namespace engine
