#pragma once
// Graphic: the base of everything the UI draws and the pointer can hit (Image, Text). `color` is the graphic's own
// colour; the canvas renderer colour multiplies it and is what control transitions (a pressed button's tint, a
// toggle's checkmark) change, so game code that sets `color` and a control that tints do not fight.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class Canvas;
class RectTransform;

struct CanvasRenderer {
    Color color = Color::white();
    /// Not drawn (still hit by the pointer when raycastTarget).
    bool cull = false;
    void SetColor(const Color& c) { color = c; }
    Color GetColor() const { return color; }
    void SetAlpha(float a) { color.a = a; }
    float GetAlpha() const { return color.a; }
};

class Graphic : public Behaviour, public IColorTarget {
public:
    Color color = Color::white();
    /// Whether the pointer can hit this graphic.
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    /// The nearest enabled canvas above (or on) this object.
    Canvas* canvas() const;
    CanvasRenderer& canvasRenderer() { return renderer_; }
    const CanvasRenderer& canvasRenderer() const { return renderer_; }

    /// Sizes the rect to the graphic's natural size (a sprite's pixels, a text's preferred size).
    virtual void SetNativeSize() {}
    /// The renderer colour changes at once (the duration is accepted for source compatibility).
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);

    Color GetTweenColor() const override { return color; }
    void SetTweenColor(const Color& c) override { color = c; }

    /// Fills the geometry and look of `item` (rect and clip are set by the caller); false draws nothing.
    /// `pixelsPerUnit` converts this graphic's units to screen pixels (font sizes).
    virtual bool BuildDrawItem(UIDrawItem& item, float pixelsPerUnit) const;

    void OnAttached() override;

protected:
    CanvasRenderer renderer_;
};

}  // namespace engine
