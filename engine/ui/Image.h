#pragma once
// Image: a sprite (by name, looked up in sprites.json by the renderer) or, without one, a plain coloured rectangle.
// A Filled image shows `fillAmount` of itself the way `fillMethod` says.
#include <optional>
#include <string>

#include "engine/tween/TweenTargets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

class Image : public Graphic, public IFillTarget, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::string sprite;
    Type type = Type::Simple;
    /// Filled images only; read clamped to 0..1.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    /// The sprite's size in pixels from the sprite table; none without a sprite or an entry.
    std::optional<Vector2> nativeSize() const;
    /// sizeDelta becomes the sprite's size (nothing changes, with a warning, when the size is unknown).
    void SetNativeSize() override;

    float GetTweenFill() const override { return fillAmount; }
    void SetTweenFill(float amount) override { fillAmount = Mathf::Clamp01(amount); }

    bool BuildDrawItem(UIDrawItem& item, float pixelsPerUnit) const override;

    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredWidth() const override;
    float preferredHeight() const override;
};

}  // namespace engine
