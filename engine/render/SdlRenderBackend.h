#pragma once
// SdlRenderBackend: draws frames with SDL2's software renderer (so pixels are the same under a desktop window,
// Xvfb or SDL's dummy driver) and SDL2_ttf text, and writes PNG screenshots with SDL2_image.
//
// Text uses DejaVu Sans for runs it covers and WenQuanYi Micro Hei (which covers Chinese) for the rest, both from
// their Debian packages; fonts are opened once per pixel size and rendered glyph runs are cached for a few seconds.
// SDL's video subsystem is process-wide: keep one backend alive at a time.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
typedef struct _TTF_Font TTF_Font;

namespace engine {

struct SdlBackendOptions {
    int width = 540;
    int height = 960;
    std::string title = "Grill & Guard";
    /// SDL's dummy video driver: no window is shown (headless screenshots, tests).
    bool offscreen = false;
    /// Fonts in order of preference; empty: DejaVu Sans, then WenQuanYi Micro Hei.
    std::vector<std::filesystem::path> fonts;
};

class SdlRenderBackend : public IRenderBackend {
public:
    static std::vector<std::filesystem::path> DefaultFonts();
    /// Null, with the reason logged, when SDL cannot give a window and a software renderer.
    static std::unique_ptr<SdlRenderBackend> Create(const SdlBackendOptions& options);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    std::string name() const override;
    bool drawsPixels() const override { return true; }
    bool Render(const RenderList& frame, const std::filesystem::path& screenshot) override;

    std::uint32_t windowID() const;
    /// "dummy", "x11", ...
    std::string videoDriver() const;
    /// Fonts that opened; text is skipped (logged once) when none did.
    std::size_t fontCount() const { return fontPaths_.size(); }

private:
    SdlRenderBackend() = default;
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };
    TTF_Font* Font(std::size_t index, int size);
    std::size_t FontFor(const std::string& text, int size);
    const CachedText* TextTexture(const std::string& text, int size);
    void DrawPolygon(const RenderItem& item);
    void DrawText(const RenderItem& item);
    bool SavePng(const std::filesystem::path& path, int width, int height);
    void EvictTexts();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoInit_ = false;
    bool ttfInit_ = false;
    std::vector<std::filesystem::path> fontPaths_;
    std::map<std::pair<std::size_t, int>, TTF_Font*> fonts_;
    std::map<std::string, CachedText> texts_;
    std::vector<SDL_Rect> spans_;  // scratch rows of the polygon being filled
    long frame_ = 0;
    int outputHeight_ = 0;
    bool warnedNoFont_ = false;
};

}  // namespace engine
