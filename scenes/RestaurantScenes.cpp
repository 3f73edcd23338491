// The three restaurant scenes. Their furniture is built at run time by the scene-content loader from the map's
// layout tables; what stands here is what every restaurant has: the floor with its walls and walkable area, the
// scene managers the furniture registers with, the customer spawners with their routes, the starting money pile,
// the player and the joystick, the registry of the scene's objects and the loader. The camera is the persistent main
// camera of the start scene.
#include <string>
#include <vector>

#include "actors/CarManager.h"
#include "actors/CustomerSpawner.h"
#include "actors/Joystick.h"
#include "actors/JoystickTouchArea.h"
#include "actors/PlayerController.h"
#include "actors/WaiterManager.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSources.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/AAPackLoader.h"
#include "progression/AllObjectManager.h"
#include "restaurant/FloorNavigation.h"
#include "restaurant/FoodPointController.h"
#include "restaurant/furniture/ChairManager.h"
#include "restaurant/furniture/FurnitureSpriteManager.h"
#include "restaurant/furniture/GarbageBin.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/money/MoneyManager.h"
#include "restaurant/transfer/GarbageBinCollider.h"
#include "scenes/Scenes.h"
#include "scenes/UIKit.h"
#include "scenes/prefabs/AreaPrefabs.h"
#include "scenes/prefabs/CameraRig.h"
#include "scenes/prefabs/CounterUpgradePanel.h"
#include "scenes/prefabs/CustomerPrefabs.h"
#include "scenes/prefabs/FurnitureSavePrefabs.h"
#include "scenes/prefabs/GuidancePrefabs.h"
#include "scenes/prefabs/PackPrefabs.h"
#include "scenes/prefabs/PrefabKit.h"
#include "scenes/prefabs/PropsPrefabs.h"
#include "scenes/prefabs/RestaurantPrefabs.h"
#include "scenes/prefabs/TakeAwayPrefabs.h"

namespace gg::scenes {

namespace {

using namespace engine;

/// What differs between the three restaurants. The positions follow the map's layout table
/// (tools/gen_layouts.py, which checks them against it).
struct MapLook {
    const char* floorSprite;
    const char* templatePrefix;
    /// Where the cashiers stand: at the serving spots of the first desk, the pack cash desk, the pack table and the
    /// second desk (on a map without one, beside the first).
    std::vector<Vector3> cashierSpots;
    /// The garbage bins in scene order; a map shows the second one only from a later stage.
    std::vector<Vector3> bins;
    /// Where customers leaving the toilet turn for the door, by the toilet block.
    Vector3 toiletExit;
};

MapLook LookOf(int buildIndex) {
    switch (buildIndex) {
        case kHamburgerScene:
            return {"Floor_Hamburger",
                    "Hamburger",
                    {{0.8f, 2.6f, 0}, {5.35f, 0.8f, 0}, {-3.75f, 1.4f, 0}, {-0.6f, -0.3f, 0}},
                    {{-6.6f, -3.6f, 0}, {3.5f, 4.6f, 0}},
                    {5.6f, 3.2f, 0}};
        case kFactoryScene:
            return {"Floor_Factory",
                    "Factory",
                    {{1.5f, 4.9f, 0}, {5.35f, 0.8f, 0}, {-3.75f, 1.4f, 0}, {-0.8f, 3.0f, 0}},
                    {{-6.6f, -3.6f, 0}},
                    {5.0f, -1.4f, 0}};
        default:
            return {"Floor_Hospital",
                    "Hospital",
                    {{0.8f, 2.6f, 0}, {5.35f, 0.8f, 0}, {-3.75f, 1.4f, 0}, {2.0f, 2.6f, 0}},
                    {{6.5f, -3.8f, 0}},
                    {5.6f, 3.2f, 0}};
    }
}

// The room: x in [-7.5, 7.5], y in [-5.5, 5.5], its door in the middle of the bottom wall, and a short street below
// the door where customers arrive and leave.
constexpr float kHalfWidth = 7.5f;
constexpr float kHalfHeight = 5.5f;
constexpr float kWall = 0.4f;
constexpr float kDoorHalfWidth = 1.0f;
constexpr float kStreetBottom = -8.0f;
// The room's floor and walls lie under every other look.
constexpr int kFloorOrder = -100;
using prefab::Layer;

SpriteRenderer* AddSprite(GameObject* go, const char* sprite, Layer layer, int order) {
    return prefab::Look(*go, sprite, layer, order);
}

GameObject* Point(const char* name, Transform* parent, Vector3 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    return go;
}

void Wall(Transform* parent, const char* name, Vector2 center, Vector2 size) {
    GameObject* wall = Point(name, parent, {center.x, center.y, 0});
    SpriteRenderer* look = AddSprite(wall, "Wall", Layer::Background, kFloorOrder + 1);
    look->drawMode = SpriteDrawMode::Sliced;
    look->size = size;
}

/// The floor, its walls and the navigation surface built from the room and the street.
void BuildFloor(const MapLook& look, bool hamburger) {
    GameObject* floor = GameObject::Create("Floor");
    SpriteRenderer* floorSprite = AddSprite(floor, look.floorSprite, Layer::Background, kFloorOrder);
    floorSprite->drawMode = SpriteDrawMode::Sliced;
    floorSprite->size = {2 * kHalfWidth, 2 * kHalfHeight};
    GameObject* street = Point("Street", floor->transform(), {0, (kStreetBottom - kHalfHeight) / 2, 0});
    SpriteRenderer* streetSprite = AddSprite(street, "Street", Layer::Background, kFloorOrder);
    streetSprite->drawMode = SpriteDrawMode::Sliced;
    streetSprite->size = {2 * kDoorHalfWidth + 1, -kHalfHeight - kStreetBottom};

    GameObject* walls = GameObject::Create("Walls", floor->transform());
    const float side = kHalfWidth - kDoorHalfWidth;
    Wall(walls->transform(), "WallTop", {0, kHalfHeight + kWall / 2}, {2 * kHalfWidth + 2 * kWall, kWall});
    Wall(walls->transform(), "WallLeft", {-kHalfWidth - kWall / 2, 0}, {kWall, 2 * kHalfHeight});
    Wall(walls->transform(), "WallRight", {kHalfWidth + kWall / 2, 0}, {kWall, 2 * kHalfHeight});
    Wall(walls->transform(), "WallBottomLeft", {-kDoorHalfWidth - side / 2, -kHalfHeight - kWall / 2},
         {side + kWall, kWall});
    Wall(walls->transform(), "WallBottomRight", {kDoorHalfWidth + side / 2, -kHalfHeight - kWall / 2},
         {side + kWall, kWall});

    GameObject* nav = GameObject::Create("NavMesh", floor->transform());
    nav->AddComponent<NavMeshWalkable>()->SetRect({0, 0}, {2 * kHalfWidth, 2 * kHalfHeight});
    GameObject* doorway = GameObject::Create("NavMeshStreet", nav->transform());
    // Overlaps the room a little so the doorway joins the two areas into one mesh.
    const float streetTop = -kHalfHeight + 0.5f;
    doorway->AddComponent<NavMeshWalkable>()->SetRect({0, (streetTop + kStreetBottom) / 2},
                                                      {2 * kDoorHalfWidth, streetTop - kStreetBottom});
    // The cars stop beside the pack cash desk, outside the right wall.
    BuildCarLane(*nav, {kHalfWidth + kWall + 0.9f, 1.0f, 0}, CarManager::QueueStepOf(hamburger));
    BuildCasherManager(look.cashierSpots);
    // The pack customers queue in front of the shelf (at (-6.0, -0.5)) and come in through the door.
    BuildPackCustomerQueue({-6.0f, -1.4f, 0}, {0, kStreetBottom + 0.5f, 0});
    // Take-away customers come in from the street, order at the counter spot left of the door (clear of the
    // tables, their money piles and the customers' path) and leave the way they came. The three maps share the
    // room, so they share the route too.
    BuildTakeAwaySpawner({.create = {-0.6f, kStreetBottom + 0.5f, 0},
                          .counter = {-1.6f, -kHalfHeight + 0.7f, 0},
                          .door = {-0.6f, -kHalfHeight - 0.1f, 0},
                          .disappear = {-0.6f, kStreetBottom + 0.3f, 0}});
    auto* surface = nav->AddComponent<NavMeshSurface>();
    nav->AddComponent<FloorNavigation>()->surface = surface;
}

/// A customer spawner: spawn and first-visit points, the eight route points.
void BuildSpawner(const char* spawnerName, bool iceCream, float x, Vector3 toiletExit) {
    GameObject* go = GameObject::Create(spawnerName);
    auto* spawner = go->AddComponent<CustomerSpawner>();
    spawner->isIceCream = iceCream;
    spawner->isReverse = false;
    spawner->SpawnCustomerInterval = 3;
    spawner->normalCustomerAnimatorController = AnimatorControllers::Get(kNormalCustomerController);
    spawner->daWeiWangCustomerAnimatorController = AnimatorControllers::Get(kDaWeiWangCustomerController);
    Transform* t = go->transform();
    spawner->createPoint = Point("CreatePoint", t, {x, kStreetBottom + 0.5f, 0});
    spawner->firstCreatePoint = Point("FirstCreatePoint", t, {x, -kHalfHeight - 1, 0});
    spawner->chairExitToDoorTransform = Point("ChairExitToDoor", t, {x, -kHalfHeight + 0.8f, 0})->transform();
    spawner->doorExitToDestroyTransform = Point("DoorExitToDestroy", t, {x, kStreetBottom + 0.3f, 0})->transform();
    spawner->chairExitToChangePointTransform = Point("ChairExitToChangePoint", t, {x, -1.5f, 0})->transform();
    spawner->toiletDoorExitToChangePointTransform = Point("ToiletExitToChangePoint", t, toiletExit)->transform();
    spawner->toiletDoorExitToDoorTransform = Point("ToiletExitToDoor", t, {x, -kHalfHeight + 0.8f, 0})->transform();
    spawner->toiletExitToDestroyTransform = Point("ToiletExitToDestroy", t, {x, kStreetBottom + 0.3f, 0})->transform();
    spawner->cashDeskChangePointTransform = Point("CashDeskChangePoint", t, {x, -3.5f, 0})->transform();
    spawner->tableChangePointTransform = Point("TableChangePoint", t, {x, -1.5f, 0})->transform();
}

/// The managers the furniture, the customers and the money register with when they wake.
void BuildSceneManagers() {
    GameObject* managers = GameObject::Create("SceneManagers");
    managers->AddComponent<FoodPointController>();
    managers->AddComponent<ChairManager>();
    FillFurnitureLooks(*managers->AddComponent<FurnitureSpriteManager>());
    BuildFurnitureSaves(managers);
    auto* money = managers->AddComponent<MoneyManager>();
    for (auto* effect : {&money->money01, &money->money02, &money->money03}) {
        GameObject* go = GameObject::Create("MoneyEffect", managers->transform());
        go->SetActive(false);
        *effect = go;
    }
}

/// The waiters' manager: the staff room by the left wall, the point a new waiter walks to, and the route points.
void BuildWaiterManager() {
    GameObject* go = GameObject::Create("WaiterManager");
    auto* manager = go->AddComponent<WaiterManager>();
    Transform* t = go->transform();
    manager->createWaiterTran = Point("StaffRoom", t, {-kHalfWidth + 0.5f, 2.5f, 0})->transform();
    manager->leaveRoomPointTran = Point("LeaveRoomPoint", t, {-kHalfWidth + 1.5f, 2.5f, 0})->transform();
    manager->cleanBurgerTableChangePointTran = Point("CleanBurgerTableChangePoint", t, {0, -1.5f, 0})->transform();
    manager->cleanIceTableChangePointTran = Point("CleanIceTableChangePoint", t, {0, 1.5f, 0})->transform();
    manager->iceAreaChangePointTran = Point("IceAreaChangePoint", t, {0, 1.0f, 0})->transform();
}

/// The bin garbage is thrown into. Some of its children are found by position: a waiter walks to child 0, and the
/// guided start hides child 5, the guidance arrow, once the first garbage is thrown away. In order: where a waiter
/// stands, where thrown garbage flies, the trigger the player steps into, the shadow, the lid and the arrow.
GameObject* BuildGarbageBin(const char* name, Vector3 at) {
    GameObject* root = Point(name, nullptr, at);
    AddSprite(root, "GarbageBin", Layer::Furniture, 0);
    auto* bin = root->AddComponent<GarbageBin>();
    Point("WaiterPoint", root->transform(), at + Vector3{-0.9f, -0.4f, 0});
    bin->destroyPoint = Point("DestroyPoint", root->transform(), at + Vector3{0, 0.4f, 0})->transform();
    GameObject* trigger = Point("GarbageTrigger", root->transform(), at + Vector3{0, -0.9f, 0});
    prefab::Trigger(*trigger);
    trigger->AddComponent<GarbageBinCollider>()->garbageBin = bin;
    AddSprite(Point("Shadow", root->transform(), at + Vector3{0, -0.35f, 0}), "GarbageBinShadow", Layer::Furniture, -1);
    AddSprite(Point("Lid", root->transform(), at + Vector3{0, 0.36f, 0}), "GarbageBinLid", Layer::Furniture, 1);
    GameObject* arrow = Point("Arrow", root->transform(), at + Vector3{0, 1.1f, 0});
    AddSprite(arrow, "GuideArrow", Layer::Effects, 20);
    arrow->SetActive(false);
    bin->arrow = arrow;
    return root;
}

/// The on-screen stick: a touch area under the HUD, and the base and knob it shows where a touch begins.
void BuildJoystick(GameObject* player) {
    GameObject* canvas = OverlayCanvas("JoystickCanvas", nullptr, -10);
    GameObject* area = UIObject("JoystickArea", canvas->transform(), Stretch());
    AddImage(area, "UISprite", Color{1, 1, 1, 0});
    auto* touch = area->AddComponent<JoystickTouchArea>();

    GameObject* worldStick = GameObject::Create("Joystick");
    auto* joystick = worldStick->AddComponent<Joystick>();
    auto piece = [worldStick](const char* name, const char* sprite, float size, int order) {
        GameObject* go = GameObject::Create(name, worldStick->transform(), std::make_unique<RectTransform>());
        static_cast<RectTransform*>(go->transform())->SetSizeDelta({size, size});
        AddSprite(go, sprite, Layer::UI, order);
        return static_cast<RectTransform*>(go->transform());
    };
    joystick->center = piece("JoystickBase", "JoystickBase", 1.4f, 0);
    joystick->knob = piece("JoystickKnob", "JoystickKnob", 0.6f, 1);
    joystick->playerSkeleton = player->transform()->GetChild(0)->gameObject();
    touch->joystick = joystick;
}

}  // namespace

void BuildRestaurantScene(Scene& /*scene*/, int buildIndex) {
    const MapLook look = LookOf(buildIndex);

    BuildFloor(look, buildIndex == kHamburgerScene);
    BuildSceneManagers();
    BuildWaiterManager();
    GameObject* furniture = GameObject::Create("Furniture");
    GameObject* freeProps = GameObject::Create("FreeProps");
    freeProps->SetActive(false);

    BuildSpawner("CustomerSpawner", false, 0, look.toiletExit);
    BuildSpawner("IceCustomerSpawner", true, 0.4f, look.toiletExit);
    // The first bin keeps the name the guided start finds it by; later ones wait hidden for their stage.
    for (std::size_t i = 0; i < look.bins.size(); ++i) {
        const std::string name = i == 0 ? "GarbageBin" : "GarbageBin-0" + std::to_string(i + 1);
        GameObject* bin = BuildGarbageBin(name.c_str(), look.bins[i]);
        if (i > 0) bin->SetActive(false);
    }

    GameObject* player = BuildPlayer({.position = {0, -2.5f, 0}});
    player->GetComponent<PlayerController>()->arrowRotation = BuildGuidanceArrow(*player);
    BuildJoystick(player);
    // The view keeps inside the room and the street; the door visit pulls back to a wider lens.
    BuildRestaurantCameraRig(player->transform(), {.boundsPolygon = {{-kHalfWidth - kWall, kStreetBottom},
                                                                     {kHalfWidth + kWall, kStreetBottom},
                                                                     {kHalfWidth + kWall, kHalfHeight + kWall},
                                                                     {-kHalfWidth - kWall, kHalfHeight + kWall}},
                                                   .cameraBigSize = 10});
    if (buildIndex == kHospitalScene) BuildHospitalAreas();
    if (buildIndex == kHamburgerScene) BuildHamburgerAreas();
    if (buildIndex == kFactoryScene) BuildFactoryAreas();

    GameObject* registry = GameObject::Create("AllObjectManager");
    auto* objects = registry->AddComponent<AllObjectManager>();
    BuildRandomProps(*registry, *freeProps);
    objects->customerSpawner = CustomerSpawner::Find(false);
    objects->iceCustomerSpawner = CustomerSpawner::Find(true);
    objects->freeProps = freeProps;

    GameObject* loaderObj = GameObject::Create("AAPackLoader");
    auto* loader = loaderObj->AddComponent<AAPackLoader>();
    loader->mapName = look.templatePrefix;
    loader->mapIndex = std::to_string(buildIndex);
    loader->furnitureTran = furniture->transform();
}

}  // namespace gg::scenes
