/*
 * Checks the list of draw items that the render system builds from cameras and sprites, without
 * drawing anything. A test places sprites from a small catalog, calls BuildFrame and compares the
 * items' order, pixel positions and colours with values worked out by hand. The fixture's fixed
 * screen and camera make those numbers simple, and changing either would invalidate the expected
 * pixels. The last test checks the outline function by itself.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Must stay the same code as the picture of "Fries" in the catalog below.
const PictureCode kFries{0x1F35F};

// 200 x 200 pixels, camera size 5 at the origin: world (x, y) is pixel (100 + 20x, 100 - 20y).
class FrameBuilderTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(200, 200);
        SpriteCatalog::Current().LoadFromText(R"({
            "Square": {"shape": "rect", "color": "#FFFFFF", "size": [1, 1]},
            "Tri": {"shape": "triangle", "color": "#808080", "size": [1, 2]},
            "Tag": {"shape": "rect", "size": [2, 1], "label": "Hi"},
            "Fries": {"shape": "rect", "color": "#FF0000", "size": [2, 1], "label": "F", "picture": "U+1F35F"},
            "Stall": {"shape": "rect", "size": [2, 2], "label": "Stall",
                      "picture": {"code": "U+1F9D1 U+200D U+1F373", "size": 0.5, "tint": "#00FF00", "backing": true, "label": true}}
        })",
                                              "test");
        GameObject* camObj = GameObject::Create("Main Camera");
        camObj->transform()->SetPosition({0, 0, -10});
        // The camera keeps its default size, on which the pixel formula rests: 200 pixels for 2 *
        // 5 world units is 20 pixels per unit.
        cam = camObj->AddComponent<Camera>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Puts back the resolution that other tests expect.
        Screen::SetResolution(540, 960);
    }
    // Uses the catalog name for the object as well. The returned renderer can still be changed, as
    // its state is read when a frame is built.
    SpriteRenderer* Sprite(const char* sprite, Vector3 pos) {
        GameObject* go = GameObject::Create(sprite);
        go->transform()->SetPosition(pos);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = sprite;
        return sr;
    }
    // Leaves out opaque items, which are the camera backgrounds, so that only sprite shapes are
    // counted. The list passed in has to outlive the result.
    static std::vector<const RenderItem*> Polygons(const RenderList& f) {  // points into f
        std::vector<const RenderItem*> out;
        for (const auto& i : f.items)
            if (i.kind == RenderItem::Kind::Polygon && !i.opaque) out.push_back(&i);
        return out;
    }
    Camera* cam = nullptr;
};

TEST_F(FrameBuilderTest, SpritesProjectToPixelsWithTheirTint) {
    SpriteRenderer* sr = Sprite("Square", {1, 2, 0});
    sr->color = {1, 0.5f, 0, 0.5f};
    RenderList f = RenderSystem::Current().BuildFrame();
    ASSERT_EQ(f.items.size(), 2u);
    EXPECT_TRUE(f.items[0].opaque) << "the camera background comes first";
    auto polys = Polygons(f);
    ASSERT_EQ(polys.size(), 1u);
    const auto& pts = polys[0]->points;
    ASSERT_EQ(pts.size(), 4u);
    // The centre (1, 2) is pixel (120, 60) and the unit square reaches 10 pixels each way, so x
    // runs from 110 to 130 and y from 50 to 70.
    EXPECT_NEAR(pts[0].x, 110, 1e-3);
    EXPECT_NEAR(pts[0].y, 70, 1e-3) << "bottom-left corner, y down";
    EXPECT_NEAR(pts[2].x, 130, 1e-3);
    EXPECT_NEAR(pts[2].y, 50, 1e-3);
    EXPECT_EQ(polys[0]->color, (Color{1, 0.5f, 0, 0.5f}));
}

TEST_F(FrameBuilderTest, TiledSpritesRepeatAndFlipsMirror) {
    SpriteRenderer* tiled = Sprite("Square", {0, 0, 0});
    tiled->drawMode = SpriteDrawMode::Tiled;
    tiled->size = {3, 1};
    RenderList f = RenderSystem::Current().BuildFrame();
    // A 1 x 1 sprite fills the 3 x 1 size with three copies, while the sliced mode below stretches
    // a single one.
    EXPECT_EQ(Polygons(f).size(), 3u);
    tiled->drawMode = SpriteDrawMode::Sliced;
    f = RenderSystem::Current().BuildFrame();
    EXPECT_EQ(Polygons(f).size(), 1u);
    // Switched off so that the triangle is the first polygon in the frames that follow.
    tiled->SetEnabled(false);

    SpriteRenderer* tri = Sprite("Tri", {0, 0, 0});
    // Builds a new frame on every call, so a change to the renderer shows in the next reading.
    // Point 2 of the outline is the apex.
    auto apexY = [&] {
        RenderList f = RenderSystem::Current().BuildFrame();
        return Polygons(f).at(0)->points.at(2).y;
    };
    // The triangle is 2 units high, so its apex is 1 unit, or 20 pixels, from the centre at 100.
    EXPECT_NEAR(apexY(), 80, 1e-3) << "the apex points up";
    tri->flipY = true;
    EXPECT_NEAR(apexY(), 120, 1e-3) << "flipped, it points down";
}

TEST_F(FrameBuilderTest, OffscreenSpritesAndDisabledCamerasDrawNothing) {
    // World x = 50 is pixel 1100, far outside the 200-pixel screen.
    Sprite("Square", {50, 0, 0});
    RenderList f = RenderSystem::Current().BuildFrame();
    EXPECT_TRUE(Polygons(f).empty());
    Sprite("Square", {0, 0, 0});
    f = RenderSystem::Current().BuildFrame();
    EXPECT_EQ(Polygons(f).size(), 1u);
    cam->SetEnabled(false);
    // Without an enabled camera even the background is missing.
    EXPECT_TRUE(RenderSystem::Current().BuildFrame().items.empty());
}

TEST_F(FrameBuilderTest, CamerasDrawInDepthOrder) {
    cam->depth = 5;
    cam->backgroundColor = {1, 0, 0, 0.1f};
    GameObject* second = GameObject::Create("Second");
    auto* other = second->AddComponent<Camera>();
    // The lower depth has to win over the order of creation, in which this camera comes second.
    other->depth = -1;
    other->backgroundColor = {0, 1, 0, 1};
    RenderList f = RenderSystem::Current().BuildFrame();
    ASSERT_EQ(f.items.size(), 2u);
    EXPECT_EQ(f.items[0].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(f.items[1].color, (Color{1, 0, 0, 1})) << "backgrounds are written opaque";
}

TEST_F(FrameBuilderTest, LabelsBecomeTextCentredOnTheSprite) {
    Sprite("Tag", {-1, 0, 0});
    RenderList f = RenderSystem::Current().BuildFrame();
    // The label follows its shape, so it is the last item.
    ASSERT_EQ(f.items.back().kind, RenderItem::Kind::Text);
    const RenderItem& t = f.items.back();
    EXPECT_EQ(t.runs.at(0).text, "Hi");
    // World x = -1 is pixel 80, and the sprite's width of 2 units is 40 pixels.
    EXPECT_NEAR(t.box.center().x, 80, 1e-3);
    EXPECT_NEAR(t.box.center().y, 100, 1e-3);
    EXPECT_NEAR(t.box.width, 40, 1e-3);
    EXPECT_EQ(t.hAlign, UIHorizontalAlign::Center);
}

TEST_F(FrameBuilderTest, APictureGoesWithTheShapeLookThatStandsInForIt) {
    SpriteRenderer* fries = Sprite("Fries", {-1, 0, 0});
    fries->color = {1, 1, 1, 0.5f};
    fries->flipX = true;
    fries->transform()->SetEulerAngles({0, 0, 30});
    RenderList f = RenderSystem::Current().BuildFrame();
    // Both looks are in the list, and the choice is left to whoever draws it: items marked
    // unlessPicture are the fallback for the last one.
    ASSERT_EQ(f.items.size(), 4u) << "background, shape, label, picture";
    EXPECT_EQ(f.items[1].unlessPicture, kFries) << "the shape is drawn only where the picture cannot be";
    EXPECT_EQ(f.items[2].unlessPicture, kFries) << "and so is its label";
    const RenderItem& p = f.items[3];
    ASSERT_EQ(p.kind, RenderItem::Kind::Picture);
    EXPECT_EQ(p.picture, kFries);
    EXPECT_TRUE(p.unlessPicture.empty());
    EXPECT_NEAR(p.box.center().x, 80, 1e-3);
    EXPECT_NEAR(p.box.center().y, 100, 1e-3);
    EXPECT_NEAR(p.box.width, 40, 1e-3) << "the sprite's whole box (the picture keeps its shape inside it)";
    EXPECT_NEAR(p.box.height, 20, 1e-3);
    // The sign turns because world y points up and pixel y points down: 30 degrees
    // counter-clockwise becomes -30.
    EXPECT_NEAR(p.angle, -30, 1e-3) << "turned as the sprite";
    EXPECT_TRUE(p.flipX);
    EXPECT_EQ(p.color, (Color{1, 1, 1, 0.5f})) << "tinted by the renderer's colour";

    // Takes the first sprite out of the frame, so the indices below count only the items of
    // "Stall".
    fries->SetEnabled(false);
    Sprite("Stall", {0, 0, 0});
    f = RenderSystem::Current().BuildFrame();
    ASSERT_EQ(f.items.size(), 5u) << "background, shape, label alone, label with the picture, picture";
    EXPECT_TRUE(f.items[1].unlessPicture.empty()) << "a backing is drawn either way";
    std::string error;
    const PictureCode cook = PictureCode::Parse("U+1F9D1 U+200D U+1F373", error);
    // The joiner U+200D counts as a code of its own, which makes three.
    ASSERT_EQ(cook.size(), 3u) << error;
    EXPECT_EQ(f.items[2].unlessPicture, cook) << "the centred label belongs to the shape look";
    const RenderItem& kept = f.items[3];
    EXPECT_EQ(kept.withPicture, cook) << "a sequence travels whole";
    EXPECT_EQ(kept.runs.at(0).text, "Stall");
    // The 2 x 2 sprite at the origin covers y from 80 to 120, and with y pointing down 120 is the
    // bottom.
    EXPECT_NEAR(kept.box.yMax(), 120, 1e-3) << "the kept label sits at the bottom of the box";
    const RenderItem& pic = f.items[4];
    EXPECT_EQ(pic.picture, cook);
    EXPECT_EQ(pic.color, (Color{0, 1, 0, 1})) << "the picture's own tint";
    // The label leaves 0.7 of the 40-pixel box, which is 28 pixels, and the picture's size of 0.5
    // takes half of that: 14.
    EXPECT_NEAR(pic.box.height, 0.5f * 0.7f * 40, 1e-3) << "its share of the room above the label";
    EXPECT_LT(pic.box.center().y, 100) << "above the label";
}

TEST_F(FrameBuilderTest, TheHeadlessBackendBuildsNoFrameButCountsThem) {
    Sprite("Square", {0, 0, 0});
    RenderSystem& rs = RenderSystem::Current();
    StepFrames(3);
    // Casting the address gives null for another backend, which the assertion can report, where a
    // reference cast would throw.
    auto* headless = dynamic_cast<HeadlessRenderBackend*>(&rs.backend());
    ASSERT_NE(headless, nullptr) << "the default backend";
    EXPECT_EQ(headless->framesRendered(), 3);
    EXPECT_EQ(rs.framesRendered(), 3);
}

TEST(ShapeOutlineTest, ShapesStayInsideTheirBoxAndAreConvexFans) {
    for (SpriteShape s : {SpriteShape::Rect, SpriteShape::RoundRect, SpriteShape::Circle, SpriteShape::Ellipse,
                          SpriteShape::Triangle, SpriteShape::Diamond, SpriteShape::Capsule}) {
        // A 4 x 2 box centred on the origin, so x stays within 2 and y within 1 apart from
        // rounding.
        auto pts = ShapeOutline(s, 4, 2, 0.5f, 32);
        ASSERT_GE(pts.size(), 3u);
        for (const Vector2& p : pts) {
            EXPECT_LE(std::fabs(p.x), 2 + 1e-4);
            EXPECT_LE(std::fabs(p.y), 1 + 1e-4);
        }
        // Counter-clockwise and convex: every turn goes left.
        for (std::size_t i = 0; i < pts.size(); ++i) {
            // The indices wrap round, so the corners that join the end to the start are checked as
            // well.
            Vector2 a = pts[i], b = pts[(i + 1) % pts.size()], c = pts[(i + 2) % pts.size()];
            // The cross product of two edges in a row is positive for a left turn: (4, 0) followed
            // by (0, 2) gives 8. Points on a straight line give 0, and the small negative limit
            // allows for rounding.
            float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
            EXPECT_GE(cross, -1e-4) << "shape " << static_cast<int>(s) << " at point " << i;
        }
    }
    // In the same 4 x 2 box the shorter side of 2 gives a radius of 1.
    auto circle = ShapeOutline(SpriteShape::Circle, 4, 2, 0, 32);
    for (const Vector2& p : circle) EXPECT_NEAR(p.magnitude(), 1, 1e-4) << "a circle fits the shorter side";
}

}  // namespace
