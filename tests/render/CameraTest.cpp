/*
 * Checks that a camera's screen, viewport and world conversions undo each other for several
 * resolutions, viewports, zooms and positions. Each case first pins the centre and the top left
 * corner to known world points, because a round trip alone would also pass if both directions
 * shared the same error.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct ViewCase {
    const char* name;
    int screenW, screenH;
    // In fractions of the screen: {0, 0.1, 1, 0.8} on 1080 x 2400 gives 1080 x 1920 pixels
    // starting at y = 240.
    Rect viewport;
    // Half the visible height in world units.
    float size;
    Vector3 position;
};

class CameraRoundTripTest : public testsupport::EngineTest, public ::testing::WithParamInterface<ViewCase> {
protected:
    void TearDown() override {
        // The resolution is shared state that would carry over into later tests.
        Screen::SetResolution(540, 960);
        EngineTest::TearDown();
    }
};

TEST_P(CameraRoundTripTest, ScreenAndWorldPointsMapBothWays) {
    const ViewCase& k = GetParam();
    Screen::SetResolution(k.screenW, k.screenH);
    GameObject* go = GameObject::Create("cam");
    go->transform()->SetPosition(k.position);
    auto* cam = go->AddComponent<Camera>();
    cam->rect = k.viewport;
    cam->orthographicSize = k.size;
    Rect px = cam->pixelRect();

    // The viewport's centre sees the camera's own x/y; its top edge is `size` above it.
    Vector3 centre = cam->ScreenToWorldPoint({px.x + px.width / 2, px.y + px.height / 2, 10});
    EXPECT_NEAR(centre.x, k.position.x, 1e-4);
    EXPECT_NEAR(centre.y, k.position.y, 1e-4);
    EXPECT_NEAR(centre.z, k.position.z + 10, 1e-4) << "z is the distance in front of the camera";
    Vector3 top = cam->ScreenToWorldPoint({px.x, px.yMax(), 0});
    EXPECT_NEAR(top.y - k.position.y, k.size, 1e-3);
    // Half the width is size times the viewport's aspect: in Portrait, 5 * 540 / 960 = 2.8125.
    EXPECT_NEAR(k.position.x - top.x, k.size * cam->aspect(), 1e-3);

    // Some points lie outside the viewport or the screen, so the conversions must not clamp.
    for (Vector3 s : {Vector3{0, 0, 0}, Vector3{13, 7, 0}, Vector3{px.xMax(), px.yMax(), 0}, Vector3{-50, 900, 0}}) {
        Vector3 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s));
        EXPECT_NEAR(back.x, s.x, 1e-2);
        EXPECT_NEAR(back.y, s.y, 1e-2);
    }
    Vector3 w{k.position.x + 1.25f, k.position.y - 0.5f, 0};
    // The result is passed on whole, since its z carries the distance that the way back needs.
    Vector3 v = cam->WorldToViewportPoint(w);
    Vector3 again = cam->ViewportToWorldPoint(v);
    EXPECT_NEAR(again.x, w.x, 1e-4);
    EXPECT_NEAR(again.y, w.y, 1e-4);
}

// Letterboxed and Pillarboxed have a viewport smaller than the screen, which catches a conversion
// that uses the full screen size.
INSTANTIATE_TEST_SUITE_P(Views, CameraRoundTripTest,
                         ::testing::Values(ViewCase{"Portrait", 540, 960, {0, 0, 1, 1}, 5, {0, 0, -10}},
                                           ViewCase{"MovedAndZoomed", 540, 960, {0, 0, 1, 1}, 7.5f, {3, -12, -10}},
                                           ViewCase{"Letterboxed", 1080, 2400, {0, 0.1f, 1, 0.8f}, 5, {1, 2, -10}},
                                           ViewCase{"Pillarboxed", 1536, 2048, {0.12f, 0, 0.75f, 1}, 4, {0, 0, -5}},
                                           ViewCase{"Landscape", 960, 540, {0, 0, 1, 1}, 3, {-2, 0.5f, -10}}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
