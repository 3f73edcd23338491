/*
 * Tells layouts how large an image wants to be and fills in the draw item that shows it. Sizing,
 * layout and aspect correction go through nativeSize, which asks the sprite table anew at each
 * call, so this code keeps no size to refresh when the sprite name changes. An unknown size counts
 * as 0 for layout and switches aspect correction off.
 */
#include "engine/ui/Image.h"

#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSizes.h"

namespace engine {

std::optional<Vector2> Image::nativeSize() const {
    if (sprite.empty()) return std::nullopt;
    return SpriteSizes::Get(sprite);
}

void Image::SetNativeSize() {
    auto size = nativeSize();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (!size) {
        if (!sprite.empty()) Log::Warn("SetNativeSize: sprite '{}' has no size in the sprite table", sprite);
        return;
    }
    Vector2 a = rt->anchorMin(), b = rt->anchorMax();
    // Stretched anchors would add the parent's size to the size delta: collapse them to their middle so the size
    // is the sprite's wherever it sits.
    if (a != b) rt->SetAnchors({(a.x + b.x) / 2, (a.y + b.y) / 2}, {(a.x + b.x) / 2, (a.y + b.y) / 2});
    rt->SetSizeDelta(*size);
}

float Image::preferredWidth() const {
    auto s = nativeSize();
    return s ? s->x : 0;
}

float Image::preferredHeight() const {
    auto s = nativeSize();
    return s ? s->y : 0;
}

bool Image::BuildDrawItem(UIDrawItem& item, float ppu) const {
    Graphic::BuildDrawItem(item, ppu);
    if (!sprite.empty()) {
        item.kind = UIDrawItem::Kind::Sprite;
        item.sprite = sprite;
    }
    if (type == Type::Filled) {
        float f = Mathf::Clamp01(fillAmount);
        // At 0 nothing of the image shows, so false is returned with the item only partly filled
        // in.
        if (f <= 0) return false;
        item.fillAmount = f;
        // Converted by number: both enums must list their methods in the same order.
        item.fillMethod = static_cast<UIFillMethod>(static_cast<int>(fillMethod));
        item.fillOrigin = fillOrigin;
        item.fillClockwise = fillClockwise;
    }
    if (preserveAspect && item.rotation == 0)
        if (auto s = nativeSize();
            s && s->x > 0 && s->y > 0 && item.screenRect.width > 0 && item.screenRect.height > 0) {
            Rect& r = item.screenRect;
            float want = s->x / s->y, have = r.width / r.height;
            // Shrinks the longer side and centres the result: a square sprite in a 200x100 rect
            // has want 1 and have 2, so the width becomes 100 and x moves by 50.
            if (have > want) {
                float w = r.height * want;
                r.x += (r.width - w) / 2;
                r.width = w;
            } else {
                float h = r.width / want;
                r.y += (r.height - h) / 2;
                r.height = h;
            }
        }
    return true;
}

}  // namespace engine
