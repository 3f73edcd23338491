/*
 * Sets the lens size once at start from the screen height, so a later change of height is not
 * followed.
 */
#include "core/PixelPerfect.h"

#include <algorithm>

#include "core/CameraAspectComponents.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"

namespace gg {

// Integer division drops the remainder: with a reference of 960, a height of 1920 gives 2, 1080
// gives 1, and 700 gives 0, raised to 1.
int PixelPerfect::ScaleFor(int screenHeight, int refHeight) {
    const int scale = refHeight == 0 ? 0 : screenHeight / refHeight;
    return std::max(scale, 1);
}

// Half the screen height in world units: 1920 at scale 2 and 100 pixels per unit gives 1920 / 200
// * 0.5 = 4.8.
float PixelPerfect::OrthographicSizeFor(int screenHeight, int scale, int ppu, float current) {
    if (ppu == 0) {
        engine::Log::Warn("PixelPerfect: no pixels per unit; the camera keeps its size");
        return current;
    }
    return CameraAspectComponents::RoundTwoPlaces(static_cast<float>(screenHeight) / static_cast<float>(scale * ppu) *
                                                  0.5f);
}

void PixelPerfect::Start() {
    const int height = engine::Screen::height();
    const int scale = ScaleFor(height, refHight);
    if (engine::Camera* camera = GetComponent<engine::Camera>())
        camera->orthographicSize = OrthographicSizeFor(height, scale, PPU, camera->orthographicSize);
}

}  // namespace gg
