/*
 * Moves food across the counter: AddHamburger stacks a pooled item, and CustomerTakeFood or
 * WaiterTakeFood passes the top one on through HandOverTopItem, which also creates the payment.
 * After such a change GetFurnitureStatusAndWaiter puts the desk on or off the save's interactive
 * list, and the no-food sign is brought up to date. The item objects are in HamburgerStack while
 * their number is kept apart in hamburgerCount; RebuildHamburger restores the objects alone.
 */
#include "restaurant/furniture/CashDesk.h"

#include <algorithm>

#include "actors/customer/Customer.h"
#include "actors/customer/CustomerFSM.h"
#include "actors/customer/CustomerResource.h"
#include "core/HudLink.h"
#include "core/PoolsManager.h"
#include "data/AppConfig.h"
#include "data/ObjectDoLocalPath.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/FurnitureSpriteManager.h"
#include "restaurant/furniture/InteractiveList.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/money/MoneyManager.h"
#include "restaurant/save/CashSave.h"

namespace gg {

namespace {

AppConfig* Config() {
    return AppConfig::Instance();
}

void SetSortingOrder(engine::GameObject* obj, int order) {
    if (auto* sr = obj->GetComponent<engine::SpriteRenderer>()) sr->sortingOrder = order;
}

}  // namespace

void CashDesk::Awake() {
    RegisterWithSave(cashSave, this, "CashDesk");
    if (!moneyCollider) moneyCollider = gameObject()->GetComponentInChildren<MoneyCollider>(true);
}

void CashDesk::OnEnable() {
    speed = GetSpeed(furnitureName, furnitureLevel, isMost);
    moneyValue = GetMoneyValue(furnitureName, furnitureLevel, isMost);
}

void CashDesk::Start() {
    // These fixed level-1 values are for a newly built desk; another desk keeps what OnEnable
    // looked up for its name and level.
    if (isFirstCreate) {
        speed = 2;
        moneyValue = 1;
        furnitureLevel = 1;
        PlayAnimation(gameObject());
    }
    ShowNoFoodSign();
}

engine::Vector3 CashDesk::CalculateHamburgerPosition() const {
    // The height comes from the index of the last child, so the item must be parented before this
    // is called. The third burger has n = 2 and sits at 2 * 0.19 = 0.38 on the hamburger map, or
    // at 2 * 0.15 + 0.3 = 0.6 in the hospital. With no parent or no children n is -1 and the
    // result is the zero vector.
    const int n = hamburgerTransform ? hamburgerTransform->childCount() - 1 : -1;
    const AppConfig* cfg = Config();
    if (!cfg || n < 0) return {};
    const float fn = static_cast<float>(n);
    if (cfg->isMap_Hamburger) return {0, fn * (isIceCreamCashDesk ? 0.23f : 0.19f), 0};
    if (cfg->isMap_Hospital) return {0, fn * (isIceCreamCashDesk ? 0.23f : 0.15f) + 0.3f, 0};
    if (cfg->isMap_Factory) return {0, fn * (isIceCreamCashDesk ? 0.285f : 0.115f), 0};
    return {};
}

void CashDesk::AddHamburger(engine::Transform* initialTransform) {
    // A desk with 49 items takes one more and reaches kMaxItems; with 50 the item is refused.
    if (hamburgerCount > kMaxItems - 1 || !hamburgerTransform) return;
    if (isFirstTip) {
        if (arrow1) arrow1->SetActive(false);
        if (arrow2) arrow2->SetActive(true);
        HudLink::UpdateTip(std::to_string(engine::SceneManager::GetActiveScene().buildIndex()) + "005");
    }
    PoolsManager* pools = PoolsManager::Instance();
    engine::GameObject* item = pools ? pools->GetObjectFromPoolWithName(ItemPoolName()) : nullptr;
    // When the pool gives nothing, neither the stack nor the count changes, so the two stay in
    // step.
    if (!item) return;
    item->transform()->SetParent(hamburgerTransform);
    if (initialTransform) item->transform()->SetPosition(initialTransform->position());
    if (Config() && Config()->isMap_Factory) item->transform()->SetLocalEulerAngles({0, 0, -90});
    SetSortingOrder(item, hamburgerTransform->childCount() - 1);
    // The item is already a child here, so this is its own slot and not that of the item below it.
    const engine::Vector3 end = CalculateHamburgerPosition();
    DataCollection::ObjectDoLocalPath::DoLocalPosition(item, end.x, end.y, end.z, 0.25f, {}, {}, {});
    HamburgerStack.emplace_back(item);
    // Counted at once, while the item is still flying for a quarter of a second, so it can be
    // served before it lands.
    ++hamburgerCount;
    GetFurnitureStatusAndWaiter();
    ShowNoFoodSign();
}

bool CashDesk::HandOverTopItem() {
    Customer* c = customer.Get();
    if (!c) return false;
    // Items destroyed under the desk (a scene unload) leave empty handles; skip them rather than hand out nothing.
    while (!HamburgerStack.empty() && !HamburgerStack.back()) HamburgerStack.pop_back();
    if (HamburgerStack.empty()) return false;
    engine::GameObject* top = HamburgerStack.back().Get();
    HamburgerStack.pop_back();
    // Read before the item goes back to the pool, because the customer's resource call below still
    // needs the place it left from.
    const engine::Vector3 from = top->transform()->position();
    if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(top);
    if (CustomerResource* res = c->customerResource.Get()) {
        // The kind follows the customer's own flag, not the desk's isIceCreamCashDesk.
        const int kind = c->isIceCreamCustomer ? 4 : 0;
        if (c->customerType == CustomerType::Vip)
            res->VipCustomerAddResource(kind, from, c);
        else
            res->NormalCustomerAddResource(kind, from, c);
    }
    // Clamped because the count is kept separately from the stack, and a pop must not take it
    // below zero.
    hamburgerCount = std::max(0, hamburgerCount - 1);
    if (c->foodCount > 0) --c->foodCount;
    // At level 1 the amount passed is 0, whatever moneyValue holds; from level 2 on it is
    // moneyValue.
    if (MoneyManager* m = MoneyManager::Instance())
        m->CreateMoney(5, createMoneyPoint.Get(), furnitureLevel > 1 ? moneyValue : 0, 5,
                       c->customerType == CustomerType::Vip);
    return true;
}

void CashDesk::CustomerTakeFood() {
    Customer* c = customer.Get();
    if (!c || c->foodCount <= 0 || c->customerState == CustomerState::WaitingChair) return;
    if (isFirstTip) {
        isFirstTip = false;
        if (arrow2) arrow2->SetActive(false);
        HudLink::UpdateTip("9999");
    }
    if (HandOverTopItem()) {
        if (firstCustomerCount < 1) isNeedFirstCustomer = false;
        if (CashSave* save = cashSave.Get()) save->UpdateStatus();
    }
    GetFurnitureStatusAndWaiter();
    ShowNoFoodSign();
}

void CashDesk::WaiterTakeFood() {
    // The callers check HadCustomer; the desk also refuses a customer who needs nothing more, so a late call cannot
    // over-serve.
    Customer* c = customer.Get();
    // The order of the tests matters: foodCount is checked, HandOverTopItem lowers it, and the
    // last test reads the lowered value. A customer who needs 1 drops to 0 and is finished; one
    // who needs 2 drops to 1 and stays at the desk.
    if (c && c->foodCount > 0 && HandOverTopItem() && c->foodCount < 1) {
        HadCustomer = false;
        if (c->foodSign) c->foodSign->SetActive(false);
        // Stops a delay still pending, so at most one state change is waiting for this desk.
        findChairDelay_.Stop();
        findChairDelay_ = engine::ActionKit::Delay(kFindChairDelay, [this] {
                              // The customer is looked up when the delay ends, not captured now;
                              // if the desk has none by then, nothing happens.
                              if (Customer* now = customer.Get(); now && now->customerFSM)
                                  now->customerFSM->ChangeFSMStatus(CustomerState::FindingChair);
                          }).Start(this);
    }
    // Must be cleared before the status call, whose test keeps the desk off the list while
    // isCashing is set.
    isCashing = false;
    GetFurnitureStatusAndWaiter();
    ShowNoFoodSign();
}

void CashDesk::GetFurnitureStatusAndWaiter() {
    const Customer* c = customer.Get();
    // The desk is listed while there is both food and a customer who still needs some, and nobody
    // is serving yet: no hired cashier, no serving under way, no waiter with a claim. Setting or
    // clearing any of these fields has no effect on the list until this method runs again.
    const bool join = c && hamburgerCount > 0 && c->foodCount != 0 && !isCreateCasher && gameObject()->activeSelf() &&
                      !isCashing && !waiter;
    CashSave* save = cashSave.Get();
    if (!save) return;
    if (join)
        JoinList(save->InteractiveCashDeskList, this);
    else
        LeaveList(save->InteractiveCashDeskList, this);
}

void CashDesk::RebuildHamburger(int count) {
    if (!hamburgerTransform) return;
    PoolsManager* pools = PoolsManager::Instance();
    // Goes from the last child to the first, so the indexes still to visit stay right even if a
    // child leaves the list when destroyed.
    for (int i = hamburgerTransform->childCount() - 1; i >= 0; --i)
        engine::Destroy(hamburgerTransform->GetChild(i)->gameObject());
    HamburgerStack.clear();
    for (int i = 0; i < count && pools; ++i) {
        engine::GameObject* item = pools->GetObjectFromPoolWithName(ItemPoolName());
        if (!item) break;
        SetSortingOrder(item, i);
        // Parented before it is placed, because CalculateHamburgerPosition counts the children to
        // find the slot.
        item->transform()->SetParent(hamburgerTransform);
        item->transform()->SetLocalPosition(CalculateHamburgerPosition());
        HamburgerStack.emplace_back(item);
    }
    // The sign follows hamburgerCount, not the number of items rebuilt here.
    ShowNoFoodSign();
}

void CashDesk::RebuildSprite() {
    FurnitureSpriteManager::ShowLevelSprite(&FurnitureSpriteManager::cashSprites, selfSpriteRender.Get(),
                                            furnitureLevel, spriteIndex);
}

void CashDesk::ShowNoFoodSign() {
    if (obj_NoFoodSign) obj_NoFoodSign->SetActive(hamburgerCount == 0);
}

}  // namespace gg
