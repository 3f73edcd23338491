/*
 * Flattens the scene into a back-to-front list of polygons, labels and pictures in screen pixels
 * with a top-left origin. BuildRenderList orders the cameras, sorts the sprites once for all of
 * them, and for each visible camera emits a background and then its sprites; UI items come last.
 * World sprites and UI images both get their polygon from ShapeOutline and share the label and
 * picture helpers. Since items are drawn in list order, the order of the push_back calls is the
 * layering, and a clip with negative width means no clipping.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// One level of the drawing order. The instance id settles full ties, so overlapping sprites with
// equal settings keep a fixed order from frame to frame.
struct SortKey {
    int layer;
    int order;
    float z;
    std::int64_t id;
    bool operator<(const SortKey& o) const {
        if (layer != o.layer) return layer < o.layer;
        if (order != o.order) return order < o.order;
        if (z != o.z) return z > o.z;  // farther from the camera (larger z) first
        return id < o.id;
    }
};

// A sprite in group B inside group A has the path A, B, sprite. Comparing paths level by level
// lets the outermost difference decide.
struct SortEntry {
    SpriteRenderer* renderer;
    std::vector<SortKey> path;  // enclosing sorting groups, outermost first, then the renderer itself
};

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A negative width stands for an unlimited rectangle, so the other one is returned whole. Disjoint
// rectangles give a size of zero, not a negative one, which would read as unlimited.
Rect Intersect(const Rect& a, const Rect& b) {
    if (a.width < 0) return b;
    if (b.width < 0) return a;
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Negative width is excluded first because it means unclipped, not empty.
bool EmptyClip(const Rect& r) {
    return r.width >= 0 && (r.width <= 0 || r.height <= 0);
}

// More points for larger circles: a 50 px radius gets 30, and the limits keep tiny ones at 16 and
// huge ones at 96.
int CircleSegments(float radiusPx) {
    return std::clamp(static_cast<int>(std::lround(radiusPx * 0.6f)), 16, 96);
}

// Truncates to whole pixels, so a box 50 high gives 17, not 17.5.
float LabelFontSize(float boxHeight) {
    return static_cast<float>(std::clamp(static_cast<int>(boxHeight * 0.35f), 6, 72));
}

// Emits steps + 1 points, both ends included. `steps` must be positive because it divides.
void AppendArc(std::vector<Vector2>& out, Vector2 c, float r, float a0, float a1, int steps) {
    for (int i = 0; i <= steps; ++i) {
        float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
}

RenderItem TextItem(const std::string& text, const Color& color, float fontSize, const Rect& box, float angle,
                    const Rect& clip) {
    RenderItem t;
    t.kind = RenderItem::Kind::Text;
    t.box = box;
    t.runs.push_back({text, color, fontSize});
    t.angle = angle;
    t.clip = clip;
    return t;
}

// The picture of a look centred on `c` in a `w` x `h` box turned `angle` degrees clockwise; a kept label takes the
// bottom of the box, the picture the rest. Both are drawn only where the backend has the picture.
void AppendPicture(RenderList& out, const SpriteLook& look, Vector2 c, float w, float h, float angle, Color tint,
                   float labelAlpha, bool flipX, bool flipY, const Rect& clip) {
    const SpritePicture& pic = look.picture;
    float ph = h;
    if (pic.label && !look.label.empty()) {
        // With h = 100 the label band is 30 and the picture keeps 70. The label's centre moves 35
        // down from `c` and the picture's 15 up, so the two meet without overlapping.
        const float band = 0.3f * h;
        ph = h - band;
        // Along the box's own down and up: the label's band below, the picture's room above.
        const float rad = angle * Mathf::Deg2Rad, sn = std::sin(rad), cs = std::cos(rad);
        // Screen y grows downward and the angle is clockwise: at 0 this is (0, 1), at 90 degrees
        // (-1, 0). Offsetting along it keeps the label at the box's own bottom when the sprite is
        // turned.
        const Vector2 down{-sn, cs};
        const Vector2 lc{c.x + down.x * (h - band) / 2, c.y + down.y * (h - band) / 2};
        Color colour = look.labelColor;
        colour.a *= labelAlpha;
        // Sized from 0.7 of the full height rather than from the band: for h = 100 that is 24,
        // which fits the band of 30.
        RenderItem label = TextItem(look.label, colour, LabelFontSize(0.7f * h),
                                    {lc.x - w / 2, lc.y - band / 2, w, band}, angle, clip);
        label.withPicture = pic.code;
        out.items.push_back(std::move(label));
        c = {c.x - down.x * band / 2, c.y - down.y * band / 2};
    }
    RenderItem item;
    item.kind = RenderItem::Kind::Picture;
    item.picture = pic.code;
    item.color = Multiply(pic.tint, tint);
    // pic.size scales the picture about its centre, within the room left after the label band.
    const float pw = w * pic.size;
    ph *= pic.size;
    item.box = {c.x - pw / 2, c.y - ph / 2, pw, ph};
    item.angle = angle;
    item.flipX = flipX;
    item.flipY = flipY;
    item.clip = clip;
    out.items.push_back(std::move(item));
}

// Projects the sprite's outline through its transform and the camera, so rotation and scale are
// already in the polygon's points. Labels and pictures are boxes instead and need a separate pixel
// size and angle.
void AddWorldSprite(RenderList& out, const Camera& cam, const Rect& camPx, SpriteRenderer& sr) {
    SpriteCatalog& catalog = SpriteCatalog::Current();
    const SpriteLook& look = catalog.Find(sr.sprite);
    Transform* t = sr.transform();
    Vector2 size = sr.drawMode == SpriteDrawMode::Simple ? look.size : sr.size;
    // Written as a negated comparison so that NaN sizes are rejected along with zero and negative
    // ones.
    if (!(size.x > 0) || !(size.y > 0)) return;
    const float H = static_cast<float>(out.height);
    // Mirrors in local space, before the transform, so a flip turns the sprite about its own
    // origin. The result goes from y up to the list's y down.
    auto toScreen = [&](float lx, float ly) {
        Vector3 s = cam.WorldToScreenPoint(t->TransformPoint({sr.flipX ? -lx : lx, sr.flipY ? -ly : ly, 0}));
        return Vector2{s.x, H - s.y};
    };

    // Cull against the camera's viewport first.
    Vector2 corners[4] = {toScreen(-size.x / 2, -size.y / 2), toScreen(size.x / 2, -size.y / 2),
                          toScreen(size.x / 2, size.y / 2), toScreen(-size.x / 2, size.y / 2)};
    // The test uses the upright box around the four projected corners, so a rotated sprite may
    // pass while only its box touches the viewport; nothing visible is dropped.
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return;
    if (x1 < camPx.x || x0 > camPx.xMax() || y1 < camPx.y || y0 > camPx.yMax()) return;

    Vector3 scale = t->lossyScale();
    // orthographicSize is half the view's height in world units: a 600 px viewport at size 5 gives
    // 60 px per unit. The floor prevents division by zero.
    float pxPerUnit = cam.pixelRect().height / (2 * std::max(cam.orthographicSize, 1e-4f));
    float pxScale = pxPerUnit * std::max(std::fabs(scale.x), std::fabs(scale.y));
    // An unknown look keeps its own colour; the renderer's tint applies only to known ones.
    Color color = look.known ? Multiply(look.color, sr.color) : look.color;

    // Rounded corners keep their size in sliced and tiled modes, as nine-sliced art would.
    float radius = 0.2f * std::min(look.size.x, look.size.y);
    if (sr.drawMode == SpriteDrawMode::Simple) radius = 0.2f * std::min(size.x, size.y);
    int nx = 1, ny = 1;
    if (sr.drawMode == SpriteDrawMode::Tiled) {
        // Rounds to whole tiles, which then stretch or shrink to fill the size exactly: 5 units of
        // a 2 unit look give 3 tiles of about 1.67. The cap of 64 per axis bounds the number of
        // items.
        nx = std::clamp(static_cast<int>(std::lround(size.x / look.size.x)), 1, 64);
        ny = std::clamp(static_cast<int>(std::lround(size.y / look.size.y)), 1, 64);
    }
    float tw = size.x / static_cast<float>(nx), th = size.y / static_cast<float>(ny);
    int segments = CircleSegments(0.5f * std::min(tw, th) * pxScale);
    // Built once around the origin and shifted to each tile's centre below.
    std::vector<Vector2> outline = ShapeOutline(look.shape, tw, th, radius, segments);
    // Left empty for an unknown look, which also skips the picture at the end.
    const PictureCode picture = look.known ? look.picture.code : PictureCode{};
    for (int iy = 0; iy < ny; ++iy) {
        for (int ix = 0; ix < nx; ++ix) {
            // Centre of the tile: for width 6 and 3 tiles the centres are -2, 0 and 2.
            float cx = -size.x / 2 + tw * (static_cast<float>(ix) + 0.5f);
            float cy = -size.y / 2 + th * (static_cast<float>(iy) + 0.5f);
            RenderItem item;
            item.color = color;
            item.clip = camPx;
            // Ties the shape to the picture that takes its place. A look with `backing` leaves the
            // shape untied, so it stays behind the picture.
            if (!look.picture.backing) item.unlessPicture = picture;
            item.points.reserve(outline.size());
            for (const Vector2& p : outline) item.points.push_back(toScreen(cx + p.x, cy + p.y));
            out.items.push_back(std::move(item));
        }
    }

    const Vector2 c = toScreen(0, 0);
    // Negative scale mirrors but must not make the box negative, hence the absolute values.
    const float w = std::fabs(size.x * scale.x) * pxPerUnit, h = std::fabs(size.y * scale.y) * pxPerUnit;
    // World angles grow counter-clockwise, item angles clockwise.
    const float angle = -t->eulerAngles().z;
    if (look.known && !look.label.empty()) {
        Color lc = look.labelColor;
        lc.a *= sr.color.a;
        RenderItem label = TextItem(look.label, lc, LabelFontSize(h), {c.x - w / 2, c.y - h / 2, w, h}, angle, camPx);
        label.unlessPicture = picture;
        out.items.push_back(std::move(label));
    }
    // Flip and negative scale are combined as an exclusive or: a flipped sprite under a negative
    // scale is mirrored twice and comes out unflipped.
    if (picture)
        AppendPicture(out, look, c, w, h, angle, sr.color, sr.color.a, sr.flipX != (scale.x < 0),
                      sr.flipY != (scale.y < 0), camPx);
}

// Rectangles are already in screen pixels, so nothing is projected. Text returns early and ignores
// fillAmount.
void AddUIItem(RenderList& out, const UIDrawItem& ui) {
    const Rect& r = ui.screenRect;
    if (!(r.width > 0) || !(r.height > 0)) return;
    if (ui.kind == UIDrawItem::Kind::Text) {
        if (EmptyClip(ui.clip)) return;
        RenderItem t;
        t.kind = RenderItem::Kind::Text;
        t.box = r;
        t.runs = ui.runs;
        t.hAlign = ui.hAlign;
        t.vAlign = ui.vAlign;
        t.color = ui.color;
        t.clip = ui.clip;
        t.gradient = ui.gradient;
        t.font = ui.font;
        out.items.push_back(std::move(t));
        return;
    }
    // Fill is horizontal from the left: clip the shape to the filled part.
    Rect clip = ui.clip;
    float fill = Mathf::Clamp01(ui.fillAmount);
    // A rectangle at x 100, 200 wide and filled to 0.25 is clipped to 100..150. Clipping rather
    // than narrowing keeps the outline, label and picture undistorted.
    if (fill < 1) clip = Intersect(clip, {r.x, r.y, r.width * fill, r.height});
    if (EmptyClip(clip)) return;

    SpriteLook look;  // a plain rectangle for Rect items and sprite-less images
    const SpriteLook* used = &look;
    if (ui.kind == UIDrawItem::Kind::Sprite && !ui.sprite.empty()) used = &SpriteCatalog::Current().Find(ui.sprite);
    Color color = used->known ? Multiply(used->color, ui.color) : used->color;
    // The look's size is in world units, while this outline is in pixels.
    float radius = 0.2f * std::min(used->size.x, used->size.y) * SpriteCatalog::kPixelsPerUnit;
    std::vector<Vector2> outline =
        ShapeOutline(used->shape, r.width, r.height, radius, CircleSegments(0.5f * std::min(r.width, r.height)));
    Vector2 c = r.center();
    const PictureCode picture = used->known ? used->picture.code : PictureCode{};
    RenderItem item;
    item.color = color;
    item.clip = clip;
    if (!used->picture.backing) item.unlessPicture = picture;
    // Outlines have y up, so y is subtracted to get screen coordinates.
    for (const Vector2& p : outline) item.points.push_back({c.x + p.x, c.y - p.y});
    out.items.push_back(std::move(item));
    if (used->known && !used->label.empty()) {
        Color lc = used->labelColor;
        lc.a *= ui.color.a;
        RenderItem label = TextItem(used->label, lc, LabelFontSize(r.height), r, 0, clip);
        label.unlessPicture = picture;
        out.items.push_back(std::move(label));
    }
    if (picture) AppendPicture(out, *used, c, r.width, r.height, 0, ui.color, ui.color.a, false, false, clip);
}

}  // namespace

std::vector<Vector2> ShapeOutline(SpriteShape shape, float w, float h, float cornerRadius, int segments) {
    const float hx = w / 2, hy = h / 2;
    const float pi = Mathf::PI;
    // At least 8 points also guarantees at least 2 steps for each corner arc.
    segments = std::max(segments, 8);
    std::vector<Vector2> out;
    switch (shape) {
        case SpriteShape::Rect:
            out = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
            break;
        case SpriteShape::Triangle:
            out = {{-hx, -hy}, {hx, -hy}, {0, hy}};
            break;
        case SpriteShape::Diamond:
            out = {{0, -hy}, {hx, 0}, {0, hy}, {-hx, 0}};
            break;
        case SpriteShape::Circle:
        case SpriteShape::Ellipse: {
            float rx = hx, ry = hy;
            // A circle takes the shorter side, so a 4 x 2 box gives radius 1; an ellipse fills the
            // box.
            if (shape == SpriteShape::Circle) rx = ry = std::min(hx, hy);
            for (int i = 0; i < segments; ++i) {
                float a = 2 * pi * static_cast<float>(i) / static_cast<float>(segments);
                out.push_back({rx * std::cos(a), ry * std::sin(a)});
            }
            break;
        }
        case SpriteShape::RoundRect:
        case SpriteShape::Capsule: {
            float r =
                shape == SpriteShape::Capsule ? std::min(hx, hy) : std::clamp(cornerRadius, 0.0f, std::min(hx, hy));
            // With no radius each arc would collapse into repeated copies of one corner, so the
            // plain rectangle is used.
            if (r <= 0) return ShapeOutline(SpriteShape::Rect, w, h, 0, segments);
            int steps = std::max(2, segments / 4);
            // Corners run lower right, upper right, upper left, lower left; the straight sides are
            // the gaps between consecutive arcs. With 32 segments each arc has 8 steps, 36 points
            // in all.
            AppendArc(out, {hx - r, -hy + r}, r, -pi / 2, 0, steps);
            AppendArc(out, {hx - r, hy - r}, r, 0, pi / 2, steps);
            AppendArc(out, {-hx + r, hy - r}, r, pi / 2, pi, steps);
            AppendArc(out, {-hx + r, -hy + r}, r, pi, 3 * pi / 2, steps);
            break;
        }
    }
    return out;
}

void AppendUIDrawItems(RenderList& out, const std::vector<UIDrawItem>& items) {
    for (const UIDrawItem& ui : items) AddUIItem(out, ui);
}

std::vector<SpriteRenderer*> SortedSpriteRenderers() {
    std::vector<SortEntry> entries;
    for (SpriteRenderer* r : FindObjectsOfType<SpriteRenderer>()) {
        if (!r->enabled()) continue;
        SortEntry e{r, {}};
        // Starts at the renderer's own object, so a group on that same object counts too.
        for (GameObject* g = r->gameObject(); g; g = g->parentObject()) {
            SortingGroup* group = g->GetComponent<SortingGroup>();
            if (!group || !group->enabled()) continue;
            e.path.push_back({SortingLayer::GetLayerValueFromID(group->sortingLayerID()), group->sortingOrder,
                              group->transform()->position().z, group->GetInstanceID()});
        }
        // The walk went from the inside out, but comparison must begin at the outermost group.
        std::reverse(e.path.begin(), e.path.end());
        e.path.push_back({SortingLayer::GetLayerValueFromID(r->sortingLayerID()), r->sortingOrder,
                          r->transform()->position().z, r->GetInstanceID()});
        entries.push_back(std::move(e));
    }
    // Sprites of one group share its key, id included, so no outside sprite can land between them.
    // In the same layer, a sprite of order 99 inside a group of order 1 still draws before a loose
    // sprite of order 2.
    std::stable_sort(entries.begin(), entries.end(), [](const SortEntry& a, const SortEntry& b) {
        return std::lexicographical_compare(a.path.begin(), a.path.end(), b.path.begin(), b.path.end());
    });
    std::vector<SpriteRenderer*> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.renderer);
    return out;
}

RenderList BuildRenderList(int width, int height) {
    RenderList out;
    out.width = width;
    out.height = height;
    const float W = static_cast<float>(width), H = static_cast<float>(height);

    std::vector<Camera*> cameras;
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->enabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

    std::vector<SpriteRenderer*> sprites;
    if (!cameras.empty()) sprites = SortedSpriteRenderers();
    for (Camera* cam : cameras) {
        Rect pr = cam->pixelRect();
        // Converts the camera's bottom-left rectangle to top-left: on a 600 px high screen, y 0
        // with height 300 becomes y 300, the lower half. Cutting it to the screen lets cameras
        // wholly outside be skipped.
        Rect px = Intersect({pr.x, H - pr.y - pr.height, pr.width, pr.height}, {0, 0, W, H});
        if (px.width <= 0 || px.height <= 0) continue;
        RenderItem bg;
        bg.color = cam->backgroundColor;
        // The background is flagged opaque, so any alpha in the camera's colour is overridden.
        bg.color.a = 1;
        bg.opaque = true;
        bg.points = {{px.x, px.y}, {px.xMax(), px.y}, {px.xMax(), px.yMax()}, {px.x, px.yMax()}};
        out.items.push_back(std::move(bg));
        for (SpriteRenderer* sr : sprites)
            if (!sr->sprite.empty()) AddWorldSprite(out, *cam, px, *sr);
    }

    // Runs even when no camera is enabled, so UI still appears.
    AppendUIDrawItems(out, CollectUIDrawList(width, height));
    return out;
}

}  // namespace engine
