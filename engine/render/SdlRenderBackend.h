#pragma once
// SdlRenderBackend: draws frames with SDL2's software renderer (so pixels are the same under a desktop window,
// Xvfb or SDL's dummy driver) and SDL2_ttf text, and writes PNG screenshots with SDL2_image.
//
// Text uses the font file a text names (`Text.font`) for runs that font covers; other runs, and texts that name no
// font, use DejaVu Sans where it covers them and WenQuanYi Micro Hei (which covers Chinese) for the rest, all from
// their Debian packages. Sizes are drawn to a quarter pixel: whole sizes with the fonts' full hinting, fractional
// ones (a world-space number of 1.2 units) with light hinting, which keeps their width true to the size. Open font
// sizes and rendered glyph runs are cached, each cache bounded (least recently used first out), runs also by age.
//
// Pictures (colour pictures of a picture font, `engine/render/PictureFont.h`) are scaled to each whole-pixel size a
// frame draws them at and cached as textures (bounded like glyph runs). Without the picture font, or for a code the
// font lacks or cannot join into one picture, the shape look standing in for the picture is drawn instead, and that is
// logged once.
//
// The frame is always drawn at its own size (the Screen's). A window of another size (fitted to a smaller display, or
// resized) shows it scaled uniformly and centred; screenshots keep the frame's size.
// SDL's video subsystem is process-wide: keep one backend alive at a time.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/PictureFont.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/WindowFit.h"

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
    /// A shown window is made to fit the usable area of its display (keeping the aspect), and may be resized.
    bool fitToDisplay = false;
    /// The font of colour pictures; empty: no pictures, every sprite keeps its shape look.
    std::filesystem::path pictureFont;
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
    /// The window's size in window coordinates (what pointer events are given in).
    PixelRect windowSize() const;
    /// Open font sizes and cached glyph runs, for checks of the caches' bounds.
    std::size_t openFontCount() const { return fonts_.size(); }
    std::size_t cachedTextCount() const { return texts_.size(); }
    std::size_t cachedTextBytes() const { return textBytes_; }
    /// Whether pictures are drawn (the picture font opened).
    bool drawsPictures() const { return pictures_ && pictures_->open(); }
    /// Whether the picture of `code` is drawn (else its shape look stands in); a missing one is logged once.
    bool CanDrawPicture(const PictureCode& code);
    std::size_t cachedPictureCount() const { return pictureTextures_.size(); }
    std::size_t cachedPictureBytes() const { return pictureBytes_; }

    /// A cached texture: a rendered glyph run or a picture at one size.
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };

    static constexpr std::size_t kMaxOpenFonts = 48;
    static constexpr std::size_t kMaxCachedTexts = 1024;
    static constexpr std::size_t kMaxCachedTextBytes = std::size_t{48} << 20;
    static constexpr std::size_t kMaxCachedPictures = 512;
    static constexpr std::size_t kMaxCachedPictureBytes = std::size_t{48} << 20;

private:
    SdlRenderBackend() = default;
    struct OpenFont {
        TTF_Font* font = nullptr;
        long lastUsed = 0;
    };
    // Sizes are in quarter pixels.
    TTF_Font* Font(std::size_t index, int quarters);
    std::size_t FontFor(const std::string& text, int quarters, const std::string& preferred = {});
    /// The index of font file `path` among the open ones, adding it on first use; npos when it is not a file.
    std::size_t FontIndex(const std::string& path);
    void OpenProbes();
    bool Covers(std::size_t font, const std::vector<char32_t>& cps);
    const CachedText* TextTexture(const std::string& text, int quarters, const std::string& preferred);
    void DrawPolygon(const RenderItem& item);
    void DrawText(const RenderItem& item);
    void DrawPicture(const RenderItem& item);
    const CachedText* PictureTexture(const PictureCode& code, int width, int height);
    bool SavePng(const std::filesystem::path& path, int width, int height);
    void EvictTexts();
    void EvictFonts();
    /// Draws into the frame-sized target when the window is of another size; false when that target cannot be made.
    bool BeginFrame(int frameW, int frameH);
    void PresentFrame();
    void FitToDisplay(int w, int h);

    SDL_Texture* target_ = nullptr;  // the frame, when the window is not its size
    int targetW_ = 0;
    int targetH_ = 0;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoInit_ = false;
    bool ttfInit_ = false;
    std::vector<std::filesystem::path> fontPaths_;
    std::size_t defaultFontCount_ = 0;  // the first fonts are the fallback chain; named fonts come after them
    std::map<std::string, std::size_t> namedFonts_;  // a named font file -> its index, npos when it is not there
    std::map<std::pair<std::size_t, int>, OpenFont> fonts_;
    std::vector<TTF_Font*> probes_;  // one size of each font, for glyph coverage (the same at every size)
    std::map<std::string, CachedText> texts_;
    std::size_t textBytes_ = 0;
    std::unique_ptr<PictureFont> pictures_;
    std::map<PictureCode, bool> pictureKnown_;  // whether the font has each code asked for
    std::map<std::tuple<PictureCode, int, int>, CachedText> pictureTextures_;
    std::size_t pictureBytes_ = 0;
    std::vector<SDL_Rect> spans_;  // scratch rows of the polygon being filled
    long frame_ = 0;
    int outputHeight_ = 0;
    bool warnedNoFont_ = false;
};

}  // namespace engine
