#pragma once
// PictureFont: colour pictures from a font of colour bitmaps (Noto Color Emoji by default), read through FreeType.
// A picture's code points are shaped by HarfBuzz with the font's own tables: a sequence (joined by U+200D, or with a
// skin tone) is a picture only where the font joins all of it into one glyph, and a lone code point is one where the
// font maps it. Such a font holds its pictures at fixed sizes (strikes): the largest strike is selected, and each
// picture is scaled from it to the size asked for (averaged when shrunk, interpolated when grown). It knows nothing of
// SDL, so the backend turns the pixels into textures and caches them.
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/render/PictureCode.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;

namespace engine {

class PictureFont {
public:
    static std::filesystem::path DefaultPath();

    /// Opens `path`; `open()` tells whether it is a font of colour bitmaps (the reason is logged when not).
    explicit PictureFont(const std::filesystem::path& path);
    ~PictureFont();
    PictureFont(const PictureFont&) = delete;
    PictureFont& operator=(const PictureFont&) = delete;

    bool open() const { return face_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }
    /// Whether the font has one picture for `code` (for a sequence: joins all of it into one glyph).
    bool Has(const PictureCode& code);

    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, straight alpha, rows from the top
    };
    /// The picture's width and height at the strike's size; {0, 0} when the font lacks it.
    std::pair<int, int> NativeSize(const PictureCode& code);
    /// The picture of `code` scaled to exactly `width` x `height` pixels; empty when the font lacks it.
    Image Render(const PictureCode& code, int width, int height);

private:
    struct Source {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;  // premultiplied, 0xAARRGGBB; empty: the font lacks the picture
    };
    const Source& Load(const PictureCode& code);
    /// The one glyph `code` shapes to; 0 when the font lacks it or shapes it to several glyphs.
    unsigned Glyph(const PictureCode& code);

    std::filesystem::path path_;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    std::map<PictureCode, unsigned> glyphs_;
    std::map<PictureCode, Source> sources_;
};

}  // namespace engine
