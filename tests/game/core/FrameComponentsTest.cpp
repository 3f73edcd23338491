// The small components of the frame: the pop-up animation and the close button, the camera fitting, the particle
// keeper of a frozen game, the scroll positioning, and the decorative motion of scene objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "actors/DownToUpFlip.h"
#include "actors/RandomFlip.h"
#include "actors/Whigle.h"
#include "actors/Womble.h"
#include "core/BtnClose.h"
#include "core/CameraAspectComponents.h"
#include "core/ParticleSystemCtrl.h"
#include "core/PixelPerfect.h"
#include "core/PopupAnimation.h"
#include "core/ScrollToPosition.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/UIKit.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace gg {
namespace {

class FrameComponentsTest : public testsupport::EngineTest {};

TEST_F(FrameComponentsTest, APopupGrowsFromATenthToFullSizeEachTimeItIsShown) {
    GameObject* canvas = scenes::OverlayCanvas("Canvas", nullptr, 0);
    GameObject* panel = scenes::UIObject("Panel", canvas->transform(), scenes::Stretch());
    // Hidden before the component is added, so each SetActive(true) below is a fresh showing.
    panel->SetActive(false);
    panel->AddComponent<PopupAnimation>();
    // The second round starts from a scale of 1 left by the first, which proves that showing the
    // panel resets it.
    for (int showing = 0; showing < 2; ++showing) {
        panel->SetActive(true);
        // No frame has run yet, so activation itself must set the small scale; otherwise the panel
        // would flash at full size.
        EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.1f);
        StepSeconds(0.1f);
        const float partway = panel->transform()->localScale().x;
        EXPECT_GT(partway, 0.1f);
        // The bound lies above 1 because the pop-up may overshoot before it settles at 1, at the
        // latest 0.3 s after showing.
        EXPECT_LT(partway, 1.2f);
        StepSeconds(0.2f);
        EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.0f);
        panel->SetActive(false);
    }
}

TEST_F(FrameComponentsTest, ACloseButtonHidesItsPanel) {
    GameObject* canvas = scenes::OverlayCanvas("Canvas", nullptr, 0);
    GameObject* panel = scenes::UIObject("Panel", canvas->transform(), scenes::Stretch());
    Button* close = scenes::MakeButton("Close", panel->transform(), {}, "", {});
    close->gameObject()->AddComponent<BtnClose>();
    // Gives the close component a frame to start before the button is pressed.
    StepFrame();
    close->Press();
    EXPECT_FALSE(panel->activeSelf());
    // Only the panel is switched off. The button disappears with its parent but keeps its own
    // active flag, so it is there again when the panel is next shown.
    EXPECT_TRUE(close->gameObject()->activeSelf());
}

struct ScreenCase {
    int width, height;
    // In fractions of the screen: left, bottom, width, height.
    Rect viewport;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScreenCase.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class CameraFitTest : public FrameComponentsTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CameraFitTest, TheViewportKeepsTheDesignShapeAndTheComponentGoes) {
    const int oldWidth = Screen::width(), oldHeight = Screen::height();
    Screen::SetResolution(GetParam().width, GetParam().height);
    GameObject* cameraObj = GameObject::Create("Camera");
    auto* camera = cameraObj->AddComponent<Camera>();
    cameraObj->AddComponent<CameraAspectComponents>();
    StepFrame();
    // The resolution is global state. It is put back after the component has used it and before
    // the checks, so a failing check cannot leave it changed for later tests.
    Screen::SetResolution(oldWidth, oldHeight);
    EXPECT_EQ(camera->rect, GetParam().viewport);
    // The component removes itself after its one fitting, so a later change of resolution is not
    // followed by it.
    EXPECT_EQ(cameraObj->GetComponent<CameraAspectComponents>(), nullptr);
}

// The figures fit a 9:16 design. At 1080x2400 the picture needs 1920 rows, 1920 / 2400 = 0.8,
// leaving a band of 0.1 above and below. At 1536x2048 it needs 1152 columns, 1152 / 1536 = 0.75,
// and the side band of 0.125 rounds to 0.12. 640x1136 is so close to the design that rounding
// gives the full screen.
INSTANTIATE_TEST_SUITE_P(Screens, CameraFitTest,
                         ::testing::Values(ScreenCase{1080, 2400, {0, 0.1f, 1, 0.8f}},
                                           ScreenCase{1536, 2048, {0.12f, 0, 0.75f, 1}},
                                           ScreenCase{640, 1136, {0, 0, 1, 1}}),
                         testsupport::CaseName());

TEST_F(FrameComponentsTest, HalvesRoundToTheEvenNeighbour) {
    // 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 goes to 12 and 37.5 to 38.
    // A value such as 0.7512 is no tie and rounds as usual.
    EXPECT_FLOAT_EQ(CameraAspectComponents::RoundTwoPlaces(0.125f), 0.12f);
    EXPECT_FLOAT_EQ(CameraAspectComponents::RoundTwoPlaces(0.375f), 0.38f);
    EXPECT_FLOAT_EQ(CameraAspectComponents::RoundTwoPlaces(0.7512f), 0.75f);
}

TEST_F(FrameComponentsTest, PixelPerfectScalesInWholeStepsAndSurvivesMissingValues) {
    // The scale is the whole number of times the reference height fits the screen, never below 1:
    // 960 / 480 gives 2, 400 / 960 is raised to 1, and a reference of 0 gives 1 instead of a
    // division by zero.
    EXPECT_EQ(PixelPerfect::ScaleFor(960, 0), 1);
    EXPECT_EQ(PixelPerfect::ScaleFor(960, 480), 2);
    EXPECT_EQ(PixelPerfect::ScaleFor(400, 960), 1);
    // Half the screen height in world units: 960 / (2 * 2 * 100) = 2.4. The last argument is the
    // size to keep when no result can be computed.
    EXPECT_FLOAT_EQ(PixelPerfect::OrthographicSizeFor(960, 2, 100, 5), 2.4f);
    // Without pixels per unit the lens stays as it was.
    EXPECT_FLOAT_EQ(PixelPerfect::OrthographicSizeFor(960, 1, 0, 5), 5);

    GameObject* cameraObj = GameObject::Create("Camera");
    auto* camera = cameraObj->AddComponent<Camera>();
    auto* perfect = cameraObj->AddComponent<PixelPerfect>();
    // Both values are cleared before the first frame, so the component never computes with
    // anything but zeros.
    perfect->refHight = 0;
    perfect->PPU = 0;
    StepFrame();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
    EXPECT_TRUE(std::isfinite(camera->orthographicSize));
}

TEST_F(FrameComponentsTest, AFrozenGameKeepsItsEffectsMovingOneFrameAtATime) {
    GameObject* effect = GameObject::Create("Effect");
    auto* particles = effect->AddComponent<ParticleSystem>();
    // Long and not looping, so the effect neither ends nor wraps during the test and differences
    // of time() are plain elapsed seconds.
    particles->main.duration = 100;
    particles->main.loop = false;
    particles->Play();
    effect->AddComponent<ParticleSystemCtrl>();
    StepSeconds(2);
    const float before = particles->time();
    // With the time scale at 0 normal time adds nothing, so any progress over the next frames
    // comes from the keeper component.
    Time::SetTimeScale(0);
    StepFrames(30);
    // Thirty frames move the effect on by half a second, not by the whole run each frame.
    EXPECT_NEAR(particles->time() - before, 0.5f, 0.05f);
    Time::SetTimeScale(1);
    StepSeconds(1);
    EXPECT_TRUE(particles->isPlaying());
    // 0.5 s from the frozen frames plus 1 s of normal running. Had the keeper gone on pushing
    // after the freeze, the sum would be about 2.5.
    EXPECT_NEAR(particles->time() - before, 1.5f, 0.1f);
}

TEST_F(FrameComponentsTest, ScrollPositionsAreClampedUnlessSetSmoothly) {
    GameObject* canvas = scenes::OverlayCanvas("Canvas", nullptr, 0);
    GameObject* viewObj = scenes::UIObject("View", canvas->transform(), {.size = {200, 200}});
    auto* view = viewObj->AddComponent<ScrollRect>();
    // 600 units of content in a view of 200 leave 400 to scroll on each axis; content that fitted
    // the view would have no scroll range to position in.
    GameObject* content =
        scenes::UIObject("Content", viewObj->transform(),
                         {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .size = {600, 600}});
    view->content = static_cast<RectTransform*>(content->transform());
    view->viewport = static_cast<RectTransform*>(viewObj->transform());
    auto* scroll = viewObj->AddComponent<ScrollToPosition>();
    scroll->scrollRect = view;
    StepFrame();
    scroll->ScrollToVerticalPosition(1.4f);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 1, 1e-4f);
    scroll->ScrollToVerticalPosition(-0.2f);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0, 1e-4f);
    scroll->ScrollToHorizontalPosition(0.5f);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.5f, 1e-4f);
    // The smooth call passes 1.4 through as it is, where the plain call above cut the same value
    // to 1.
    scroll->ScrollToVerticalPositionSmooth(1.4f);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 1.4f, 1e-3f);
}

TEST_F(FrameComponentsTest, AWombleBreathesAndSwaysWithinItsRange) {
    GameObject* plant = GameObject::Create("Plant");
    auto* womble = plant->AddComponent<Womble>();
    // The extremes start outside the expected range, so the first frame replaces all of them.
    float lowX = 10, highX = 0, lowAngle = 360, highAngle = -360;
    for (int frame = 0; frame < 1200; ++frame) {
        StepFrame();
        lowX = std::min(lowX, plant->transform()->localScale().x);
        highX = std::max(highX, plant->transform()->localScale().x);
        float angle = plant->transform()->localEulerAngles().z;
        // Euler angles are read as 0 to 360, so a sway of -20 degrees arrives as 340 and has to be
        // brought back before the extremes are compared.
        if (angle > 180) angle -= 360;
        lowAngle = std::min(lowAngle, angle);
        highAngle = std::max(highAngle, angle);
    }
    EXPECT_FLOAT_EQ(womble->xval, 1);
    EXPECT_GE(lowX, 0.79f);
    EXPECT_LE(highX, 1.21f);
    // The limits around it would also accept a plant that stands still; this and the 20 degree
    // swing below prove that it moves.
    EXPECT_GT(highX - lowX, 0.1f);
    EXPECT_GE(lowAngle, -20.6f);
    EXPECT_LE(highAngle, 20.6f);
    EXPECT_GT(highAngle - lowAngle, 20);
}

TEST_F(FrameComponentsTest, AWhigleBobsAboutItsStart) {
    GameObject* sign = GameObject::Create("Sign");
    sign->transform()->SetPosition({2, 3, 0});
    sign->AddComponent<Whigle>();
    float low = 3, high = 3;
    for (int frame = 0; frame < 600; ++frame) {
        StepFrame();
        low = std::min(low, sign->transform()->position().y);
        high = std::max(high, sign->transform()->position().y);
        // Checked in every frame, since the bob may move the sign only up and down.
        EXPECT_FLOAT_EQ(sign->transform()->position().x, 2);
    }
    // The bob reaches 1.1 to each side of the start height 3, hence 4.1 and 1.9.
    EXPECT_NEAR(high, 4.1f, 0.11f);
    EXPECT_NEAR(low, 1.9f, 0.11f);
}

TEST_F(FrameComponentsTest, ARandomFlipShowsAMirrorImageOrLeavesTheDecorationOut) {
    int shown = 0;
    for (int i = 0; i < 90; ++i) {
        GameObject* deco = GameObject::Create("Deco");
        deco->AddComponent<RandomFlip>();
        // Read with no frame in between: the component picks its scale as soon as it is added.
        const Vector3 scale = deco->transform()->localScale();
        if (deco->activeSelf()) {
            ++shown;
            // A shown decoration may be mirrored but not resized, so both factors are 1 or -1. A 0
            // on either axis goes with a hidden object.
            EXPECT_EQ(std::abs(scale.x), 1);
            EXPECT_EQ(std::abs(scale.y), 1);
        } else {
            EXPECT_TRUE(scale.x == 0 || scale.y == 0);
        }
    }
    // The choice is random, so the bounds are wide: they only rule out that nearly all or nearly
    // none of the 90 are shown.
    EXPECT_GT(shown, 20);
    EXPECT_LT(shown, 60);
}

struct FlipCase {
    bool leftToRight, rightToLeft;
    float startX;
    float fromY;
    float endX;
};

// The flags print as 1 and 0, so the first case reads "10 x 1 y -8". The expected result is left
// out because the inputs already tell the cases apart.
void PrintTo(const FlipCase& c, std::ostream* os) {
    *os << c.leftToRight << c.rightToLeft << " x " << c.startX << " y " << c.fromY;
}

class FlipTriggerTest : public FrameComponentsTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(FlipTriggerTest, CustomersFromBelowAreTurned) {
    GameObject* trigger = GameObject::Create("Flip");
    trigger->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* flip = trigger->AddComponent<DownToUpFlip>();
    flip->isLeftToRight = GetParam().leftToRight;
    flip->isRightToLeft = GetParam().rightToLeft;
    GameObject* customer = GameObject::Create("BurgerCustomer");
    customer->transform()->SetPosition({0, GetParam().fromY, 0});
    // The turn is read from this child's x scale, while the collider sits on a second child, so
    // the trigger has to find its way from one to the other.
    GameObject* look = GameObject::Create("Look", customer->transform());
    look->transform()->SetLocalScale({GetParam().startX, 1, 1});
    GameObject* body = GameObject::Create("Body", customer->transform());
    body->AddComponent<BoxCollider2D>()->isTrigger = true;
    // The customer spends two frames far away, so the trigger sees a real entry and not an overlap
    // from the start.
    StepFrames(2);
    // A tenth of the distance brings the customer to the trigger but keeps its side: -8 becomes
    // -0.8, still below.
    customer->transform()->SetPosition({0, GetParam().fromY * 0.1f, 0});
    StepFrames(3);
    EXPECT_FLOAT_EQ(look->transform()->localScale().x, GetParam().endX);
}

// One flag alone turns 1 to -1 or -1 to 1. With both set the result is 1 whichever way the
// customer faced, and a customer from above, at 8, keeps its scale.
INSTANTIATE_TEST_SUITE_P(Entries, FlipTriggerTest,
                         ::testing::Values(FlipCase{true, false, 1, -8, -1}, FlipCase{false, true, -1, -8, 1},
                                           FlipCase{true, true, 1, -8, 1}, FlipCase{true, true, -1, -8, 1},
                                           FlipCase{true, false, 1, 8, 1}),
                         testsupport::CaseName());

}  // namespace
}  // namespace gg
