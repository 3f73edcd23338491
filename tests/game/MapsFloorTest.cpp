// Each restaurant with everything its layout holds built: the points the scene builder gives the customers' routes
// lie on the navigation surface, clear of every footprint, so no walker is sent where it cannot stand.
#include <gtest/gtest.h>

#include <string>

#include "actors/CustomerSpawner.h"
#include "core/SceneIds.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/core/ObjectOps.h"
#include "engine/nav/NavMesh.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/HospitalWorld.h"
#include "support/CaseName.h"

namespace gg {
namespace {

class MapsFloorTest : public testworld::HospitalWorldTest, public ::testing::WithParamInterface<int> {};

TEST_P(MapsFloorTest, TheCustomersRoutePointsStandOnTheFloorWithEverythingBuilt) {
    const int scene = GetParam();
    const std::string map(kSceneNames[static_cast<std::size_t>(scene)]);
    RelaunchWith([&] {
        ASSERT_TRUE(testworld::StoreBuiltLayout(GG_DEFAULT_ASSETS, map, {}));
        engine::PlayerPrefs::SetInt(std::string(PlayerPrefsKeys::sceneIndex), scene);
        engine::PlayerPrefs::Save();
    });
    ASSERT_TRUE(StartGame(scene));
    StepSeconds(1);  // the floor is re-baked with the restored furniture
    int checked = 0;
    for (CustomerSpawner* spawner : engine::FindObjectsOfType<CustomerSpawner>())
        for (const auto& point :
             {spawner->chairExitToChangePointTransform, spawner->toiletDoorExitToChangePointTransform,
              spawner->cashDeskChangePointTransform, spawner->tableChangePointTransform}) {
            ASSERT_TRUE(point);
            EXPECT_TRUE(engine::NavMesh::SamplePosition(point->position(), 0.05f))
                << map << ": " << spawner->name() << "'s " << point->name() << " at " << point->position().x << ", "
                << point->position().y << " is off the floor";
            ++checked;
        }
    EXPECT_EQ(checked, 8) << "two spawners, four route points each";
}

INSTANTIATE_TEST_SUITE_P(Restaurants, MapsFloorTest,
                         ::testing::Values(BuildIndex(SceneId::Hospital), BuildIndex(SceneId::Hamburger),
                                           BuildIndex(SceneId::Factory)),
                         testsupport::CaseName());

}  // namespace
}  // namespace gg
