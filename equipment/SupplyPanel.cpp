/*
 * Picks one of three layouts from the screen's pixel size and moves both machines to its two
 * heights.
 */
#include "equipment/SupplyPanel.h"

#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"

namespace gg {

// Width is tested first, so 1536 × 2048 takes the tablet layout although it is also taller than
// 1920. Both limits are exclusive: 1080 × 1920 is ordinary.
engine::Vector2 SupplyPanel::SizeFor(int width, int height) const {
    if (width > 1450) return ipadSize;
    if (height > 1920) return longSize;
    return normalSize;
}

void SupplyPanel::Layout() {
    const engine::Vector2 size = SizeFor(engine::Screen::width(), engine::Screen::height());
    engine::RectTransform* senior = supplySenior.Get();
    // The normal machine is lined up with the senior one's horizontal position, so without the
    // senior machine neither is moved.
    if (!senior) return;
    senior->SetAnchoredPosition({senior->anchoredPosition().x, size.x});
    if (engine::RectTransform* normal = supplyNormal.Get())
        normal->SetAnchoredPosition({senior->anchoredPosition().x, size.y});
}

}  // namespace gg
