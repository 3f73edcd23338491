#include "scenes/prefabs/FurniturePrefabs.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/CirCleCollider.h"
#include "restaurant/furniture/ColliderComp.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/Door.h"
#include "restaurant/furniture/DoorAnim.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/Office.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/furniture/Toilet.h"
#include "restaurant/furniture/ToiletDoorCollider.h"
#include "restaurant/furniture/ToiletManager.h"
#include "restaurant/money/MoneyCollider.h"
#include "scenes/UIKit.h"
#include "scenes/prefabs/CustomerPrefabs.h"
#include "scenes/prefabs/PrefabKit.h"
#include "scenes/prefabs/RestaurantPrefabs.h"

namespace gg {

namespace {

using engine::GameObject;
using prefab::AddUpgradeParts;
using prefab::Arrow;
using prefab::Child;
using prefab::Layer;
using prefab::Look;
using prefab::Obstacle;
using prefab::Trigger;

// Furniture footprints on the floor, the size of their looks. A table's is narrower than its top, so the seats
// beside it stay on the floor for the customers who walk to them.
constexpr engine::Vector2 kMachineFootprint{1.0f, 0.9f};
constexpr engine::Vector2 kDeskFootprint{1.6f, 0.9f};
constexpr engine::Vector2 kTableFootprint{0.9f, 0.8f};
// An office is walked into: only its desk along the back blocks, so the player reaches the trigger area in front.
constexpr engine::Vector2 kOfficeDeskFootprint{2.6f, 0.5f};
constexpr engine::Vector2 kOfficeDeskOffset{0.0f, 0.45f};

void BuildMachineTemplate(GameObject& root, std::string_view kind) {
    MachineDef def;
    def.name = std::string(kind);
    def.isIceCream = kind == "IceCreamMachine";
    // A machine the player has just built holds nothing and waits for the guided start or an upgrade to produce.
    def.isCreating = false;
    HamburgerMachine* machine = FillHamburgerMachine(root, def);
    Obstacle(root, kMachineFootprint);
    AddUpgradeParts(root, *machine, {});
}

void BuildDeskTemplate(GameObject& root, std::string_view kind, std::string_view map) {
    BuildCashDesk(root, kind == "ICash");
    // The factory's lines run down the floor from the desk, so its marker stands half a place above the serving
    // point, and the first guest stands at the desk.
    if (map == "Factory") root.GetComponent<CashDesk>()->customerWaitingArea->SetLocalPosition({0, -0.5f, 0});
    Obstacle(root, kDeskFootprint);
    auto* desk = root.GetComponent<CashDesk>();
    desk->arrow1 = Arrow(root, "Arrow1");
    desk->arrow2 = Arrow(root, "Arrow2");
    // The serving spot behind the desk, lit while someone serves. It keeps a gap to the put-down trigger below it
    // (touching triggers overlap), so a player standing on it serves without also handing items in.
    GameObject* spot = Child(root, "ServeSpot", {0, 2.1f, 0});
    auto* marker = spot->AddComponent<CirCleCollider>();
    marker->spriteRenderer = Look(*spot, "ServeSpot", Layer::Floor, 1);
    marker->normalSprite = "ServeSpot";
    marker->inSprite = "ServeSpotIn";
    desk->circleCollider = marker;
    // The player's serving trigger; the player's collider finds the desk two levels up.
    GameObject* serve = Child(root, "Serve");
    GameObject* takeFood = Child(*serve, "TakeFoodTrigger", {0, 2.1f, 0});
    Trigger(*takeFood, {1.4f, 0.5f});
    takeFood->AddComponent<ColliderComp>()->mColliderActionType = ColliderActionType::TakeFood;
    AddUpgradeParts(root, *desk, {0, -0.9f, 0});
}

void BuildTableTemplate(GameObject& root, std::string_view kind) {
    BuildTable(root, TableDefOf(kind));
    Obstacle(root, kTableFootprint);
    auto* table = root.GetComponent<Table>();
    table->arrow = Arrow(root, "Arrow");
    table->scannerAnimation = Child(root, "Scanner", {1.1f, 0.4f, 0});
    AddUpgradeParts(root, *table, {0, 2, 0});
}

void BuildDoorTemplate(GameObject& root) {
    auto* door = root.AddComponent<Door>();
    door->furnitureName = "Door";
    door->selfSpriteRender = Look(root, "Door", Layer::Furniture);
    GameObject* fire = Child(root, "Fire", {0, 0.6f, 0}, false);
    Look(*fire, "UpgradeEffect", Layer::Effects, 15);
    door->fire = fire;
    door->particle_Create = Child(root, "Particle_Create", {}, false);
    // The sliding wings, open while a walker's sensor is in the doorway.
    GameObject* doorway = Child(root, "Doorway");
    prefab::DoorTrigger(*doorway, {1.6f, 1.6f});
    auto* anim = doorway->AddComponent<DoorAnim>();
    GameObject* left = Child(root, "LeftDoor", {anim->leftDoorInitialX, 0, 0});
    Look(*left, "DoorWing", Layer::Furniture, 2);
    GameObject* right = Child(root, "RightDoor", {anim->rightDoorInitialX, 0, 0});
    Look(*right, "DoorWing", Layer::Furniture, 2);
    anim->leftDoor = door->leftDoor = left;
    anim->rightDoor = door->rightDoor = right;
}

/// A block of two toilets with their doors, the waiting line below the block and the pile where visits pay. The
/// first place of the line lies within reach of the door point, so the front customer is asked in from there.
void BuildToiletBlockTemplate(GameObject& root) {
    Look(root, "ToiletBlock", Layer::Floor, 1);
    auto* block = root.AddComponent<ToiletManager>();
    block->toiletDoorTran = Child(root, "ToiletDoorPoint", {0, -1.0f, 0})->transform();
    block->customerWaitingArea = Child(root, "WaitingArea", {0, -0.7f, 0})->transform();
    GameObject* pile = Child(root, "ToiletMoneyPoint", {-1.6f, -1.0f, 0});
    Trigger(*pile);
    pile->AddComponent<MoneyCollider>();
    block->toiletCreateMoneyPoint = pile->transform();
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -0.5f : 0.5f;
        GameObject* seat = Child(root, "Toilet" + std::to_string(i), {x, 0.3f, 0});
        auto* toilet = seat->AddComponent<Toilet>();
        toilet->index = i;
        toilet->normalSprite = "Toilet";
        toilet->dirtySprite = "ToiletDirty";
        toilet->spriteRenderer = Look(*seat, "Toilet", Layer::Furniture, 3);
        GameObject* sign = Child(*seat, "Sign", {0, 0.6f, 0}, false);
        Look(*sign, "ToiletSign", Layer::Effects, 20);
        toilet->sign = sign;
        toilet->toiletTran = Child(*seat, "ToiletPoint", {0, 0.05f, 0})->transform();
        // The player cleans by walking in; the Toilet sits on this trigger's parent.
        GameObject* clean = Child(*seat, "CleanTrigger", {0, -0.3f, 0});
        Trigger(*clean, {0.8f, 0.6f});
        clean->AddComponent<ColliderComp>()->mColliderActionType = ColliderActionType::Toilet;

        GameObject* door = Child(root, "ToiletDoor" + std::to_string(i), {x, -0.4f, 0});
        Look(*door, "ToiletDoor", Layer::Furniture, 4);
        block->doorAnimList.emplace_back(door->AddComponent<engine::Animator>());
        GameObject* enter = Child(*door, "EnterTrigger", {0, -0.1f, 0});
        prefab::DoorTrigger(*enter, {0.8f, 0.25f});
        auto* entry = enter->AddComponent<ToiletDoorCollider>();
        entry->index = i;
        entry->toiletManager = block;
        entry->isEnter = true;
        GameObject* exit = Child(*door, "ExitTrigger", {0, 0.2f, 0}, false);
        prefab::DoorTrigger(*exit, {0.8f, 0.25f});
        auto* leave = exit->AddComponent<ToiletDoorCollider>();
        leave->index = i;
        leave->toiletManager = block;
        leave->isEnter = false;
        block->doorExitCollider.emplace_back(exit);
    }
}

/// The pile a new restaurant starts with: one banknote showing, its value and trigger set when it wakes.
void BuildInitMoneyTemplate(GameObject& root) {
    Trigger(root, {2.2f, 2.6f});
    root.AddComponent<MoneyCollider>()->isInitMoney = true;
    Look(*Child(root, "Money"), "InitMoney", Layer::Instance, 5);
}

void BuildOfficeTemplate(GameObject& root, std::string_view kind) {
    Look(root, "Office", Layer::Furniture);
    Obstacle(root, kOfficeDeskFootprint, kOfficeDeskOffset);
    auto* office = root.AddComponent<Office>();
    GameObject* area = Child(root, "OfficeTrigger");
    office->coll = Trigger(*area, {3, 1.5f});
    area->AddComponent<ColliderComp>()->mColliderActionType =
        kind == "OfficeHR" ? ColliderActionType::HROffice : ColliderActionType::UpgradeOffice;
}

}  // namespace

namespace prefab {

GameObject* Arrow(GameObject& root, const std::string& name) {
    GameObject* arrow = Child(root, name, {0, 1.3f, 0}, false);
    Look(*arrow, "GuideArrow", Layer::Effects, 20);
    return arrow;
}

/// What every levelled piece shares: the look-at point, the build and upgrade effects, and the upgrade trigger with
/// its button. The trigger sits two levels down, and the button anywhere under the piece, so the trigger's button
/// search stays inside this piece. `counterAt` keeps the trigger clear of the piece's other triggers: stay reports
/// are not filtered by collider, so an overlapping trigger would double their pace.
void AddUpgradeParts(GameObject& root, FurnitureManager& piece, engine::Vector3 counterAt) {
    piece.cameraLookAtPoint = Child(root, "CameraLookAtPoint")->transform();
    GameObject* up = Child(root, "Particle_Up", {}, false);
    Look(*up, "UpgradeEffect", Layer::Effects, 15);
    piece.particle_Up = up;
    piece.particle_Create = Child(root, "Particle_Create", {}, false);

    // A world canvas of 100 pixels per unit above the piece.
    GameObject* canvasObj = scenes::UIObject("UpgradeCanvas", root.transform(), {.size = {200, 100}});
    canvasObj->transform()->SetLocalPosition({0, 1.1f, 0});
    canvasObj->transform()->SetLocalScale({0.01f, 0.01f, 1});
    canvasObj->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    scenes::MakeButton("Btn_Counter", canvasObj->transform(), {.size = {120, 50}}, "Btn_Upgrade", {.text = "UP"});

    if (!piece.counterCollider) {
        GameObject* group = Child(root, "Counter");
        GameObject* counter = Child(*group, "CounterCollider", counterAt);
        Trigger(*counter, {1.2f, 0.5f});
        auto* trigger = counter->AddComponent<CounterCollider>();
        trigger->furnitureManager = &piece;
        piece.counterCollider = trigger;
    }
}

}  // namespace prefab

void RegisterFurniturePrefabs() {
    for (std::string_view prefix : kFurnitureMapPrefixes)
        for (std::string_view kind : kFurnitureKinds) {
            engine::PrefabRegistry::Builder builder;
            if (kind == "HamburgerMachine" || kind == "IceCreamMachine")
                builder = [kind](GameObject& root) { BuildMachineTemplate(root, kind); };
            else if (kind == "Cash" || kind == "ICash")
                builder = [kind, prefix](GameObject& root) { BuildDeskTemplate(root, kind, prefix); };
            else
                builder = [kind](GameObject& root) { BuildTableTemplate(root, kind); };
            engine::PrefabRegistry::Register(std::string(prefix) + std::string(kind), std::move(builder));
        }
    for (std::string_view prefix : kFurnitureMapPrefixes) {
        engine::PrefabRegistry::Register(std::string(prefix) + "Door",
                                         [](GameObject& root) { BuildDoorTemplate(root); });
        engine::PrefabRegistry::Register(std::string(prefix) + "Toilet",
                                         [](GameObject& root) { BuildToiletBlockTemplate(root); });
        engine::PrefabRegistry::Register(std::string(prefix) + "InitMoney",
                                         [](GameObject& root) { BuildInitMoneyTemplate(root); });
    }
    for (std::string_view kind : kOfficeKinds)
        engine::PrefabRegistry::Register(std::string(kind),
                                         [kind](GameObject& root) { BuildOfficeTemplate(root, kind); });
}

}  // namespace gg
