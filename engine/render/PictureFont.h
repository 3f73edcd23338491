#pragma once
// PictureFont: colour pictures from a font of colour bitmaps (Noto Color Emoji by default), read through FreeType.
// Such a font holds its pictures at fixed sizes (strikes): the largest strike is selected, and each picture is scaled
// from it to the size asked for (averaged when shrunk, interpolated when grown). It knows nothing of SDL, so the
// backend turns the pixels into textures and caches them.
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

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
    /// Whether the font has a picture for `code`.
    bool Has(char32_t code);

    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, straight alpha, rows from the top
    };
    /// The picture's width and height at the strike's size; {0, 0} when the font lacks it.
    std::pair<int, int> NativeSize(char32_t code);
    /// The picture of `code` scaled to exactly `width` x `height` pixels; empty when the font lacks it.
    Image Render(char32_t code, int width, int height);

private:
    struct Source {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;  // premultiplied, 0xAARRGGBB; empty: the font lacks the picture
    };
    const Source& Load(char32_t code);

    std::filesystem::path path_;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    std::map<char32_t, Source> sources_;
};

}  // namespace engine
