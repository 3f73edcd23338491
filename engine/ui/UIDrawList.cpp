/*
 * Builds the draw list by walking the sorted canvases and turning each visible graphic into an
 * item in screen pixels. Canvas roots and layout are brought up to date before the walk, so that
 * items are built from current rects. Without a running engine the list is empty.
 */
#include "engine/ui/UIDrawList.h"

#include "engine/loop/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIWalk.h"

namespace engine {

namespace {
class DrawVisitor : public detail::UIVisitor {
public:
    explicit DrawVisitor(std::vector<UIDrawItem>& out) : out_(out) {}

    void Visit(const detail::CanvasPass& pass, const detail::UINode& node) override {
        Graphic* g = node.graphic;
        if (!g || g->canvasRenderer().cull || node.alpha <= 0) return;
        if (node.clipper && !node.clipper->DrawsOwnGraphic()) return;
        detail::ScreenQuad q = detail::ToScreen(pass, node);
        if (!q.valid) return;
        UIDrawItem item;
        if (node.clipped) {
            Rect visible = detail::Intersect(node.clip, q.bounds);
            if (visible.width <= 0 || visible.height <= 0) return;
            item.clip = node.clip;
        }
        item.screenRect = q.rect;
        item.rotation = q.rotation;
        // Font sizes follow the scale the rect is drawn at.
        Vector2 o = pass.WorldToScreen(node.LocalToWorld({0, 0}));
        Vector2 up = pass.WorldToScreen(node.LocalToWorld({0, 1}));
        // The on-screen length of one local unit upwards, which holds under rotation too: at
        // double scale it is 2, and a 14-unit font becomes 28 pixels.
        float ppu = (up - o).magnitude();
        if (!g->BuildDrawItem(item, ppu)) return;
        item.color.a *= node.alpha;
        for (UITextRun& r : item.runs) r.color.a *= node.alpha;
        // Text is exempt because its visible colours are in the runs, not in item.color.
        if (item.kind != UIDrawItem::Kind::Text && item.color.a <= 0) return;
        out_.push_back(std::move(item));
    }

private:
    std::vector<UIDrawItem>& out_;
};
}  // namespace

std::vector<UIDrawItem> CollectUIDrawList(int, int height) {
    std::vector<UIDrawItem> out;
    if (!Engine::CurrentOrNull()) return out;
    detail::UpdateCanvasRoots();
    LayoutRebuilder::RebuildAll(false);
    DrawVisitor visitor(out);
    for (const detail::CanvasPass& pass : detail::SortedCanvasPasses(static_cast<float>(height)))
        detail::WalkCanvas(pass, visitor);
    return out;
}

}  // namespace engine
