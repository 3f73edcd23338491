/*
 * Compares the height-to-width ratio of the screen with that of the design once, in Awake, and
 * narrows the camera's viewport when they differ. The component then destroys itself, so a later
 * change of screen size is not followed.
 */
#include "core/CameraAspectComponents.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"

namespace gg {

float CameraAspectComponents::RoundTwoPlaces(float value) {
    // nearbyint follows the default rounding mode, which sends halves to the even neighbour.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

engine::Rect CameraAspectComponents::ViewportFor(float designW, float designH, float width, float height) {
    const float r = designH / designW;
    const float a = height / width;
    if (r > a) return {RoundTwoPlaces((1 - a / r) * 0.5f), 0, RoundTwoPlaces(a / r), 1};
    if (r < a) return {0, RoundTwoPlaces((1 - r / a) * 0.5f), 1, RoundTwoPlaces(r / a)};
    return {0, 0, 1, 1};
}

void CameraAspectComponents::Awake() {
    const float r = _sizeH / _sizeW;
    const float a = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    if (r != a)
        if (engine::Camera* camera = GetComponent<engine::Camera>())
            camera->rect = ViewportFor(_sizeW, _sizeH, static_cast<float>(engine::Screen::width()),
                                       static_cast<float>(engine::Screen::height()));
    engine::Destroy(this);
}

}  // namespace gg
