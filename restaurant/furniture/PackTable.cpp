/*
 * Runs the packing line of one table: burgers put down join a waiting stack, PackFood sends them
 * one by one into the open box, and the burger that fills the box starts MovePackBox, which flies
 * a closed box to the pile. Stock is tracked as a count beside a stack of object references, and
 * the two change together as items come and go. The flag isPackBoxMoving links the steps: PackFood
 * raises it when the box fills, and it drops when the closed box has landed or could not be made.
 * Most changes of stock end in UpdateAllPackTables, so that the save can renew the job lists that
 * GetFurnitureStatusAndWaiter fills.
 */
#include "restaurant/furniture/PackTable.h"

#include <algorithm>
#include <string>

#include "actors/Waiter.h"
#include "actors/WaiterResource.h"
#include "core/HudLink.h"
#include "core/PoolsManager.h"
#include "data/AppConfig.h"
#include "data/ObjectDoLocalPath.h"
#include "engine/scene/SceneManager.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/FurnitureSpriteManager.h"
#include "restaurant/furniture/InteractiveList.h"
#include "restaurant/furniture/ItemStack.h"
#include "restaurant/furniture/PackCashDesk.h"
#include "restaurant/save/PackSave.h"

namespace gg {

namespace {

bool Hospital() {
    const AppConfig* cfg = AppConfig::Instance();
    return cfg && cfg->isMap_Hospital;
}

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

std::string SceneTip(const char* suffix) {
    return std::to_string(engine::SceneManager::GetActiveScene().buildIndex()) + suffix;
}

}  // namespace

void PackTable::Awake() {
    RegisterWithSave(packSave, this, "PackTable");
}

void PackTable::Start() {
    // Only a newly created table gets these starting values; any other keeps the speed, capacity
    // and level it already holds.
    if (isFirstCreate) {
        speed = 4;
        capacity = 6;
        furnitureLevel = 1;
        PlayAnimation(gameObject());
    }
    ShowNoFoodSign();
}

// Height grows by a fixed step per map. As c counts from 1, the first burger lies one step above
// the holder: on the hamburger map burger 1 is at 0.19 and burger 3 at 0.57. With no config or no
// matching map the step is 0 and all burgers share one point.
engine::Vector3 PackTable::WaitingBurgerPosition(int c) {
    const AppConfig* cfg = AppConfig::Instance();
    float step = 0;
    if (cfg && cfg->isMap_Hamburger)
        step = 0.19f;
    else if (cfg && cfg->isMap_Hospital)
        step = 0.15f;
    else if (cfg && cfg->isMap_Factory)
        step = 0.115f;
    return {0, static_cast<float>(c) * step, 0};
}

void PackTable::AddHamburger(engine::Transform* initalTransform, bool isTip) {
    AddHamburgerFrom(initalTransform ? initalTransform->position() : transform()->position(), isTip);
}

void PackTable::AddHamburgerFrom(const engine::Vector3& from, bool isTip) {
    // With 49 burgers waiting one more is accepted, with 50 none. Burgers still in flight count
    // too, because the count rises as soon as a flight starts.
    if (hamburgerCount > kMaxItems - 1 || !hamburgerTransform) return;
    if (isFirstTip && isTip) {
        if (Hospital()) {
            Show(arrow1, false);
            Show(arrow2, true);
            Show(arrow3, false);
            HudLink::UpdateTip(SceneTip("007"));
        }
        // Cleared on each map, though only the hospital map shows arrows and a tip, so the first
        // tipped burger uses the flag up everywhere.
        isFirstTip = false;
    }
    PoolsManager* pools = PoolsManager::Instance();
    engine::GameObject* burger = pools ? pools->GetObjectFromPoolWithName("Hamburger") : nullptr;
    if (!burger) return;
    burger->transform()->SetParent(hamburgerTransform);
    burger->transform()->SetPosition(from);
    burger->transform()->SetLocalScale({1, 1, 0});
    SetSpriteOrder(burger, hamburgerCount);
    // The burger is already a child of the holder here, so childCount includes it and gives the
    // 1-based number that WaitingBurgerPosition expects.
    const engine::Vector3 end = WaitingBurgerPosition(hamburgerTransform->childCount());
    if (const AppConfig* cfg = AppConfig::Instance(); cfg && cfg->isMap_Factory)
        burger->transform()->SetLocalEulerAngles({0, 0, -90});
    // The flight runs in the holder's local space, although the start was set as a world position;
    // the parent therefore has to be set before either.
    DataCollection::ObjectDoLocalPath::DoLocalPosition(burger, end.x, end.y, end.z, kFlightSeconds, {}, {}, {});
    HamburgerStack.emplace_back(burger);
    ++hamburgerCount;
    ShowNoFoodSign();
    UpdateAllPackTables();
}

// Takes one burger through the whole step: off the waiting stack, under the open box, into its
// slot. Counts change at once, while the slot images and the closing of the box wait for the
// landing.
void PackTable::PackFood(bool isTip) {
    // A closed box is on its way to the pile; the open box is not there to fill.
    if (isPackBoxMoving || packBurgerCount >= kBurgersPerBox) return;
    // The first burger of a box opens it: the box is shown, and the landings and slot images left
    // from the previous box are cleared.
    if (packBurgerCount == 0) {
        Show(packedBurgerPre, true);
        landed_ = 0;
        ShowSlots(0);
    }
    // The stack is popped before the flight starts, so the next call gets a different burger. A
    // null result means nothing is there to pack, and the step ends without touching the open
    // box's count.
    engine::GameObject* burger = hamburgerCount > 0 ? PopLive(HamburgerStack) : nullptr;
    if (!burger) {
        // The count follows what is really there.
        hamburgerCount = static_cast<int>(HamburgerStack.size());
        ShowNoFoodSign();
        return;
    }
    if (packedBurgerPre) burger->transform()->SetParent(packedBurgerPre->transform());
    SetSpriteOrder(burger, packBurgerCount < kBurgersPerBox ? kInBoxOrder : 1);
    hamburgerCount = std::max(0, hamburgerCount - 1);
    ShowNoFoodSign();
    engine::Vector3 end{};
    if (!packedBurgerObjList.empty()) {
        // The flight aims at the slot image with the burger's own number, held to the last image
        // when there are fewer images than burgers. With three images the fourth burger gets
        // min(3, 2) = 2 and lands on the last one.
        const auto slot = std::min(static_cast<std::size_t>(packBurgerCount), packedBurgerObjList.size() - 1);
        if (engine::GameObject* image = packedBurgerObjList[slot].Get()) end = image->transform()->localPosition();
    }
    ++packBurgerCount;
    const bool closes = packBurgerCount >= kBurgersPerBox;
    // Closing is decided now, so no further step packs into a full box while the last burger flies.
    if (closes) isPackBoxMoving = true;
    // The callback keeps a reference of its own, tested on landing, since the burger may be gone
    // by then.
    const engine::Ref<engine::GameObject> moving(burger);
    DataCollection::ObjectDoLocalPath::DoLocalPosition(burger, end.x, end.y, end.z, kFlightSeconds, {}, {},
                                                       [this, moving, closes, isTip] {
                                                           if (engine::GameObject* b = moving.Get())
                                                               if (PoolsManager* pools = PoolsManager::Instance())
                                                                   pools->ReturnObjectToPool(b);
                                                           // Landings are counted apart from packBurgerCount
                                                           // because flights overlap. With two burgers sent and
                                                           // one landed, packBurgerCount is 2 but landed_ is 1,
                                                           // so one slot image shows.
                                                           ShowSlots(++landed_);
                                                           if (!closes) return;
                                                           // The count may restart here although the box has
                                                           // not left yet: isPackBoxMoving is still set and
                                                           // keeps PackFood out until the flight to the pile is
                                                           // over.
                                                           packBurgerCount = 0;
                                                           StartCoroutine(MovePackBox());
                                                           if (isSecondTip && isTip) {
                                                               if (Hospital()) {
                                                                   Show(arrow1, false);
                                                                   Show(arrow2, false);
                                                                   Show(arrow3, true);
                                                                   HudLink::UpdateTip("0010");
                                                               }
                                                               isSecondTip = false;
                                                           }
                                                           UpdateAllPackTables();
                                                       });
    UpdateAllPackTables();
}

// Started by the landing of the closing burger. Each way out has to lead to isPackBoxMoving being
// lowered, or this table would never pack again.
engine::Routine PackTable::MovePackBox() {
    co_await engine::WaitForSeconds{kBoxRestSeconds};
    isCashing = false;
    PoolsManager* pools = PoolsManager::Instance();
    engine::GameObject* box = pools && packedTransform ? pools->GetObjectFromPoolWithName("PackBox") : nullptr;
    if (!box) {
        isPackBoxMoving = false;
        co_return;
    }
    box->transform()->SetParent(packedTransform);
    // The pooled box starts exactly where the open box stands, and the open box is hidden right
    // after, so the two look like one box moving.
    if (packedBurgerPre) box->transform()->SetPosition(packedBurgerPre->transform()->position());
    Show(packedBurgerPre, false);
    SetGroupOrder(box, packedTransform->childCount() - 1);
    // The box in flight is not in packBoxCount yet, so the count is the index of its place: with
    // two boxes on the pile it flies to index 2, at height 0.5 with the default box height.
    const engine::Vector3 end = PilePosition(packBoxCount);
    const engine::Ref<engine::GameObject> moving(box);
    DataCollection::ObjectDoLocalPath::DoLocalPosition(box, end.x, end.y, end.z, kBoxFlightSeconds, {}, {},
                                                       [this, moving] {
                                                           // Lowered before the box is tested, so packing goes
                                                           // on even if the box vanished on its way.
                                                           isPackBoxMoving = false;
                                                           if (!moving) return;
                                                           ++packBoxCount;
                                                           packBoxStack.push_back(moving);
                                                           UpdateAllPackTables();
                                                       });
}

void PackTable::TakePackedBox() {
    DailyResourceManager* carried = DailyResourceManager::Instance();
    if (!carried) return;
    engine::GameObject* top = LiveTop(packBoxStack);
    const engine::GameObject* playerTop = carried->Top();
    // A player who already carries something gets a box only if the box's name contains the name
    // of the item on top of the carried stack. Empty hands pass.
    if (playerTop && top && top->name().find(playerTop->name()) == std::string::npos) return;
    if (top) {
        packBoxStack.pop_back();
        // Read before the box goes back to the pool, because this position is handed on as the
        // start of the carried item's way.
        const engine::Vector3 from = top->transform()->position();
        if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(top);
        carried->AddDailyResourceFrom(kBoxPoolIndex, {1, 1, 0}, from);
        packBoxCount = std::max(0, packBoxCount - 1);
        if (isThirdTip) {
            if (Hospital()) {
                Show(arrow1, false);
                Show(arrow2, false);
                Show(arrow3, false);
                HudLink::UpdateTip("0011");
                PackSave* save = packSave.Get();
                // The last packing tip leads on to the first pack cash desk by showing that desk's
                // arrow.
                if (PackCashDesk* desk = save ? save->PackCashDeskAt(0) : nullptr) Show(desk->arrow1, true);
            }
            isThirdTip = false;
        }
    }
    UpdateAllPackTables();
}

void PackTable::WaiterTakePackedBox() {
    Waiter* taker = takePackedBoxWaiter.Get();
    if (!taker) return;
    WaiterResource* hands = taker->waiterResource.Get();
    // The pile itself is tested: a box still flying to it is not there to take.
    if (hands && LiveTop(packBoxStack) && hands->currentResCount < taker->currentCapacity) {
        engine::GameObject* top = PopLive(packBoxStack);
        const engine::Vector3 from = top->transform()->position();
        if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(top);
        hands->AddResourceFrom(kBoxPoolIndex, from);
        packBoxCount = std::max(0, packBoxCount - 1);
    }
    // Cleared whether or not a box was taken, for instance when the waiter's hands were already
    // full.
    isCashing = false;
    UpdateAllPackTables();
}

// Offers two separate jobs, packing and carrying boxes away, so a table can be on both lists at
// once. A claimed job leaves its list while its waiter is set, and a hired cashier takes the
// packing job off but not the carrying job.
void PackTable::GetFurnitureStatusAndWaiter() {
    PackSave* save = packSave.Get();
    if (!save) return;
    const bool active = gameObject()->activeSelf();
    if (hamburgerCount > 0 && !isCreateCasher && active && !packBurgerWaiter)
        JoinList(save->InteractivePackBurgerPackTableList, this);
    else
        LeaveList(save->InteractivePackBurgerPackTableList, this);
    if (packBoxCount > 0 && active && !takePackedBoxWaiter)
        JoinList(save->InteractiveTakePackBoxPackTableList, this);
    else
        LeaveList(save->InteractiveTakePackBoxPackTableList, this);
}

// Rebuilds the three stages from saved numbers, placing everything directly without flights. Old
// children are destroyed and the stacks cleared first, so a repeated call does not add to what was
// there.
void PackTable::RebuildHamburger(int rebuildHamburgerCount, int packageCount, int packedBoxCount) {
    PoolsManager* pools = PoolsManager::Instance();
    if (hamburgerTransform) {
        for (int i = hamburgerTransform->childCount() - 1; i >= 0; --i)
            engine::Destroy(hamburgerTransform->GetChild(i)->gameObject());
        hamburgerCount = 0;
        HamburgerStack.clear();
        for (int i = 0; i < rebuildHamburgerCount && pools; ++i) {
            engine::GameObject* burger = pools->GetObjectFromPoolWithName("Hamburger");
            // If the pool gives nothing the loop ends early, and hamburgerCount holds what was
            // really built, not what was asked for.
            if (!burger) break;
            burger->transform()->SetParent(hamburgerTransform);
            burger->transform()->SetLocalScale({1, 1, 1});
            SetSpriteOrder(burger, i);
            burger->transform()->SetLocalPosition(WaitingBurgerPosition(hamburgerTransform->childCount()));
            HamburgerStack.emplace_back(burger);
            ++hamburgerCount;
        }
    }
    ShowNoFoodSign();
    // A saved 3 restores three filled slots; 4 or more gives an empty box, and a negative number
    // counts as 0.
    packBurgerCount = packageCount >= kBurgersPerBox ? 0 : std::max(0, packageCount);
    // Set to match the restored burgers, so the next landing lights the next slot: after restoring
    // 2 it shows slot image 3.
    landed_ = packBurgerCount;
    Show(packedBurgerPre, packBurgerCount != 0);
    ShowSlots(packBurgerCount);
    if (!packedTransform) return;
    for (int i = packedTransform->childCount() - 1; i >= 0; --i)
        engine::Destroy(packedTransform->GetChild(i)->gameObject());
    packBoxCount = 0;
    packBoxStack.clear();
    for (int i = 0; i < packedBoxCount && pools; ++i) {
        engine::GameObject* box = pools->GetObjectFromPoolWithName("PackBox");
        if (!box) break;
        box->transform()->SetParent(packedTransform);
        box->transform()->SetLocalPosition(PilePosition(i));
        SetGroupOrder(box, packBoxCount);
        ++packBoxCount;
        packBoxStack.emplace_back(box);
    }
}

void PackTable::RebuildSprite() {
    FurnitureSpriteManager::ShowLevelSprite(&FurnitureSpriteManager::packTableSprites, selfSpriteRender.Get(),
                                            furnitureLevel, spriteIndex);
}

// Turns on the first `shown` images and turns off the rest, so 0 empties the box and 2 shows
// indexes 0 and 1.
void PackTable::ShowSlots(int shown) {
    for (std::size_t i = 0; i < packedBurgerObjList.size(); ++i)
        Show(packedBurgerObjList[i], static_cast<int>(i) < shown);
}

void PackTable::ShowNoFoodSign() {
    Show(obj_NoFoodSign, hamburgerCount == 0);
}

void PackTable::UpdateAllPackTables() {
    if (PackSave* save = packSave.Get()) save->UpdatePackTableStatus();
}

}  // namespace gg
