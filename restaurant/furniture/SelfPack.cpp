/*
 * Keeps a shelf with a burger and an ice-cream section and serves the customer standing at it.
 * Stock enters through AddHamburgerFrom and leaves through CustomerTakeFood, which Update calls on
 * a timer. The number of items in a section is read from its holder's children, while a parallel
 * stack of references decides which item is taken next. Most methods handle both sections and
 * choose holder, stack and sorting order by isBurger.
 */
#include "restaurant/furniture/SelfPack.h"

#include "actors/PackCustomer.h"
#include "actors/customer/CustomerResource.h"
#include "core/HudLink.h"
#include "core/PoolsManager.h"
#include "data/AppConfig.h"
#include "data/ObjectDoLocalPath.h"
#include "engine/time/Time.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/InteractiveList.h"
#include "restaurant/furniture/ItemStack.h"
#include "restaurant/money/MoneyManager.h"
#include "restaurant/save/BurgerMachineSave.h"
#include "restaurant/save/SelfPackSaveData.h"

namespace gg {

namespace {

constexpr int kBurgerPool = 0;
constexpr int kIceCreamPool = 4;

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    // Acts only on a change, since Layout calls it every frame.
    if (obj && obj->activeSelf() != on) obj->SetActive(on);
}

/// The layout runs every frame; a section that already stands where it should is left alone.
void Place(const engine::Ref<engine::GameObject>& section, const engine::Vector3& at) {
    if (section && section->transform()->localPosition() != at) section->transform()->SetLocalPosition(at);
}

bool Factory() {
    const AppConfig* cfg = AppConfig::Instance();
    return cfg && cfg->isMap_Factory;
}

}  // namespace

void SelfPack::Awake() {
    moneyValue = GetMoneyValue(furnitureName, furnitureLevel, isMost);
    RegisterWithSave(selfPackSave, this, "SelfPack");
}

void SelfPack::Start() {
    // On a newly created shelf these values replace the money value that Awake worked out from the
    // level.
    if (isFirstCreate) {
        moneyValue = 1;
        furnitureLevel = 1;
        PlayAnimation(gameObject());
    }
}

// Items in flight are included, because they become children of the holder before they start to
// move. A missing holder counts as empty.
int SelfPack::Count(bool isBurger) const {
    const engine::Transform* holder = (isBurger ? hamburgerTransform : iceCreamTransform).Get();
    return holder ? holder->childCount() : 0;
}

bool SelfPack::HasRoom(bool isBurger) const {
    // The ice-cream section takes nothing while it is closed: a hidden item could not fly to its place.
    return Count(isBurger) < kMaxItems && (isBurger || HudLink::SelfPackIceCreamOpen());
}

// Here the index starts at 0, so the first item lies on the holder itself. On the factory map the
// third ice cream (i = 2) is at 0.57, the third burger at 0.23.
engine::Vector3 SelfPack::ItemPosition(bool isBurger, int i) {
    const AppConfig* cfg = AppConfig::Instance();
    float step = 0;
    if (cfg && cfg->isMap_Hamburger)
        step = isBurger ? 0.19f : 0.23f;
    else if (cfg && cfg->isMap_Hospital)
        step = isBurger ? 0.15f : 0.23f;
    else if (cfg && cfg->isMap_Factory)
        step = isBurger ? 0.115f : 0.285f;
    return {0, static_cast<float>(i) * step, 0};
}

void SelfPack::Layout() {
    const bool iceOpen = HudLink::SelfPackIceCreamOpen();
    // The burger section stands in the middle while it is alone and moves left to make room when
    // the ice-cream section opens at 0.35.
    Place(burger, {iceOpen ? -0.35f : 0, 0.75f, 0});
    const bool burgers = Count(true) > 0;
    Show(burgerSign, !burgers);
    Show(burgerTranSign, burgers);
    Show(iceCream, iceOpen);
    if (!iceOpen) return;
    Place(iceCream, {0.35f, 0.75f, 0});
    const bool iceCreams = Count(false) > 0;
    Show(iceCreamSign, !iceCreams);
    Show(iceCreamTranSign, iceCreams);
}

void SelfPack::Update() {
    Layout();
    PackCustomer* c = customer.Get();
    if (!updatePack || !c) return;
    const bool isBurger = !c->isIceCreamCustomer;
    // An empty section holds the clock at zero, so after restocking the customer waits a full
    // interval before the next item.
    if (Count(isBurger) == 0) {
        time = 0;
        return;
    }
    if (time >= kServeInterval) return;
    time += engine::Time::deltaTime();
    // Serving happens on the very frame the clock reaches 0.3 s, and only while the customer still
    // wants something.
    if (time >= kServeInterval && c->packageCount > 0) {
        CustomerTakeFood(isBurger);
        time = 0;
    }
}

void SelfPack::CustomerTakeFood(bool isBurger) {
    PackCustomer* c = customer.Get();
    if (!c) return;
    if (engine::GameObject* item = PopLive(isBurger ? HamburgerStack : IceCreamStack)) {
        if (Factory()) item->transform()->SetLocalEulerAngles({0, 0, -90});
        // The position is saved before the item returns to the pool; the customer's own copy is
        // then added from that point.
        const engine::Vector3 from = item->transform()->position();
        if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(item);
        if (CustomerResource* hands = c->customerResource.Get())
            hands->PackCustomerAddResource(isBurger ? kBurgerPool : kIceCreamPool, from);
    }
    // The old value is compared, so payment comes with the step from 1 to 0: an order of 3 goes to
    // 2, then 1, and pays on the third item.
    if (c->packageCount-- == 1)
        if (MoneyManager* money = MoneyManager::Instance())
            money->CreateMoney(5, createMoneyPoint.Get(), 0, 5, c->customerType == CustomerType::Vip);
}

void SelfPack::AddHamburger(engine::Transform* initialTransform, bool isBurger) {
    AddHamburgerFrom(initialTransform ? initialTransform->position() : transform()->position(), isBurger);
}

// Drops the item silently when the holder is missing, the section holds 50 or the pool gives
// nothing. It does not look at whether the ice-cream section is open; HasRoom does, so ask that
// first.
void SelfPack::AddHamburgerFrom(const engine::Vector3& from, bool isBurger) {
    engine::Transform* holder = (isBurger ? hamburgerTransform : iceCreamTransform).Get();
    if (!holder || holder->childCount() > kMaxItems - 1) return;
    PoolsManager* pools = PoolsManager::Instance();
    engine::GameObject* item = pools ? pools->GetObjectFromPoolWithName(isBurger ? "Hamburger" : "IceCream") : nullptr;
    if (!item) return;
    item->transform()->SetParent(holder);
    item->transform()->SetPosition(from);
    if (Factory()) item->transform()->SetLocalEulerAngles({0, 0, -90});
    (isBurger ? HamburgerStack : IceCreamStack).emplace_back(item);
    int& order = isBurger ? hamburgerSortingOrder : iceCreamSortingOrder;
    // Later items get a higher order and are drawn over earlier ones. The third item gets 3 + 5004
    // = 5007 and, on the hamburger map, flies to index 2 at 0.38.
    order = holder->childCount() + kBaseOrder;
    SetSpriteOrder(item, order);
    const engine::Vector3 end = ItemPosition(isBurger, holder->childCount() - 1);
    DataCollection::ObjectDoLocalPath::DoLocalPosition(item, end.x, end.y, end.z, 0.25f, {}, {}, {});
}

void SelfPack::GetFurnitureStatusAndWaiter() {
    SelfPackSave* save = selfPackSave.Get();
    if (!save) return;
    const bool active = gameObject()->activeSelf();
    // A section with 7 items still asks for more; with 8 it leaves the list.
    if (Count(true) <= kRestockBelow && active)
        JoinList(save->InteractiveSelfPackBurgerList, this);
    else
        LeaveList(save->InteractiveSelfPackBurgerList, this);
    // A scene with fewer than three machines has no ice-cream machine to restock from; a closed ice-cream section
    // asks for nothing.
    BurgerMachineSave* machines = engine::FindObjectOfType<BurgerMachineSave>(true);
    const HamburgerMachine* third = machines ? machines->MachineAt(2) : nullptr;
    const bool iceMachine = third && third->gameObject()->activeSelf();
    if (Count(false) <= kRestockBelow && active && iceMachine && HudLink::SelfPackIceCreamOpen())
        JoinList(save->InteractiveSelfPackIceCreamList, this);
    else
        LeaveList(save->InteractiveSelfPackIceCreamList, this);
}

// Replaces the content of both sections with the given numbers of items, set in place without a
// flight. A section without a holder is skipped and the other is still rebuilt.
void SelfPack::RebuildHamburger(int burgerCount, int iceCreamCount) {
    PoolsManager* pools = PoolsManager::Instance();
    for (const bool isBurger : {true, false}) {
        engine::Transform* holder = (isBurger ? hamburgerTransform : iceCreamTransform).Get();
        if (!holder) continue;
        for (int i = holder->childCount() - 1; i >= 0; --i) engine::Destroy(holder->GetChild(i)->gameObject());
        auto& stack = isBurger ? HamburgerStack : IceCreamStack;
        stack.clear();
        int& order = isBurger ? hamburgerSortingOrder : iceCreamSortingOrder;
        order = kBaseOrder;
        const int count = isBurger ? burgerCount : iceCreamCount;
        for (int i = 0; i < count && pools; ++i) {
            engine::GameObject* item = pools->GetObjectFromPoolWithName(isBurger ? "Hamburger" : "IceCream");
            if (!item) break;
            order = i + kBaseOrder;
            SetSpriteOrder(item, order);
            item->transform()->SetParent(holder);
            // The item is already a child here, so its index is one less than the child count.
            item->transform()->SetLocalPosition(ItemPosition(isBurger, holder->childCount() - 1));
            stack.emplace_back(item);
        }
    }
}

}  // namespace gg
