/*
 * Builds small canvases and checks the list of items CollectUIDrawList makes of them for a 540 x
 * 960 screen: which things appear, in what order, and with what pixels, clip, colour, fill and
 * text. Elements are placed from the bottom left with y up, while the list counts from the top
 * left with y down, so a full-scale overlay element at y with height h comes out at 960 - (y + h).
 * Draw collects anew at each call, so a test can change a setting and ask again without stepping a
 * frame. World and camera canvases reach the same pixels through a Camera, and CanvasScaler
 * changes how many pixels a canvas unit covers.
 */
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIDrawList.h"
#include "ui/UITestSupport.h"

using namespace engine;
using uitest::UITest;

namespace {

class DrawListTest : public UITest {
protected:
    std::vector<UIDrawItem> Draw() { return CollectUIDrawList(540, 960); }
    static std::vector<std::string> Sprites(const std::vector<UIDrawItem>& items) {
        std::vector<std::string> out;
        for (auto& i : items) out.push_back(i.sprite);
        return out;
    }
    // The sprite takes the object's name, so Sprites can show the draw order as a list of names.
    Image* Sprite(const std::string& name, Transform* parent, float x, float y, float w, float h) {
        Image* img = MakeImage(name, parent, x, y, w, h);
        img->sprite = name;
        return img;
    }
};

TEST_F(DrawListTest, ItemsComeBackToFrontInScreenPixelsFromTheTopLeft) {
    // Made before Base, so that its sorting order and not its age must put it last in the list.
    Canvas* top = MakeCanvas("Top", 2);
    Canvas* base = MakeCanvas("Base", 0);
    Sprite("panel", base->transform(), 0, 0, 540, 200);
    Sprite("icon", base->transform(), 10, 20, 30, 40);
    Sprite("popup", top->transform(), 100, 100, 50, 50);
    auto items = Draw();
    EXPECT_EQ(Sprites(items), (std::vector<std::string>{"panel", "icon", "popup"}));
    // The icon reaches from 20 to 60 above the bottom, so its top edge is 960 - 60 = 900 from the
    // top.
    EXPECT_EQ(items[1].screenRect, (Rect{10, 960 - 60, 30, 40}));
    EXPECT_EQ(items[1].kind, UIDrawItem::Kind::Sprite);
    // A clip width of -1 means the item is not clipped.
    EXPECT_EQ(items[1].clip.width, -1);
}

TEST_F(DrawListTest, WorldCanvasesDrawBelowOverlaysThroughTheMainCamera) {
    GameObject* camGo = GameObject::Create("Main Camera");
    // The world canvas below names no camera of its own, so it is seen through the one with this
    // tag.
    camGo->tag = "MainCamera";
    // orthographicSize is half the view height: 960 px over 9.6 units gives the 100 px per unit.
    camGo->AddComponent<Camera>()->orthographicSize = 4.8f;  // 100 px per unit
    // Its order of -5 is below the world canvas's 10, yet the overlay must still draw after it.
    Canvas* overlay = MakeCanvas("Overlay", -5);
    Sprite("hud", overlay->transform(), 0, 0, 10, 10);
    Canvas* world = MakeCanvas("World", 10);
    world->renderMode = RenderMode::WorldSpace;
    RT(world)->SetSizeDelta({100, 50});
    // At 0.01 the 100 x 50 canvas is 1 x 0.5 world units, which 100 px per unit turns back into
    // 100 x 50 pixels.
    RT(world)->SetLocalScale({0.01f, 0.01f, 1});
    RT(world)->SetPosition({1, 1, 0});
    world->gameObject()->AddComponent<Image>()->sprite = "hpbar";
    auto items = Draw();
    ASSERT_EQ(Sprites(items), (std::vector<std::string>{"hpbar", "hud"}));
    // World (0.5..1.5, 0.75..1.25) is screen x 320..420, y (bottom-left) 555..605.
    EXPECT_NEAR(items[0].screenRect.x, 320, 1e-2f);
    EXPECT_NEAR(items[0].screenRect.y, 960 - 605, 1e-2f);
    EXPECT_NEAR(items[0].screenRect.width, 100, 1e-2f);
    EXPECT_NEAR(items[0].screenRect.height, 50, 1e-2f);
}

TEST_F(DrawListTest, CameraCanvasCoversItsCamerasViewAndIsHitThere) {
    GameObject* camGo = GameObject::Create("Main Camera");
    // Away from the origin, so a canvas that did not follow its camera would miss the screen rect
    // expected below.
    camGo->transform()->SetPosition({3, -2, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 6;
    Canvas* c = MakeCanvas("Battle");
    c->renderMode = RenderMode::ScreenSpaceCamera;
    c->worldCamera = cam;
    auto* scaler = c->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Twice the screen in each direction, so one canvas unit is half a pixel.
    scaler->referenceResolution = {1080, 1920};
    // Called by hand once camera and scaler are set, since no frame is stepped before the children
    // are placed and drawn.
    c->UpdateRootRect();
    GameObject* full = ui::CreateUIObject("backdrop", c->transform());
    // Anchors at opposite corners with no size delta make the backdrop as large as the canvas, so
    // its rect shows what the canvas covers.
    RT(full)->SetAnchors({0, 0}, {1, 1});
    RT(full)->SetSizeDelta({0, 0});
    RT(full)->SetAnchoredPosition({0, 0});
    full->AddComponent<Image>()->sprite = "backdrop";
    Image* button = Sprite("button", c->transform(), 0, 0, 200, 100);  // canvas units: 100 x 50 pixels
    auto items = Draw();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NEAR(items[0].screenRect.x, 0, 1e-2f);
    EXPECT_NEAR(items[0].screenRect.y, 0, 1e-2f);
    EXPECT_NEAR(items[0].screenRect.width, 540, 1e-2f);
    EXPECT_NEAR(items[0].screenRect.height, 960, 1e-2f);
    EXPECT_NEAR(items[1].screenRect.width, 100, 1e-2f);
    EXPECT_NEAR(items[1].screenRect.y, 960 - 50, 1e-2f);
    // The canvas lives in the world in front of the camera: the pointer's world point is the UI's.
    EXPECT_EQ(TopHit({50, 25}), button->gameObject());
    Vector3 world = cam->ScreenToWorldPoint({50, 25, 0});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RT(button), {50, 25}, cam, local));
    // 50 pixels from the left are 100 canvas units, counted from the button's left edge. The next
    // check turns them into world units with the canvas's scale and must reach the camera's own
    // world point.
    EXPECT_NEAR(local.x, 100, 1e-2f);
    EXPECT_NEAR(button->transform()->position().x + 100 * RT(c)->lossyScale().x, world.x, 1e-3f);
}

TEST_F(DrawListTest, CanvasGroupAlphasMultiplyAndHiddenThingsAreLeftOut) {
    Canvas* c = MakeCanvas();
    GameObject* outer = MakeRect("outer", c->transform(), 0, 0, 100, 100);
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = MakeRect("inner", outer->transform(), 0, 0, 100, 100);
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* img = Sprite("faded", inner->transform(), 0, 0, 10, 10);
    img->color = {1, 0, 0, 0.8f};
    // A disabled component, an inactive object and a culled renderer each keep an item out of the
    // list altogether, rather than leaving it in with alpha 0.
    Sprite("off", inner->transform(), 0, 0, 10, 10)->SetEnabled(false);
    Sprite("inactive", inner->transform(), 0, 0, 10, 10)->gameObject()->SetActive(false);
    Sprite("culled", inner->transform(), 0, 0, 10, 10)->canvasRenderer().cull = true;
    auto items = Draw();
    ASSERT_EQ(Sprites(items), (std::vector<std::string>{"faded"}));
    // The image's 0.8 times both groups' 0.5 gives 0.2.
    EXPECT_NEAR(items[0].color.a, 0.8f * 0.25f, 1e-6f);
    EXPECT_EQ(items[0].color.r, 1.0f);
    // The outer group no longer counts, which leaves 0.8 * 0.5 = 0.4.
    inner->GetComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_NEAR(Draw()[0].color.a, 0.8f * 0.5f, 1e-6f);
    outer->GetComponent<CanvasGroup>()->alpha = 0;
    // The parent has to count again, or the inner group's 0.5 would keep the image visible under
    // an outer alpha of 0.
    inner->GetComponent<CanvasGroup>()->ignoreParentGroups = false;
    EXPECT_TRUE(Draw().empty());
}

TEST_F(DrawListTest, MaskedRowsCarryTheViewportClipAndRowsOutsideItAreDropped) {
    Canvas* c = MakeCanvas();
    GameObject* view = MakeRect("view", c->transform(), 100, 100, 200, 200);
    view->AddComponent<Image>()->sprite = "frame";
    auto* mask = view->AddComponent<Mask>();
    // It spans 150..250 in a view 200 high, so it stays in the list with its full rect and the
    // clip does the cutting. The next one starts at 400, wholly past the view, and is dropped.
    Sprite("inside", view->transform(), 0, 150, 200, 100);  // half out of the top
    Sprite("outside", view->transform(), 0, 400, 200, 100);
    auto items = Draw();
    ASSERT_EQ(Sprites(items), (std::vector<std::string>{"frame", "inside"}));
    EXPECT_EQ(items[0].clip.width, -1);  // a mask does not clip its own graphic
    // The view reaches from 100 to 300 above the bottom, so the clip's top edge is 660 from the
    // top.
    EXPECT_EQ(items[1].clip, (Rect{100, 960 - 300, 200, 200}));
    // Hides the frame but goes on masking: "outside" does not come back.
    mask->showMaskGraphic = false;
    EXPECT_EQ(Sprites(Draw()), (std::vector<std::string>{"inside"}));
}

TEST_F(DrawListTest, FilledImagesReportTheirFill) {
    Canvas* c = MakeCanvas();
    Image* bar = Sprite("hp", c->transform(), 0, 0, 100, 10);
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.25f;
    Image* plain = MakeImage("plain", c->transform(), 0, 20, 10, 10);
    plain->fillAmount = 0.1f;  // only filled images fill
    auto items = Draw();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].fillAmount, 0.25f);
    EXPECT_EQ(items[0].fillMethod, UIFillMethod::Horizontal);
    // An image without a sprite becomes a plain rect, and its fillAmount of 0.1 is reported as 1.
    EXPECT_EQ(items[1].kind, UIDrawItem::Kind::Rect);
    EXPECT_EQ(items[1].fillAmount, 1.0f);
    // The tween setter clamps to 1, so a tween that overshoots cannot overfill the bar.
    bar->SetTweenFill(1.5f);
    EXPECT_EQ(bar->fillAmount, 1.0f);
    bar->fillAmount = 0;
    EXPECT_EQ(Draw().size(), 1u);  // an empty bar draws nothing
}

TEST_F(DrawListTest, TextRunsAreScaledWithTheCanvasAndAligned) {
    Canvas* c = MakeCanvas();
    auto* scaler = c->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // 540 / 270 is a scale of 2, which applies to rects and font sizes alike.
    scaler->referenceResolution = {270, 480};  // everything at twice its size
    c->UpdateRootRect();
    GameObject* label = MakeRect("label", c->transform(), 10, 10, 100, 30);
    auto* t = label->AddComponent<Text>();
    t->text = "Gold <color=#FFD700><size=20>999</size></color>";
    t->fontSize = 14;
    t->alignment = TextAnchor::LowerRight;
    t->color = {1, 1, 1, 1};
    auto items = Draw();
    ASSERT_EQ(items.size(), 1u);
    const UIDrawItem& it = items[0];
    EXPECT_EQ(it.kind, UIDrawItem::Kind::Text);
    // The label at (10, 10), 100 x 30, doubles to (20, 20), 200 x 60; its top is 80 above the
    // bottom.
    EXPECT_EQ(it.screenRect, (Rect{20, 960 - 80, 200, 60}));
    EXPECT_EQ(it.hAlign, UIHorizontalAlign::Right);
    EXPECT_EQ(it.vAlign, UIVerticalAlign::Bottom);
    // The tags split the text into the plain part at the label's size 14 and "999" at its own 20,
    // doubled to 28 and 40.
    ASSERT_EQ(it.runs.size(), 2u);
    EXPECT_EQ(it.runs[0].fontSize, 28);
    EXPECT_EQ(it.runs[1].fontSize, 40);
    EXPECT_EQ(it.runs[1].text, "999");
    // Text with nothing in it gives no item at all.
    t->text.clear();
    EXPECT_TRUE(Draw().empty());
}

TEST_F(DrawListTest, WorldTextKeepsFractionalSizesAndItsGradient) {
    // Damage numbers on a world canvas: sizes in world units at 100 px per unit.
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->AddComponent<Camera>()->orthographicSize = 4.8f;
    Canvas* world = MakeCanvas("World");
    world->renderMode = RenderMode::WorldSpace;
    RT(world)->SetSizeDelta({2, 1});
    std::vector<float> sizes;
    // Sizes of 1.2 and 1.7 units must come out as 120 and 170 px; rounding them to whole numbers
    // before scaling would give 100 and 200.
    for (float size : {1.2f, 1.7f}) {
        auto* t = MakeRect("n", world->transform(), 0, 0, 2, 1)->AddComponent<Text>();
        t->text = "12";
        t->fontSize = size;
        t->gradient = VerticalGradient{{1, 0, 0, 1}, {0, 0, 1, 1}};
    }
    auto items = Draw();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NEAR(items[0].runs[0].fontSize, 120, 1e-3f);
    EXPECT_NEAR(items[1].runs[0].fontSize, 170, 1e-3f);
    EXPECT_EQ(items[0].gradient.get(), (VerticalGradient{{1, 0, 0, 1}, {0, 0, 1, 1}}));
}

TEST_F(DrawListTest, RotatedImageKeepsItsSizeAndReportsTheTurn) {
    Canvas* c = MakeCanvas();
    // Given a size but no position, the needle sits in the middle of the canvas, at (270, 480) on
    // screen.
    GameObject* go = ui::CreateUIObject("needle", c->transform());
    RT(go)->SetSizeDelta({100, 20});
    go->AddComponent<Image>();
    go->transform()->SetLocalEulerAngles({0, 0, 90});  // counter-clockwise a quarter turn
    auto items = Draw();
    ASSERT_EQ(items.size(), 1u);
    // The rect is that of the image before its turn, 100 x 20 around the same centre, and not the
    // 20 x 100 box it covers once turned.
    EXPECT_NEAR(items[0].screenRect.width, 100, 1e-3f);
    EXPECT_NEAR(items[0].screenRect.height, 20, 1e-3f);
    EXPECT_NEAR(items[0].screenRect.center().x, 270, 1e-3f);
    EXPECT_NEAR(items[0].screenRect.center().y, 480, 1e-3f);
    // The sign flips because y runs down in the draw list: a counter-clockwise 90 is reported as
    // -90.
    EXPECT_NEAR(items[0].rotation, -90, 1e-3f);
}

}  // namespace
