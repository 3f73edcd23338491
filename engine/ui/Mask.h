#pragma once
// Clipping of a subtree to a rectangle: RectMask2D clips to its own rect; Mask clips to its graphic's rect and can
// hide that graphic. Both also stop pointer raycasts outside their rect (a scroll view's hidden rows are not hit).
#include "engine/core/Component.h"

namespace engine {

class UIClipper : public Behaviour {
public:
    void OnAttached() override;
    /// Whether the clipper's own graphic is drawn.
    virtual bool DrawsOwnGraphic() const { return true; }
};

class RectMask2D : public UIClipper {};

class Mask : public UIClipper {
public:
    bool showMaskGraphic = true;
    bool DrawsOwnGraphic() const override { return showMaskGraphic; }
};

}  // namespace engine
