/*
 * Runs one machine's production cycle: a timer in Update makes items from the pool until the
 * machine is full, and TakeHamburger moves them to the player and lets production resume.
 * hamburgerStack holds the items themselves, while currentCount decides whether production goes
 * on, so code that adds or takes an item has to keep both in step. After such a change the
 * machine's place in the save component's waiter lists is refreshed. RebuildHamburger and
 * RebuildSprite put back a restored machine's items and look.
 */
#include "restaurant/furniture/HamburgerMachine.h"

#include <algorithm>

#include "core/HudLink.h"
#include "core/PoolsManager.h"
#include "data/AppConfig.h"
#include "engine/core/ObjectOps.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/FurnitureSpriteManager.h"
#include "restaurant/furniture/InteractiveList.h"
#include "restaurant/save/BurgerMachineSave.h"

namespace gg {

void HamburgerMachine::Awake() {
    RegisterWithSave(burgerMachineSave, this, "HamburgerMachine");
}

void HamburgerMachine::OnEnable() {
    speed = GetSpeed(furnitureName, furnitureLevel, isMost);
    capacity = GetCapacity(furnitureName, furnitureLevel, isMost);
}

void HamburgerMachine::Start() {
    if (!isFirstCreate) return;
    speed = 5;
    capacity = 4;
    furnitureLevel = 1;
    PlayAnimation(gameObject());
}

void HamburgerMachine::Update() {
    if (!isCreating) return;
    // The frame that brings the counter up to speed still returns, so the item comes one frame
    // later. Time beyond speed is dropped by the reset to 0, not carried into the next item.
    if (timeCounter < speed) {
        timeCounter += engine::Time::deltaTime();
        return;
    }
    timeCounter = 0;
    if (currentCount < capacity) {
        // Counted before the item exists, because CreateHamburger compares the new count with
        // capacity and takes the 1 back if it fails.
        ++currentCount;
        CreateHamburger();
    } else {
        isCreating = false;
        ShowFull(true);
    }
}

void HamburgerMachine::ShowFull(bool shown) {
    engine::GameObject* marker = maxText.Get();
    if (!marker) return;
    if (shown) {
        if (auto* renderer = marker->GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder = 5;
    }
    marker->SetActive(shown);
}

void HamburgerMachine::CreateHamburger() {
    PoolsManager* pools = PoolsManager::Instance();
    engine::Transform* parent = createTransform.Get();
    engine::GameObject* item = pools ? pools->GetObjectFromPoolWithName(ItemPoolName()) : nullptr;
    if (!item || !parent) {
        // isCreating stays true after a failure, so another attempt follows once the timer has run
        // again. An item without a parent to sit on goes back to its pool.
        engine::Log::Warn("[HamburgerMachine] {} cannot make a {}", name(), ItemPoolName());
        if (item) pools->ReturnObjectToPool(item);
        --currentCount;
        return;
    }
    item->transform()->SetParent(parent, false);
    // The new item is already a child, so its 0-based slot is the child count minus 1. The two
    // items of a row share a draw order: slots 4 and 5 both get 2.
    const int i = parent->childCount() - 1;
    item->transform()->SetLocalPosition(CalculateHamburgerTransform(i));
    if (auto* renderer = item->GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder = i / 2;
    const AppConfig* config = AppConfig::Instance();
    if (config && config->isMap_Factory) item->transform()->SetLocalEulerAngles({0, 0, -90});
    hamburgerStack.emplace_back(item);
    // Stops with the last item instead of letting Update wait one more interval to find the
    // machine full.
    if (currentCount >= capacity) {
        isCreating = false;
        ShowFull(true);
    }
    UpdateSaveStatus();
}

engine::Vector3 HamburgerMachine::CalculateHamburgerTransform(int count) const {
    const AppConfig* config = AppConfig::Instance();
    // Slot 5 is column 1, row 2, so a burger on the hamburger map sits at (0.36, 0.38, 0). Factory
    // burgers form a single column instead, with slot 5 at height 0.575. Without a config or one
    // of the three map flags the items share the origin.
    const float column = static_cast<float>(count % 2);
    const float row = static_cast<float>(count / 2);
    if (!config) return {};
    if (config->isMap_Hamburger) return {column * 0.36f, row * (isIceCream ? 0.23f : 0.19f), 0};
    if (config->isMap_Hospital) return {column * 0.38f, row * (isIceCream ? 0.23f : 0.15f), 0};
    if (config->isMap_Factory) {
        if (isIceCream) return {column * 0.475f, row * 0.285f, 0};
        return {0, static_cast<float>(count) * 0.115f, 0};
    }
    return {};
}

engine::Vector3 HamburgerMachine::PopToPool() {
    engine::Vector3 from = createTransform ? createTransform->position() : transform()->position();
    // A slot whose item was destroyed elsewhere is dropped; the count follows what is really there.
    while (!hamburgerStack.empty()) {
        engine::GameObject* top = hamburgerStack.back().Get();
        hamburgerStack.pop_back();
        if (!top) continue;
        // Read while the item is still the machine's, before the pool gets it back. Lowering
        // currentCount is left to the caller.
        from = top->transform()->position();
        if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(top);
        break;
    }
    return from;
}

void HamburgerMachine::TakeHamburger() {
    DailyResourceManager* carried = DailyResourceManager::Instance();
    if (!carried) return;
    const engine::GameObject* machineTop = hamburgerStack.empty() ? nullptr : hamburgerStack.back().Get();
    const engine::GameObject* playerTop = carried->Top();
    // A player carrying another kind of item gets nothing, and the status is not refreshed. The
    // test is whether the machine item's name contains the carried one's; it is skipped when
    // either side has no item.
    if (playerTop && machineTop && machineTop->name().find(playerTop->name()) == std::string::npos) return;
    if (machineTop && carried->currentResourceCount < carried->GetMaxResourceCount()) {
        const engine::Vector3 from = PopToPool();
        carried->AddDailyResourceFrom(ItemPoolIndex(), {1, 1, 0}, from);
        currentCount = std::max(0, currentCount - 1);
        // Taking one from a full machine of 4 leaves 3, so the marker goes and production resumes,
        // with the timer at the 0 it had when production stopped.
        if (currentCount < capacity) {
            ShowFull(false);
            isCreating = true;
        }
        if (isFirstTip) {
            if (arrow) arrow->SetActive(false);
            HudLink::ShowFirstCashDeskArrow();
            HudLink::UpdateTip(std::to_string(engine::SceneManager::GetActiveScene().buildIndex()) + "004");
            isFirstTip = false;
        }
        if (isSecondTip) {
            const AppConfig* config = AppConfig::Instance();
            if (config && config->isMap_Hospital) {
                HudLink::ShowFirstPackTableArrow();
                HudLink::UpdateTip("0009");
            }
            // Cleared on other maps too, so one take uses up the step whether or not a tip was
            // shown.
            isSecondTip = false;
        }
        if (arrow) arrow->SetActive(false);
    }
    UpdateSaveStatus();
}

void HamburgerMachine::UpdateSaveStatus() {
    if (BurgerMachineSave* save = burgerMachineSave.Get())
        save->UpdateStatus();
    else
        GetFurnitureStatusAndWaiter();
}

void HamburgerMachine::GetFurnitureStatusAndWaiter() {
    BurgerMachineSave* save = burgerMachineSave.Get();
    if (!save) return;
    // Judged by the stack, not by currentCount. A machine that has a waiter leaves both lists
    // below, whatever its kind, so it no longer offers a job.
    const bool holds = !hamburgerStack.empty();
    const bool active = gameObject()->activeInHierarchy();
    auto& burgers = save->InteractiveHamburgerMachineList;
    auto& ices = save->InteractiveIceCreamMachineList;
    if (holds && active && !isIceCream && !isHadWaiter)
        JoinList(burgers, this);
    else if ((!holds && !isIceCream) || isHadWaiter)
        LeaveList(burgers, this);
    if (holds && active && isIceCream && !isHadWaiter)
        JoinList(ices, this);
    else if ((!holds && isIceCream) || isHadWaiter)
        LeaveList(ices, this);
}

void HamburgerMachine::RebuildHamburger(int count) {
    hamburgerStack.clear();
    PoolsManager* pools = PoolsManager::Instance();
    engine::Transform* parent = createTransform.Get();
    if (!pools || !parent) return;
    // A saved count is outside input: never build more than the machine's limit of items.
    count = std::clamp(count, 0, kMaxItems);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* item = pools->GetObjectFromPoolWithName(ItemPoolName());
        // A pool with nothing to give ends the rebuild with the items placed so far. The rebuild
        // changes neither currentCount nor isCreating.
        if (!item) break;
        item->transform()->SetParent(parent, false);
        item->transform()->SetLocalScale({1, 1, 0});
        item->transform()->SetLocalPosition(CalculateHamburgerTransform(i));
        if (auto* renderer = item->GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder = i / 2;
        hamburgerStack.emplace_back(item);
    }
    if (count == capacity) ShowFull(true);
}

void HamburgerMachine::RebuildSprite() {
    const FurnitureSpriteManager* sprites = FurnitureSpriteManager::Instance();
    engine::SpriteRenderer* renderer = selfSpriteRender.Get();
    if (!sprites || !renderer) return;
    const std::string look = FurnitureSpriteManager::LevelSprite(
        isIceCream ? sprites->iceMachineSprites : sprites->burgerMachineSprites, furnitureLevel, spriteIndex);
    if (!look.empty()) renderer->sprite = look;
}

}  // namespace gg
