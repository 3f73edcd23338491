/*
 * Builds everything the packed-food side of a restaurant needs: the packing table, the pack cash
 * desk, the self-service shelf, and the cars, cashiers and customers that use them. The template
 * builders are registered under string keys, while BuildCasherManager, BuildPackCustomerQueue and
 * BuildCarLane create their managers directly in the scene. Within a template, the component's
 * pointers are filled with the children just created, so the piece needs no search by name.
 * Burgers are put down and boxed at the table, boxes go to the desk, and cars are served there.
 */
#include "scenes/prefabs/PackPrefabs.h"

#include <cmath>

#include <string>

#include "actors/Car.h"
#include "actors/CarManager.h"
#include "actors/Casher.h"
#include "actors/CasherManager.h"
#include "actors/PackCustomer.h"
#include "actors/PackCustomerManager.h"
#include "actors/customer/CustomerResource.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSources.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Prefab.h"
#include "restaurant/furniture/CirCleCollider.h"
#include "restaurant/furniture/ColliderComp.h"
#include "restaurant/furniture/PackCashDesk.h"
#include "restaurant/furniture/PackTable.h"
#include "restaurant/furniture/SelfPack.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/transfer/PackTransferColliders.h"
#include "rewards/SkinsManager.h"
#include "scenes/prefabs/FurniturePrefabs.h"
#include "scenes/prefabs/PrefabKit.h"
#include "scenes/prefabs/SpecialEventsPrefabs.h"

namespace gg {

namespace {

using engine::GameObject;
using engine::Vector3;
using prefab::Child;
using prefab::Layer;
using prefab::Look;
using prefab::Trigger;

// Centred on the piece, this blocks 0.8 to each side and 0.45 above and below. Trigger and waiter
// positions further down are chosen around these limits, so a change here means checking them too.
constexpr engine::Vector2 kPackFootprint{1.6f, 0.9f};
/// The player's triggers are small, 0.9 apart and clear of the footprint by more than a walker's radius, so the player
/// stands in one at a time: stays are not told apart by collider.
constexpr engine::Vector2 kSmallTrigger{0.6f, 0.5f};

// Only the picture of the spot: it has no trigger of its own. Callers place it at the same
// position as the PlayerTrigger that does the sensing, and must store the returned marker in the
// piece.
CirCleCollider* ServeSpot(GameObject& root, Vector3 at) {
    GameObject* spot = Child(root, "ServeSpot", at);
    auto* marker = spot->AddComponent<CirCleCollider>();
    marker->spriteRenderer = Look(*spot, "ServeSpot", Layer::Floor, 1);
    marker->normalSprite = "ServeSpot";
    marker->inSprite = "ServeSpotIn";
    return marker;
}

/// The trigger the player's collider acts on; it finds the piece two levels up.
void PlayerTrigger(GameObject& root, const char* name, Vector3 at, ColliderActionType type) {
    // The group exists only to add the second level. It stays at the piece's origin, so `at` is
    // still measured from the piece.
    GameObject* group = Child(root, std::string(name) + "Group");
    GameObject* trigger = Child(*group, name, at);
    Trigger(*trigger, kSmallTrigger);
    trigger->AddComponent<ColliderComp>()->mColliderActionType = type;
}

// The packing table: loose burgers pile up on the left, the open box stands in the middle and
// finished boxes pile up on the right. The player and the waiters work from the left side.
void BuildPackTableTemplate(GameObject& root) {
    auto* table = root.AddComponent<PackTable>();
    table->furnitureName = "PackTable";
    table->selfSpriteRender = Look(root, "PackTable", Layer::Furniture);
    prefab::Obstacle(root, kPackFootprint);
    table->hamburgerTransform = Child(root, "Burgers", {-0.5f, 0.2f, 0})->transform();
    table->packBurgerTransform = Child(root, "PackPoint", {0, 0.2f, 0})->transform();
    GameObject* open = Child(root, "OpenBox", {0, 0.2f, 0}, false);
    Look(*open, "PackBoxOpen", Layer::Instance, 5020);
    // The slots fill two columns and two rows: 0 and 1 at height 0.05, 2 and 3 at 0.15. Every
    // index from 2 up uses the upper row, so a fifth burger would land exactly on slot 2. Each
    // slot starts hidden and sorts above the box and the slots before it.
    for (int i = 0; i < PackTable::kBurgersPerBox; ++i) {
        GameObject* slot =
            Child(*open, "Slot" + std::to_string(i), {i % 2 == 0 ? -0.1f : 0.1f, i < 2 ? 0.05f : 0.15f, 0}, false);
        Look(*slot, "Hamburger", Layer::Instance, 5021 + i);
        table->packedBurgerObjList.emplace_back(slot);
    }
    table->packedBurgerPre = open;
    table->packedTransform = Child(root, "Boxes", {0.5f, 0.2f, 0})->transform();
    // Not created hidden, unlike the open box, so a new table shows it until something turns it
    // off.
    table->obj_NoFoodSign = Child(root, "NoFoodSign", {-0.5f, 0.9f, 0});
    Look(*table->obj_NoFoodSign, "NoFoodSign", Layer::Effects, 10);
    table->arrow1 = prefab::Arrow(root, "Arrow1");
    table->arrow2 = prefab::Arrow(root, "Arrow2");
    table->arrow3 = prefab::Arrow(root, "Arrow3");
    // The three waiter points repeat the positions of the player's triggers below. When one side
    // moves, move the other with it, or waiters and player will work at different places.
    table->waiterPutDownBurgerTransform = Child(root, "WaiterPutDownPoint", {-1.25f, 0.8f, 0})->transform();
    table->waiterPackBurgerTransform = Child(root, "WaiterPackPoint", {-1.25f, -0.1f, 0})->transform();
    table->waiterTakePackedBoxTransform = Child(root, "WaiterTakeBoxPoint", {-1.25f, -1.0f, 0})->transform();
    // The player's side, top to bottom: put burgers down, pack, take boxes.
    GameObject* putDown = Child(root, "PutDownBurgerTrigger", {-1.25f, 0.8f, 0});
    Trigger(*putDown, kSmallTrigger);
    // This trigger is a direct child of the table and carries a pointer to it, so it needs no
    // extra group level. The same holds for the box trigger below.
    putDown->AddComponent<PutDownBurgerToPackTableCollider>()->packTable = table;
    PlayerTrigger(root, "PackTrigger", {-1.25f, -0.1f, 0}, ColliderActionType::PackBurger);
    table->circleCollider = ServeSpot(root, {-1.25f, -0.1f, 0});
    GameObject* take = Child(root, "TakePackBoxTrigger", {-1.25f, -1.0f, 0});
    Trigger(*take, kSmallTrigger);
    take->AddComponent<TakePackBoxFromPackTableCollider>()->packTable = table;
    // The upgrade trigger is 1.2 by 0.5, so here it spans -0.6 to 0.6 across and -1.15 to -0.65 in
    // height. That leaves it 0.2 below the footprint and 0.35 to the right of the box trigger,
    // whose right edge is at -0.95.
    prefab::AddUpgradeParts(root, *table, {0, -0.9f, 0});
}

// The desk where boxes are handed to cars. It follows the packing table's layout, with two working
// places on the left instead of three and a money pile below.
void BuildPackCashDeskTemplate(GameObject& root) {
    auto* desk = root.AddComponent<PackCashDesk>();
    desk->furnitureName = "PackCashDesk";
    desk->selfSpriteRender = Look(root, "PackCashDesk", Layer::Furniture);
    prefab::Obstacle(root, kPackFootprint);
    desk->packBoxTransform = Child(root, "Boxes", {0.3f, 0.2f, 0})->transform();
    desk->obj_NoFoodSign = Child(root, "NoFoodSign", {0.3f, 0.9f, 0});
    Look(*desk->obj_NoFoodSign, "NoFoodSign", Layer::Effects, 10);
    desk->createMoneyPoint = prefab::Pile(root, {0.3f, -0.7f, 0});
    // The pile must come back with a MoneyCollider on it, as the result is used without a check.
    // The flag tells this pile apart from those of other pieces.
    desk->createMoneyPoint->GetComponent<MoneyCollider>()->isPackCashDesk = true;
    desk->arrow1 = prefab::Arrow(root, "Arrow1");
    desk->arrow2 = prefab::Arrow(root, "Arrow2");
    // The player's side (left), top to bottom: put boxes down, serve the car.
    desk->putDownPackBoxPoint = Child(root, "WaiterPutDownPoint", {-1.25f, 0.7f, 0})->transform();
    // Shared by three things: the waiters' serving point, the player's serving trigger and the
    // visible spot, all at (-1.25, -0.2). They have to move together.
    desk->TakePackBoxToDriverPoint = Child(root, "WaiterServePoint", {-1.25f, -0.2f, 0})->transform();
    GameObject* putDown = Child(root, "PutDownPackBoxTrigger", {-1.25f, 0.7f, 0});
    Trigger(*putDown, kSmallTrigger);
    putDown->AddComponent<PutDownPackBoxToPackCashCollider>()->packCashDesk = desk;
    PlayerTrigger(root, "ServeCarTrigger", {-1.25f, -0.2f, 0}, ColliderActionType::TakePackBoxToCar);
    desk->circleCollider = ServeSpot(root, {-1.25f, -0.2f, 0});
    // The money pile takes the place below the desk, so the upgrade trigger goes above it: 0 to
    // 1.2 across and 0.55 to 1.05 in height, clear of the footprint's top at 0.45.
    prefab::AddUpgradeParts(root, *desk, {0.6f, 0.8f, 0});
}

void BuildCarTemplate(GameObject& root) {
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->speed = 4;
    auto* car = root.AddComponent<Car>();
    car->agent = agent;
    car->spriteList = {"Car0", "Car1", "Car2", "Car3", "CarVip0", "CarVip1"};
    // The first look matches the first entry of spriteList, so the car has a picture before
    // another one is picked.
    car->selfSpriteRender = Look(root, "Car0", Layer::Characters, 5);
    car->point = Child(root, "BoxPoint", {0, 0.3f, 0})->transform();
    GameObject* sign = Child(root, "PackageSign", {0, 1.2f, 0}, false);
    Look(*sign, "OrderBubble", Layer::Effects, 20);
    car->packageSign = sign;
    car->audioSource = root.AddComponent<engine::AudioSource>();
}

// The self-service shelf. It gets no AddUpgradeParts, so unlike the table and the desk it has no
// upgrade trigger, button or look-at point from this template.
void BuildSelfPackTemplate(GameObject& root) {
    auto* shelf = root.AddComponent<SelfPack>();
    shelf->furnitureName = "SelfPack";
    shelf->selfSpriteRender = Look(root, "SelfPack", Layer::Furniture);
    prefab::Obstacle(root, kPackFootprint);
    // One pass per product, the burger first. The conditional expressions on the left of the
    // assignments choose which field is filled, so both sections get the same four parts. They
    // stand at the same position and both start active, so they cover each other until one is
    // hidden.
    for (const bool isBurger : {true, false}) {
        GameObject* section = Child(root, isBurger ? "BurgerSection" : "IceCreamSection", {0, 0.75f, 0});
        GameObject* items = Child(*section, "Items");
        GameObject* empty = Child(*section, "EmptySign", {0, 0.4f, 0});
        Look(*empty, "NoFoodSign", Layer::Effects, 10);
        GameObject* held = Child(*section, "HeldSign", {0, -0.3f, 0});
        Look(*held, isBurger ? "Hamburger" : "IceCream", Layer::Furniture, 2);
        (isBurger ? shelf->burger : shelf->iceCream) = section;
        (isBurger ? shelf->hamburgerTransform : shelf->iceCreamTransform) = items->transform();
        (isBurger ? shelf->burgerSign : shelf->iceCreamSign) = empty;
        (isBurger ? shelf->burgerTranSign : shelf->iceCreamTranSign) = held;
    }
    shelf->createMoneyPoint = prefab::Pile(root, {1.3f, -0.9f, 0});
    // The player's and the waiters' side is behind the shelf; the customers take from the front.
    shelf->putDownPoint = Child(root, "WaiterPutDownPoint", {0, 1.0f, 0})->transform();
    // Spans 0.75 to 1.25 in height, which keeps it 0.3 above the top of the footprint.
    GameObject* putDown = Child(root, "PutDownProductTrigger", {0, 1.0f, 0});
    Trigger(*putDown, kSmallTrigger);
    putDown->AddComponent<PutDownProductToSelfPackCollider>()->selfPack = shelf;
}

/// A pack customer: its agent, animator, carried food, thinking sign and order display.
void BuildPackCustomerTemplate(GameObject& root) {
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->speed = 3;
    root.AddComponent<engine::Animator>();
    Look(*Child(root, "Body"), "PackCustomer", Layer::Characters, 5);
    auto* customer = root.AddComponent<PackCustomer>();
    customer->customerResource = Child(root, "CustomerResource", {0, 0.5f, 0})->AddComponent<CustomerResource>();
    // The thinking sign and the order sign share one position and both start hidden; they are
    // meant to be shown one at a time.
    customer->thinkSign = Child(root, "ThinkSign", {0, 1.2f, 0}, false);
    Look(*customer->thinkSign, "ThinkBubble", Layer::Effects, 20);
    GameObject* sign = Child(root, "PackageSign", {0, 1.2f, 0}, false);
    Look(*sign, "OrderBubble", Layer::Effects, 20);
    customer->packageSign = sign;
    // The picture sorts one step above the bubble and is its child, so it appears and disappears
    // with it. The burger is only the starting sprite, and the renderer is kept so that it can be
    // changed to fit the order.
    customer->signSpriteRenderer = Look(*Child(*sign, "Picture"), "Hamburger", Layer::Effects, 21);
    prefab::PackCustomerCollider(root);
}

/// The cashiers' first figure: no look of its own, so the template's sprite shows.
std::shared_ptr<engine::SkeletonDataAsset> CasherSkeleton() {
    // The static local runs the registration once, on the first call. Later calls return the same
    // shared asset, so all cashiers use one skeleton with a single root bone.
    static const std::shared_ptr<engine::SkeletonDataAsset> asset = [] {
        engine::SkeletonData data;
        data.name = "Casher";
        data.bones = {{.name = "root"}};
        return engine::SkeletonDataAsset::Register(std::move(data));
    }();
    return asset;
}

/// A cashier: its figure, animator and serving.
void BuildCasherTemplate(GameObject& root) {
    root.AddComponent<engine::Animator>();
    GameObject* body = Child(root, "Body");
    Look(*body, "Casher", Layer::Characters, 5);
    // The first look is the figure's own sprite; the second comes with its skeleton data (the registry's).
    auto* skeleton = body->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = CasherSkeleton();
    root.AddComponent<Casher>()->casherSkeleton = skeleton;
}

}  // namespace

// Three pieces for each of the three map prefixes, with keys such as "HospitalPackTable", plus
// three keys without a prefix that every map shares. All maps use the same builders, so a change
// to one piece shows on each of them.
void RegisterPackPrefabs() {
    for (std::string_view prefix : kFurnitureMapPrefixes) {
        engine::PrefabRegistry::Register(std::string(prefix) + "PackTable", BuildPackTableTemplate);
        engine::PrefabRegistry::Register(std::string(prefix) + "PackCashDesk", BuildPackCashDeskTemplate);
        engine::PrefabRegistry::Register(std::string(prefix) + "SelfPack", BuildSelfPackTemplate);
    }
    engine::PrefabRegistry::Register("Car", BuildCarTemplate);
    engine::PrefabRegistry::Register("Casher", BuildCasherTemplate);
    engine::PrefabRegistry::Register("PackCustomer", BuildPackCustomerTemplate);
}

void BuildCasherManager(const std::vector<Vector3>& positions) {
    GameObject* go = GameObject::Create("CasherManager");
    auto* manager = go->AddComponent<CasherManager>();
    manager->casherInitialPosition = positions;
    // The skins are read at this moment only. If no SkinsManager exists yet, the cashier manager
    // keeps its own default list, so the skins manager has to be created first.
    if (const SkinsManager* skins = SkinsManager::Instance()) manager->casherSkins = skins->casherSkins;
}

// Customers appear at the entrance and leave by it, so the create and leave points get the same
// position. The points are children of the manager but are placed in world coordinates.
void BuildPackCustomerQueue(Vector3 orderingSpot, Vector3 entrance) {
    GameObject* go = GameObject::Create("PackCustomerManager");
    auto* manager = go->AddComponent<PackCustomerManager>();
    auto point = [go](const char* name, Vector3 at) {
        GameObject* p = GameObject::Create(name, go->transform());
        p->transform()->SetPosition(at);
        return p->transform();
    };
    manager->createTran = point("PackCustomerCreatePoint", entrance);
    manager->targetTran = point("PackCustomerOrderingSpot", orderingSpot);
    // The marker lies one queue step to the left of the ordering spot, so the marker plus one step
    // along x gives the ordering spot itself.
    manager->waitingTran =
        point("PackCustomerQueueMarker", orderingSpot - Vector3{PackCustomerManager::kQueueStep, 0, 0});
    manager->leaveTran = point("PackCustomerLeavePoint", entrance);
}

// Lays the walkable road and sets up the car manager with its four points. `queueStep` gives both
// the distance between waiting cars and the direction of the road, so it must not be zero.
void BuildCarLane(GameObject& nav, Vector3 loadingSpot, Vector3 queueStep) {
    constexpr float kRoadLength = 24;
    constexpr float kRoadWidth = 1.2f;
    // The road runs from the loading spot the way the queue grows; cars come from its far end and leave there.
    const Vector3 along = queueStep.normalized();
    GameObject* road = Child(nav, "NavMeshCarLane");
    // Puts the road object at the world origin whatever the position of `nav`, so the rectangle
    // below can be given in scene coordinates.
    road->transform()->SetPosition({});
    // The centre lies 11.5 along the road, so the road of 24 reaches from 0.5 behind the loading
    // spot to 23.5 ahead of it. For a loading spot at (0, 0) and a step of (0, 2), the centre is
    // (0, 11.5).
    const Vector3 centre = loadingSpot + along * (kRoadLength / 2 - 0.5f);
    // The rectangle is never turned, only stretched along x or y, so the queue should run along
    // one of the axes. Equal components count as horizontal.
    const bool vertical = std::fabs(along.y) > std::fabs(along.x);
    road->AddComponent<engine::NavMeshWalkable>()->SetRect(
        {centre.x, centre.y},
        vertical ? engine::Vector2{kRoadWidth, kRoadLength} : engine::Vector2{kRoadLength, kRoadWidth});

    GameObject* go = GameObject::Create("CarManager");
    auto* cars = go->AddComponent<CarManager>();
    // At 22.5 from the loading spot, one unit short of the road's end, so cars are created and
    // sent away on walkable ground.
    const Vector3 farEnd = loadingSpot + along * (kRoadLength - 1.5f);
    auto point = [go](const char* name, Vector3 at) {
        GameObject* p = GameObject::Create(name, go->transform());
        p->transform()->SetPosition(at);
        return p->transform();
    };
    cars->createTran = point("CarCreatePoint", farEnd);
    cars->targetTran = point("CarLoadingSpot", loadingSpot);
    // One step on the other side of the loading spot, away from the queue: in the example above it
    // is (0, -2), and adding one step gives the loading spot.
    cars->waitingTran = point("CarQueueMarker", loadingSpot - queueStep);
    cars->leaveTran = point("CarLeavePoint", farEnd);
}

}  // namespace gg
