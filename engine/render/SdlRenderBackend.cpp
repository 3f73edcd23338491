/*
 * Draws render lists with SDL's software renderer. Create builds the window, renderer and fonts;
 * each Render then picks the drawing target in BeginFrame, draws the items in list order, saves
 * the PNG if one is wanted, shows the frame and trims the caches. Texts and pictures become
 * textures kept in maps, and fonts are kept open in another, each stamped with the number of the
 * frame that last used it. Trimming waits until the frame is shown, so pointers to cached textures
 * hold while items are drawn.
 */
#include "engine/render/SdlRenderBackend.h"

#include "engine/platform/MediaLibraries.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Rendered glyph runs unused for this many frames are released.
constexpr long kTextCacheFrames = 180;
// Glyph coverage is asked of each font at this size (in quarter pixels); it does not depend on the size.
constexpr int kProbeQuarters = 64;

// Text size in quarter pixels, from 4 to 2048. 12.3 pixels gives 49.2, rounded to 49, which is
// 12.25 pixels; close sizes thus share fonts and textures.
int Quarters(float pixels) {
    if (!(pixels >= 1)) return 4;  // NaN too
    return static_cast<int>(std::lround(std::min(pixels, 512.0f) * 4));
}

// `t` is not clamped here; the caller keeps it within 0 to 1.
Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

SDL_Color ToSdl(const Color& c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Decodes UTF-8, turning malformed bytes into U+FFFD so a bad string cannot stall the loop.
std::vector<char32_t> Codepoints(const std::string& s) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The count of following bytes comes from the lead byte's top bits. A stray continuation
        // byte matches no case and gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The last byte of a sequence must lie inside the string: with 3 bytes in all, a
        // three-byte lead at 1 gives 1 + 2 >= 3 and is malformed. For a single byte the added 1
        // makes the test always false.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
        // following bytes. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc >> 6) != 2) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so the byte that broke the sequence is read again as
            // a start of its own.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Rounds the edges and not the size, so rectangles that share an edge still meet. x 0.4 with width
// 10.2 runs from 0 to 11, where rounding the width would give 10. False when nothing is left, and
// `out` is then untouched.
bool ToSdlRect(const Rect& r, SDL_Rect& out) {
    long x0 = std::lround(r.x), y0 = std::lround(r.y), x1 = std::lround(r.xMax()), y1 = std::lround(r.yMax());
    if (x1 <= x0 || y1 <= y0) return false;
    out = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    return true;
}

}  // namespace

// The order counts: FontFor takes the first that covers a text, and the last that opens when none
// does.
std::vector<std::filesystem::path> SdlRenderBackend::DefaultFonts() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
}

// Each step is recorded in `b` as soon as it succeeds, so returning null halfway lets the
// destructor undo just what was done. The hints come first because SDL reads them when video and
// the renderer start.
std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Create(const SdlBackendOptions& options) {
    std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
    // The program handles SIGINT and SIGTERM itself, so quitting always runs the quit callbacks.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Pinned: other renderers differ by a few levels per channel, and screenshots must repeat exactly.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("SDL video could not start: {}", SDL_GetError());
        return nullptr;
    }
    b->videoInit_ = true;
    int w = std::clamp(options.width, 1, 16384), h = std::clamp(options.height, 1, 16384);
    const bool fit = options.fitToDisplay && !options.offscreen;
    // A fitted window opens hidden, so it is never shown at a size that spills off the display.
    Uint32 flags = options.offscreen || fit ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (fit) flags |= SDL_WINDOW_RESIZABLE;
    b->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!b->window_) {
        Log::Error("SDL window could not open: {}", SDL_GetError());
        return nullptr;
    }
    // The window gets its final size before the renderer is made for it.
    if (fit) b->FitToDisplay(w, h);
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!b->renderer_) {
        Log::Error("SDL software renderer could not start: {}", SDL_GetError());
        return nullptr;
    }
    // Missing text support does not stop the backend: fontPaths_ stays empty and the text
    // functions find no font.
    if (TTF_Init() != 0) {
        Log::Error("SDL_ttf could not start: {}; text is not drawn", TTF_GetError());
    } else {
        b->ttfInit_ = true;
        for (const auto& path : options.fonts.empty() ? DefaultFonts() : options.fonts) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(path, ec))
                b->fontPaths_.push_back(path);
            else
                Log::Warn("Font {} not found; text falls back to the other fonts", path.string());
        }
        // Marks the end of the fallback chain. FontIndex later appends fonts that single texts ask
        // for, and those must not serve other texts as a fallback.
        b->defaultFontCount_ = b->fontPaths_.size();
    }
    if (!options.pictureFont.empty()) {
        b->pictures_ = std::make_unique<PictureFont>(options.pictureFont);
        if (b->pictures_->open()) Log::Info("Pictures from {}", options.pictureFont.string());
    }
    Log::Info("Rendering with SDL {} driver, software renderer, {}x{}", b->videoDriver(), w, h);
    return b;
}

// Places the window twice: first as if it had no decorations, then, once shown, with their real
// sizes. `w` and `h` are the size asked for in both rounds, so the second does not shrink the
// result of the first.
void SdlRenderBackend::FitToDisplay(int w, int h) {
    // SDL answers a negative index on failure; the first display is used then.
    int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        Log::Warn("The display's usable area is unknown ({}); the window keeps {}x{}", SDL_GetError(), w, h);
        // The window was created hidden, so it has to be shown on this path too.
        SDL_ShowWindow(window_);
        return;
    }
    const PixelRect area{usable.x, usable.y, usable.w, usable.h};
    // The borders travel in a PixelRect as left, top, right, bottom, which is not the order in
    // which SDL reports them.
    auto place = [&](const PixelRect& borders) {
        PixelRect r = FitWindow(w, h, area, borders);
        SDL_SetWindowSize(window_, r.w, r.h);
        SDL_SetWindowPosition(window_, r.x, r.y);
        return r;
    };
    PixelRect r = place({});
    SDL_ShowWindow(window_);
    // Decorations are known only once the window manager has framed the window.
    int top = 0, left = 0, bottom = 0, right = 0;
    // With unknown or zero borders the first placement already stands.
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && top + bottom + left + right > 0)
        r = place({left, top, right, bottom});
    Log::Info("Window {}x{} for a {}x{} screen on a usable area of {}x{}", r.w, r.h, w, h, usable.w, usable.h);
}

PixelRect SdlRenderBackend::windowSize() const {
    PixelRect r;
    if (window_) SDL_GetWindowSize(window_, &r.w, &r.h);
    return r;
}

// The order matters: textures go before the renderer that owns them, fonts before TTF_Quit, the
// renderer before its window, and video last. Each handle is tested because Create may have
// stopped at any step.
SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    texts_.clear();
    for (auto& [key, t] : pictureTextures_) SDL_DestroyTexture(t.texture);
    pictureTextures_.clear();
    for (auto& [key, f] : fonts_)
        if (f.font) TTF_CloseFont(f.font);
    fonts_.clear();
    for (TTF_Font* f : probes_)
        if (f) TTF_CloseFont(f);
    probes_.clear();
    if (target_) SDL_DestroyTexture(target_);
    if (ttfInit_) TTF_Quit();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlRenderBackend::name() const {
    return "sdl-software (" + videoDriver() + ")";
}

std::uint32_t SdlRenderBackend::windowID() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

std::string SdlRenderBackend::videoDriver() const {
    // SDL gives null while no video driver is running.
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

// The font at `index` in fontPaths_, opened at a size in quarter pixels; `index` must be valid.
// The stamp keeps EvictFonts from closing a font that this frame has used.
TTF_Font* SdlRenderBackend::Font(std::size_t index, int quarters) {
    auto key = std::make_pair(index, quarters);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.font;
    }
    TTF_Font* f = nullptr;
    // 48 quarters open as 12 points. 49 take the other branch, where 49 points at 18 dpi make 49 *
    // 18 / 72 = 12.25 pixels.
    if (quarters % 4 == 0) {
        f = TTF_OpenFont(fontPaths_[index].c_str(), quarters / 4);
    } else {
        // A point is a pixel at 72 dpi, so `quarters` points at 18 dpi is the size in quarter pixels. Full hinting
        // would snap the glyphs back to whole pixel sizes; light hinting keeps the fraction.
        f = TTF_OpenFontDPI(fontPaths_[index].c_str(), quarters, 18, 18);
        if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    if (!f)
        Log::Warn("Font {} did not open at size {}: {}", fontPaths_[index].string(), quarters / 4.0, TTF_GetError());
    // A failure is kept as null, so the font is not opened and logged again at this size until the
    // entry is evicted.
    fonts_[key] = {f, frame_};
    return f;
}

// Keeps probes_ parallel to fontPaths_: a font that does not open still gets a null entry, so the
// indexes match. Fonts appended since the last call get their probe here.
void SdlRenderBackend::OpenProbes() {
    while (probes_.size() < fontPaths_.size())
        probes_.push_back(TTF_OpenFont(fontPaths_[probes_.size()].c_str(), kProbeQuarters / 4));
}

// Gives the font's place in fontPaths_, or npos when it cannot be used. Both answers are
// remembered by path, so the file is looked for and the warning logged only once.
std::size_t SdlRenderBackend::FontIndex(const std::string& path) {
    if (auto it = namedFonts_.find(path); it != namedFonts_.end()) return it->second;
    std::size_t index = std::string::npos;
    std::error_code ec;
    // A font already in the list shares its index, and so its open sizes and textures.
    const auto same = std::find(fontPaths_.begin(), fontPaths_.end(), std::filesystem::path(path));
    if (same != fontPaths_.end()) {
        index = static_cast<std::size_t>(same - fontPaths_.begin());
    } else if (ttfInit_ && std::filesystem::is_regular_file(path, ec)) {
        fontPaths_.push_back(path);
        index = fontPaths_.size() - 1;
    } else {
        Log::Warn("Font {} not found; its texts use the other fonts", path);
    }
    namedFonts_[path] = index;
    return index;
}

// OpenProbes must have run, so that probes_ has this index. Control characters are not held
// against a font, and an empty text is covered by any font whose probe opened.
bool SdlRenderBackend::Covers(std::size_t font, const std::vector<char32_t>& cps) {
    TTF_Font* probe = probes_[font];
    return probe && std::all_of(cps.begin(), cps.end(),
                                [&](char32_t cp) { return cp < 0x20 || TTF_GlyphIsProvided32(probe, cp) != 0; });
}

// Chooses one font for the whole text: the preferred one if it has every glyph, else the first of
// the chain that does, else the last of the chain that opens. fontPaths_.size() means that no font
// can be used.
std::size_t SdlRenderBackend::FontFor(const std::string& text, int quarters, const std::string& preferred) {
    const std::size_t named = preferred.empty() ? std::string::npos : FontIndex(preferred);
    // Must follow FontIndex, which may just have appended a path; probes_[named] would otherwise
    // lie past the end.
    OpenProbes();
    std::vector<char32_t> cps = Codepoints(text);
    if (named != std::string::npos && probes_[named] && Font(named, quarters) && Covers(named, cps)) return named;
    const std::size_t chain = defaultFontCount_;
    std::size_t fallback = fontPaths_.size();
    for (std::size_t i = 0; i < chain; ++i) {
        if (!probes_[i] || !Font(i, quarters)) continue;
        if (fallback == fontPaths_.size()) fallback = i;
        if (Covers(i, cps)) return i;
    }
    // No font has every glyph: the last one that opened is the widest (the CJK font comes last).
    for (std::size_t i = chain; i-- > 0;)
        if (probes_[i] && Font(i, quarters)) return i;
    return fallback;
}

// Null when the text cannot be drawn. The pointer leads into a std::map, where adding entries does
// not move others, so DrawText can hold several at once until EvictTexts runs.
const SdlRenderBackend::CachedText* SdlRenderBackend::TextTexture(const std::string& text, int quarters,
                                                                  const std::string& preferred) {
    std::size_t font = FontFor(text, quarters, preferred);
    if (font >= fontPaths_.size()) {
        if (!warnedNoFont_) Log::Warn("No font could be opened; text is not drawn");
        warnedNoFont_ = true;
        return nullptr;
    }
    // The text comes last and the numbers hold no colon, so two different requests cannot give the
    // same key even when a text contains colons. The colour is left out because it is applied at
    // drawing.
    std::string key = std::to_string(font) + ':' + std::to_string(quarters) + ':' + text;
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    // White glyphs, tinted per draw, so one texture serves every colour.
    SDL_Surface* s = TTF_RenderUTF8_Blended(Font(font, quarters), text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    CachedText t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, s);
    t.width = s->w;
    t.height = s->h;
    t.lastUsed = frame_;
    // Freed before the texture is tested, so both outcomes release it; its size was read above.
    SDL_FreeSurface(s);
    if (!t.texture) return nullptr;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    // Four bytes a pixel. EvictCached subtracts the same product, so the stored width and height
    // must not change while the entry lives.
    textBytes_ += static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4;
    return &texts_.emplace(std::move(key), t).first->second;
}

// Trims a cache in two steps: by age, then, if it is still over a bound, by least recent use. At
// 180 frames, an entry last used in frame 100 survives frame 280 and goes in 281. `bytes` is the
// running total for this cache and is lowered with each entry dropped.
template <class Key>
void EvictCached(std::map<Key, SdlRenderBackend::CachedText>& cache, std::size_t& bytes, long frame,
                 std::size_t maxCount, std::size_t maxBytes) {
    // Gives back the next entry, so the loop below can go on after an erase.
    auto drop = [&](typename std::map<Key, SdlRenderBackend::CachedText>::iterator it) {
        bytes -= static_cast<std::size_t>(it->second.width) * static_cast<std::size_t>(it->second.height) * 4;
        SDL_DestroyTexture(it->second.texture);
        return cache.erase(it);
    };
    for (auto it = cache.begin(); it != cache.end();)
        it = frame - it->second.lastUsed > kTextCacheFrames ? drop(it) : std::next(it);
    if (cache.size() <= maxCount && bytes <= maxBytes) return;
    // Over a bound (a size that changes every frame makes new textures each frame): the least recently used go
    // first, never one this frame drew.
    std::vector<std::pair<long, Key>> byAge;
    // Holds copies of the keys, since dropping an entry destroys the key in the map.
    byAge.reserve(cache.size());
    for (const auto& [key, t] : cache)
        if (t.lastUsed != frame) byAge.emplace_back(t.lastUsed, key);
    // Sorted by frame number first, so the oldest lead.
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [age, key] : byAge) {
        // The cache may stay over its bound when all that is left was drawn in this frame.
        if (cache.size() <= maxCount && bytes <= maxBytes) break;
        drop(cache.find(key));
    }
}

// Called once a frame is done, when no drawing function still holds a CachedText pointer. Texts
// and pictures have separate bounds and byte totals.
void SdlRenderBackend::EvictTexts() {
    EvictCached(texts_, textBytes_, frame_, kMaxCachedTexts, kMaxCachedTextBytes);
    EvictCached(pictureTextures_, pictureBytes_, frame_, kMaxCachedPictures, kMaxCachedPictureBytes);
}

// Unlike textures, fonts have no age limit: they are closed only when too many are open, oldest
// first, and those used in this frame stay open.
void SdlRenderBackend::EvictFonts() {
    if (fonts_.size() <= kMaxOpenFonts) return;
    std::vector<std::pair<long, std::pair<std::size_t, int>>> byAge;
    for (const auto& [key, f] : fonts_)
        if (f.lastUsed != frame_) byAge.emplace_back(f.lastUsed, key);
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [age, key] : byAge) {
        if (fonts_.size() <= kMaxOpenFonts) break;
        auto it = fonts_.find(key);
        if (it->second.font) TTF_CloseFont(it->second.font);
        fonts_.erase(it);
    }
}

// Fills the outline row by row between its leftmost and rightmost crossing. That is right only for
// convex outlines; a notch in a concave one would be filled as well.
void SdlRenderBackend::DrawPolygon(const RenderItem& item) {
    if (item.points.size() < 3) return;
    SDL_Color c = ToSdl(item.color);
    // An opaque item is drawn even with alpha 0, since it replaces the pixels instead of blending.
    if (!item.opaque && c.a == 0) return;
    float minY = item.points[0].y, maxY = minY;
    for (const Vector2& p : item.points) {
        // One NaN or infinite coordinate drops the whole polygon, before any conversion to int.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Scanline fill, sampling pixel centres: much faster than the software renderer's triangles, and the covered
    // pixels are exactly defined. Rows with the same span merge into one rectangle.
    // Clamped before converting, so far-off points cannot overflow an int.
    const float limit = static_cast<float>(1 << 20);
    // First and last row whose centre lies inside, kept to the output. minY 2.3 gives ceil(1.8) =
    // 2, whose centre is 2.5; maxY 5.5 gives ceil(5.0) - 1 = 4, as a centre right on the lower
    // edge is left to the shape below.
    int y0 = static_cast<int>(std::ceil(std::clamp(minY - 0.5f, 0.0f, static_cast<float>(outputHeight_))));
    int y1 = static_cast<int>(std::ceil(std::clamp(maxY - 0.5f, 0.0f, static_cast<float>(outputHeight_)))) - 1;
    spans_.clear();
    const std::size_t n = item.points.size();
    for (int y = y0; y <= y1; ++y) {
        float yc = static_cast<float>(y) + 0.5f;
        float xl = 0, xr = 0;
        bool any = false;
        for (std::size_t i = 0; i < n; ++i) {
            const Vector2& a = item.points[i];
            const Vector2& b = item.points[(i + 1) % n];
            // An edge includes its top end but not its bottom end. A horizontal edge therefore
            // never passes, and the division below cannot be by zero.
            if ((a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y)) {
                float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
                xl = any ? std::min(xl, x) : x;
                xr = any ? std::max(xr, x) : x;
                any = true;
            }
        }
        if (!any) continue;
        // The same rule across: a span from 1.2 to 4.5 gives 1 and 4, so pixels 1, 2 and 3 are
        // filled. Pixel 4, centred on the right edge, belongs to a neighbour sharing that edge, so
        // blended shapes do not overlap there.
        int px0 = static_cast<int>(std::ceil(std::clamp(xl - 0.5f, -limit, limit)));
        int px1 = static_cast<int>(std::ceil(std::clamp(xr - 0.5f, -limit, limit)));
        if (px1 <= px0) continue;
        // An upright rectangle ends up as a single span this way.
        if (!spans_.empty() && spans_.back().x == px0 && spans_.back().w == px1 - px0 &&
            spans_.back().y + spans_.back().h == y)
            spans_.back().h++;
        else
            spans_.push_back({px0, y, px1 - px0, 1});
    }
    if (spans_.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer_, item.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, item.opaque ? 255 : c.a);
    SDL_RenderFillRects(renderer_, spans_.data(), static_cast<int>(spans_.size()));
}

// Works in two passes: the first splits the runs into lines and fetches a texture for each piece,
// the second places them. All sizes have to be known first, because alignment depends on each
// line's width and on the total height.
void SdlRenderBackend::DrawText(const RenderItem& item) {
    struct Piece {
        const CachedText* tex;
        Color color;
    };
    struct Line {
        std::vector<Piece> pieces;
        int width = 0;
        int height = 0;
    };
    // One line from the start, so lines.back() is valid; a new run continues the line the last one
    // ended on.
    std::vector<Line> lines(1);
    // The empty text is covered by any font, so this measures the preferred font or the first that
    // opens. With no font at all the line is as high as the text size.
    auto lineSkip = [&](int quarters) {
        std::size_t f = FontFor("", quarters, item.font);
        TTF_Font* font = f < fontPaths_.size() ? Font(f, quarters) : nullptr;
        return font ? TTF_FontLineSkip(font) : quarters / 4;
    };
    for (const UITextRun& run : item.runs) {
        int quarters = Quarters(run.fontSize);
        std::size_t start = 0;
        // `<=` lets a text that ends in a line break go round once more: "a\n" has size 2, and the
        // pass at start 2 finds an empty part that gives the last line its height.
        while (start <= run.text.size()) {
            std::size_t nl = run.text.find('\n', start);
            std::string part = run.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            Line& line = lines.back();
            // Done for empty parts as well, so blank lines keep their height.
            line.height = std::max(line.height, lineSkip(quarters));
            if (!part.empty())
                if (const CachedText* t = TextTexture(part, quarters, item.font)) {
                    line.pieces.push_back({t, run.color});
                    line.width += t->width;
                    line.height = std::max(line.height, t->height);
                }
            if (nl == std::string::npos) break;
            lines.emplace_back();
            start = nl + 1;
        }
    }
    int total = 0;
    for (const Line& l : lines) total += l.height;
    const Rect& box = item.box;
    float y = box.y;
    // Text taller than the box gives a negative difference and sticks out equally above and below.
    if (item.vAlign == UIVerticalAlign::Middle) y = box.y + (box.height - static_cast<float>(total)) / 2;
    if (item.vAlign == UIVerticalAlign::Bottom) y = box.yMax() - static_cast<float>(total);
    Vector2 pivot = box.center();
    // Copies `rows` of a glyph run's texture starting at `row`, tinted `color`, at `dst` (rotated about the pivot).
    auto copy = [&](const CachedText* tex, int row, int rows, const SDL_FRect& dst, const Color& color) {
        SDL_Color c = ToSdl(color);
        // Set before each copy, because the texture is shared and still carries the tint of its
        // last use.
        SDL_SetTextureColorMod(tex->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex->texture, c.a);
        SDL_Rect src{0, row, tex->width, rows};
        const SDL_Rect* srcp = row == 0 && rows == tex->height ? nullptr : &src;
        if (item.angle == 0) {
            SDL_RenderCopyF(renderer_, tex->texture, srcp, &dst);
        } else {
            // SDL wants the turning point relative to `dst`. Moving the box centre there for each
            // piece makes the whole text turn as one body.
            SDL_FPoint centre{pivot.x - dst.x, pivot.y - dst.y};
            SDL_RenderCopyExF(renderer_, tex->texture, srcp, &dst, item.angle, &centre, SDL_FLIP_NONE);
        }
    };
    const std::optional<VerticalGradient> gradient = item.gradient.get();
    for (const Line& l : lines) {
        float x = box.x;
        if (item.hAlign == UIHorizontalAlign::Center) x = box.x + (box.width - static_cast<float>(l.width)) / 2;
        if (item.hAlign == UIHorizontalAlign::Right) x = box.xMax() - static_cast<float>(l.width);
        for (const Piece& p : l.pieces) {
            // Whole pixels keep glyphs sharp and the output identical from run to run.
            const int top = (l.height - p.tex->height) / 2;
            // A piece lower than its line is centred in it.
            SDL_FRect dst{std::round(x), std::round(y + static_cast<float>(l.height - p.tex->height) / 2),
                          static_cast<float>(p.tex->width), static_cast<float>(p.tex->height)};
            if (!gradient) {
                copy(p.tex, 0, p.tex->height, dst, p.color);
            } else {
                // Row by row down the line's height; rows whose colour comes out the same share one copy.
                const float lineH = static_cast<float>(std::max(l.height, 1));
                // `row` counts within the piece, while the gradient spans the line, so small and
                // large runs side by side match in colour. In a 40 pixel line a 20 pixel piece
                // starts at top 10, and its first row gets t = 10.5 / 40 = 0.2625.
                auto rowColor = [&](int row) {
                    float t = Mathf::Clamp01((static_cast<float>(top + row) + 0.5f) / lineH);
                    return ToSdl(Multiply(p.color, Lerp(gradient->top, gradient->bottom, t)));
                };
                auto same = [](SDL_Color a, SDL_Color b) {
                    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
                };
                int row = 0;
                while (row < p.tex->height) {
                    SDL_Color c = rowColor(row);
                    // Grown by the loop below for as long as the next row has the same 8-bit
                    // colour, so a gentle gradient needs few copies.
                    int rows = 1;
                    while (row + rows < p.tex->height && same(rowColor(row + rows), c)) ++rows;
                    SDL_FRect band{dst.x, dst.y + static_cast<float>(row), dst.w, static_cast<float>(rows)};
                    // `copy` turns these floats back into bytes, and c / 255 * 255 rounds to the
                    // same byte, so no colour shifts on the way.
                    copy(p.tex, row, rows, band, {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f});
                    row += rows;
                }
            }
            // The position advances by whole texture widths but is itself not rounded; only `dst`
            // is.
            x += static_cast<float>(p.tex->width);
        }
        y += static_cast<float>(l.height);
    }
}

// Answers for a code are kept, so the font is asked and the warning logged once per code. Render
// uses the same answer to choose between a picture and its shape look, so the two are not drawn
// together.
bool SdlRenderBackend::CanDrawPicture(const PictureCode& code) {
    if (!drawsPictures() || code.empty()) return false;
    auto [it, added] = pictureKnown_.try_emplace(code, false);
    if (added) {
        it->second = pictures_->Has(code);
        if (!it->second)
            Log::Warn("Picture font {} has no picture for {}{}: its shape look is drawn", pictures_->path().string(),
                      code.ToString(), code.size() > 1 ? " (it does not join them into one)" : "");
    }
    return it->second;
}

// One texture for each code and size, as the pixels are scaled for that size; the tint is not part
// of the key. Null when the font lacks the picture or the texture cannot be made, and neither
// failure is stored here.
const SdlRenderBackend::CachedText* SdlRenderBackend::PictureTexture(const PictureCode& code, int width, int height) {
    const auto key = std::make_tuple(code, width, height);
    if (auto it = pictureTextures_.find(key); it != pictureTextures_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    PictureFont::Image image = pictures_->Render(code, width, height);
    if (image.pixels.empty()) return nullptr;
    CachedText t;
    // ARGB8888 is the 0xAARRGGBB layout of Image, and its straight alpha is what SDL's normal
    // blending expects.
    t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t.texture) return nullptr;
    // The pixels are copied into the texture, so `image` may go at the end of the function. The
    // pitch is in bytes.
    SDL_UpdateTexture(t.texture, nullptr, image.pixels.data(), width * 4);
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    t.width = width;
    t.height = height;
    t.lastUsed = frame_;
    pictureBytes_ += static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    return &pictureTextures_.emplace(key, t).first->second;
}

void SdlRenderBackend::DrawPicture(const RenderItem& item) {
    if (!CanDrawPicture(item.picture)) return;
    const Rect& box = item.box;
    // Written as negated tests so that a NaN size is refused too.
    if (!(box.width >= 1) || !(box.height >= 1) || !std::isfinite(box.x) || !std::isfinite(box.y)) return;
    const auto [nw, nh] = pictures_->NativeSize(item.picture);
    if (nw <= 0 || nh <= 0) return;
    // Fitted into the box keeping its shape, at whole pixels so one texture serves every frame at that size.
    const float fit = std::min(box.width / static_cast<float>(nw), box.height / static_cast<float>(nh));
    // A 136 x 128 picture in a 64 x 32 box has a fit of min(0.47, 0.25) = 0.25 and becomes 34 x
    // 32. The limit of 2048 comes before the rounding, so a huge box cannot overflow the int.
    const int w = static_cast<int>(std::lround(std::min(static_cast<float>(nw) * fit, 2048.0f)));
    const int h = static_cast<int>(std::lround(std::min(static_cast<float>(nh) * fit, 2048.0f)));
    // A long thin picture may round to nothing on its short side.
    if (w < 1 || h < 1) return;
    const CachedText* tex = PictureTexture(item.picture, w, h);
    if (!tex) return;
    SDL_Color c = ToSdl(item.color);
    SDL_SetTextureColorMod(tex->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex->texture, c.a);
    const Vector2 centre = box.center();
    const SDL_FRect dst{std::round(centre.x - static_cast<float>(w) / 2),
                        std::round(centre.y - static_cast<float>(h) / 2), static_cast<float>(w), static_cast<float>(h)};
    // With a null centre SDL turns the copy about the middle of `dst`, which is the box centre up
    // to rounding.
    const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    if (item.angle == 0 && flip == 0)
        SDL_RenderCopyF(renderer_, tex->texture, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer_, tex->texture, nullptr, &dst, item.angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
}

// Reads whatever target is current, so it has to run before PresentFrame switches to the window.
// The picture is then saved at the frame's own size, without the scaling or the bars of the
// window.
bool SdlRenderBackend::SavePng(const std::filesystem::path& path, int width, int height) {
    std::vector<Uint8> px(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), width * 4) != 0) {
        Log::Error("Screenshot {} not written: reading the frame failed: {}", path.string(), SDL_GetError());
        return false;
    }
    std::error_code ec;
    // An error here is not reported by itself; if the folder is missing, saving the PNG fails
    // below and is logged there.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // The surface only borrows `px`, which must outlive it; freeing the surface leaves the pixels
    // to the vector.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(px.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error("Screenshot {} not written: {}", path.string(), SDL_GetError());
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        Log::Error("Screenshot {} not written: {}", path.string(), IMG_GetError());
        return false;
    }
    return true;
}

// Chooses where the frame is drawn: straight to the window when the sizes match or the frame has
// none, else to a texture of the frame's size that PresentFrame scales. A null target_ afterwards
// means the window. False when neither the texture nor the switch to it works.
bool SdlRenderBackend::BeginFrame(int frameW, int frameH) {
    int outW = 0, outH = 0;
    // Back to the window first, because SDL reports the size of the current target and the
    // window's size is wanted here.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    if (frameW <= 0 || frameH <= 0 || (outW == frameW && outH == frameH)) {
        if (target_) SDL_DestroyTexture(target_);
        target_ = nullptr;
        return true;
    }
    // The texture is kept from frame to frame and replaced only when the frame's size changes.
    if (!target_ || targetW_ != frameW || targetH_ != frameH) {
        if (target_) SDL_DestroyTexture(target_);
        // The window's own format (no alpha channel), so the frame blends and reads back as it would drawn there.
        Uint32 format = SDL_GetWindowPixelFormat(window_);
        if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_RGB888;
        target_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, frameW, frameH);
        targetW_ = frameW;
        targetH_ = frameH;
        // target_ is null now, so the next frame tries again.
        if (!target_) {
            Log::Error("The frame cannot be drawn at {}x{} for a {}x{} window: {}", frameW, frameH, outW, outH,
                       SDL_GetError());
            return false;
        }
        // Smooths the frame when PresentFrame stretches it over the window.
        SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
    }
    return SDL_SetRenderTarget(renderer_, target_) == 0;
}

// Without a target_ the frame is already in the window and only has to be shown.
void SdlRenderBackend::PresentFrame() {
    if (target_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(renderer_, &outW, &outH);
        // The window is cleared to black first, so what the scaled frame does not cover shows as
        // bars and not as remains of an earlier frame.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        Rect r = FrameInWindow(targetW_, targetH_, outW, outH);
        SDL_FRect dst{r.x, r.y, r.width, r.height};
        SDL_RenderCopyF(renderer_, target_, nullptr, &dst);
    }
    SDL_RenderPresent(renderer_);
}

bool SdlRenderBackend::Render(const RenderList& frame, const std::filesystem::path& screenshot) {
    // Advanced before anything is drawn, so what this frame uses carries its number and is spared
    // by the eviction at the end.
    ++frame_;
    if (!BeginFrame(frame.width, frame.height)) {
        SDL_RenderPresent(renderer_);
        // No frame was drawn, which counts as a failure only if a screenshot was wanted.
        return screenshot.empty();
    }
    int w = 0, h = 0;
    // This is now the size of the target chosen by BeginFrame, not always the window's.
    // DrawPolygon limits its rows by it, and the screenshot takes its size from it.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    outputHeight_ = h;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color clear = ToSdl(frame.clearColor);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    for (const RenderItem& item : frame.items) {
        if (item.clip.width >= 0) {
            SDL_Rect clip;
            // A clip that rounds to no pixels hides the item altogether.
            if (!ToSdlRect(item.clip, clip)) continue;
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        if (item.unlessPicture && CanDrawPicture(item.unlessPicture)) continue;
        if (item.withPicture && !CanDrawPicture(item.withPicture)) continue;
        if (item.kind == RenderItem::Kind::Polygon)
            DrawPolygon(item);
        else if (item.kind == RenderItem::Kind::Text)
            DrawText(item);
        else
            DrawPicture(item);
    }
    bool ok = true;
    // Has to come before PresentFrame, since the contents of the back buffer are not defined once
    // it has been shown.
    if (!screenshot.empty()) ok = SavePng(screenshot, w, h);
    PresentFrame();
    // Fonts and textures are trimmed after the last use in this frame; doing it between items
    // could cost textures made for the next ones.
    EvictTexts();
    EvictFonts();
    return ok;
}

}  // namespace engine
