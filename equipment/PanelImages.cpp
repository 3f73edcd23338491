#include "equipment/PanelImages.h"

#include "engine/render/SpriteCatalog.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace gg {

void SetPanelImageNativeSize(engine::Image& image) {
    engine::SpriteCatalog& catalog = engine::SpriteCatalog::Current();
    engine::RectTransform* rect = image.rectTransform();
    if (!rect || image.sprite.empty() || !catalog.Contains(image.sprite)) return;
    // Stretched anchors would add the parent's size: the image sits at their middle instead.
    const engine::Vector2 a = rect->anchorMin(), b = rect->anchorMax();
    if (a != b) rect->SetAnchors((a + b) / 2, (a + b) / 2);
    rect->SetSizeDelta(catalog.Find(image.sprite).size * engine::SpriteCatalog::kPixelsPerUnit);
}

}  // namespace gg
