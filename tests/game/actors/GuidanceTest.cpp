// The player's guidance arrow and compass, the stand-alone pointing arrow and the bobbing marker.
#include <gtest/gtest.h>

#include <ostream>

#include "actors/ArrowAnim.h"
#include "actors/ArrowRotation.h"
#include "actors/PointingArrow.h"
#include "engine/core/GameObject.h"
#include "scenes/prefabs/GuidancePrefabs.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace gg {
namespace {

// Builds the smallest scene the guidance needs: a player, an arrow made for it, and a tagged panel
// whose child is the target. The tag and the child are in place before the first StepFrame, so
// guidance can already find them on that frame.
class GuidanceTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        player = GameObject::Create("Player");
        guidance = BuildGuidanceArrow(*player);
        // Sets how long a later opening lasts. The first one is five seconds shorter, so it lasts
        // 10 - 5 = 5 seconds.
        guidance->time = 10;
        panel = GameObject::Create("Panel-Door");
        panel->tag = "Panel";
        target = GameObject::Create("Face", panel->transform());
        StepFrame();
    }
    void PlaceTarget(Vector3 at) { target->transform()->SetPosition(at); }
    float ArrowRadius() const {
        return Vector3::Distance(guidance->arrow->transform()->position(), player->transform()->position());
    }

    GameObject* player = nullptr;
    GameObject* panel = nullptr;
    GameObject* target = nullptr;
    ArrowRotation* guidance = nullptr;
};

// One distance from player to target with the expected result; radius is not read when shown is
// false.
struct ArrowCase {
    float distance;
    bool shown;
    float radius;
};

void PrintTo(const ArrowCase& c, std::ostream* os) {
    *os << "at " << c.distance;
}

class ArrowDistanceTest : public GuidanceTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowDistanceTest, TheArrowCirclesCloserAsThePanelNearsAndHidesWithinOne) {
    guidance->isOpenArrowPointing = true;
    guidance->isOpenArrow = true;
    guidance->timeCounter = 0;
    // Up and to the left, so the arrow's angle is checked off the axes.
    const Vector3 dir = Vector3{-0.6f, 0.8f, 0};
    // dir has length one (0.36 + 0.64 = 1), so scaling it puts the target exactly at the case's
    // distance: for 2.0 that is (-1.2, 1.6).
    PlaceTarget(dir * GetParam().distance);
    StepFrames(2);
    ASSERT_EQ(guidance->arrow->activeSelf(), GetParam().shown);
    if (GetParam().shown) {
        EXPECT_NEAR(ArrowRadius(), GetParam().radius, 1e-4f);
        const Vector3 at = guidance->arrow->transform()->position();
        // The player stands at the origin, so dividing by the radius turns the arrow's position
        // back into a direction to compare with dir.
        EXPECT_NEAR(at.x / GetParam().radius, dir.x, 1e-4f);
        EXPECT_NEAR(at.y / GetParam().radius, dir.y, 1e-4f);
    }
    // The angle of (-0.6, 0.8) counted from the x axis. It is checked for the hidden arrow too,
    // because the compass turns at any of these distances.
    EXPECT_NEAR(guidance->compass->transform()->eulerAngles().z, 126.8699f, 1e-2f);
}

// The middle three radii lie on 0.6 + 0.2 * distance: 1.5 gives 0.9, 2 gives 1.0 and 3 gives 1.2.
// At 6 that line would give 1.8, but the radius stays at 1.2.
INSTANTIATE_TEST_SUITE_P(Distances, ArrowDistanceTest,
                         ::testing::Values(ArrowCase{0.9f, false, 0}, ArrowCase{1.5f, true, 0.9f},
                                           ArrowCase{2.0f, true, 1.0f}, ArrowCase{3.0f, true, 1.2f},
                                           ArrowCase{6.0f, true, 1.2f}),
                         testsupport::CaseName());

TEST_F(GuidanceTest, WithGuidanceOffTheArrowHidesWhileTheCompassKeepsTurning) {
    guidance->isOpenArrow = true;
    PlaceTarget({0, -4, 0});
    StepFrames(2);
    EXPECT_FALSE(guidance->arrow->activeSelf());
    EXPECT_TRUE(guidance->compass->activeSelf());
    // Straight down reads as 270, not -90.
    EXPECT_NEAR(guidance->compass->transform()->eulerAngles().z, 270, 1e-2f);
}

TEST_F(GuidanceTest, TheFirstOpeningLastsFiveSecondsLessThanLaterOnes) {
    guidance->isOpenArrowPointing = true;
    PlaceTarget({0, 4, 0});
    guidance->isOpenArrow = true;
    StepSeconds(4.9f);
    EXPECT_TRUE(guidance->arrow->activeSelf());
    // 4.9 + 0.2 = 5.1 seconds, just past the short first opening; the flag drops by itself along
    // with the arrow.
    StepSeconds(0.2f);
    EXPECT_FALSE(guidance->isOpenArrow);
    EXPECT_FALSE(guidance->arrow->activeSelf());

    // Raising the flag again is all a reopening takes. This time the arrow is still there at 9.9
    // seconds and gone at 10.1.
    guidance->isOpenArrow = true;
    StepSeconds(9.9f);
    EXPECT_TRUE(guidance->arrow->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(guidance->arrow->activeSelf());
}

TEST_F(GuidanceTest, WithoutAnOfferedPanelNeitherArrowNorTargetRemains) {
    guidance->isOpenArrowPointing = true;
    guidance->isOpenArrow = true;
    PlaceTarget({0, 4, 0});
    StepFrames(2);
    // Proves the arrow was showing, so its absence below comes from the panel and not from a late
    // start.
    ASSERT_TRUE(guidance->arrow->activeSelf());
    panel->SetActive(false);
    StepFrames(2);
    EXPECT_EQ(guidance->target.Get(), nullptr);
    EXPECT_FALSE(guidance->arrow->activeSelf());
}

TEST_F(GuidanceTest, APointingArrowWithinFiveOfItsTargetHidesForGood) {
    GameObject* holder = GameObject::Create("Holder");
    // The arrow hangs on the holder, so moving the holder changes the arrow's distance to the
    // target, which stays at the origin.
    holder->transform()->SetPosition({0, 10, 0});
    GameObject* arrowObj = GameObject::Create("PointingArrow", holder->transform());
    auto* arrow = arrowObj->AddComponent<PointingArrow>();
    arrow->target = target->transform();
    PlaceTarget({0, 0, 0});
    StepFrame();
    // From above the target the arrow sits low on its holder and points down.
    EXPECT_TRUE(arrowObj->activeSelf());
    EXPECT_FLOAT_EQ(arrowObj->transform()->localPosition().y, -0.5f);
    EXPECT_NEAR(arrowObj->transform()->eulerAngles().z, 270, 1e-2f);
    holder->transform()->SetPosition({0, 4, 0});
    StepFrame();
    EXPECT_FALSE(arrowObj->activeSelf());
    // Far beyond five again, yet the arrow must not come back.
    holder->transform()->SetPosition({0, 20, 0});
    StepFrames(3);
    EXPECT_FALSE(arrowObj->activeSelf());
}

TEST_F(GuidanceTest, AMarkerArrowBobsHalfAUnitDownAndBack) {
    GameObject* marker = GameObject::Create("Marker");
    marker->transform()->SetPosition({1, 2, 0});
    marker->AddComponent<ArrowAnim>();
    // Both extremes start at the marker's own height, so a marker that never moved would fail the
    // lowest check and one that rose above its start would fail the highest.
    float lowest = 2, highest = 2;
    for (int frame = 0; frame < 180; ++frame) {
        StepFrame();
        lowest = std::min(lowest, marker->transform()->position().y);
        highest = std::max(highest, marker->transform()->position().y);
    }
    EXPECT_NEAR(lowest, 1.5f, 1e-3f);
    EXPECT_NEAR(highest, 2.0f, 1e-3f);
}

}  // namespace
}  // namespace gg
