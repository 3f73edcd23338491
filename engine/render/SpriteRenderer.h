#pragma once
// SpriteRenderer: draws a sprite (a name looked up in the sprite catalogue) at its object's transform, centred on
// the object, tinted by `color`. Renderers draw by sorting layer, then sortingOrder, then farther z first, then
// creation order; a SortingGroup above a renderer makes its subtree sort as one unit.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/tween/TweenTargets.h"

namespace engine {

enum class SpriteDrawMode {
    Simple,  // the sprite's own size, scaled by the transform
    Sliced,  // stretched to `size`; rounded corners keep their radius
    Tiled,   // `size` covered with whole tiles of the sprite's own size (stretched a little to fit)
};

class SpriteRenderer : public Behaviour, public IColorTarget {
public:
    std::string sprite;  // empty: draws nothing
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1};  // world units, before the transform's scale; used by Sliced and Tiled

    std::string sortingLayerName() const;
    /// An unknown name selects "Default", with a logged warning.
    void SetSortingLayerName(const std::string& name);
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id);

    /// The size drawn, before the transform: the sprite's own size in Simple mode, else `size`.
    Vector2 drawnSize() const;
    /// The world box the sprite covers (rotation and scale included); zero size at the position when `sprite` is
    /// empty.
    Bounds bounds() const;

    Color GetTweenColor() const override { return color; }
    void SetTweenColor(const Color& c) override { color = c; }

private:
    int sortingLayerID_ = 0;
};

}  // namespace engine
