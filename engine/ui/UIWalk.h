#pragma once
// The UI pass's view of the canvases: which to walk, in what order, and each object's world placement, rect,
// canvas-group state and clip as a depth-first walk finds them. Raycasts and the draw list both walk this way, so
// what the pointer hits is what is drawn on top. Internal to the UI module.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace engine {
class GameObject;
class Graphic;
class RectTransform;
class UIClipper;
}  // namespace engine

namespace engine::detail {

struct UINode {
    GameObject* go = nullptr;
    RectTransform* rt = nullptr;   // null for a plain Transform inside a canvas
    Graphic* graphic = nullptr;    // the enabled graphic of the object, if any
    UIClipper* clipper = nullptr;  // the enabled clipper of the object, if any
    // World placement: world = pos + rot * (scale . local).
    Vector3 pos;
    Quaternion rot;
    Vector3 scale{1, 1, 1};
    bool rotated = false;
    Rect rect;  // local
    // Canvas groups above and on this object.
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    // The clip of the masks above this object (screen pixels, top-left origin).
    bool clipped = false;
    Rect clip;

    Vector3 LocalToWorld(Vector2 local) const;
    /// False when the placement cannot be inverted (a zero scale).
    bool WorldToLocal(const Vector3& world, Vector2& local) const;
};

struct CanvasPass {
    Canvas* canvas = nullptr;  // the root or overriding canvas this pass walks
    RenderMode mode = RenderMode::ScreenSpaceOverlay;
    Camera* camera = nullptr;  // null for overlays
    int sortingOrder = 0;
    float screenHeight = 0;

    /// Screen pixels, bottom-left origin.
    Vector2 WorldToScreen(const Vector3& world) const;
    Vector3 ScreenToWorld(Vector2 screen) const;
};

/// Screen placement of a node's rect in top-left pixels: the rect before rotation, the clockwise rotation in degrees,
/// and the bounding box.
struct ScreenQuad {
    Rect rect;
    float rotation = 0;
    Rect bounds;
    bool valid = false;
};
ScreenQuad ToScreen(const CanvasPass& pass, const UINode& node);
Rect Intersect(const Rect& a, const Rect& b);

/// Drives the root rect of every enabled screen-space canvas.
void UpdateCanvasRoots();
/// The canvases to walk, back to front (world and camera canvases, then overlays; by sortingOrder, then hierarchy).
std::vector<CanvasPass> SortedCanvasPasses(float screenHeight);

class UIVisitor {
public:
    virtual ~UIVisitor() = default;
    virtual void Visit(const CanvasPass& pass, const UINode& node) = 0;
};
/// Depth first, parents before children, later siblings later; inactive objects and nested canvases that sort on
/// their own are skipped.
void WalkCanvas(const CanvasPass& pass, UIVisitor& visitor);
/// What a walk does to the rects of the canvas (each brought into agreement with its parent's rect), without the
/// rest of the walk: only the marked objects are visited.
void ReconcileCanvas(const CanvasPass& pass);

}  // namespace engine::detail
