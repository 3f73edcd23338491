#pragma once
// The one interface behind which frames are drawn: the headless backend (draws nothing, the default) and the SDL2
// backend (a window or SDL's dummy driver, software renderer, PNG screenshots).
#include <filesystem>
#include <string>

#include "engine/render/RenderList.h"

namespace engine {

class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual std::string name() const = 0;
    /// False when the backend draws nothing, so the render system need not build frames for it.
    virtual bool drawsPixels() const = 0;
    /// Draws and shows one frame. When `screenshot` is not empty the frame is also written there as PNG before it
    /// is shown; the answer is false when that write failed (or cannot be done), true otherwise.
    virtual bool Render(const RenderList& frame, const std::filesystem::path& screenshot) = 0;
};

/// Draws nothing; counts frames so tests can see that rendering ran.
class HeadlessRenderBackend : public IRenderBackend {
public:
    std::string name() const override { return "headless"; }
    bool drawsPixels() const override { return false; }
    bool Render(const RenderList& frame, const std::filesystem::path& screenshot) override;
    long framesRendered() const { return frames_; }

private:
    long frames_ = 0;
};

}  // namespace engine
