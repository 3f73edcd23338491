#pragma once
// RenderSystem: draws each frame, in the rendering phase, through one backend (headless by default: nothing is
// drawn and no frame is built). Screenshots are PNG files of a whole frame, written at the end of that frame's
// rendering, before it is shown.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/loop/Engine.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderList.h"

namespace engine {

class RenderSystem : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;
    static RenderSystem& Current();

    /// Null goes back to the headless backend.
    void SetBackend(std::unique_ptr<IRenderBackend> backend);
    IRenderBackend& backend() { return *backend_; }

    /// The next rendered frame is also written to `path` as PNG.
    void RequestScreenshot(std::filesystem::path path);
    bool screenshotPending() const { return !pendingScreenshot_.empty(); }
    /// Whether the last requested screenshot was written; empty before any was taken.
    std::optional<bool> lastScreenshotWritten() const { return lastScreenshotWritten_; }

    /// The frame as it would be drawn now, at the screen's size.
    RenderList BuildFrame() const;
    /// Draws the current state at once, outside the frame loop (takes a pending screenshot).
    void RenderNow();
    long framesRendered() const { return framesRendered_; }
    /// Frames a backend that draws pixels was given.
    long framesDrawn() const { return framesDrawn_; }

    void OnRender() override { RenderNow(); }

private:
    std::unique_ptr<IRenderBackend> backend_;
    std::filesystem::path pendingScreenshot_;
    std::optional<bool> lastScreenshotWritten_;
    long framesRendered_ = 0;
    long framesDrawn_ = 0;
};

}  // namespace engine
