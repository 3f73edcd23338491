#pragma once
// Canvas: the root of a UI tree. A screen-space overlay canvas covers the screen: its root rect is the screen size
// divided by the scale factor and its world space is screen pixels (origin at the bottom left), so UI positions there
// read as pixels. A screen-space camera canvas covers the view of its camera (world units, in front of it); a world
// space canvas is placed by its transform and seen through the main camera.
//
// Drawing and pointer order: world and camera canvases below overlay ones; within those, by sortingOrder, then by
// hierarchy order (depth first, later siblings on top). A nested canvas draws as part of its parent unless it
// overrides the sorting, in which case it sorts on its own sortingOrder.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class CanvasScaler;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    /// A nested canvas that sorts on its own sortingOrder instead of drawing inside its parent.
    bool overrideSorting = false;
    /// Camera and world space canvases: the camera that sees the canvas; null uses Camera::main(). A camera canvas
    /// without any camera behaves as an overlay.
    Ref<Camera> worldCamera;
    /// Camera canvases: world units in front of the camera.
    float planeDistance = 100;
    float referencePixelsPerUnit = 100;

    /// Canvas units to screen pixels: the CanvasScaler's when the object has an enabled one, else the value set here.
    float scaleFactor() const;
    void SetScaleFactor(float value) { manualScaleFactor_ = value > 0 ? value : manualScaleFactor_; }

    /// True when no enabled canvas lies above this one.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    /// The canvas that sets the order this canvas draws in: itself when root or overriding, else its parent's.
    Canvas* sortingCanvas() const;
    /// The render mode as drawn: a nested canvas takes its root's; a camera canvas without a camera is an overlay.
    RenderMode effectiveRenderMode() const;
    /// The camera that projects this canvas to the screen; null for overlays.
    Camera* eventCamera() const;
    RectTransform* rectTransform() const;
    /// The screen area the canvas covers in pixels (bottom-left origin): the screen, or its camera's viewport.
    Rect pixelRect() const;

    /// Sizes and places the root rect of a screen-space canvas for the current screen (the UI pass does this every
    /// frame; call it after changing the screen or the scaler to see the result at once).
    void UpdateRootRect();
    /// The same for a canvas known to be a root and to have a RectTransform (no search for either).
    void UpdateRootRectOfRoot();
    /// Every enabled canvas's root rect and every layout, now.
    static void ForceUpdateCanvases();

    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasScaler;
    // The same answers for a canvas known to be a root (no search for it).
    Camera* RootEventCamera() const;
    RenderMode RootRenderMode(const Camera* eventCamera) const;
    Rect RootPixelRect(RenderMode mode) const;
    float RootScaleFactor(RenderMode mode) const;

    float manualScaleFactor_ = 1;
    // The first scaler beside it, linked when either attaches (GetComponent once more if it goes).
    mutable Ref<CanvasScaler> scaler_;
    mutable bool scalerLinked_ = false;
};

}  // namespace engine
