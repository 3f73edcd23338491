/*
 * Assembles the customer template, the cash desk and the tables from components and named child
 * objects, then wires the pointers between them. RegisterCustomerPrefabs publishes the customer
 * builder under two keys, while the desk and table builders are called directly with a root
 * object. A table kind first goes through TableDefOf, which turns its name into seats and flags,
 * and BuildTable then works from that result alone. Child positions are local to the root, with
 * customers served at negative y and food put down at positive y.
 */
#include "scenes/prefabs/CustomerPrefabs.h"

#include <memory>
#include <string>
#include <string_view>

#include "actors/customer/Customer.h"
#include "actors/customer/CustomerAnimation.h"
#include "actors/customer/CustomerFSM.h"
#include "actors/customer/CustomerResource.h"
#include "core/WaitTimeCounter.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/transfer/PutDownBurgerToCashCollider.h"
#include "restaurant/transfer/PutDownBurgerToTableCollider.h"
#include "restaurant/transfer/TakeGarbageFromTableCollider.h"
#include "scenes/prefabs/PrefabKit.h"
#include "scenes/prefabs/SpecialEventsPrefabs.h"

namespace gg {

namespace {

using prefab::Child;
using prefab::Layer;
using prefab::Look;
using prefab::Pile;
using prefab::Trigger;

/// The customers' animator controller: the booleans its pose flags drive, on one layer.
std::shared_ptr<engine::RuntimeAnimatorController> CustomerController(const char* name) {
    // The flags are parameters only: the controller has a single one-second state and no
    // transitions, so setting them changes no state here. defaultState has to match the name of an
    // entry in states.
    engine::RuntimeAnimatorController controller;
    controller.name = name;
    for (const char* flag : {"run", "hold", "holdRun", "eat", "eatFace", "ToiletRun", "ToiletIdle", "UsingToilet",
                             "TakingPhone", "PhoneWaiting", "Sleeping"})
        controller.parameters.push_back({.name = flag, .type = engine::AnimatorControllerParameterType::Bool});
    controller.layers = {{.name = "Base Layer", .defaultWeight = 1, .defaultState = "Idle"}};
    controller.states = {{.name = "Idle", .layer = 0, .length = 1}};
    return engine::AnimatorControllers::Register(std::move(controller));
}

// Fills a customer root for either key; nothing in here differs between the burger and the
// ice-cream customer.
void BuildCustomer(engine::GameObject& root) {
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->speed = 3;
    auto* animation = root.AddComponent<CustomerAnimation>();
    auto* animator = root.AddComponent<engine::Animator>();
    // The controller is found by name, which is why RegisterCustomerPrefabs registers the
    // controllers before the templates.
    animator->SetRuntimeAnimatorController(kNormalCustomerController);
    animation->anim = animator;
    auto* c = root.AddComponent<Customer>();
    root.AddComponent<CustomerFSM>();
    // The toilet doors know a customer by the tag on its sensor's parent.
    root.tag = "Customer";
    prefab::DoorSensor(root);
    engine::GameObject* body = Child(root, "Body");
    engine::GameObject* skeleton = Child(*body, "Skeleton");
    Look(*skeleton, "Customer", Layer::Characters);
    // The customer points at the inner Skeleton object, which carries the sprite, and not at its
    // Body parent.
    c->customerSkeleton = skeleton;
    Child(root, "Resource", {0, 0.6f, 0})->AddComponent<CustomerResource>();
    // These four holders share one point 1.4 above the root, so any two shown at once would
    // overlap.
    c->foodSign = Child(root, "FoodSign", {0, 1.4f, 0}, false);
    c->noChair = Child(root, "NoChair", {0, 1.4f, 0}, false);
    c->obj_Talk = Child(root, "Talk", {0, 1.4f, 0}, false);
    c->obj_ShowCount = Child(root, "ShowCount", {0, 1.4f, 0}, false);
    Child(root, "WaitTime")->AddComponent<WaitTimeCounter>();
    for (int i = 0; i < 4; ++i)
        c->particle.push_back(engine::Ref<engine::GameObject>(Child(root, "Particle" + std::to_string(i), {}, false)));
    // Comes after the sign holders are stored, because it receives the customer component and may
    // work from them.
    prefab::CustomerSigns(root, *c);
}

}  // namespace

// The ice-cream variant differs from the burger desk in its name and one flag; layout and trigger
// are the same.
void BuildCashDesk(engine::GameObject& root, bool iceCream) {
    auto* desk = root.AddComponent<CashDesk>();
    desk->furnitureName = iceCream ? "ICash" : "Cash";
    desk->isIceCreamCashDesk = iceCream;
    Look(root, "CashDesk", Layer::Furniture);
    // Look has to run first, since the renderer fetched here is the one it gives the root.
    desk->selfSpriteRender = root.GetComponent<engine::SpriteRenderer>();
    desk->hamburgerTransform = Child(root, "Items")->transform();
    desk->obj_NoFoodSign = Child(root, "NoFoodSign", {0, 1, 0});
    desk->cashDeskTrans = Child(root, "ServePoint", {0, -1, 0})->transform();
    desk->customerWaitingArea = Child(root, "WaitingArea", {-0.7f, -1, 0})->transform();
    desk->createMoneyPoint = Pile(root, {1.5f, 0, 0});
    desk->putDownBurgerPoint = Child(root, "PutDownPoint", {0, 1, 0})->transform();
    // Money is collected at the same spot where food is put down, so one standing place serves
    // both.
    desk->collectMoneyPoint = Child(root, "CollectPoint", {0, 1, 0})->transform();
    // The player's side of the desk, behind the counter.
    engine::GameObject* putDown = Child(root, "PutDownTrigger", {0, 1.2f, 0});
    Trigger(*putDown);
    putDown->AddComponent<PutDownBurgerToCashCollider>()->cash = desk;
}

// Reads the shape from the kind name. "IceSofa" loses its "Ice" prefix and becomes "Sofa": four
// seats, iceCream set and both sofa flags on. A name that matches no shape gets four seats and no
// shape flag.
TableDef TableDefOf(std::string_view kind) {
    TableDef def;
    def.kind = std::string(kind);
    def.iceCream = kind.substr(0, 3) == "Ice";
    // The prefix is cut only after it matched, so the name is long enough for substr(3), which
    // throws on a shorter one.
    const std::string_view shape = def.iceCream ? kind.substr(3) : kind;
    def.seats = shape == "TableTwo" || shape == "HighTable" ? 2 : 4;
    def.isTwo = shape == "TableTwo";
    def.isFour = shape == "TableFour";
    def.isSofa = def.isFaceSofa = shape == "Sofa";
    // The sprite lists pair the plain high table with the facing looks and the ice-cream one with the side looks.
    def.isFaceHighTable = kind == "HighTable";
    def.isHighTable = kind == "IceHighTable";
    return def;
}

// Copies the flags as given and does not check them against each other or the seat count, so a
// hand-made def has to be consistent.
void BuildTable(engine::GameObject& root, const TableDef& def) {
    auto* table = root.AddComponent<Table>();
    table->furnitureName = def.kind;
    table->isTwo = def.isTwo;
    table->isFour = def.isFour;
    table->isSofa = def.isSofa;
    table->isFaceSofa = def.isFaceSofa;
    table->isHighTable = def.isHighTable;
    table->isFaceHighTable = def.isFaceHighTable;
    Look(root, "Table", Layer::Furniture);
    table->selfSpriteRender = root.GetComponent<engine::SpriteRenderer>();
    table->foodPointTransform = Child(root, "FoodPoint", {0, 0.2f, 0})->transform();
    table->garbagePointTransform = Child(root, "GarbagePoint", {0.2f, 0.2f, 0})->transform();
    table->moneyPoint = Pile(root, {0, -1.2f, 0});
    table->cleanGarbagePoint = Child(root, "CleanPoint", {0, -1, 0})->transform();
    table->tableGroup = Child(root, "TableGroup");
    // Two seats beside the table; four add a front pair that faces the viewer.
    for (int i = 0; i < def.seats; ++i) {
        // Even seats go left and odd ones right, and from seat 2 on they are front seats. Seat 0
        // is ChairLeft at (-0.8, 0) and seat 3 is FrontChairRight at (0.8, -0.5).
        const bool left = i % 2 == 0;
        const bool front = i >= 2;
        std::string seatName = std::string(front ? "Front" : "") + (left ? "ChairLeft" : "ChairRight");
        engine::GameObject* seat = Child(root, seatName, {left ? -0.8f : 0.8f, front ? -0.5f : 0, 0});
        Look(*seat, "Chair", Layer::Furniture);
        auto* chair = seat->AddComponent<Chair>();
        chair->isLeft = left;
        chair->isFace = front;
        chair->isIceCream = def.iceCream;
        chair->selfSpriteRenderer = seat->GetComponent<engine::SpriteRenderer>();
        chair->customerEatPoint = Child(*seat, "EatPoint")->transform();
    }
    // The clearing trigger finds its table two levels up.
    engine::GameObject* triggers = Child(root, "Triggers");
    // Sits on the same local point as CleanPoint, so the spot to walk to lies inside the trigger.
    // Move the two together.
    engine::GameObject* clean = Child(*triggers, "TakeGarbageTrigger", {0, -1, 0});
    Trigger(*clean, {2.4f, 1});
    clean->AddComponent<TakeGarbageFromTableCollider>();
    engine::GameObject* serve = Child(*triggers, "PutDownBurgerTrigger", {0, 1, 0});
    Trigger(*serve, {2.4f, 1});
    // This trigger is handed its table directly, so unlike the clearing one it does not depend on
    // its depth in the hierarchy.
    serve->AddComponent<PutDownBurgerToTableCollider>()->table = table;
}

void RegisterCustomerPrefabs() {
    CustomerController(kNormalCustomerController);
    // BuildCustomer assigns just the normal controller, so a customer that needs this one must be
    // switched to it by name afterwards.
    CustomerController(kDaWeiWangCustomerController);
    engine::PrefabRegistry::Register("BurgerCustomer", BuildCustomer);
    engine::PrefabRegistry::Register("IceCustomer", BuildCustomer);
}

}  // namespace gg
