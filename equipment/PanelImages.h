#pragma once
// Images of the panels between battles at their look's own size: the sprite table gives world units, which the UI
// shows at the catalog's pixels per unit.
namespace engine {
class Image;
}

namespace gg {

/// Sizes `image` to its sprite's look; an image without a known look keeps its size.
void SetPanelImageNativeSize(engine::Image& image);

}  // namespace gg
