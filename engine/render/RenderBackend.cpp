/*
 * Counts the frames handed to it without drawing them, so a screenshot asked of it is logged as an
 * error and answered false.
 */
#include "engine/render/RenderBackend.h"

#include "engine/platform/Log.h"

namespace engine {

bool HeadlessRenderBackend::Render(const RenderList&, const std::filesystem::path& screenshot) {
    ++frames_;
    if (screenshot.empty()) return true;
    Log::Error("Screenshot {} not written: the headless backend draws no pixels", screenshot.string());
    return false;
}

}  // namespace engine
