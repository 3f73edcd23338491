/*
 * Opens a font of colour bitmaps and turns picture codes into scaled pixels. A code goes through
 * Glyph, which shapes it to one glyph, then Load, which decodes that glyph to premultiplied
 * pixels, then Render, which scales them and returns straight alpha. The face and the shaper are
 * set together at the end of a successful opening; without them Glyph answers 0, and from that
 * Load and Render give empty results. Glyph and Load remember misses as well as hits, and a later
 * Load may clear the pixels an earlier one returned by reference.
 */
#include "engine/render/PictureFont.h"

#include "engine/platform/MediaLibraries.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Source pictures kept decoded; past this many the least needed are read again from the font.
constexpr std::size_t kMaxSources = 256;
// Shaped codes remembered; the sprite table names a few hundred.
constexpr std::size_t kMaxGlyphs = 4096;

// Sums of premultiplied channels, each pixel counted by its weight. Straight needs the total of
// those weights to turn the sums into one pixel.
struct Premultiplied {
    float a = 0, r = 0, g = 0, b = 0;
    void Add(std::uint32_t p, float w) {
        a += w * static_cast<float>(p >> 24);
        r += w * static_cast<float>((p >> 16) & 0xFF);
        g += w * static_cast<float>((p >> 8) & 0xFF);
        b += w * static_cast<float>(p & 0xFF);
    }
    // Back to straight alpha: the average of premultiplied pixels keeps transparent edges from darkening.
    std::uint32_t Straight(float weight) const {
        // A zero or NaN weight ends here, and so does an average alpha that would round to 0,
        // which keeps the divisions by `a` below from dividing by zero.
        if (!(weight > 0) || a / weight < 0.5f) return 0;
        auto channel = [](float v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
        const float alpha = a / weight;
        // The weights cancel in r / a. One opaque red and one clear pixel of weight 1 give a = 255
        // and r = 255: alpha is 255 / 2, rounded to 128, and red stays 255.
        return channel(alpha) << 24 | channel(r * 255 / a) << 16 | channel(g * 255 / a) << 8 | channel(b * 255 / a);
    }
};

// Shrinks by the average of the source area each pixel covers (edge pixels by the share covered).
void ShrinkInto(const std::vector<std::uint32_t>& src, int sw, int sh, PictureFont::Image& out) {
    // Source pixels per output pixel. Going from 5 wide to 2, fx is 2.5: the first output pixel
    // takes source pixels 0 and 1 whole and half of 2, the second takes the other half of 2 and
    // all of 3 and 4.
    const float fx = static_cast<float>(sw) / static_cast<float>(out.width);
    const float fy = static_cast<float>(sh) / static_cast<float>(out.height);
    for (int y = 0; y < out.height; ++y) {
        const float y0 = static_cast<float>(y) * fy, y1 = y0 + fy;
        for (int x = 0; x < out.width; ++x) {
            const float x0 = static_cast<float>(x) * fx, x1 = x0 + fx;
            Premultiplied sum;
            float weight = 0;
            // The bound by `sh` matters when float rounding carries y1 just past the last row.
            for (int sy = static_cast<int>(y0); sy < std::min(sh, static_cast<int>(std::ceil(y1))); ++sy) {
                const float wy = std::min(y1, static_cast<float>(sy + 1)) - std::max(y0, static_cast<float>(sy));
                for (int sx = static_cast<int>(x0); sx < std::min(sw, static_cast<int>(std::ceil(x1))); ++sx) {
                    const float wx = std::min(x1, static_cast<float>(sx + 1)) - std::max(x0, static_cast<float>(sx));
                    sum.Add(
                        src[static_cast<std::size_t>(sy) * static_cast<std::size_t>(sw) + static_cast<std::size_t>(sx)],
                        wx * wy);
                    // Summed from the shares really added, so an area cut short at the edge is
                    // still divided by the right amount.
                    weight += wx * wy;
                }
            }
            out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) +
                       static_cast<std::size_t>(x)] = sum.Straight(weight);
        }
    }
}

// Grows by interpolating the four source pixels around each pixel's centre.
void GrowInto(const std::vector<std::uint32_t>& src, int sw, int sh, PictureFont::Image& out) {
    const float fx = static_cast<float>(sw) / static_cast<float>(out.width);
    const float fy = static_cast<float>(sh) / static_cast<float>(out.height);
    // Reads outside the picture repeat its edge pixels.
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, sw - 1);
        y = std::clamp(y, 0, sh - 1);
        return src[static_cast<std::size_t>(y) * static_cast<std::size_t>(sw) + static_cast<std::size_t>(x)];
    };
    for (int y = 0; y < out.height; ++y) {
        // Maps pixel centre to pixel centre. Growing 2 rows to 4, row 0 gives 0.5 * 0.5 - 0.5 =
        // -0.25, so iy is -1 and ty is 0.75; `at` then takes row 0 for both rows.
        const float sy = (static_cast<float>(y) + 0.5f) * fy - 0.5f;
        // floor and not a plain cast: a cast would turn -0.25 into 0 and make ty negative.
        const int iy = static_cast<int>(std::floor(sy));
        const float ty = sy - static_cast<float>(iy);
        for (int x = 0; x < out.width; ++x) {
            const float sx = (static_cast<float>(x) + 0.5f) * fx - 0.5f;
            const int ix = static_cast<int>(std::floor(sx));
            const float tx = sx - static_cast<float>(ix);
            Premultiplied sum;
            sum.Add(at(ix, iy), (1 - tx) * (1 - ty));
            sum.Add(at(ix + 1, iy), tx * (1 - ty));
            sum.Add(at(ix, iy + 1), (1 - tx) * ty);
            sum.Add(at(ix + 1, iy + 1), tx * ty);
            // The four weights add up to 1.
            out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) +
                       static_cast<std::size_t>(x)] = sum.Straight(1);
        }
    }
}

}  // namespace

std::filesystem::path PictureFont::DefaultPath() {
    return "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
}

// Each early return leaves face_ and shaper_ null, which makes open() false. Whatever was created
// by then is released on the spot or, for library_, by the destructor.
PictureFont::PictureFont(const std::filesystem::path& path) : path_(path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::Warn("Picture font {} not found: sprites with pictures keep their shape looks", path.string());
        return;
    }
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        Log::Warn("FreeType could not start: sprites with pictures keep their shape looks");
        return;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library_, path.c_str(), 0, &face) != 0) {
        Log::Warn("Picture font {} could not be read: sprites with pictures keep their shape looks", path.string());
        return;
    }
    if (!FT_HAS_COLOR(face) || face->num_fixed_sizes < 1) {
        Log::Warn("{} holds no colour bitmaps: sprites with pictures keep their shape looks", path.string());
        FT_Done_Face(face);
        return;
    }
    // Of strikes with the same height the first is kept.
    int best = 0;
    for (int i = 1; i < face->num_fixed_sizes; ++i)
        if (face->available_sizes[i].height > face->available_sizes[best].height) best = i;
    if (FT_Select_Size(face, best) != 0) {
        Log::Warn("Picture font {}: its bitmap size could not be selected", path.string());
        FT_Done_Face(face);
        return;
    }
    // Made after the strike is selected, because HarfBuzz takes its scale from the face's current
    // size. The shaper holds its own reference to the face, so the face still has to be released
    // separately.
    hb_font_t* shaper = hb_ft_font_create_referenced(face);
    // HarfBuzz reports a failed creation with its shared empty font, not with null.
    if (!shaper || shaper == hb_font_get_empty()) {
        Log::Warn("Picture font {}: HarfBuzz could not read it: sprites with pictures keep their shape looks",
                  path.string());
        FT_Done_Face(face);
        return;
    }
    face_ = face;
    shaper_ = shaper;
}

// Users go before what they use: the shaper, then the face, then the library, which must outlive
// its faces.
PictureFont::~PictureFont() {
    if (shaper_) hb_font_destroy(shaper_);
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
}

unsigned PictureFont::Glyph(const PictureCode& code) {
    if (!shaper_ || code.empty()) return 0;
    if (auto it = glyphs_.find(code); it != glyphs_.end()) return it->second;
    // The whole map is dropped when full; its entries are cheap to shape again.
    if (glyphs_.size() >= kMaxGlyphs) glyphs_.clear();
    hb_buffer_t* buffer = hb_buffer_create();
    // A variation selector the font does not map changes nothing in a colour font: dropped, not drawn as a space.
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    static_assert(sizeof(char32_t) == sizeof(std::uint32_t));
    const auto pts = code.points();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(pts.data()), static_cast<int>(pts.size()), 0,
                        static_cast<int>(pts.size()));
    // Sets the direction and script from the text; hb_shape needs the direction to be set.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper_, buffer, nullptr, 0);
    unsigned count = 0;
    // The array belongs to the buffer, so the glyph is read out before the buffer is destroyed.
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    // Glyph 0 is the font's "missing" box; several glyphs are pictures the font does not join.
    const unsigned glyph = count == 1 ? info[0].codepoint : 0;
    hb_buffer_destroy(buffer);
    // A 0 is stored as well, so a missing picture is shaped only once while it is remembered.
    glyphs_.emplace(code, glyph);
    return glyph;
}

bool PictureFont::Has(const PictureCode& code) {
    return Glyph(code) != 0;
}

// The reference stays good until a later call finds the map full and clears it, so callers use it
// before loading another code.
const PictureFont::Source& PictureFont::Load(const PictureCode& code) {
    if (auto it = sources_.find(code); it != sources_.end()) return it->second;
    if (sources_.size() >= kMaxSources) sources_.clear();
    // The entry is made before decoding. Each early return below thus leaves an empty picture
    // behind, which answers the next request without asking the font again.
    Source& s = sources_[code];
    const unsigned glyph = Glyph(code);
    // A font that did not open gives glyph 0, so face_ is not touched when null.
    if (glyph == 0 || FT_Load_Glyph(face_, glyph, FT_LOAD_COLOR) != 0) return s;
    if (face_->glyph->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return s;
    const FT_Bitmap& bm = face_->glyph->bitmap;
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    if (w <= 0 || h <= 0 || !bm.buffer) return s;
    if (bm.pixel_mode != FT_PIXEL_MODE_BGRA && bm.pixel_mode != FT_PIXEL_MODE_GRAY) return s;
    s.width = w;
    s.height = h;
    s.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        // The pitch is signed, in bytes, and may be larger than the row's pixels, so rows are
        // found by it and not by the width.
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < w; ++x) {
            std::uint32_t p;
            if (bm.pixel_mode == FT_PIXEL_MODE_BGRA) {
                const unsigned char* q = row + x * 4;  // premultiplied blue, green, red, alpha
                // Bytes 00 00 80 80 become 0x80800000, a half-opaque red.
                p = std::uint32_t{q[3]} << 24 | std::uint32_t{q[2]} << 16 | std::uint32_t{q[1]} << 8 | q[0];
            } else {
                const std::uint32_t a = row[x];  // coverage: white, premultiplied
                p = a << 24 | a << 16 | a << 8 | a;
            }
            s.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = p;
        }
    }
    return s;
}

std::pair<int, int> PictureFont::NativeSize(const PictureCode& code) {
    const Source& s = Load(code);
    return {s.width, s.height};
}

PictureFont::Image PictureFont::Render(const PictureCode& code, int width, int height) {
    Image out;
    const Source& s = Load(code);
    if (s.pixels.empty() || width <= 0 || height <= 0) return out;
    out.width = width;
    out.height = height;
    out.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    // The native size also goes to ShrinkInto, where each pixel covers just itself. A size that
    // grows on one side and shrinks on the other is interpolated.
    if (width <= s.width && height <= s.height)
        ShrinkInto(s.pixels, s.width, s.height, out);
    else
        GrowInto(s.pixels, s.width, s.height, out);
    return out;
}

}  // namespace engine
