/*
 * Passes one frame at a time to the backend in use, which is never null because a null one is
 * replaced by the headless backend. RequestScreenshot only keeps a path; the next RenderNow takes
 * it, and a second request before then replaces the first.
 */
#include "engine/render/RenderSystem.h"

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/SpriteCatalog.h"

namespace engine {

RenderSystem::RenderSystem() : backend_(std::make_unique<HeadlessRenderBackend>()) {}

RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Current() {
    return Engine::Current().System<RenderSystem>();
}

void RenderSystem::SetBackend(std::unique_ptr<IRenderBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<HeadlessRenderBackend>();
}

void RenderSystem::RequestScreenshot(std::filesystem::path path) {
    if (path.empty()) {
        Log::Warn("RenderSystem.RequestScreenshot: an empty path is ignored");
        return;
    }
    pendingScreenshot_ = std::move(path);
}

RenderList RenderSystem::BuildFrame() const {
    return BuildRenderList(Screen::width(), Screen::height());
}

void RenderSystem::RenderNow() {
    // Taken before drawing, so a failed screenshot is not tried again. The clear is needed because
    // a moved-from path need not be empty.
    std::filesystem::path shot = std::move(pendingScreenshot_);
    pendingScreenshot_.clear();
    RenderList frame;
    if (backend_->drawsPixels()) {
        frame = BuildFrame();
        ++framesDrawn_;
    } else {
        // The backend is still called, with the size but no items, so it can count the frame.
        frame.width = Screen::width();
        frame.height = Screen::height();
    }
    bool ok = backend_->Render(frame, shot);
    ++framesRendered_;
    if (!shot.empty()) {
        lastScreenshotWritten_ = ok;
        if (ok) Log::Info("Screenshot written to {}", shot.string());
    }
}

}  // namespace engine
