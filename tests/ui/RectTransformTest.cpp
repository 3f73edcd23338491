/*
 * Checks the geometry of rects: anchors, pivots and offsets against world corners, conversion of
 * screen points, canvas scaling, sprite sizes and cloning. The expected numbers rest on a 540 x
 * 960 screen, on an overlay canvas whose world units are pixels, and on y pointing up from the
 * lower-left corner. Some reads bring a rect up to date by themselves while plain transform reads
 * wait for the UI pass, so the tests step a frame where that matters. The scaler cases set their
 * own resolution before they make the canvas.
 */
#include "engine/core/ObjectOps.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "ui/UITestSupport.h"

using namespace engine;
using uitest::UITest;

namespace {

using RectTransformTest = UITest;

// Compares x and y within a thousandth of a pixel, since corners come out of float arithmetic; z
// is not looked at.
void ExpectCorner(const Vector3& c, float x, float y) {
    EXPECT_NEAR(c.x, x, 1e-3f);
    EXPECT_NEAR(c.y, y, 1e-3f);
}

TEST_F(RectTransformTest, OverlayCanvasWorldSpaceIsScreenPixels) {
    Canvas* c = MakeCanvas();
    GameObject* full = ui::CreateUIObject("full", c->transform());
    // Anchors on opposite corners with a zero size delta make the rect exactly as large as its
    // parent.
    RT(full)->SetAnchors({0, 0}, {1, 1});
    RT(full)->SetSizeDelta({0, 0});
    RT(full)->SetAnchoredPosition({0, 0});
    auto corners = RT(full)->GetWorldCorners();
    ExpectCorner(corners[0], 0, 0);
    ExpectCorner(corners[2], 540, 960);
    // The rect is local and measured from the pivot, here the centre: half of 540 and 960 lies to
    // the left and below, hence -270 and -480.
    EXPECT_EQ(RT(full)->rect(), (Rect{-270, -480, 540, 960}));
}

TEST_F(RectTransformTest, StretchedRectFollowsItsOffsets) {
    Canvas* c = MakeCanvas();
    GameObject* go = ui::CreateUIObject("bar", c->transform());
    RectTransform* rt = RT(go);
    rt->SetAnchors({0, 1}, {1, 1});  // the top edge, full width
    rt->SetPivot({0.5f, 1});
    // Offsets run from the anchors to the rect's corners. Both anchors are on the top edge, y 960,
    // so the lower-left corner is at (20, 960 - 100 = 860) and the upper-right at (540 - 20 = 520,
    // 960 - 10 = 950).
    rt->SetOffsetMin({20, -100});
    rt->SetOffsetMax({-20, -10});
    EXPECT_EQ(rt->rect().width, 500);
    EXPECT_EQ(rt->rect().height, 90);
    EXPECT_EQ(rt->offsetMin(), (Vector2{20, -100}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-20, -10}));
    auto corners = rt->GetWorldCorners();
    ExpectCorner(corners[0], 20, 860);
    ExpectCorner(corners[2], 520, 950);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_EQ(rt->rect().width, 100);
    // With stretched anchors sizeDelta is the difference from the anchored span: 100 - 540 = -440.
    EXPECT_EQ(rt->sizeDelta().x, -440);
}

TEST_F(RectTransformTest, ParentResizeKeepsTheAnchoredPlace) {
    Canvas* c = MakeCanvas();
    GameObject* panel = MakeRect("panel", c->transform(), 0, 0, 200, 200);
    GameObject* badge = ui::CreateUIObject("badge", panel->transform());
    RectTransform* b = RT(badge);
    b->SetAnchors({1, 1}, {1, 1});
    b->SetSizeDelta({20, 20});
    b->SetAnchoredPosition({-10, -10});  // its centre 10 px in from the top-right corner
    // The anchor is the panel's top-right corner at 200, and 10 px in from it gives 190. When the
    // panel grows to 400 x 300 the same offset gives (390, 290).
    EXPECT_EQ(b->position(), (Vector3{190, 190, 0}));
    RT(panel)->SetSizeDelta({400, 300});
    StepFrame();  // the UI pass brings plain transform reads up to date
    EXPECT_EQ(b->position(), (Vector3{390, 290, 0}));
    EXPECT_EQ(b->anchoredPosition(), (Vector2{-10, -10}));
    RT(panel)->SetSizeDelta({500, 400});  // rect reads are up to date at once
    // No frame has run since the resize. GetWorldCorners catches up by itself: the centre is at
    // (490, 390), and half of the 20 px size brings the corner to (500, 400).
    EXPECT_EQ(b->GetWorldCorners()[2], (Vector3{500, 400, 0}));
    EXPECT_EQ(b->anchoredPosition(), (Vector2{-10, -10}));
}

TEST_F(RectTransformTest, MovingThroughTheTransformMovesTheAnchoredPosition) {
    Canvas* c = MakeCanvas();
    GameObject* panel = MakeRect("panel", c->transform(), 0, 0, 200, 200);
    GameObject* item = ui::CreateUIObject("item", panel->transform());
    EXPECT_EQ(item->transform()->position(), (Vector3{100, 100, 0}));  // a new rect sits on its anchors
    EXPECT_EQ(RT(item)->anchoredPosition(), (Vector2{0, 0}));
    item->transform()->SetPosition({130, 90, 0});
    // The world position is turned back into an offset from the anchor, the panel's centre at
    // (100, 100): 130 - 100 = 30 and 90 - 100 = -10.
    EXPECT_EQ(RT(item)->anchoredPosition(), (Vector2{30, -10}));
    item->transform()->SetParent(c->transform(), true);  // keeps the world place
    // The world place stays at (130, 90) but the anchor is now the canvas centre, (270, 480), so
    // the offset has to change to (-140, -390).
    EXPECT_EQ(RT(item)->anchoredPosition(), (Vector2{130 - 270, 90 - 480}));
}

TEST_F(RectTransformTest, ScreenPointsMapIntoARect) {
    Canvas* c = MakeCanvas();
    GameObject* panel = MakeRect("panel", c->transform(), 100, 100, 200, 100);
    Vector2 local;
    // No camera is passed, as screen points are already world points on an overlay canvas. An
    // assert, because local means nothing if the call fails. The result is relative to the panel's
    // corner at (100, 100).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RT(panel), {150, 120}, nullptr, local));
    EXPECT_EQ(local, (Vector2{50, 20}));
    // The panel covers x 100..300 and y 100..200, so these two points lie one pixel inside and one
    // pixel outside its right edge.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(RT(panel), {299, 199}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(RT(panel), {301, 150}, nullptr));
}

// One screen size and match setting, with the scale factor expected against a 1080 x 1920
// reference.
struct ScalerCase {
    const char* name;
    int screenW, screenH;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float expected;
};

class CanvasScalerTest : public UITest, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScalerTest, ScaleFactorFitsTheReferenceResolution) {
    const ScalerCase& p = GetParam();
    Screen::SetResolution(p.screenW, p.screenH);
    Canvas* c = MakeCanvas();
    auto* s = c->gameObject()->AddComponent<CanvasScaler>();
    s->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    s->referenceResolution = {1080, 1920};
    s->screenMatchMode = p.mode;
    s->matchWidthOrHeight = p.match;
    // Applies the scaler's settings at once, without a frame; the scale factor and the root rect
    // are read right after it.
    c->UpdateRootRect();
    EXPECT_NEAR(c->scaleFactor(), p.expected, 1e-4f);
    // The root rect is the screen in canvas units, so a layout made for 1080 x 1920 spans the screen.
    EXPECT_NEAR(RT(c)->rect().width * c->scaleFactor(), static_cast<float>(p.screenW), 1e-2f);
    EXPECT_NEAR(RT(c)->rect().height * c->scaleFactor(), static_cast<float>(p.screenH), 1e-2f);
}

using Mode = CanvasScaler::ScreenMatchMode;
// At 1080 x 960 the width ratio is 1 and the height ratio 0.5. Expand takes the smaller and Shrink
// the larger. The blend works on logarithms, so halfway gives 2^-0.5 = 0.7071 and not the plain
// average of 0.75.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasScalerTest,
                         ::testing::Values(ScalerCase{"halfSizeWidth", 540, 960, Mode::MatchWidthOrHeight, 0, 0.5f},
                                           ScalerCase{"wideByHeight", 1080, 960, Mode::MatchWidthOrHeight, 1, 0.5f},
                                           ScalerCase{"wideBlended", 1080, 960, Mode::MatchWidthOrHeight, 0.5f,
                                                      0.70710678f},
                                           ScalerCase{"expand", 1080, 960, Mode::Expand, 0, 0.5f},
                                           ScalerCase{"shrink", 1080, 960, Mode::Shrink, 0, 1.0f}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(RectTransformTest, SetNativeSizeUsesTheSpriteTable) {
    // The load succeeds although one entry has a negative size; that entry simply yields no usable
    // size later.
    ASSERT_TRUE(SpriteSizes::LoadFromText(R"({"sprites": {"coin": {"size": [64, 48]}, "bad": {"size": [-1, 2]}}})"));
    Canvas* c = MakeCanvas();
    Image* img = MakeImage("icon", c->transform(), 0, 0, 10, 10);
    img->sprite = "coin";
    img->SetNativeSize();
    EXPECT_EQ(RT(img)->sizeDelta(), (Vector2{64, 48}));
    img->sprite = "bad";
    LogCapture capture;
    img->SetNativeSize();
    // A sprite without a size leaves the rect as it was, still 64 x 48 from the coin, and logs a
    // warning.
    EXPECT_EQ(RT(img)->sizeDelta(), (Vector2{64, 48}));
    EXPECT_TRUE(capture.Contains("has no size", LogLevel::Warn));
}

TEST_F(RectTransformTest, CloneKeepsItsAnchoredPlaceAndPointsAtItsOwnParts) {
    Canvas* c = MakeCanvas();
    // A template at the root, cloned into a list whose anchor reference is not the origin.
    GameObject* list = MakeRect("list", c->transform(), 0, 0, 300, 600);
    // Made without a parent, so its anchors have nothing to refer to until the clone is put into
    // the list.
    GameObject* tmpl = ui::CreateUIObject("row");
    RT(tmpl)->SetAnchors({0, 1}, {0, 1});
    RT(tmpl)->SetPivot({0, 1});
    RT(tmpl)->SetSizeDelta({300, 50});
    RT(tmpl)->SetAnchoredPosition({5, -5});
    GameObject* content = ui::CreateUIObject("content", tmpl->transform());
    auto* scroll = tmpl->AddComponent<ScrollRect>();
    // This reference and the toggle's graphic point inside the template's own tree. Cloning must
    // redirect them to the matching objects of the copy, or scrolling a row would move the
    // template's content.
    scroll->content = RT(content);
    GameObject* check = MakeImage("check", tmpl->transform(), 0, 0, 10, 10)->gameObject();
    auto* toggle = tmpl->AddComponent<Toggle>();
    toggle->graphic = check->GetComponent<Image>();

    GameObject* row = Instantiate(tmpl, list->transform());
    EXPECT_EQ(RT(row)->anchoredPosition(), (Vector2{5, -5}));
    // The anchor is the list's top-left corner, (0, 600), and the pivot is the row's own top-left,
    // so the offset (5, -5) puts that corner at (5, 595). The anchored values are kept here, not
    // the template's world position.
    ExpectCorner(RT(row)->GetWorldCorners()[1], 5, 595);
    auto* cloneScroll = row->GetComponent<ScrollRect>();
    EXPECT_EQ(cloneScroll->content.Get(), RT(row->transform()->Find("content")->gameObject()));
    EXPECT_EQ(row->GetComponent<Toggle>()->graphic.Get(),
              row->transform()->Find("check")->gameObject()->GetComponent<Image>());
    EXPECT_EQ(scroll->content.Get(), RT(content));  // the template keeps its own
}

}  // namespace
