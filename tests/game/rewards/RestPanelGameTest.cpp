// The idle reminder in the running game: shut on the start menu, opened after the idle time in the hospital unless a
// finger stays on the screen, still while shown, and closed with one interstitial.
#include <gtest/gtest.h>

#include "engine/core/ObjectOps.h"
#include "engine/input/Input.h"
#include "game/GameWorld.h"
#include "rewards/RestPanelManager.h"
#include "support/Adverts.h"

namespace gg {
namespace {

class RestPanelGameTest : public testworld::GameWorldTest {
protected:
    static RestPanelManager* Rest() { return engine::FindObjectOfType<RestPanelManager>(true); }
    static bool Shown() { return Rest()->panel_Rest->activeSelf(); }
};

TEST_F(RestPanelGameTest, OpensAfterTheIdleTimeInARestaurantOnlyAndClosesWithAnInterstitial) {
    RestPanelManager* rest = Rest();
    ASSERT_NE(rest, nullptr);
    StepSeconds(rest->timeCounter + 5);
    EXPECT_FALSE(Shown()) << "never on the start menu";

    ASSERT_TRUE(StartGame(1));
    rest = Rest();
    rest->time = 0;
    // A finger held on the screen keeps it shut however long.
    engine::Input::FeedPointerDown({20, 20});
    StepSeconds(rest->timeCounter + 5);
    EXPECT_FALSE(Shown());
    engine::Input::FeedPointerUp({20, 20});
    StepSeconds(rest->timeCounter + 1);
    ASSERT_TRUE(Shown());
    EXPECT_FALSE(rest->picture->sprite.empty());
    StepSeconds(5);
    EXPECT_EQ(rest->time, 0) << "the idle time does not grow while the panel is up";

    const int before = testsupport::InterstitialsShown();
    rest->btn_Close->Press();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(testsupport::InterstitialsShown(), before + 1);
    StepSeconds(rest->timeCounter - 5);
    EXPECT_FALSE(Shown()) << "counted again from 0";

    // Without pictures the panel stays shut rather than show one that is not there.
    rest->sprites.clear();
    StepSeconds(10);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace gg
