#pragma once
// CameraAspectComponents: letterboxes its camera to the design shape (`_sizeW` x `_sizeH`): bars left and right on
// a screen wider than the design, above and below on a taller one; then removes itself. Viewport values are
// rounded to two places, halves to the even neighbour.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gg {

class CameraAspectComponents : public engine::Behaviour {
public:
    float _sizeH = 1136;
    float _sizeW = 640;

    void Awake() override;

    /// The viewport for a screen of `width` x `height` pixels; the full screen when its shape is the design's.
    static engine::Rect ViewportFor(float designW, float designH, float width, float height);
    /// Rounds to two decimal places, halves to the even neighbour.
    static float RoundTwoPlaces(float value);
};

}  // namespace gg
