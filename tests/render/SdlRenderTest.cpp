/*
 * Renders small scenes through the SDL backend without a display, saves the frame as a PNG and
 * checks pixels in the file read back. A test places sprites, picks a backend with UseSdl and
 * calls Shoot, which requests a screenshot and steps one frame to have it written. The UI tests
 * reuse that fixture but hand their items to the backend directly, on top of the world frame.
 * Expected positions follow from the fixture's 200 x 200 screen and camera, so changing either
 * moves the checked pixels.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/PictureFont.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "render/PngImage.h"
#include "support/EngineFixture.h"

using namespace engine;
using testsupport::PngImage;
using testsupport::Rgba;

namespace {

// Sizes are in world units, so the 4 x 1.5 sign is 80 x 30 pixels. The looks with a single picture
// have pure red or green fills, which lets an exact colour count tell whether the shape was drawn
// in the picture's place.
constexpr const char* kLooks = R"({
  "Square": { "shape": "rect", "color": "#FFFFFF", "size": [1, 1] },
  "Sign": { "shape": "rect", "color": "#202020", "size": [4, 1.5], "label": "Hello", "labelColor": "#FFFFFF" },
  "Hanzi": { "shape": "rect", "color": "#202020", "size": [4, 1.5], "label": "你好世界", "labelColor": "#FFFFFF" },
  "Burger": { "shape": "rect", "color": "#FF0000", "size": [2, 2], "label": "Burger", "picture": "U+1F354" },
  "Menu": { "shape": "rect", "color": "#0000FF", "size": [3, 3], "label": "Menu", "labelColor": "#FFFFFF",
            "picture": { "code": "U+1F354", "size": 0.9, "backing": true, "label": true } },
  "NotAPicture": { "shape": "rect", "color": "#00FF00", "size": [2, 2], "picture": "U+4E2D" },
  "Person": { "shape": "rect", "color": "#FF0000", "size": [2, 2], "picture": "U+1F9D1" },
  "Cook": { "shape": "rect", "color": "#FF0000", "size": [2, 2], "picture": "U+1F9D1 U+200D U+1F373" },
  "Unjoined": { "shape": "rect", "color": "#00FF00", "size": [2, 2], "picture": "U+1F9D1 U+200D U+1F354" }
})";

bool PictureFontInstalled() {
    std::error_code ec;
    return std::filesystem::is_regular_file(PictureFont::DefaultPath(), ec);
}

// A 200 x 200 screen seen by an orthographic camera of size 5 at the origin: 20 pixels per world unit, and world
// (x, y) lands on pixel (100 + 20x, 100 - 20y).
class SdlRenderTest : public testsupport::EngineTest {
protected:
    // The base set-up runs first, since the objects below need the engine. The camera stands at z
    // = -10 so that sprites at z = 0 lie in front of it.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(200, 200);
        SpriteCatalog::Current().LoadFromText(kLooks, "test looks");
        GameObject* camObj = GameObject::Create("Main Camera");
        camObj->tag = "MainCamera";
        camObj->transform()->SetPosition({0, 0, -10});
        cam = camObj->AddComponent<Camera>();
        cam->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    }
    // The resolution is static state that would carry over into later tests, so it is set back
    // here.
    void TearDown() override {
        EngineTest::TearDown();
        Screen::SetResolution(540, 960);
    }
    // SetUp does not call this: until a test does, the headless backend is in place. It can be
    // called again within a test to replace the backend while the scene stays. The ASSERTs leave
    // only this function, not the test.
    void UseSdl(std::vector<std::filesystem::path> fonts = {}, int windowSize = 200,
                std::filesystem::path pictureFont = {}) {
        SdlBackendOptions o;
        o.width = windowSize;
        o.height = windowSize;
        o.offscreen = true;
        o.fonts = std::move(fonts);
        o.pictureFont = std::move(pictureFont);
        auto backend = SdlRenderBackend::Create(o);
        ASSERT_NE(backend, nullptr);
        // "dummy" is SDL's video driver that needs no display.
        ASSERT_EQ(backend->videoDriver(), "dummy");
        RenderSystem::Current().SetBackend(std::move(backend));
    }
    SpriteRenderer* Sprite(const char* sprite, Vector3 pos, Color color, int order = 0) {
        GameObject* go = GameObject::Create(sprite);
        go->transform()->SetPosition(pos);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = sprite;
        sr->color = color;
        sr->sortingOrder = order;
        return sr;
    }
    // The request only takes effect in the next frame, so StepFrame must come between it and the
    // check. Tests that compare shots give each its own name. If the file cannot be loaded, the
    // failure is recorded and an empty 0 x 0 image is returned.
    PngImage Shoot(const std::string& name = "shot.png") {
        std::filesystem::path path = data.path() / name;
        RenderSystem::Current().RequestScreenshot(path);
        StepFrame();
        EXPECT_EQ(RenderSystem::Current().lastScreenshotWritten(), std::optional<bool>(true));
        auto img = PngImage::Load(path);
        EXPECT_TRUE(img.has_value()) << "no PNG at " << path;
        return img.value_or(PngImage{});
    }
    // All three channels must pass 128. The camera background (51, 102, 153) does not, so the
    // count can span areas outside a sprite.
    static int Bright(const PngImage& img, int x0, int y0, int x1, int y1) {
        return img.Count(x0, y0, x1, y1, [](Rgba c) { return c.r > 128 && c.g > 128 && c.b > 128; });
    }
    static int Exactly(const PngImage& img, int x0, int y0, int x1, int y1, Rgba colour) {
        return img.Count(x0, y0, x1, y1, [&](Rgba c) { return c == colour; });
    }
    // A burger's bun and patty: warm, and neither the red stand-in nor the background.
    static int Warm(const PngImage& img, int x0, int y0, int x1, int y1) {
        // Pure red fails on green = 0, the background fails because its blue exceeds its red, and
        // white fails because red equals blue; (200, 120, 40) counts.
        return img.Count(x0, y0, x1, y1, [](Rgba c) { return c.r > c.b + 60 && c.g > 40 && c.g < 230; });
    }

    Camera* cam = nullptr;
};

TEST_F(SdlRenderTest, DrawsBackgroundSpritesInSortingOrderAndMagentaForUnknownNames) {
    UseSdl();
    Sprite("Square", {-2.5f, 2.5f, 0}, {1, 0, 0, 1});
    // Created first but ordered higher: it must cover the green one where they overlap.
    Sprite("Square", {2.0f, 2.5f, 0}, {0, 0, 1, 1}, 2);
    // The blue square spans x 130..150 and this one 140..160, so x = 145 lies in the overlap and x
    // = 155 in green alone.
    Sprite("Square", {2.5f, 2.5f, 0}, {0, 1, 0, 1}, 1);
    Sprite("NoSuchSprite", {-2.5f, -2.5f, 0}, {0, 1, 0, 1});
    LogCapture log;
    PngImage img = Shoot();
    ASSERT_EQ(img.width, 200);
    ASSERT_EQ(img.height, 200);
    // 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153.
    EXPECT_EQ(img.At(2, 2), (Rgba{51, 102, 153, 255})) << "camera background at a corner";
    EXPECT_EQ(img.At(50, 50), (Rgba{255, 0, 0, 255})) << "a sprite's colour at its centre";
    EXPECT_EQ(img.At(145, 50), (Rgba{0, 0, 255, 255})) << "the higher sorting order wins where two overlap";
    EXPECT_EQ(img.At(155, 50), (Rgba{0, 255, 0, 255})) << "the lower one shows where it is alone";
    EXPECT_EQ(img.At(50, 150), (Rgba{255, 0, 255, 255})) << "an unknown sprite is a magenta box, not tinted";
    EXPECT_EQ(log.Count("NoSuchSprite"), 1);
    // The 1 x 1 square covers exactly 20 x 20 pixels.
    EXPECT_EQ(img.Count(0, 0, 100, 100, [](Rgba c) { return c == Rgba{255, 0, 0, 255}; }), 400);
}

TEST_F(SdlRenderTest, LabelsDrawTextInsideTheirSprite) {
    UseSdl();
    Sprite("Sign", {0, -2.5f, 0}, Color::white());
    PngImage img = Shoot();
    // The sign covers x 60..140, y 135..165; text pixels are light on its dark fill.
    EXPECT_GT(Bright(img, 60, 135, 140, 165), 40) << "the label's glyphs";
    EXPECT_EQ(Bright(img, 0, 0, 200, 120), 0) << "nothing light outside the sign";
    EXPECT_EQ(img.At(62, 137), (Rgba{32, 32, 32, 255})) << "the sign's own fill at its edge";
}

TEST_F(SdlRenderTest, TextOutsideLatinFallsBackToTheChineseFont) {
    Sprite("Hanzi", {0, 0, 0}, Color::white());
    // The same scene is drawn by two backends that differ only in their fonts: this one gets just
    // the first default font.
    UseSdl({SdlRenderBackend::DefaultFonts().front()});
    PngImage latinOnly = Shoot("latin.png");
    UseSdl();
    PngImage withFallback = Shoot("fallback.png");
    // The sign is centred on (100, 100), so its 80 x 30 pixels are x 60..140 and y 85..115.
    int lit = Bright(withFallback, 60, 85, 140, 115);
    EXPECT_GT(lit, 80) << "the Chinese glyphs are drawn";
    EXPECT_NE(latinOnly.rgba, withFallback.rgba) << "DejaVu alone cannot draw them; the fallback font must";
}

TEST_F(SdlRenderTest, FramesRepeatPixelForPixel) {
    UseSdl();
    // Half transparency here and the 30 degree turn below bring in blending and resampling, where
    // unstable output would show first.
    Sprite("Square", {1, 1, 0}, {0.3f, 0.7f, 0.2f, 0.5f});
    Sprite("Sign", {0, -2, 0}, Color::white())->transform()->SetEulerAngles({0, 0, 30});
    PngImage a = Shoot("a.png");
    PngImage b = Shoot("b.png");
    EXPECT_EQ(a.rgba, b.rgba);
}

TEST_F(SdlRenderTest, AWindowOfAnotherSizeStillDrawsAndShootsTheWholeFrame) {
    Sprite("Square", {1, 1, 0}, {0.3f, 0.7f, 0.2f, 1});
    Sprite("Sign", {0, -2, 0}, Color::white());
    UseSdl({}, 200);
    // The reference shot, with a window as large as the screen.
    PngImage same = Shoot("same.png");
    UseSdl({}, 120);  // the frame is the Screen's 200 x 200, shown scaled in a 120 x 120 window
    PngImage scaled = Shoot("scaled.png");
    ASSERT_EQ(scaled.width, 200);
    ASSERT_EQ(scaled.height, 200);
    EXPECT_EQ(scaled.rgba, same.rgba);
}

TEST_F(SdlRenderTest, AnUnwritableScreenshotReportsFailure) {
    UseSdl();
    std::filesystem::path file = data.path() / "plain-file";
    std::ofstream(file) << "x";
    LogCapture log;
    RenderSystem::Current().RequestScreenshot(file / "shot.png");  // a folder that is a file
    StepFrame();
    // The result is optional: false means that a write was tried or refused, which differs from
    // holding no result.
    EXPECT_EQ(RenderSystem::Current().lastScreenshotWritten(), std::optional<bool>(false));
    EXPECT_TRUE(log.Contains("not written", LogLevel::Error));
}

TEST_F(SdlRenderTest, TheHeadlessBackendRefusesScreenshots) {
    // No UseSdl here, so the frame goes to the headless backend.
    LogCapture log;
    RenderSystem::Current().RequestScreenshot(data.path() / "none.png");
    StepFrame();
    EXPECT_EQ(RenderSystem::Current().lastScreenshotWritten(), std::optional<bool>(false));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "none.png"));
    EXPECT_TRUE(log.Contains("headless backend draws no pixels", LogLevel::Error));
}

TEST_F(SdlRenderTest, APictureComesFromTheColourFontAndItsShapeLookStandsInWithoutTheFont) {
    // The burger covers pixels 30..70 x 30..70; the picture-less code point's sprite 130..170 x 130..170.
    Sprite("Burger", {-2.5f, 2.5f, 0}, Color::white());
    Sprite("NotAPicture", {2.5f, -2.5f, 0}, Color::white());
    const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255};
    {
        // The block ends this capture before the second half, so its warning does not enter the
        // counts made with the real font.
        LogCapture log;
        UseSdl({}, 200, "/nonexistent/NoSuchEmoji.ttf");
        // Two frames are shot because a warning repeated per frame would then be counted twice.
        Shoot("missing-1.png");
        PngImage img = Shoot("missing-2.png");
        // The box holds 40 x 40 = 1600 pixels; the label's glyphs cover some of them, so the bound
        // is lower.
        EXPECT_GT(Exactly(img, 30, 30, 70, 70, red), 1200) << "the shape look, as without pictures";
        EXPECT_GT(Bright(img, 30, 30, 70, 70), 20) << "with its label";
        EXPECT_EQ(Exactly(img, 130, 130, 170, 170, green), 1600);
        EXPECT_EQ(log.Count("NoSuchEmoji.ttf not found", LogLevel::Warn), 1) << "told once, not every frame";
    }
    // The skip comes after the missing-font half, which therefore runs on machines without the
    // font too.
    if (!PictureFontInstalled()) GTEST_SKIP() << "fonts-noto-color-emoji is not installed (tools/setup installs it)";
    LogCapture log;
    UseSdl({}, 200, PictureFont::DefaultPath());
    Shoot("pictures-1.png");
    PngImage img = Shoot("pictures-2.png");
    EXPECT_EQ(Exactly(img, 30, 30, 70, 70, red), 0) << "no shape under a picture without a backing";
    EXPECT_GT(Warm(img, 30, 30, 70, 70), 500) << "the burger itself";
    // Two strips, above row 28 and below row 72 up to x = 120, leave two pixels of margin around
    // the burger's box and stay clear of the green sprite.
    EXPECT_EQ(Warm(img, 0, 0, 200, 28) + Warm(img, 0, 72, 120, 200), 0) << "nothing drawn outside its box";
    EXPECT_EQ(Exactly(img, 130, 130, 170, 170, green), 1600) << "a code point the font lacks keeps its shape";
    EXPECT_EQ(log.Count("no picture for U+4E2D", LogLevel::Warn), 1) << "told once";
    EXPECT_EQ(log.Count("", LogLevel::Warn), 1);
}

TEST_F(SdlRenderTest, ASequenceTheFontJoinsIsDrawnAsOnePictureAndOneItCannotJoinKeepsItsShape) {
    if (!PictureFontInstalled()) GTEST_SKIP() << "fonts-noto-color-emoji is not installed (tools/setup installs it)";
    // The cook covers pixels 30..70 x 30..70, the person alone 130..170 x 30..70, the person joined to a burger (no
    // such picture) 130..170 x 130..170.
    Sprite("Cook", {-2.5f, 2.5f, 0}, Color::white());
    Sprite("Person", {2.5f, 2.5f, 0}, Color::white());
    Sprite("Unjoined", {2.5f, -2.5f, 0}, Color::white());
    // Captured before the backend is made, so warnings from opening the font would be seen as
    // well.
    LogCapture log;
    UseSdl({}, 200, PictureFont::DefaultPath());
    Shoot("sequence-1.png");
    PngImage img = Shoot("sequence-2.png");
    const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255};
    // The same limit of 215 per channel that the font's own test uses for the hat.
    auto hatWhite = [](Rgba c) { return c.r > 215 && c.g > 215 && c.b > 215; };
    EXPECT_EQ(Exactly(img, 30, 30, 70, 70, red), 0) << "the joined picture, not its stand-in";
    // Rows 30 to 42 are the top third of the 40-pixel box, where the person without the sequence
    // has hair.
    EXPECT_GT(img.Count(30, 30, 70, 43, hatWhite), 60) << "the cook's white hat: the one joined picture";
    EXPECT_GT(Warm(img, 130, 30, 170, 70), 300) << "the person alone is drawn too";
    EXPECT_EQ(img.Count(130, 30, 170, 43, hatWhite), 0) << "and wears no hat";
    EXPECT_EQ(Exactly(img, 130, 130, 170, 170, green), 1600) << "a sequence the font does not join keeps its shape";
    EXPECT_EQ(log.Count("no picture for U+1F9D1 U+200D U+1F354 (it does not join them into one)", LogLevel::Warn), 1)
        << "told once";
    EXPECT_EQ(log.Count("", LogLevel::Warn), 1);
}

TEST_F(SdlRenderTest, APictureWithABackingAndAKeptLabelDrawsAllThree) {
    if (!PictureFontInstalled()) GTEST_SKIP() << "fonts-noto-color-emoji is not installed (tools/setup installs it)";
    // 3 x 3 units: pixels 70..130 on both axes; the label takes the bottom 18 rows, the picture the rest.
    Sprite("Menu", {0, 0, 0}, Color::white());
    UseSdl({}, 200, PictureFont::DefaultPath());
    PngImage img = Shoot();
    // The box has 60 x 60 = 3600 pixels; the blue that the picture and the glyphs leave uncovered
    // must still be a good part of it.
    EXPECT_GT(Exactly(img, 70, 70, 130, 130, {0, 0, 255, 255}), 1000) << "the backing shape";
    EXPECT_GT(Warm(img, 70, 70, 130, 112), 400) << "the picture above";
    // The band begins at row 112; starting two rows lower allows for soft edges.
    EXPECT_EQ(Warm(img, 70, 114, 130, 130), 0) << "clear of the label's band";
    EXPECT_GT(Bright(img, 70, 112, 130, 130), 15) << "the label's glyphs in their band";
}

TEST_F(SdlRenderTest, PicturesAreCachedAtEachSizeDrawnAndDroppedWhenUnused) {
    if (!PictureFontInstalled()) GTEST_SKIP() << "fonts-noto-color-emoji is not installed (tools/setup installs it)";
    SpriteRenderer* burger = Sprite("Burger", {0, 0, 0}, Color::white());
    UseSdl({}, 200, PictureFont::DefaultPath());
    // The cache counters belong to the SDL backend, not the interface. A cast to a reference
    // throws if another backend is in place, so UseSdl must come first.
    auto& backend = dynamic_cast<SdlRenderBackend&>(RenderSystem::Current().backend());
    // Five frames but three different sizes. The repeats of 1.0, one straight after and one at the
    // end, must find the texture already made.
    for (float scale : {1.0f, 1.0f, 1.5f, 0.5f, 1.0f}) {
        burger->transform()->SetLocalScale({scale, scale, 1});
        StepFrame();
    }
    EXPECT_EQ(backend.cachedPictureCount(), 3u) << "one texture per size, reused by frames at the same size";
    // The scale is now 1.0 in each frame, so that texture stays in use while those for 1.5 and 0.5
    // go undrawn.
    StepFrames(200);
    EXPECT_EQ(backend.cachedPictureCount(), 1u) << "sizes no longer drawn age out";
    EXPECT_GT(backend.cachedPictureBytes(), 0u);
}

TEST_F(SdlRenderTest, CameraViewportIsClearedAndTheRestStaysBlack) {
    UseSdl();
    // The rect holds x, y, width and height as fractions of the screen, so the camera clears
    // pixels 100..200 and x = 10 lies outside it.
    cam->rect = {0.5f, 0, 0.5f, 1};  // right half only
    PngImage img = Shoot();
    EXPECT_EQ(img.At(10, 100), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(img.At(190, 100), (Rgba{51, 102, 153, 255}));
}

}  // namespace

namespace {

// UI items arrive in screen pixels with the origin at the top left; they are drawn over the world.
class SdlUIRenderTest : public SdlRenderTest {
protected:
    // Calls the backend itself instead of stepping a frame, so the items need no UI objects in the
    // scene. They are appended after the world's items and are therefore drawn over them. Each
    // call overwrites ui.png, but the image is read into memory before returning.
    PngImage RenderUI(const std::vector<UIDrawItem>& items) {
        RenderList frame = RenderSystem::Current().BuildFrame();
        AppendUIDrawItems(frame, items);
        std::filesystem::path path = data.path() / "ui.png";
        EXPECT_TRUE(RenderSystem::Current().backend().Render(frame, path));
        return PngImage::Load(path).value_or(PngImage{});
    }
    // Sets what the tests' items share; fill, clip, text runs and alignment keep their defaults
    // until a test changes them.
    static UIDrawItem Item(UIDrawItem::Kind kind, Rect r, Color c) {
        UIDrawItem i;
        i.kind = kind;
        i.screenRect = r;
        i.color = c;
        return i;
    }
};

TEST_F(SdlUIRenderTest, RectsFillFromTheLeftAndClip) {
    UseSdl();
    UIDrawItem bar = Item(UIDrawItem::Kind::Rect, {20, 10, 100, 20}, {1, 1, 0, 1});
    // A quarter of 100 pixels is 25 columns, over the full 20 rows.
    bar.fillAmount = 0.25f;
    UIDrawItem clipped = Item(UIDrawItem::Kind::Sprite, {20, 50, 100, 40}, {0, 1, 0, 1});
    clipped.sprite = "Square";
    // The sprite spans rows 50..90 and the clip ends at row 70, which leaves 20 of its 40 rows.
    clipped.clip = {0, 0, 200, 70};
    PngImage img = RenderUI({bar, clipped});
    auto yellow = [](Rgba c) { return c == Rgba{255, 255, 0, 255}; };
    auto green = [](Rgba c) { return c == Rgba{0, 255, 0, 255}; };
    EXPECT_EQ(img.Count(0, 0, 200, 200, yellow), 25 * 20) << "a quarter of the bar";
    EXPECT_EQ(img.Count(0, 0, 200, 200, green), 100 * 20) << "the part inside the clip";
}

TEST_F(SdlUIRenderTest, TextIsAlignedInsideItsBox) {
    UseSdl();
    UIDrawItem left = Item(UIDrawItem::Kind::Text, {0, 0, 200, 40}, Color::white());
    left.runs = {{"Left", Color::white(), 16}};
    left.hAlign = UIHorizontalAlign::Left;
    // A copy of the left item, so settings not replaced below stay the same.
    UIDrawItem right = left;
    right.screenRect = {0, 100, 200, 40};
    right.runs = {{"Right", Color::white(), 16}};
    right.hAlign = UIHorizontalAlign::Right;
    UIDrawItem lines = left;
    lines.screenRect = {0, 150, 200, 50};
    // The line break is a run of its own: three runs make two lines.
    lines.runs = {{"A", Color::white(), 12}, {"\n", Color::white(), 12}, {"B", Color::white(), 12}};
    lines.vAlign = UIVerticalAlign::Top;
    PngImage img = RenderUI({left, right, lines});
    EXPECT_GT(Bright(img, 0, 0, 60, 40), 20);
    EXPECT_EQ(Bright(img, 100, 0, 200, 40), 0) << "left-aligned text stays on the left";
    EXPECT_GT(Bright(img, 140, 100, 200, 140), 20);
    EXPECT_EQ(Bright(img, 0, 100, 100, 140), 0) << "right-aligned text stays on the right";
    // With 12 px text from the top of the box at y = 150, the first line falls in rows 150 to 164
    // and the second in the next 20.
    EXPECT_GT(Bright(img, 0, 150, 30, 165), 5) << "first line at the top";
    EXPECT_GT(Bright(img, 0, 165, 30, 185), 5) << "second line below it";
}

TEST_F(SdlUIRenderTest, FractionalSizesAreDrawnAtTheirSize) {
    UseSdl();
    // Draws eight digits at the given size and returns the distance from the leftmost to the
    // rightmost lit column. A long text adds up the small change per digit, so half a pixel of
    // font size shows in whole columns.
    auto width = [&](float size) {
        UIDrawItem t = Item(UIDrawItem::Kind::Text, {0, 0, 200, 60}, Color::white());
        t.runs = {{"88888888", Color::white(), size}};
        t.hAlign = UIHorizontalAlign::Left;
        PngImage img = RenderUI({t});
        // Start values outside the image, so that the first lit pixel replaces both. Red alone is
        // enough to tell white text from the background, whose red is 51.
        int x0 = 200, x1 = -1;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x)
                if (img.At(x, y).r > 128) x0 = std::min(x0, x), x1 = std::max(x1, x);
        return x1 - x0;
    };
    // Strictly increasing widths rule out rounding 30.5 in either direction, since a rounded size
    // would give the same width as its neighbour.
    int w30 = width(30), w305 = width(30.5f), w31 = width(31);
    EXPECT_LT(w30, w305) << "30.5 px is not drawn as 30";
    EXPECT_LT(w305, w31) << "nor as 31";
}

TEST_F(SdlUIRenderTest, AGradientRunsFromTheTopColourToTheBottomColour) {
    UseSdl();
    UIDrawItem t = Item(UIDrawItem::Kind::Text, {0, 0, 200, 200}, Color::white());
    t.runs = {{"\u2588", Color::white(), 120}};  // a full block: solid from top to bottom
    t.gradient = PackedGradient(VerticalGradient{{1, 0, 0, 1}, {0, 0, 1, 1}});
    UIDrawItem plain = t;
    // An empty PackedGradient means no gradient, so this text shows its run's white. It sits at x
    // 150..200, away from column 100, which is measured below.
    plain.gradient = PackedGradient();
    plain.screenRect = {150, 0, 50, 200};
    plain.hAlign = UIHorizontalAlign::Left;
    PngImage img = RenderUI({t, plain});
    // The block's own rows, down its centre column.
    auto lit = [](Rgba c) { return c.g < 40 && c.r + c.b > 150; };  // not the blue-grey background
    // First and last lit row, found by scanning because the glyph's place within its box depends
    // on the font. If nothing is lit both stay -1, and the ASSERT stops the test before those rows
    // are read.
    int top = -1, bottom = -1;
    for (int y = 0; y < 200; ++y)
        if (lit(img.At(100, y))) {
            if (top < 0) top = y;
            bottom = y;
        }
    ASSERT_GT(bottom - top, 40) << "the block is drawn";
    // Two rows in from each end, to stay off the block's edges.
    Rgba high = img.At(100, top + 2), low = img.At(100, bottom - 2), mid = img.At(100, (top + bottom) / 2);
    EXPECT_GT(high.r, 150);
    EXPECT_LT(high.b, 100);
    EXPECT_GT(low.b, 150);
    EXPECT_LT(low.r, 100);
    // Halfway down, both colours must show, which tells a smooth run from a hard switch between
    // two halves.
    EXPECT_GT(mid.r, 60);
    EXPECT_GT(mid.b, 60);
    // Neither end colour has green, so no blend of them may have any.
    EXPECT_EQ(high.g, 0);
    EXPECT_TRUE(img.At(160, (top + bottom) / 2).Near({255, 255, 255, 255}, 2)) << "a text without one stays white";
}

TEST_F(SdlUIRenderTest, TextCachesStayBoundedWhileSizesChangeEveryFrame) {
    UseSdl();
    auto& backend = dynamic_cast<SdlRenderBackend&>(RenderSystem::Current().backend());
    std::size_t mostFonts = 0, mostTexts = 0;
    // 120 frames of 12 texts give 1440 different strings, since frame * 12 + k never repeats, and
    // 120 font sizes from 10 to 39.75. No text or font from an earlier frame can be reused, so the
    // caches grow as fast as they can.
    for (int frame = 0; frame < 120; ++frame) {
        std::vector<UIDrawItem> items;
        for (int k = 0; k < 12; ++k) {
            UIDrawItem t = Item(UIDrawItem::Kind::Text, {0, static_cast<float>(k * 16), 200, 16}, Color::white());
            t.runs = {{std::to_string(frame * 12 + k), Color::white(), 10 + 0.25f * static_cast<float>(frame)}};
            items.push_back(t);
        }
        RenderUI(items);
        // The peaks are taken after each frame, because a look at the end alone could miss a
        // moment above the bound.
        mostFonts = std::max(mostFonts, backend.openFontCount());
        mostTexts = std::max(mostTexts, backend.cachedTextCount());
    }
    EXPECT_LE(mostFonts, SdlRenderBackend::kMaxOpenFonts);
    EXPECT_LE(mostTexts, SdlRenderBackend::kMaxCachedTexts);
    // A cache emptied each frame would hold only that frame's 12 texts.
    EXPECT_GT(mostTexts, 1000u) << "the cache was filled up to its bound, not emptied each frame";
    EXPECT_LE(backend.cachedTextBytes(), SdlRenderBackend::kMaxCachedTextBytes);
}

}  // namespace
