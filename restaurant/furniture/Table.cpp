/*
 * Runs a table through its cycle: food is put down, seated customers eat it, each item eaten
 * leaves money and garbage, and clearing the garbage frees the chairs. Update drives the eating,
 * and EatStep turns food into garbage one item at a time. The flag foodIsEmpty separates the
 * phases: while it is set nobody eats and TakeGarbage may work, and clearing the last garbage
 * resets it. Food and garbage each have a count and a stack of pooled objects, and the counts
 * decide when the table is offered for cleaning.
 */
#include "restaurant/furniture/Table.h"

#include <algorithm>
#include <string>

#include "actors/customer/Customer.h"
#include "core/HudLink.h"
#include "core/PoolsManager.h"
#include "data/AppConfig.h"
#include "data/ObjectDoLocalPath.h"
#include "data/RemoveCloneString.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/FurnitureSpriteManager.h"
#include "restaurant/furniture/GarbageBin.h"
#include "restaurant/furniture/InteractiveList.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/money/MoneyManager.h"
#include "restaurant/save/GarbageBinSave.h"
#include "restaurant/save/TableSave.h"

namespace gg {

namespace {

const AppConfig* Config() {
    return AppConfig::Instance();
}

void SetSortingOrder(engine::GameObject* obj, int order) {
    if (auto* sr = obj->GetComponent<engine::SpriteRenderer>()) sr->sortingOrder = order;
}

GarbageBin* FirstGarbageBin() {
    GarbageBinSave* bins = GarbageBinSave::Instance();
    return bins ? bins->FirstBin() : nullptr;
}

// The opposite of the state RebuildTable gives the chairs of a dirty table, where they are full
// and cannot be used.
void FreeChair(Chair* c) {
    c->isCanGo = true;
    c->isFull = false;
}

}  // namespace

void Table::Awake() {
    RegisterWithSave(tableSave, this, "Table");
    // Searched for among the children only when no collider has been assigned.
    if (!moneyCollider) moneyCollider = gameObject()->GetComponentInChildren<MoneyCollider>(true);
    GetFurnitureStatusAndWaiter();
    if (Config() && Config()->isMap_Hospital && scannerAnimation) scannerAnimation->SetActive(false);
}

void Table::OnEnable() {
    speed = GetSpeed(furnitureName, furnitureLevel, isMost);
    moneyValue = GetMoneyValue(furnitureName, furnitureLevel, isMost);
}

void Table::Start() {
    // A new table overwrites the speed and money value that OnEnable looked up for its level.
    if (isFirstCreate) {
        speed = 5;
        moneyValue = 1;
        furnitureLevel = 1;
        PlayAnimation(gameObject());
    }
}

void Table::Update() {
    // Eating needs every chair taken, no sleeper, no DaWeiWang customer with food of his own left,
    // and food on the table. Otherwise the bite clock simply stands still.
    if (!isEating || !ChairIsFull() || chairHadSleepCustomer || ChairHadDaWeiWangCustomer() || foodIsEmpty) return;
    if (CustomerOnTheWay()) return;
    EatStep();
}

// A taken chair is not enough: its customer must also be eating, sleeping or waiting for special
// food. One customer in another state holds up the whole table, while chairs without a customer
// are passed over.
bool Table::CustomerOnTheWay() const {
    for (const auto& c : chairs) {
        const Customer* cu = c ? c->customer.Get() : nullptr;
        if (!cu) continue;
        const CustomerState s = cu->customerState;
        if (s != CustomerState::Eating && s != CustomerState::Sleeping && s != CustomerState::SpecialWaitingFood)
            return true;
    }
    return false;
}

void Table::EatStep() {
    // A table with nothing to eat pays nothing.
    if (foodCount < 1) {
        eatingTimeCounter = 0;
        foodIsEmpty = true;
        return;
    }
    // The boost halves the time per item: a speed of 5 gives one item every 5 s, or every 2.5 s
    // with the boost.
    const int divisor = HudLink::EatSpeedBoost() ? 2 : 1;
    isOpenEatFoodSpeed = divisor;
    const float interval = speed / static_cast<float>(divisor);
    if (eatingTimeCounter < interval) {
        eatingTimeCounter += engine::Time::deltaTime();
        if (eatingTimeCounter >= interval) {
            eatingTimeCounter = 0;
            --foodCount;
            // Money is made for each item eaten, not once per meal.
            if (MoneyManager* m = MoneyManager::Instance()) m->RebuildMoney(4, moneyPoint.Get(), 4);
            while (!foodStack.empty() && !foodStack.back()) foodStack.pop_back();
            if (!foodStack.empty()) {
                engine::GameObject* top = foodStack.back().Get();
                // The garbage starts where the eaten item lay, so this must come before the item
                // goes back to the pool.
                AddGarbage(top->transform()->position());
                foodStack.pop_back();
                if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(top);
            } else {
                // No live food object is left although the count said so; setting it to 0 ends the
                // meal.
                foodCount = 0;
            }
        }
    } else {
        // Reached when the interval shrinks below the time already counted. With 3 s counted, a
        // boost that cuts 5 s to 2.5 s leads here: the clock restarts and nothing is eaten on this
        // frame.
        eatingTimeCounter = 0;
    }
    foodIsEmpty = foodCount < 1;
    // The last item eaten leaves garbage and no food: the clearing job is offered at once.
    if (foodIsEmpty) GetFurnitureStatusAndWaiter();
}

// Counts afresh on every call and leaves the result in chairFullCount. An empty chair slot in the
// list still adds to the size, so such a table never counts as full.
bool Table::ChairIsFull() {
    chairFullCount = 0;
    for (auto& c : chairs)
        if (c && c->isFull) ++chairFullCount;
    return chairFullCount == static_cast<int>(chairs.size());
}

// With several such customers the last one in chair order is kept, and only his food decides the
// result. The count is tested first so that a customer remembered from an earlier call has no say.
bool Table::ChairHadDaWeiWangCustomer() {
    chairDaWeiWangCustomerCount = 0;
    for (auto& c : chairs) {
        Customer* cu = c ? c->customer.Get() : nullptr;
        if (cu && cu->customerType == CustomerType::DaWeiWang) {
            ++chairDaWeiWangCustomerCount;
            daWeiWangCustomer = cu;
        }
    }
    return chairDaWeiWangCustomerCount > 0 && daWeiWangCustomer && daWeiWangCustomer->foodCount > 0;
}

// The hamburger map places by the count before this item, the others by the children of the food
// point, where the new item must already hang. The third item lies at 2 * 0.19 = 0.38 on the
// hamburger map and at 2 * 0.15 = 0.30 on the hospital map.
engine::Vector3 Table::FoodPosition(int countBefore) const {
    const AppConfig* cfg = Config();
    const int n = foodPointTransform ? foodPointTransform->childCount() - 1 : 0;
    if (!cfg) return {};
    if (cfg->isMap_Hamburger) return {0, static_cast<float>(countBefore) * 0.19f, 0};
    if (cfg->isMap_Hospital) return {0, static_cast<float>(n) * 0.15f, 0};
    if (cfg->isMap_Factory) return {0, static_cast<float>(n) * 0.115f, 0};
    return {};
}

// The number c includes the new piece. The first piece therefore lies at 0.19 on the hamburger map
// but at 0 on the hospital and factory maps.
engine::Vector3 Table::GarbagePosition(int c) const {
    const AppConfig* cfg = Config();
    if (!cfg) return {};
    if (cfg->isMap_Hamburger) return {0, static_cast<float>(c) * 0.19f, 0};
    if (cfg->isMap_Hospital) return {0, static_cast<float>(c - 1) * 0.15f, 0};
    if (cfg->isMap_Factory) return {0, static_cast<float>(c - 1) * 0.115f, 0};
    return {};
}

// The given object serves only as a pattern: its name picks the pool and its position is the start
// of the flight. It is neither moved nor returned here, so it stays the caller's to deal with.
void Table::AddBurger(engine::GameObject* obj) {
    PoolsManager* pools = PoolsManager::Instance();
    if (!obj || !pools || !foodPointTransform) return;
    engine::GameObject* food = pools->GetObjectFromPoolWithName(obj->name());
    if (!food) return;
    food->transform()->SetParent(foodPointTransform);
    food->transform()->SetPosition(obj->transform()->position());
    SetSortingOrder(food, foodPointTransform->childCount() + 1);
    if (Config() && Config()->isMap_Factory) food->transform()->SetLocalEulerAngles({0, 0, -90});
    foodStack.emplace_back(food);
    const engine::Vector3 end = FoodPosition(foodCount);
    DataCollection::ObjectDoLocalPath::DoLocalPosition(food, end.x, end.y, end.z, 0.2f, {}, {}, {});
    // Counted at once, so the next item, even one put down in the same frame, takes the next slot.
    ++foodCount;
}

void Table::AddGarbage(const engine::Vector3& from) {
    PoolsManager* pools = PoolsManager::Instance();
    if (!pools || !garbagePointTransform) return;
    engine::GameObject* g = pools->GetObjectFromPoolWithName("Garbage");
    if (!g) return;
    g->transform()->SetParent(garbagePointTransform);
    g->transform()->SetPosition(from);
    const int c = garbagePointTransform->childCount();
    // Sorting order follows the child count, so a later piece is drawn over the earlier ones.
    SetSortingOrder(g, c + 1);
    garbageStack.emplace_back(g);
    const engine::Vector3 end = GarbagePosition(c);
    DataCollection::ObjectDoLocalPath::DoLocalPosition(g, end.x, end.y, end.z, 0.2f, {}, {}, {});
    ++garbageCount;
}

// Empty hands may always start clearing once the food is gone. A player already carrying something
// needs garbage on top, garbage on this table and no more than kMaxCarried items in hand.
void Table::TakeGarbage() {
    if (!foodIsEmpty) return;
    DailyResourceManager* player = DailyResourceManager::Instance();
    const int carried = player ? player->CarriedCount() : 0;
    if (carried > 0) {
        const engine::GameObject* top = player->Top();
        const bool topIsGarbage = top && top->name().find("Garbage") != std::string::npos;
        if (!topIsGarbage || garbageCount <= 0 || carried > kMaxCarried) return;
    }
    if (garbageCount > 0 && isNeedTip) {
        // While the tip is still due, one customer left on a chair ends the whole call, so neither
        // the tip nor the clearing starts until the seats are empty.
        for (auto& c : chairs)
            if (c && c->customer) return;
        if (Table* first = FirstTable(); first && first->arrow) first->arrow->SetActive(false);
        if (GarbageBin* bin = FirstGarbageBin(); bin && bin->arrow) bin->arrow->SetActive(true);
        HudLink::UpdateTip("0013");
        isNeedTip = false;
    }
    // With no garbage left this still runs: the loop is skipped and the chairs are freed straight
    // away.
    StartCoroutine(IETakeGarbage(garbageCount));
}

// Hands over one piece every 0.1 s, up to the number present at the start. Each accepted
// TakeGarbage call starts another run, so runs can overlap; they share the stack and garbageCount,
// and the loop tests again after each wait what is still there.
engine::Routine Table::IETakeGarbage(int count) {
    while (count > 0 && garbagePointTransform && garbagePointTransform->childCount() > 0) {
        while (!garbageStack.empty() && !garbageStack.back()) garbageStack.pop_back();
        if (garbageStack.empty()) break;
        engine::GameObject* top = garbageStack.back().Get();
        if (DailyResourceManager* player = DailyResourceManager::Instance())
            player->AddDailyResourceFrom(static_cast<int>(ResourceKind::Garbage), {1, 1, 0},
                                         top->transform()->position());
        garbageStack.pop_back();
        if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(top);
        --garbageCount;
        --count;
        co_await engine::WaitForSeconds{0.1f};
    }
    // The chairs are freed only when no garbage is left, not when this run has used up its own
    // count.
    if (garbageCount <= 0) {
        garbageCount = 0;
        isCanClean = false;
        foodIsEmpty = false;
        for (auto& c : chairs) {
            if (!c) continue;
            // The chair turns back upright over half a second; the link ends the tween if the
            // chair is destroyed meanwhile.
            engine::DOLocalRotate(c->transform(), {0, 0, 0}, 0.5f).SetLink(c->gameObject());
            FreeChair(c.Get());
        }
    }
    if (DailyResourceManager* player = DailyResourceManager::Instance()) player->isGarbage = true;
    if (TableSave* save = tableSave.Get()) save->UpdateStatus();
}

void Table::FirstClean() {
    if (!isNeedTip || garbageCount <= 0) return;
    // The callback may run after this table is gone, so it holds a reference it can test instead
    // of a bare `this`.
    engine::Ref<Table> self(this);
    auto showTip = [self] {
        Table* table = self.Get();
        if (!table) return;
        if (Table* first = table->FirstTable(); first && first->arrow) first->arrow->SetActive(true);
        HudLink::UpdateTip(std::to_string(engine::SceneManager::GetActiveScene().buildIndex()) + "006");
    };
    // The tip is shown once the camera has reached the first table, so the player sees what it points at.
    HudLink::LookAtObjectThen("TableTwo-01", showTip);
}

// There is a third case in which the list is left as it is: with garbage 2, food 1 and no waiter
// the table neither joins nor leaves.
void Table::GetFurnitureStatusAndWaiter() {
    TableSave* save = tableSave.Get();
    if (!save) return;
    if (garbageCount > 0 && foodCount < 1 && gameObject()->activeSelf() && !waiter)
        JoinList(save->InteractiveTableList, this);
    else if (garbageCount == 0 || waiter)
        LeaveList(save->InteractiveTableList, this);
}

Table* Table::FirstTable() const {
    const TableSave* save = tableSave.Get();
    return save ? save->TableAt(0) : nullptr;
}

// Restores the look and state that garbageCount stands for. Garbage means a finished meal, so the
// chairs stay blocked until it is cleared; without garbage the table is open for guests.
void Table::RebuildTable() {
    if (garbageCount > 0) {
        garbageStack.clear();
        isCanClean = true;
        foodIsEmpty = true;
        PoolsManager* pools = PoolsManager::Instance();
        for (int i = 0; i < garbageCount && pools && garbagePointTransform; ++i) {
            engine::GameObject* g = pools->GetObjectFromPoolWithName("Garbage");
            if (!g) break;
            SetSortingOrder(g, garbagePointTransform->childCount() + 1);
            g->transform()->SetParent(garbagePointTransform);
            garbageStack.emplace_back(g);
            // Placed after the parent is set, because the position is local to the garbage point
            // and the child count must include this piece.
            g->transform()->SetLocalPosition(GarbagePosition(garbagePointTransform->childCount()));
        }
        // On the hamburger map chairs at a dirty table stand turned 10 degrees, left and right
        // ones in opposite directions, except at sofas. Clearing turns them back.
        const bool tilt = Config() && Config()->isMap_Hamburger && !isFaceSofa;
        for (auto& c : chairs) {
            if (!c) continue;
            if (tilt) c->transform()->SetLocalEulerAngles({0, 0, c->isLeft ? 10.0f : -10.0f});
            c->isFull = true;
            c->isCanGo = false;
        }
    } else {
        isCanClean = false;
        foodIsEmpty = false;
        for (auto& c : chairs) {
            if (!c) continue;
            FreeChair(c.Get());
            c->transform()->SetLocalEulerAngles({0, 0, 0});
        }
    }
}

// The first type flag that is set picks the sprite lists. Only a table with isFour has separate
// lists for chairs with isFace and the others; elsewhere both names point to one list.
void Table::RebuildSprite() {
    FurnitureSpriteManager* sm = FurnitureSpriteManager::Instance();
    if (!sm) return;
    const FurnitureSpriteManager::SpriteList* tableList = nullptr;
    const FurnitureSpriteManager::SpriteList* faceChairs = nullptr;
    const FurnitureSpriteManager::SpriteList* otherChairs = nullptr;
    if (isTwo) {
        tableList = &sm->tableTwoSprites;
        faceChairs = otherChairs = &sm->chairCeSprites;
    } else if (isFour) {
        tableList = &sm->tableFourSprites;
        faceChairs = &sm->chairFaceSprites;
        otherChairs = &sm->chairCeSprites;
    } else if (isFaceSofa) {
        tableList = &sm->tableSofaSprites;
        faceChairs = otherChairs = &sm->chairSofaSprites;
    } else if (isHighTable) {
        tableList = &sm->iceTableHighSprites;
        faceChairs = otherChairs = &sm->chairHighCeSprites;
    } else if (isFaceHighTable) {
        tableList = &sm->tableHighSprites;
        faceChairs = otherChairs = &sm->chairHighFaceSprites;
    }
    // The three lists are set together, so this test also covers the chair lists used below.
    if (!tableList) return;
    if (std::string look = FurnitureSpriteManager::LevelSprite(*tableList, furnitureLevel, spriteIndex);
        !look.empty() && selfSpriteRender)
        selfSpriteRender->sprite = look;
    for (auto& c : chairs) {
        if (!c || !c->selfSpriteRenderer) continue;
        const auto& list = c->isFace ? *faceChairs : *otherChairs;
        // An empty result leaves the chair's present sprite in place.
        if (std::string look = FurnitureSpriteManager::LevelSprite(list, furnitureLevel, spriteIndex); !look.empty())
            c->selfSpriteRenderer->sprite = look;
    }
}

}  // namespace gg
