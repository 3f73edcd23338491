#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Rendered glyph runs unused for this many frames are released.
constexpr long kTextCacheFrames = 180;
constexpr std::size_t kTextCacheMax = 1024;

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
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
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
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

bool ToSdlRect(const Rect& r, SDL_Rect& out) {
    long x0 = std::lround(r.x), y0 = std::lround(r.y), x1 = std::lround(r.xMax()), y1 = std::lround(r.yMax());
    if (x1 <= x0 || y1 <= y0) return false;
    out = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    return true;
}

}  // namespace

std::vector<std::filesystem::path> SdlRenderBackend::DefaultFonts() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
}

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
    b->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (!b->window_) {
        Log::Error("SDL window could not open: {}", SDL_GetError());
        return nullptr;
    }
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!b->renderer_) {
        Log::Error("SDL software renderer could not start: {}", SDL_GetError());
        return nullptr;
    }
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
    }
    Log::Info("Rendering with SDL {} driver, software renderer, {}x{}", b->videoDriver(), w, h);
    return b;
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    texts_.clear();
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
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
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

TTF_Font* SdlRenderBackend::Font(std::size_t index, int size) {
    auto key = std::make_pair(index, size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPaths_[index].c_str(), size);
    if (!f) Log::Warn("Font {} did not open at size {}: {}", fontPaths_[index].string(), size, TTF_GetError());
    fonts_[key] = f;
    return f;
}

std::size_t SdlRenderBackend::FontFor(const std::string& text, int size) {
    std::vector<char32_t> cps = Codepoints(text);
    std::size_t fallback = fontPaths_.size();
    for (std::size_t i = 0; i < fontPaths_.size(); ++i) {
        TTF_Font* f = Font(i, size);
        if (!f) continue;
        if (fallback == fontPaths_.size()) fallback = i;
        bool covers = std::all_of(cps.begin(), cps.end(),
                                  [&](char32_t cp) { return cp < 0x20 || TTF_GlyphIsProvided32(f, cp) != 0; });
        if (covers) return i;
    }
    // No font has every glyph: the last one that opened is the widest (the CJK font comes last).
    for (std::size_t i = fontPaths_.size(); i-- > 0;)
        if (Font(i, size)) return i;
    return fallback;
}

const SdlRenderBackend::CachedText* SdlRenderBackend::TextTexture(const std::string& text, int size) {
    std::size_t font = FontFor(text, size);
    if (font >= fontPaths_.size()) {
        if (!warnedNoFont_) Log::Warn("No font could be opened; text is not drawn");
        warnedNoFont_ = true;
        return nullptr;
    }
    std::string key = std::to_string(font) + ':' + std::to_string(size) + ':' + text;
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    // White glyphs, tinted per draw, so one texture serves every colour.
    SDL_Surface* s = TTF_RenderUTF8_Blended(Font(font, size), text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    CachedText t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, s);
    t.width = s->w;
    t.height = s->h;
    t.lastUsed = frame_;
    SDL_FreeSurface(s);
    if (!t.texture) return nullptr;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    return &texts_.emplace(std::move(key), t).first->second;
}

void SdlRenderBackend::EvictTexts() {
    bool full = texts_.size() > kTextCacheMax;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextCacheFrames || (full && it->second.lastUsed != frame_)) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderBackend::DrawPolygon(const RenderItem& item) {
    if (item.points.size() < 3) return;
    SDL_Color c = ToSdl(item.color);
    if (!item.opaque && c.a == 0) return;
    float minY = item.points[0].y, maxY = minY;
    for (const Vector2& p : item.points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Scanline fill, sampling pixel centres: much faster than the software renderer's triangles, and the covered
    // pixels are exactly defined. Rows with the same span merge into one rectangle.
    // Clamped before converting, so far-off points cannot overflow an int.
    const float limit = static_cast<float>(1 << 20);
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
            if ((a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y)) {
                float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
                xl = any ? std::min(xl, x) : x;
                xr = any ? std::max(xr, x) : x;
                any = true;
            }
        }
        if (!any) continue;
        int px0 = static_cast<int>(std::ceil(std::clamp(xl - 0.5f, -limit, limit)));
        int px1 = static_cast<int>(std::ceil(std::clamp(xr - 0.5f, -limit, limit)));
        if (px1 <= px0) continue;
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
    std::vector<Line> lines(1);
    auto lineSkip = [&](int size) {
        std::size_t f = FontFor("", size);
        TTF_Font* font = f < fontPaths_.size() ? Font(f, size) : nullptr;
        return font ? TTF_FontLineSkip(font) : size;
    };
    for (const UITextRun& run : item.runs) {
        int size = std::clamp(run.fontSize, 1, 512);
        std::size_t start = 0;
        while (start <= run.text.size()) {
            std::size_t nl = run.text.find('\n', start);
            std::string part = run.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            Line& line = lines.back();
            line.height = std::max(line.height, lineSkip(size));
            if (!part.empty())
                if (const CachedText* t = TextTexture(part, size)) {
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
    if (item.vAlign == UIVerticalAlign::Middle) y = box.y + (box.height - static_cast<float>(total)) / 2;
    if (item.vAlign == UIVerticalAlign::Bottom) y = box.yMax() - static_cast<float>(total);
    Vector2 pivot = box.center();
    for (const Line& l : lines) {
        float x = box.x;
        if (item.hAlign == UIHorizontalAlign::Center) x = box.x + (box.width - static_cast<float>(l.width)) / 2;
        if (item.hAlign == UIHorizontalAlign::Right) x = box.xMax() - static_cast<float>(l.width);
        for (const Piece& p : l.pieces) {
            SDL_Color c = ToSdl(p.color);
            SDL_SetTextureColorMod(p.tex->texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(p.tex->texture, c.a);
            // Whole pixels keep glyphs sharp and the output identical from run to run.
            SDL_FRect dst{std::round(x), std::round(y + static_cast<float>(l.height - p.tex->height) / 2),
                          static_cast<float>(p.tex->width), static_cast<float>(p.tex->height)};
            if (item.angle == 0) {
                SDL_RenderCopyF(renderer_, p.tex->texture, nullptr, &dst);
            } else {
                SDL_FPoint centre{pivot.x - dst.x, pivot.y - dst.y};
                SDL_RenderCopyExF(renderer_, p.tex->texture, nullptr, &dst, item.angle, &centre, SDL_FLIP_NONE);
            }
            x += static_cast<float>(p.tex->width);
        }
        y += static_cast<float>(l.height);
    }
}

bool SdlRenderBackend::SavePng(const std::filesystem::path& path, int width, int height) {
    std::vector<Uint8> px(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), width * 4) != 0) {
        Log::Error("Screenshot {} not written: reading the frame failed: {}", path.string(), SDL_GetError());
        return false;
    }
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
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

bool SdlRenderBackend::Render(const RenderList& frame, const std::filesystem::path& screenshot) {
    ++frame_;
    int w = 0, h = 0;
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
            if (!ToSdlRect(item.clip, clip)) continue;
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        if (item.kind == RenderItem::Kind::Polygon)
            DrawPolygon(item);
        else
            DrawText(item);
    }
    bool ok = true;
    if (!screenshot.empty()) ok = SavePng(screenshot, w, h);
    SDL_RenderPresent(renderer_);
    EvictTexts();
    return ok;
}

}  // namespace engine
