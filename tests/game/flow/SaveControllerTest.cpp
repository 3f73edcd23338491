/*
 * Loads small scenes around a persistent set of save components and object pools, and checks how
 * the controller ties the two together. On a load it links the saves to the managers of the new
 * scene and, for a restaurant, sets the pools' parents to that scene's spawn points. Before a
 * restaurant is left it clears the cars and the pools. The battle scene is built from the same
 * floor, so differences in the outcome come from the scene and not from its content.
 */
#include <gtest/gtest.h>

#include <string>

#include "actors/CarManager.h"
#include "actors/CustomerSpawner.h"
#include "actors/PackCustomerManager.h"
#include "actors/TakeAwayCustomerSpawner.h"
#include "actors/WaiterManager.h"
#include "actors/save/CarSave.h"
#include "actors/save/CustomerSave.h"
#include "actors/save/PackCustomerSave.h"
#include "actors/save/WaiterSave.h"
#include "core/PoolsManager.h"
#include "engine/core/ObjectOps.h"
#include "engine/scene/Prefab.h"
#include "flow/SaveController.h"
#include "game/data/save/SaveWorld.h"
#include "progression/AllObjectManager.h"

using namespace engine;

namespace gg {
namespace {

// The new object is a child of the given one, so it shares that object's lifetime.
engine::Transform* Point(GameObject* under, const char* name) {
    return GameObject::Create(name, under->transform())->transform();
}

// A restaurant with every manager whose spawn point the pools follow.
void BuildRestaurant(Scene&) {
    GameObject* floor = GameObject::Create("Floor");
    auto* waiters = GameObject::Create("WaiterManager", floor->transform())->AddComponent<WaiterManager>();
    waiters->createWaiterTran = Point(waiters->gameObject(), "WaiterSpawn");
    auto* cars = GameObject::Create("CarManager", floor->transform())->AddComponent<CarManager>();
    cars->createTran = Point(cars->gameObject(), "CarSpawn");
    auto* takeAway = GameObject::Create("TakeAway", floor->transform())->AddComponent<TakeAwayCustomerSpawner>();
    takeAway->createTran = Point(takeAway->gameObject(), "TakeAwaySpawn");
    // Two spawners of the same type stand on this floor, so finding one by type alone is not
    // enough. The tests tell them apart by object name. Their createPoint takes a GameObject, not
    // a transform, hence no call to Point.
    auto* burger = GameObject::Create("CustomerSpawner", floor->transform())->AddComponent<CustomerSpawner>();
    burger->createPoint = GameObject::Create("CustomerPoint", burger->transform());
    auto* ice = GameObject::Create("IceCustomerSpawner", floor->transform())->AddComponent<CustomerSpawner>();
    ice->createPoint = GameObject::Create("IcePoint", ice->transform());
    auto* pack = GameObject::Create("PackCustomers", floor->transform())->AddComponent<PackCustomerManager>();
    pack->createTran = Point(pack->gameObject(), "PackSpawn");
}

class SaveControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The builder is empty because the tests need only the pooled object's existence and its
        // parent.
        PrefabRegistry::Register("SaveControllerTest.Thing", [](GameObject&) {});
        SceneManager::RegisterScene(0, "StartScene", [](Scene&) {});
        SceneManager::RegisterScene(2, "HamburgerScene", BuildRestaurant);
        SceneManager::RegisterScene(4, "BattleScene", BuildRestaurant);

        GameObject* root = GameObject::Create("SaveData");
        // The root outlives scene loads while the floor's objects do not, so the links from saves
        // to managers have to be made again for a new scene.
        DontDestroyOnLoad(root);
        controller = root->AddComponent<SaveController>();
        waiterSave = root->AddComponent<WaiterSave>();
        packSave = root->AddComponent<PackCustomerSave>();
        carSave = GameObject::Create("CarSave", root->transform())->AddComponent<CarSave>();
        burgerSave = GameObject::Create("CustomerSave", root->transform())->AddComponent<CustomerSave>();
        iceSave = GameObject::Create("IceCustomerSave", root->transform())->AddComponent<CustomerSave>();
        // The controller's own save fields are not filled in here, so a test that finds them set
        // knows the controller did it.
        root->AddComponent<AllObjectManager>()->carSave = carSave;
        pools = root->AddComponent<PoolsManager>();
        // Twelve pools give the indices 0 to 11, which must cover the controller's pool constants.
        for (int i = 0; i < 12; ++i) {
            auto* tool = GameObject::Create("Pool" + std::to_string(i), root->transform())->AddComponent<PoolTool>();
            tool->objTemplate = Prefab{"SaveControllerTest.Thing"};
            // The parent itself is left unset, so Parent returns null until the controller assigns
            // one. The tests use that null as their baseline.
            tool->isCustomObjParent = true;
            pools->poolTools.emplace_back(tool);
        }
    }
    void Enter(int index) {
        SceneManager::LoadScene(index);
        // The frame after the load request gives the scene change time to finish before anything
        // is checked.
        StepFrame();
    }
    Transform* Parent(int pool) { return pools->Tool(pool)->objParent.Get(); }

    SaveController* controller = nullptr;
    WaiterSave* waiterSave = nullptr;
    PackCustomerSave* packSave = nullptr;
    CarSave* carSave = nullptr;
    CustomerSave* burgerSave = nullptr;
    CustomerSave* iceSave = nullptr;
    PoolsManager* pools = nullptr;
};

TEST_F(SaveControllerTest, ARestaurantLoadRelinksTheSavesAndPointsThePoolsAtItsSpawnPoints) {
    Enter(2);
    ASSERT_TRUE(waiterSave->waiterManager);
    EXPECT_EQ(controller->carSave.Get(), carSave);
    EXPECT_EQ(controller->customerSave.Get(), burgerSave);
    EXPECT_EQ(controller->iceCustomerSave.Get(), iceSave);
    ASSERT_TRUE(burgerSave->customerSpawner);
    // Both links have the same type, so the names prove that the burger and ice saves were not
    // swapped.
    EXPECT_EQ(burgerSave->customerSpawner->name(), "CustomerSpawner");
    EXPECT_EQ(iceSave->customerSpawner->name(), "IceCustomerSpawner");
    EXPECT_TRUE(packSave->packCustomerManager);

    EXPECT_EQ(Parent(SaveController::kWaiterPool)->name(), "WaiterSpawn");
    EXPECT_EQ(Parent(SaveController::kCarPool)->name(), "CarSpawn");
    EXPECT_EQ(Parent(SaveController::kTakeAwayCustomerPool)->name(), "TakeAwaySpawn");
    EXPECT_EQ(Parent(SaveController::kCustomerPool)->name(), "CustomerPoint");
    EXPECT_EQ(Parent(SaveController::kIceCustomerPool)->name(), "IcePoint");
    EXPECT_EQ(Parent(SaveController::kPackCustomerPool)->name(), "PackSpawn");
    EXPECT_EQ(Parent(2), nullptr) << "the other pools keep their own parents";

    // The pools are initialised after the load has set their parents; the object drawn next must
    // then appear under the spawn point.
    pools->Init();
    GameObject* waiter = pools->GetObjectFromPoolWithIndex(SaveController::kWaiterPool);
    EXPECT_EQ(waiter->transform()->parent()->name(), "WaiterSpawn");
}

TEST_F(SaveControllerTest, TheBattleSceneRelinksButLeavesThePoolParents) {
    Enter(4);
    // The link is checked as well, so null parents cannot simply mean that the load went
    // unnoticed.
    EXPECT_TRUE(waiterSave->waiterManager);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Parent(i), nullptr) << i;
}

TEST_F(SaveControllerTest, TheStartSceneIsIgnored) {
    Enter(0);
    // The controller's save link stays empty too, so the scene is skipped before any relinking
    // starts.
    EXPECT_FALSE(controller->carSave);
    EXPECT_FALSE(waiterSave->waiterManager);
}

TEST_F(SaveControllerTest, LeavingARestaurantRemovesItsCarsAndEmptiesThePools) {
    Enter(2);
    pools->Init();
    // A Ref turns false once its object is destroyed, so it can be tested safely afterwards where
    // a raw pointer could not.
    Ref<GameObject> car(GameObject::Create("Car", carSave->carManager->createTran.Get()));
    PoolTool* tool = pools->Tool(3);
    tool->PreFillPool(2);
    // Holding one of the two filled objects shows that emptying the pool destroys its objects and
    // does not merely forget them.
    Ref<GameObject> kept(tool->transform()->GetChild(0)->gameObject());
    // The call is made directly, with no scene load or frame after it. What disappears was
    // therefore removed by the controller and not by the floor being unloaded.
    controller->BeforeSceneLoad();
    EXPECT_FALSE(car);
    EXPECT_FALSE(kept);
    EXPECT_EQ(tool->CountInactive(), 0u);
}

TEST_F(SaveControllerTest, LeavingTheBattleTouchesNothing) {
    Enter(4);
    pools->Init();
    PoolTool* tool = pools->Tool(3);
    tool->PreFillPool(1);
    controller->BeforeSceneLoad();
    // The one object filled in beforehand is still waiting, where a restaurant's pool would now
    // count 0.
    EXPECT_EQ(tool->CountInactive(), 1u);
}

TEST_F(SaveControllerTest, ADestroyedControllerNoLongerFollowsLoads) {
    Destroy(controller);
    // A frame is stepped so that the destruction is complete before the next load.
    StepFrame();
    Enter(2);
    // The save component is still alive on the root, so its missing link shows that the controller
    // alone does the linking.
    EXPECT_FALSE(waiterSave->waiterManager);
    EXPECT_EQ(Parent(SaveController::kWaiterPool), nullptr);
}

}  // namespace
}  // namespace gg
