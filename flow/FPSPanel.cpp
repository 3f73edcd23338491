/*
 * Counts frames and turns them into an average rate each time the interval has passed.
 */
#include "flow/FPSPanel.h"

#include <fmt/format.h>

#include "engine/time/Time.h"

namespace gg {

void FPSPanel::Start() {
    f_LastInterval = engine::Time::realtimeSinceStartup();
    i_Frames = 0;
}

void FPSPanel::Update() {
    if (engine::Text* text = fpsText.Get()) text->text = fmt::format("FPS：{:.2f}", f_Fps);
    ++i_Frames;
    const float now = engine::Time::realtimeSinceStartup();
    if (now > f_LastInterval + f_UpdateInterval) {
        // With 31 frames in 0.52 s this gives 59.62; the text shows it from the next frame.
        f_Fps = static_cast<float>(i_Frames) / (now - f_LastInterval);
        i_Frames = 0;
        f_LastInterval = now;
    }
}

}  // namespace gg
