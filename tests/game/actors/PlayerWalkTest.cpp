// The player in the real hospital, steered with the joystick: the room's walls and the built furniture stop it, it
// slides along them, and a piece built on top of it never holds it in place.
#include <gtest/gtest.h>

#include <cmath>

#include "game/HospitalWorld.h"
#include "restaurant/FloorNavigation.h"

namespace gg {
namespace {

using engine::Vector2;
using engine::Vector3;

// The room spans x in [-7.5, 7.5] and y in [-5.5, 5.5]; the player keeps the floor's agent radius from its walls.
constexpr float kRoomHalfWidth = 7.5f;
constexpr float kRoomHalfHeight = 5.5f;
constexpr float kRadius = 0.3f;
// The desk's footprint on the floor (its look's size).
constexpr Vector2 kDeskHalf{0.8f, 0.45f};

class PlayerWalkTest : public testworld::HospitalWorldTest {
protected:
    void SetUp() override {
        HospitalWorldTest::SetUp();
        RelaunchWith([] { StoreBuiltLayout({"Door-01", "Cash-01", "HamburgerMachine-01", "TableTwo-01"}); });
        ASSERT_TRUE(StartGame(1));
        ASSERT_NE(PlayerTransform(), nullptr);
    }

    /// Holds the knob toward `direction` for `seconds`, as a finger would, then lets go.
    void Hold(Vector2 direction, float seconds) {
        Joystick* stick = Joystick::Instance();
        ASSERT_NE(stick, nullptr);
        // Low in the middle of the screen, clear of the HUD's buttons wherever the player stands.
        engine::Input::FeedPointerDown({270, 300});
        StepFrame();
        const float limit = stick->center->sizeDelta().x * stick->range;
        const Vector3 d = Vector3(direction.x, direction.y, 0).normalized();
        for (float t = 0; t < seconds; t += kFrame) {
            engine::Input::FeedPointer(Screen(stick->center->position() + d * limit));
            StepFrame();
        }
        engine::Input::FeedPointerUp(Screen(stick->center->position()));
        StepFrame();
    }
    /// Puts the player at `at` and lets the frame notice.
    void Place(Vector3 at) {
        PlayerTransform()->SetPosition(at);
        StepFrame();
    }
    static Vector3 At() { return PlayerTransform()->position(); }
    static bool InsideDesk(Vector3 p, Vector3 desk) {
        return std::fabs(p.x - desk.x) < kDeskHalf.x && std::fabs(p.y - desk.y) < kDeskHalf.y;
    }
};

TEST_F(PlayerWalkTest, TheWallsStopThePlayerAndItSlidesAlongThemIntoTheCorner) {
    Place({0, -1, 0});  // below the desk, clear of every built piece on the way to the wall
    Hold({-1, 0}, 10);
    EXPECT_NEAR(At().x, -kRoomHalfWidth + kRadius, 0.1f) << "walking left for 10 s ends at the left wall";
    EXPECT_NEAR(At().y, -1, 0.05f) << "a walk straight at a wall does not drift along it";

    // Pushed up and into the left wall, it slides up along it into the corner, then along the top wall to the other.
    Hold({-1, 1}, 5);
    EXPECT_NEAR(At().x, -kRoomHalfWidth + kRadius, 0.1f);
    EXPECT_NEAR(At().y, kRoomHalfHeight - kRadius, 0.1f) << "it slid up the left wall into the corner";
    Hold({1, 1}, 10);
    EXPECT_NEAR(At().x, kRoomHalfWidth - kRadius, 0.1f) << "it slid along the top wall into the corner";
    EXPECT_NEAR(At().y, kRoomHalfHeight - kRadius, 0.1f);
}

TEST_F(PlayerWalkTest, FurnitureStopsThePlayerAndItSlidesAlongThePiece) {
    engine::GameObject* desk = Built("Cash-01");
    ASSERT_TRUE(desk && desk->activeInHierarchy());
    const Vector3 d = desk->transform()->position();
    const float below = d.y - kDeskHalf.y - kRadius;

    Place(d + Vector3{0, -1.6f, 0});
    Hold({0, 1}, 2);
    EXPECT_NEAR(At().y, below, 0.1f) << "the desk stops a player walking up into it";
    EXPECT_NEAR(At().x, d.x, 0.05f);

    // Pushed up and to the left against the desk, the player slides along its lower edge past its corner.
    Hold({-1, 1}, 0.6f);
    EXPECT_LT(At().x, d.x - 0.5f) << "it slid along the desk";
    EXPECT_FALSE(InsideDesk(At(), d));
}

TEST_F(PlayerWalkTest, APieceBuiltOnTopOfThePlayerDoesNotHoldIt) {
    engine::GameObject* desk = Built("Cash-01");
    ASSERT_NE(desk, nullptr);
    const Vector3 d = desk->transform()->position();
    // As when the player stands where a paid piece appears: the floor is re-baked with the piece's footprint.
    Place(d);
    FloorNavigation::RequestRebuild();
    StepFrame();
    Hold({1, 0}, 1);
    EXPECT_FALSE(InsideDesk(At(), d)) << "the player left the footprint";
    EXPECT_GT(At().x, d.x + kDeskHalf.x) << "and walked on the way it was steered";

    // And after leaving a piece it does not walk back in through it.
    Hold({-1, 0}, 3);
    EXPECT_FALSE(InsideDesk(At(), d));
}

TEST_F(PlayerWalkTest, AHoldThatOutlastsACameraVisitSteersFromItsOwnPress) {
    Joystick* stick = Joystick::Instance();
    ASSERT_NE(stick, nullptr);
    // An earlier touch far to the right.
    engine::Input::FeedPointerDown({500, 300});
    StepFrame();
    engine::Input::FeedPointerUp({500, 300});
    StepFrame();
    Place({-3, -1, 0});
    // A camera visit holds the stick off while the next touch goes down, and ends while it is held.
    stick->isInput = false;
    engine::Input::FeedPointerDown({300, 300});
    StepFrame();
    StepFrames(10);
    EXPECT_NEAR(At().x, -3, 1e-3f) << "the stick is off";
    stick->isInput = true;
    // The finger moves right of its own press (and still left of the earlier one).
    for (float t = 0; t < 1; t += kFrame) {
        engine::Input::FeedPointer({360, 300});
        StepFrame();
    }
    engine::Input::FeedPointerUp({360, 300});
    StepFrame();
    EXPECT_GT(At().x, -3 + 1.5f) << "the player walked right, the way the finger went from its press";
}

}  // namespace
}  // namespace gg
