#pragma once
// Runs layouts: ForceRebuildLayoutImmediate places and sizes everything under a rect now (widths first, bottom up
// then top down, then heights), so positions read right after are final. The UI pass runs every layout each frame
// (see LayoutGroup.h for what a pass changes).
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    /// The layout that `rect` belongs to places every child again on the next UI pass.
    static void MarkLayoutForRebuild(RectTransform* rect);
    /// Every enabled layout, topmost first. `force` places children even where nothing changed.
    static void RebuildAll(bool force);
};

namespace LayoutUtility {
/// The sizes the object's layout elements ask for on `axis` (0 width, 1 height).
float GetMinSize(const RectTransform* rect, int axis);
float GetPreferredSize(const RectTransform* rect, int axis);
float GetFlexibleSize(const RectTransform* rect, int axis);
}  // namespace LayoutUtility

}  // namespace engine
