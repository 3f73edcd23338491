#pragma once
// Builds the RenderList of the current state: for each enabled camera (by depth) its background, then the sprite
// renderers it sees in drawing order; then the UI draw list over everything.
#include <vector>

#include "engine/render/RenderList.h"
#include "engine/render/SpriteCatalog.h"

namespace engine {

class SpriteRenderer;

/// Active and enabled sprite renderers in drawing order (back to front): sorting layer, then sorting order, then
/// farther z first, then creation order; a SortingGroup sorts its subtree as one unit at the group's place.
std::vector<SpriteRenderer*> SortedSpriteRenderers();

/// A sprite shape's outline, centred on the origin, y up, counter-clockwise. `cornerRadius` rounds roundrect
/// corners; `segments` is the number of points of a full circle (arcs use a share of it).
std::vector<Vector2> ShapeOutline(SpriteShape shape, float width, float height, float cornerRadius, int segments);

/// Appends UI items (screen pixels, top-left origin) as the backend draws them: rectangles and sprites filled from
/// the left by fillAmount and clipped, sprite labels, and text runs.
void AppendUIDrawItems(RenderList& out, const std::vector<UIDrawItem>& items);

/// `width` x `height` should be the screen's size: cameras project through Screen.
RenderList BuildRenderList(int width, int height);

}  // namespace engine
