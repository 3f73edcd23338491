// Each restaurant with everything its layout holds built: the points the scene builder gives the customers' routes
// and every place of a full desk queue lie on the navigation surface, clear of every footprint, so no walker is sent
// where it cannot stand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "actors/CustomerSpawner.h"
#include "actors/customer/Customer.h"
#include "core/SceneIds.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/core/ObjectOps.h"
#include "engine/nav/NavMesh.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/HospitalWorld.h"
#include "support/CaseName.h"

namespace gg {
namespace {

class MapsFloorTest : public testworld::HospitalWorldTest, public ::testing::WithParamInterface<int> {
protected:
    /// The map of this case with every piece of its layout standing.
    void StartBuilt() {
        const int scene = GetParam();
        RelaunchWith([&] {
            ASSERT_TRUE(testworld::StoreBuiltLayout(GG_DEFAULT_ASSETS, map, {}));
            engine::PlayerPrefs::SetInt(std::string(PlayerPrefsKeys::sceneIndex), scene);
            engine::PlayerPrefs::Save();
        });
        ASSERT_TRUE(StartGame(scene));
        StepSeconds(1);  // the floor is re-baked with the restored furniture
    }

    const std::string map{kSceneNames[static_cast<std::size_t>(GetParam())]};
};

TEST_P(MapsFloorTest, TheCustomersRoutePointsStandOnTheFloorWithEverythingBuilt) {
    StartBuilt();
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

TEST_P(MapsFloorTest, AFullQueueAtEveryDeskStandsOnTheFloorEachCustomerAtItsPlace) {
    StartBuilt();
    // The customers come as on a relaunch; nobody serves, so they keep coming until each desk's line is full.
    for (const bool ice : {false, true}) {
        ASSERT_NE(CustomerSpawner::Find(ice), nullptr);
        CustomerSpawner::Find(ice)->SpawnCustomer();
    }
    StepSeconds(70);
    int desks = 0;
    for (const bool ice : {false, true}) {
        const CustomerSpawner* spawner = CustomerSpawner::Find(ice);
        if (spawner->customerList.empty()) continue;  // no desk of this kind on the map
        ++desks;
        ASSERT_EQ(spawner->customerList.size(), static_cast<std::size_t>(spawner->maxCustomerCount)) << spawner->name();
        ASSERT_EQ(spawner->customerWaitingList.size(), spawner->customerList.size());
        for (std::size_t i = 0; i < spawner->customerList.size(); ++i) {
            const engine::Vector3 place = spawner->customerWaitingList[i];
            const engine::Vector3 at = spawner->customerList[i]->transform()->position();
            EXPECT_TRUE(engine::NavMesh::SamplePosition(place, 0.05f))
                << map << ": " << spawner->name() << "'s place " << i + 1 << " at " << place.x << ", " << place.y
                << " is off the floor";
            EXPECT_LT(std::hypot(at.x - place.x, at.y - place.y), 0.1f)
                << map << ": " << spawner->name() << "'s customer " << i + 1 << " stands at " << at.x << ", " << at.y
                << ", not at its place " << place.x << ", " << place.y;
        }
    }
    EXPECT_EQ(desks, map == "HospitalScene" ? 1 : 2) << "every desk of the map fills its line";
}

INSTANTIATE_TEST_SUITE_P(Restaurants, MapsFloorTest,
                         ::testing::Values(BuildIndex(SceneId::Hospital), BuildIndex(SceneId::Hamburger),
                                           BuildIndex(SceneId::Factory)),
                         testsupport::CaseName());

}  // namespace
}  // namespace gg
