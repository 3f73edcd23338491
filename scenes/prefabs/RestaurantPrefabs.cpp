/*
 * Registers the templates of the restaurant floor and builds its pools, player and machines from
 * plain definitions. Templates are recipes that the prefab registry keeps by name; the pool tools
 * refer to them by that same name, so registration has to come before the pools are added. The
 * player and machine builders create child objects first and then link the components that need
 * each other. BuildHamburgerMachine wraps FillHamburgerMachine, which also works on a root
 * supplied by someone else.
 */
#include "scenes/prefabs/RestaurantPrefabs.h"

#include "actors/Waiter.h"
#include "actors/WaiterResource.h"
#include "actors/waiter/WaiterFSM.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"

#include "actors/PlayerCollider.h"
#include "actors/PlayerController.h"
#include "core/PoolTool.h"
#include "core/PoolsManager.h"
#include "data/PlayerInfo.h"
#include "data/save/SkinSave.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/ProductionMachineCollider.h"
#include "restaurant/save/BurgerMachineSave.h"
#include "rewards/SkinsManager.h"
#include "scenes/prefabs/PrefabKit.h"
#include "scenes/prefabs/SpecialEventsPrefabs.h"

namespace gg {

namespace {

// Each name serves as template name, sprite name and pool kind at once. The order gives the pool
// indexes 0 to 4, so Money has to stay third and a new item can't be inserted without shifting the
// character pools behind it.
const char* const kItems[] = {"Hamburger", "Garbage", "Money", "PackBox", "IceCream"};

}  // namespace

/// A waiter: tagged "Waiter", with its agent, animator, look, sleep effect, carry point, door sensor and flip sensor.
void BuildWaiterTemplate(engine::GameObject& root) {
    root.tag = "Waiter";
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->speed = 0.7f;
    root.AddComponent<engine::Animator>();
    // The look goes on a child object, apart from the agent and the logic components on the root.
    prefab::Look(*prefab::Child(root, "Body"), "Waiter", prefab::Layer::Characters, 5);
    auto* waiter = root.AddComponent<Waiter>();
    root.AddComponent<WaiterFSM>();
    waiter->partical_Sleep = prefab::Child(root, "Particle_Sleep", {0, 1.0f, 0}, false);
    prefab::Look(*waiter->partical_Sleep, "WaiterSleep", prefab::Layer::Effects, 20);
    prefab::Child(root, "CarryPoint", {0, 0.5f, 0})->AddComponent<WaiterResource>();
    prefab::DoorSensor(root);
    prefab::WaiterSensor(root);
}

void RegisterRestaurantPrefabs() {
    for (const char* item : kItems) {
        // The lambda keeps its own copy of the name, because the registry runs it when an object
        // is made, after this loop has ended.
        const std::string sprite = item;
        engine::PrefabRegistry::Register(
            item, [sprite](engine::GameObject& root) { prefab::Look(root, sprite, prefab::Layer::Instance); });
    }
    engine::PrefabRegistry::Register("Waiter", BuildWaiterTemplate);
}

void AddRestaurantPoolTools(PoolsManager& pools, bool withCharacters) {
    // Positions are part of the contract: 2 money, 5 waiters, 7 cars, 8 take-away, 9 burger, 10 ice-cream and
    // 11 pack customers, 12 cashiers. Kinds without a template yet keep their place and hand out nothing.
    static const char* const kCharacters[] = {"Waiter",         "Props",       "Car",          "CustomerTakeAway",
                                              "BurgerCustomer", "IceCustomer", "PackCustomer", "Casher"};
    // Appends one pool, so the order of the calls alone decides the index. Starting from an empty
    // list, the five items take 0 to 4, "Waiter" becomes 5 and "Casher" 12. The tool is added even
    // when the kind isn't registered, which keeps the later indexes in place.
    auto add = [&pools](const char* kind) {
        engine::GameObject* go = engine::GameObject::Create(std::string(kind) + "Pool", pools.transform());
        auto* tool = go->AddComponent<PoolTool>();
        if (engine::PrefabRegistry::Has(kind)) tool->objTemplate = engine::Prefab{kind};
        pools.poolTools.emplace_back(tool);
    };
    for (const char* item : kItems) add(item);
    if (withCharacters)
        for (const char* kind : kCharacters) add(kind);
}

PoolsManager* BuildRestaurantPools() {
    engine::GameObject* root = engine::GameObject::Create("PoolsManager");
    auto* pools = root->AddComponent<PoolsManager>();
    AddRestaurantPoolTools(*pools, false);
    // Comes after the tools are added, so that Init finds the full list of five item pools.
    pools->Init();
    return pools;
}

// Creates the objects first, then the components, then the links between them. The player's skin
// is put on last, since it needs both the skeleton and the carried stack.
engine::GameObject* BuildPlayer(const PlayerDef& def) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->tag = "Player";
    player->transform()->SetPosition(def.position);
    // Created before the other children so that it is the player's first child.
    engine::GameObject* skeleton = engine::GameObject::Create("PlayerSkeleton", player->transform());
    prefab::Look(*skeleton, "Player", prefab::Layer::Characters, 10);
    // The skeleton the skins dress; its data's look is what the player looks like.
    auto* body = skeleton->AddComponent<engine::SkeletonAnimation>();
    engine::GameObject* trigger = engine::GameObject::Create("PlayerCollider", player->transform());
    // A tag belongs to a single object and isn't inherited, so the trigger child is tagged as well
    // as the root. A tag check on either one then finds the player.
    trigger->tag = "Player";
    prefab::Trigger(*trigger, def.triggerSize);
    engine::GameObject* point = engine::GameObject::Create("ResourcePoint", player->transform());
    point->transform()->SetLocalPosition({0, 0.5f, 0});
    prefab::DoorSensor(*player);
    prefab::CustomerSensor(*player);
    auto* animation = player->AddComponent<PlayerAnimation>();
    auto* playerCollider = trigger->AddComponent<PlayerCollider>();
    playerCollider->playerAnimation = animation;
    auto* controller = player->AddComponent<PlayerController>();
    controller->playerSkeleton = skeleton;
    // The run-wide player values keep a link to this scene's skeleton: the player's save reads its facing there.
    if (PlayerInfo* info = PlayerInfo::Instance()) {
        info->playerSkeletonObj = skeleton;
        info->playerSkeleton = body;
    }
    controller->playerAnimation = animation;
    controller->playerCollider = playerCollider;
    controller->baseSpeed = def.baseSpeed;
    auto* carried = player->AddComponent<DailyResourceManager>();
    carried->point = point->transform();
    carried->playerAnimation = animation;
    carried->moneyPre = engine::Prefab{"Money"};
    // Dressed in the worn skin as soon as the stack is there to be laid out for it.
    if (SkinsManager* skins = SkinsManager::Instance()) {
        const SkinSave* worn = SkinSave::Instance();
        // Without a SkinSave the player wears index 0. Without a SkinsManager this step is skipped
        // and the "Player" look set on the skeleton stays.
        skins->ChangeSkinWithIndex(body, SkinsManager::kPlayerList, worn ? worn->skinSaveIndex : 0);
    }
    return player;
}

BurgerMachineSave* BuildBurgerMachineSave() {
    return engine::GameObject::Create("BurgerMachineSave")->AddComponent<BurgerMachineSave>();
}

HamburgerMachine* BuildHamburgerMachine(const MachineDef& def) {
    // Built inactive so the machine's references are in place when it wakes and registers.
    engine::GameObject* go = engine::GameObject::Create(def.name);
    go->SetActive(false);
    go->transform()->SetPosition(def.position);
    HamburgerMachine* machine = FillHamburgerMachine(*go, def);
    go->SetActive(true);
    return machine;
}

// Sets neither the position nor the active state of the root; BuildHamburgerMachine does both
// around this call. A caller with its own root has to keep it inactive until this returns if the
// machine is to wake with its references set.
HamburgerMachine* FillHamburgerMachine(engine::GameObject& root, const MachineDef& def) {
    engine::GameObject* go = &root;
    prefab::Look(*go, def.isIceCream ? "IceCreamMachine" : "HamburgerMachine", prefab::Layer::Furniture);
    auto* machine = go->AddComponent<HamburgerMachine>();
    machine->furnitureName = def.name;
    machine->isIceCream = def.isIceCream;
    machine->isCreating = def.isCreating;
    machine->furnitureLevel = def.level;
    // Finds the renderer that the Look call above put on this object, so that call has to come
    // first.
    machine->selfSpriteRender = go->GetComponent<engine::SpriteRenderer>();

    engine::GameObject* items = engine::GameObject::Create("CreateTransform", go->transform());
    items->transform()->SetLocalPosition({-0.2f, 0.5f, 0});
    machine->createTransform = items->transform();
    engine::GameObject* full = engine::GameObject::Create("MaxText", go->transform());
    full->transform()->SetLocalPosition({0, 1.2f, 0});
    prefab::Look(*full, "MachineFull", prefab::Layer::Effects);
    full->SetActive(false);
    machine->maxText = full;
    engine::GameObject* arrow = engine::GameObject::Create("Arrow", go->transform());
    arrow->SetActive(false);
    machine->arrow = arrow;
    engine::GameObject* waiterPoint = engine::GameObject::Create("TakeBurgerPoint", go->transform());
    waiterPoint->transform()->SetLocalPosition({1, 0, 0});
    machine->takeBurgerPoint = waiterPoint->transform();

    // The counter trigger sits two levels down so its button search stays inside this machine.
    engine::GameObject* counterGroup = engine::GameObject::Create("Counter", go->transform());
    engine::GameObject* counter = engine::GameObject::Create("CounterCollider", counterGroup->transform());
    // Above the machine, clear of the pickup trigger: stay reports are not filtered by collider.
    counter->transform()->SetLocalPosition({0, 0.9f, 0});
    prefab::Trigger(*counter);
    auto* counterTrigger = counter->AddComponent<CounterCollider>();
    // Machine and counter trigger point at each other: the trigger reaches its machine through
    // furnitureManager, and the machine reaches the trigger through counterCollider. Both links
    // have to be set together.
    counterTrigger->furnitureManager = machine;
    machine->counterCollider = counterTrigger;

    engine::GameObject* pickup = engine::GameObject::Create("ProductionMachineCollider", go->transform());
    // With the default offset the pickup trigger is centred one unit below the machine, 1.9 below
    // the counter trigger. A definition that moves it upwards has to keep the two apart.
    pickup->transform()->SetLocalPosition(def.pickupOffset);
    prefab::Trigger(*pickup, def.pickupSize);
    pickup->AddComponent<ProductionMachineCollider>()->productionMachine = machine;
    return machine;
}

}  // namespace gg
