// The colour picture font read through FreeType and shaped by HarfBuzz: pictures come out at exactly the size asked, in
// colour, with transparent surroundings; a sequence is a picture only where the font joins it into one; a missing file
// or a font without colour bitmaps leaves it closed, with the reason logged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/platform/Log.h"
#include "engine/render/PictureFont.h"
#include "engine/render/SdlRenderBackend.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

const PictureCode kBurger{0x1F354};
// The negative case: a valid code point that is text and not a picture.
const PictureCode kHanzi{0x4E2D};

// Turns text such as "U+1F9D1 U+200D U+1F373" into a code. A parse failure is recorded with its
// reason, but the test goes on with the empty code.
PictureCode Code(std::string_view text) {
    std::string error;
    PictureCode code = PictureCode::Parse(text, error);
    EXPECT_FALSE(code.empty()) << text << ": " << error;
    return code;
}

// The error_code overload returns false for a missing path instead of throwing, so a machine
// without the font skips tests and does not fail them.
bool FontInstalled() {
    std::error_code ec;
    return std::filesystem::is_regular_file(PictureFont::DefaultPath(), ec);
}

// Pixels are packed with alpha in the top byte, then red, green and blue: 0xFF204060 gives 255.
std::uint32_t Alpha(std::uint32_t p) {
    return p >> 24;
}

TEST(PictureFontTest, PicturesComeOutAtTheSizeAskedInColourWithClearCorners) {
    if (!FontInstalled()) GTEST_SKIP() << "fonts-noto-color-emoji is not installed (tools/setup installs it)";
    PictureFont font(PictureFont::DefaultPath());
    ASSERT_TRUE(font.open());
    EXPECT_TRUE(font.Has(kBurger));
    EXPECT_FALSE(font.Has(kHanzi)) << "a Chinese character is no picture";
    const auto [nw, nh] = font.NativeSize(kBurger);
    // More than 64 on each side makes 37 x 35 a real reduction in the loop below, and three times
    // the native size a real enlargement.
    EXPECT_GT(nw, 64);
    EXPECT_GT(nh, 64);
    // Shrunk well below the strike, and grown above it.
    for (const auto& [w, h] : {std::pair{37, 35}, std::pair{nw * 3, nh * 3}}) {
        PictureFont::Image img = font.Render(kBurger, w, h);
        ASSERT_EQ(img.width, w);
        ASSERT_EQ(img.height, h);
        ASSERT_EQ(img.pixels.size(), static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        EXPECT_EQ(Alpha(img.pixels.front()), 0u) << w << ": the corners around the round burger are clear";
        EXPECT_EQ(Alpha(img.pixels.back()), 0u) << w;
        // Row h / 2, column w / 2: for 37 x 35 that is 17 * 37 + 18 = 647.
        const std::uint32_t centre = img.pixels[static_cast<std::size_t>(h / 2 * w + w / 2)];
        EXPECT_EQ(Alpha(centre), 255u) << w << ": its middle is solid";
        std::set<std::uint32_t> hues;
        int warm = 0;
        for (std::uint32_t p : img.pixels) {
            // Partly transparent edge pixels are left out, so only solid ones count as colours.
            if (Alpha(p) < 255) continue;
            const int r = (p >> 16) & 0xFF, b = p & 0xFF;
            warm += r > b + 60;
            // The mask keeps the top three bits of each channel, so shades that differ slightly,
            // such as 0xE3 and 0xF0, count as one colour.
            hues.insert(p & 0xE0E0E0);
        }
        EXPECT_GT(hues.size(), 8u) << w << ": a colour picture, not one flat fill";
        // A sixth of the whole image, clear corners included: more than 215 of the 1295 pixels at
        // 37 x 35.
        EXPECT_GT(warm, w * h / 6) << w << ": bun and patty are warm colours";
    }
    EXPECT_TRUE(font.Render(kHanzi, 20, 20).pixels.empty()) << "no picture, no pixels";
    EXPECT_TRUE(font.Render(kBurger, 0, 20).pixels.empty());
}

// Near-white pixels in the top third: the cook's hat (the person alone has hair there).
int HatPixels(const PictureFont::Image& img) {
    int n = 0;
    // Integer division: an image 64 high is searched in rows 0 to 20.
    for (int y = 0; y < img.height / 3; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::uint32_t p = img.pixels[static_cast<std::size_t>(y * img.width + x)];
            n += Alpha(p) == 255 && ((p >> 16) & 0xFF) > 215 && ((p >> 8) & 0xFF) > 215 && (p & 0xFF) > 215;
        }
    return n;
}

TEST(PictureFontTest, ASequenceIsOnePictureWhereTheFontJoinsAllOfIt) {
    if (!FontInstalled()) GTEST_SKIP() << "fonts-noto-color-emoji is not installed (tools/setup installs it)";
    PictureFont font(PictureFont::DefaultPath());
    ASSERT_TRUE(font.open());
    // The ways a sequence can join: with a zero width joiner, with a skin tone before the joiner,
    // with a variation selector at the end, and as two regional indicators that make a flag.
    for (const char* joined : {"U+1F9D1 U+200D U+1F373", "U+1F9D1 U+1F3FD U+200D U+1F373",
                               "U+1F9D1 U+200D U+2695 U+FE0F", "U+1F1EB U+1F1F7", "U+2764 U+FE0F"}) {
        const PictureCode code = Code(joined);
        EXPECT_TRUE(font.Has(code)) << joined;
        const PictureFont::Image img = font.Render(code, 48, 45);
        EXPECT_EQ(img.pixels.size(), 48u * 45u) << joined;
    }
    // A joiner alone is not enough, nor are two pictures side by side. For these the three queries
    // must agree: Has is false, Render gives no pixels and NativeSize is 0 x 0.
    for (const char* apart : {"U+1F9D1 U+200D U+1F354", "U+1F354 U+1F35F", "U+4E2D U+200D U+4E2D", "U+4E2D U+FE0F"}) {
        const PictureCode code = Code(apart);
        EXPECT_FALSE(font.Has(code)) << apart << ": no one picture, so the shape stands in";
        EXPECT_TRUE(font.Render(code, 48, 45).pixels.empty()) << apart;
        EXPECT_EQ(font.NativeSize(code), (std::pair{0, 0})) << apart;
    }
    // The joined picture is its own, not the first code point's: the person cooks in a white hat.
    const PictureFont::Image cook = font.Render(Code("U+1F9D1 U+200D U+1F373"), 68, 64);
    const PictureFont::Image person = font.Render(PictureCode{0x1F9D1}, 68, 64);
    const PictureFont::Image toned = font.Render(Code("U+1F9D1 U+1F3FD U+200D U+1F373"), 68, 64);
    // The search covers 68 x 21 = 1428 pixels, so 300 is about a fifth of it.
    EXPECT_GT(HatPixels(cook), 300);
    EXPECT_EQ(HatPixels(person), 0);
    EXPECT_GT(HatPixels(toned), 300);
    EXPECT_NE(toned.pixels, cook.pixels) << "a skin tone is a picture of its own";
}

TEST(PictureFontTest, AMissingFileOrAFontWithoutColourBitmapsStaysClosedAndSaysWhy) {
    // The capture must exist before the fonts do, because a font that cannot open logs its reason
    // while it is constructed.
    LogCapture log;
    PictureFont missing("/nonexistent/NoSuchEmoji.ttf");
    EXPECT_FALSE(missing.open());
    EXPECT_FALSE(missing.Has(kBurger));
    EXPECT_TRUE(missing.Render(kBurger, 20, 20).pixels.empty());
    EXPECT_EQ(log.Count("NoSuchEmoji.ttf not found", LogLevel::Warn), 1);

    const std::filesystem::path plain = SdlRenderBackend::DefaultFonts().front();
    // The text font may be absent on a machine; only this part is then left out, and the junk file
    // is still checked.
    if (std::filesystem::exists(plain)) {
        PictureFont text(plain);
        EXPECT_FALSE(text.open());
        EXPECT_EQ(log.Count("holds no colour bitmaps", LogLevel::Warn), 1);
    }
    testsupport::TempDir dir;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // font opens the file.
    std::ofstream(dir.path() / "junk.ttf") << "not a font";
    PictureFont junk(dir.path() / "junk.ttf");
    EXPECT_FALSE(junk.open());
    EXPECT_EQ(log.Count("could not be read", LogLevel::Warn), 1);
}

TEST(PictureFontTest, EveryPictureTheSpriteTableNamesIsInTheFont) {
    if (!FontInstalled()) GTEST_SKIP() << "fonts-noto-color-emoji is not installed (tools/setup installs it)";
    std::ifstream in(std::filesystem::path(GG_DEFAULT_ASSETS) / "Sprites" / "sprites.json");
    // A missing or malformed table makes parse throw, which fails the test.
    const nlohmann::json table = nlohmann::json::parse(in);
    PictureFont font(PictureFont::DefaultPath());
    int pictures = 0;
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (!it->is_object() || !it->contains("picture")) continue;
        // A picture is written either as a plain string or as an object whose "code" holds that
        // string.
        const std::string code =
            (*it)["picture"].is_string() ? (*it)["picture"].get<std::string>() : (*it)["picture"].value("code", "");
        ++pictures;
        EXPECT_TRUE(font.Has(Code(code))) << it.key() << " names " << code << ", which the font lacks or cannot join";
    }
    // Without this bound the test would pass on a table in which the loop found no pictures to
    // check.
    EXPECT_GT(pictures, 100);
}

}  // namespace
