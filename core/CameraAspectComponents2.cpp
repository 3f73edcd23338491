/*
 * Sets the camera's orthographic size once, in Awake, from the screen's width-to-height ratio.
 */
#include "core/CameraAspectComponents2.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"

namespace gg {

void CameraAspectComponents2::Awake() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    camera->orthographicSize = DefaultOrthographicSize;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (width / height < DesignRatioW / DesignRatioH) {
        camera->backgroundColor = {0, 0, 0, 0.1f};
        // Orthographic size is half the visible height, so this makes the visible width equal
        // MaxDesignWidth. At 1080 x 2400 it is 2.222 * 640 * 0.5, about 711, which shows 640 units
        // across.
        camera->orthographicSize = height / width * static_cast<float>(MaxDesignWidth) * 0.5f;
    }
}

}  // namespace gg
