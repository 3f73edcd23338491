/*
 * Decodes an image file into a plain array of 8-bit RGBA values, so that tests can ask for the
 * colour at a pixel or count the pixels that match a condition. Load converts whatever format the
 * file has to one byte order, which At relies on, and Count reads through At.
 */
#pragma once
// Reads a PNG back for pixel checks.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace testsupport {

// Channels run from 0 to 255 but are ints, so differences cannot wrap around.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
    /// Every channel within `tolerance`.
    bool Near(const Rgba& o, int tolerance = 2) const {
        auto d = [](int x, int y) { return x > y ? x - y : y - x; };
        return d(r, o.r) <= tolerance && d(g, o.g) <= tolerance && d(b, o.b) <= tolerance && d(a, o.a) <= tolerance;
    }
};

// Lets a failed EXPECT_EQ print the colours as numbers.
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top

    // x and y must lie inside the image. With a width of 200, (2, 1) starts at byte (200 + 2) * 4
    // = 808.
    Rgba At(int x, int y) const {
        const std::uint8_t* p =
            &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    /// Pixels inside [x0, x1) x [y0, y1) that match `pred`.
    template <class Pred>
    int Count(int x0, int y0, int x1, int y1, Pred pred) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pred(At(x, y)) ? 1 : 0;
        return n;
    }

    static std::optional<PngImage> Load(const std::filesystem::path& path) {
        SDL_Surface* s = IMG_Load(path.c_str());
        if (!s) return std::nullopt;
        // RGBA32 means the bytes lie in memory as r, g, b, a on either endianness.
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!c) return std::nullopt;
        PngImage img;
        img.width = c->w;
        img.height = c->h;
        img.rgba.resize(static_cast<std::size_t>(c->w) * static_cast<std::size_t>(c->h) * 4);
        // Copied row by row because a surface's pitch can be larger than w * 4, while rgba has no
        // padding.
        for (int y = 0; y < c->h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(c->pixels) + static_cast<std::ptrdiff_t>(y) * c->pitch;
            std::copy(row, row + c->w * 4, img.rgba.begin() + static_cast<std::ptrdiff_t>(y) * c->w * 4);
        }
        SDL_FreeSurface(c);
        return img;
    }
};

}  // namespace testsupport
