/*
 * Checks the arithmetic that fits a 540 x 960 game into a desktop window: choosing the window,
 * placing the frame inside it and converting window points back to game pixels. The frame
 * rectangle from FrameInWindow is the input for WindowToScreen, so both must agree on scale and
 * bars.
 */
#include "engine/render/WindowFit.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct FitCase {
    const char* name;
    PixelRect usable;
    PixelRect borders;  // left, top, right, bottom in x, y, w, h
    PixelRect window;
};

class FitWindowTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitWindowTest, TheWindowKeepsTheAspectInsideTheUsableArea) {
    const FitCase& c = GetParam();
    EXPECT_EQ(FitWindow(540, 960, c.usable, c.borders), c.window);
}

// With the panel and title bar, 772 - 30 = 742 pixels of height remain; the width is 742 * 540 /
// 960 = 417.375, cut to 417, and x is (1280 - 417) / 2, cut to 431. Larger screens do not enlarge
// the window beyond 540 x 960. An area without size gives the full window at that area's origin.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitWindowTest,
    ::testing::Values(
        // A screen 800 pixels high: 5/6 of the size, centred.
        FitCase{"lowScreen", {0, 0, 1280, 800}, {}, {415, 0, 450, 800}},
        // A top panel of 28 and a title bar of 30: the window goes below both and fits what is left.
        FitCase{"panelAndTitleBar", {0, 28, 1280, 772}, {0, 30, 0, 0}, {431, 58, 417, 742}},
        FitCase{"roomyScreen", {0, 0, 1920, 1200}, {}, {690, 120, 540, 960}},
        FitCase{"secondDisplay", {1920, 0, 1080, 1920}, {}, {2190, 480, 540, 960}},
        FitCase{"narrowScreen", {0, 0, 270, 1000}, {}, {0, 260, 270, 480}},
        FitCase{"noArea", {10, 10, 0, 0}, {}, {10, 10, 540, 960}}),
    [](const auto& c) { return std::string(c.param.name); });

// The smaller of the two ratios sets the scale. For 600 x 800 that is 800 / 960, giving a width of
// 450 and bars of (600 - 450) / 2 = 75.
TEST(WindowFitTest, TheFrameFillsTheWindowUniformlyWithBarsOnTheSpareSides) {
    EXPECT_EQ(FrameInWindow(540, 960, 540, 960), (Rect{0, 0, 540, 960}));
    EXPECT_EQ(FrameInWindow(540, 960, 450, 800), (Rect{0, 0, 450, 800}));
    EXPECT_EQ(FrameInWindow(540, 960, 600, 800), (Rect{75, 0, 450, 800}));
    EXPECT_EQ(FrameInWindow(540, 960, 450, 1000), (Rect{0, 100, 450, 800}));
}

TEST(WindowFitTest, WindowPointsComeBackInTheGamesPixels) {
    const Rect same{0, 0, 540, 960};
    EXPECT_EQ(WindowToScreen({10, 0}, same, 540, 960), (Vector2{10, 959})) << "the top row is y = height - 1";
    const Rect fitted = FrameInWindow(540, 960, 450, 800);
    // The scale back is 540 / 450 = 1.2: x is 225 * 1.2 = 270, and y is flipped to 959 - 400 * 1.2
    // = 479.
    EXPECT_EQ(WindowToScreen({225, 400}, fitted, 540, 960), (Vector2{270, 479}));
    // The far corner is one past the last pixel and gives y = -1; results are not clamped to the
    // screen.
    EXPECT_EQ(WindowToScreen({450, 800}, fitted, 540, 960), (Vector2{540, -1}));
    const Rect barred = FrameInWindow(540, 960, 600, 800);
    EXPECT_EQ(WindowToScreen({75, 0}, barred, 540, 960), (Vector2{0, 959}));
    EXPECT_LT(WindowToScreen({10, 0}, barred, 540, 960).x, 0) << "a point on the bar lies off the screen";
}

}  // namespace
