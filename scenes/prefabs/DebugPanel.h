#pragma once
// The testers' debug panel (GM) with its opening button and the frame-rate readout, on a canvas of its own over the
// HUD. Only builds made with GG_DEBUG_PANEL build it, and only when the package is not official.
#include "engine/core/GameObject.h"

namespace gg {
class GM;
}

namespace gg::scenes {

/// Builds the panel under `canvasRoot`; answers its GM.
GM* BuildDebugPanel(engine::Transform* canvasRoot);

}  // namespace gg::scenes
