/*
 * Loads a hospital scene through the scene manager and checks that objects created before the load
 * get tied to what the scene brings: the camera's confiner takes the rig's outline, and the area
 * save finds the area object. The fixture creates the lasting save objects and registers the scene
 * builder, so the order is set up, load, step a frame, then read.
 */
#include <gtest/gtest.h>

#include "data/GlobalData.h"
#include "data/save/DataGUID.h"
#include "data/save/SaveLoadManager.h"
#include "engine/core/ObjectOps.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/CameraConfiner2D.h"
#include "engine/scene/SceneManager.h"
#include "flow/SaveController.h"
#include "progression/CameraLookAtManager.h"
#include "progression/HospitalArea.h"
#include "progression/save/AreaSave.h"
#include "scenes/prefabs/AreaPrefabs.h"
#include "scenes/prefabs/CameraRig.h"
#include "scenes/prefabs/RestaurantPrefabs.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace gg {
namespace {

// A hospital scene that carries the camera rig and the area content, entered with the persistent save objects.
void BuildRiggedHospital(Scene&) {
    GameObject* player = BuildPlayer({.position = {0, -3, 0}});
    // The test reads these corners back as xMin -7.5, yMax 5.5 and a path of four points, so a
    // change here has to be matched there.
    BuildRestaurantCameraRig(player->transform(), {{-7.5f, -5.5f}, {7.5f, -5.5f}, {7.5f, 5.5f}, {-7.5f, 5.5f}}, 10);
    BuildHospitalAreas();
}

class RestaurantRigSceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::RegisterScene(0, "StartScene", [](Scene&) {});
        SceneManager::RegisterScene(1, "HospitalScene", BuildRiggedHospital);
        GameObject* root = GameObject::Create("SaveData");
        // The save objects sit on this root or under it, and the test still reads them through
        // areaSave and global once scene 1 has replaced the scene they were made in.
        DontDestroyOnLoad(root);
        root->AddComponent<SaveLoadManager>();
        root->AddComponent<SaveController>();
        GameObject* areaSaveObj = GameObject::Create("AreaSave", root->transform());
        areaSaveObj->AddComponent<DataGUID>("rig-area");
        areaSave = areaSaveObj->AddComponent<AreaSave>();
        global = root->AddComponent<GlobalData>();
        auto* holder = GameObject::Create("CameraBounds", root->transform())->AddComponent<PolygonCollider2D>();
        holder->SetEnabled(false);
        global->polygonCollider2D = holder;
    }

    AreaSave* areaSave = nullptr;
    GlobalData* global = nullptr;
};

TEST_F(RestaurantRigSceneTest, EnteringTheSceneBoundsTheCameraAndLinksTheAreas) {
    SceneManager::LoadScene(1);
    StepFrame();
    CameraLookAtManager* camera = CameraLookAtManager::Instance();
    ASSERT_NE(camera, nullptr);
    Rect bounds{};
    ASSERT_TRUE(camera->cameraConfiner->TryGetBounds(bounds));
    EXPECT_FLOAT_EQ(bounds.xMin(), -7.5f);
    EXPECT_FLOAT_EQ(bounds.yMax(), 5.5f);
    EXPECT_EQ(global->polygonCollider2D->GetPath(0).size(), 4u);

    HospitalArea* area = areaSave->hospitalArea.Get();
    // Everything after this dereferences area, so an unmade link has to end the test here.
    ASSERT_NE(area, nullptr);
    StepFrame();
    EXPECT_EQ(area->activeIndex, 0);
    EXPECT_EQ(area->openRandomPointIndex, 1);
    EXPECT_TRUE(area->areaList[0]->activeSelf());
    EXPECT_FALSE(area->areaList[1]->activeSelf());
}

}  // namespace
}  // namespace gg
