/*
 * Keeps one cash desk's queue filled and in order. A repeating action takes customers from the
 * pool, SpawnOneCustomer gives each its type, order and desk, and UpdateWaitingTransform puts it
 * at the end of the line. customerList and customerWaitingList run side by side, head first: a
 * departure removes the first customer but the last place, and the rest walk forward. While a
 * phone call holds the queue, departures are only counted, and EndTalkingPhone settles them.
 * Update runs the waits after which a VIP or big eater may come again.
 */
#include "actors/CustomerSpawner.h"

#include <algorithm>

#include "actors/SpecialEvents.h"
#include "actors/customer/Customer.h"
#include "actors/customer/CustomerAnimation.h"
#include "actors/customer/CustomerFSM.h"
#include "core/HudLink.h"
#include "core/PoolsManager.h"
#include "data/AppConfig.h"
#include "engine/core/ObjectOps.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/save/CashSave.h"

namespace gg {

CustomerSpawner* CustomerSpawner::Find(bool isIceCreamSpawner) {
    // Customers ask every frame; a search by name walks the whole scene, so the last answer is kept while it holds.
    static engine::Ref<CustomerSpawner> found[2];
    const char* name = isIceCreamSpawner ? "IceCustomerSpawner" : "CustomerSpawner";
    engine::Ref<CustomerSpawner>& last = found[isIceCreamSpawner ? 1 : 0];
    // The kept spawner is used again only while its object is active and still carries the name.
    // Otherwise the search runs, and a miss is kept as null, so the next call searches again.
    if (CustomerSpawner* s = last.Get(); s && s->gameObject()->activeInHierarchy() && s->gameObject()->name() == name)
        return s;
    engine::GameObject* holder = engine::GameObject::Find(name);
    last = holder ? holder->GetComponent<CustomerSpawner>() : nullptr;
    return last.Get();
}

// Presets the desk that SpawnOneCustomer falls back on when none is registered at its index. The
// number of desks must match exactly: index 1 with two desks for ice cream, index 0 with one for
// burgers; otherwise cashDesk stays as it was.
void CustomerSpawner::Start() {
    const CashSave* save = Desks();
    const int desks = save ? static_cast<int>(save->cashDeskSaveList.size()) : 0;
    if (isIceCream && desks == 2) cashDesk = RegisteredDesk(1);
    if (!isIceCream && desks == 1) cashDesk = RegisteredDesk(0);
}

CashSave* CustomerSpawner::Desks() {
    if (!cashSave) cashSave = engine::FindObjectOfType<CashSave>(true);
    return cashSave.Get();
}

CashDesk* CustomerSpawner::RegisteredDesk(int index) {
    const CashSave* save = Desks();
    return save ? save->DeskAt(index) : nullptr;
}

void CustomerSpawner::Update() {
    const float dt = engine::Time::deltaTime();
    if (isOpenCalculateNextGetDaWeiWangArrivalTime) {
        nextGetDaWeiWangArrivalTimeCounter += dt;
        if (nextGetDaWeiWangArrivalTimeCounter >= static_cast<float>(nextGetDaWeiWangArrivalTime)) {
            nextGetDaWeiWangArrivalTimeCounter = 0;
            // Clearing the "had" flag is what lets DrawSkin offer the big eater again; the wait
            // itself switches off until the next OpenCalculateNextGetDaWeiWangArrivalTime.
            isOpenCalculateNextGetDaWeiWangArrivalTime = isHadDaWeiWangCustomer = isGetDaWeiWangLeave = false;
        }
    }
    if (isOpenCalculateNextGetVipArrivalTime) {
        nextGetVipArrivalTimeCounter += dt;
        if (nextGetVipArrivalTimeCounter >= static_cast<float>(nextGetVipArrivalTime)) {
            nextGetVipArrivalTimeCounter = 0;
            isOpenCalculateNextGetVipArrivalTime = isHadVipCustomer = isGetVipLeave = false;
        }
    }
    // Runs once: when the flag is up this block is skipped and the counter rests at 0.
    if (isOpenCustomerSpecialStatus && !isOpenCustomerSpecialStatusTime) {
        openCustomerSpecialStatusTimeCounter += dt;
        if (openCustomerSpecialStatusTimeCounter >= openCustomerSpecialStatusTime) {
            isOpenCustomerSpecialStatusTime = true;
            openCustomerSpecialStatusTimeCounter = 0;
        }
    }
}

void CustomerSpawner::SpawnCustomer() {
    // The desk's activation and the customer save may both start the loop; one loop serves the queue.
    if (spawnLoop_.IsRunning()) return;
    spawnLoop_ = engine::ActionKit::Repeat(-1)
                     .Condition([this] {
                         // Both counts are needed because a departure held by a call shortens the
                         // list but not SpawnCustomerCount. With 10 counted and 2 held, the list
                         // has 8 entries, yet nobody is spawned until the call ends.
                         return SpawnCustomerCount < maxCustomerCount &&
                                static_cast<int>(customerList.size()) < maxCustomerCount && !isCreating;
                     })
                     .Callback([this] { isCreating = true; })
                     .Sequence([this](engine::ActionSequence& s) { s.Delay(SpawnCustomerInterval); })
                     .Callback([this] {
                         SpawnOneCustomer();
                         // Lowered even when SpawnOneCustomer returned null, so a missing pool or
                         // desk costs one round and the loop tries again.
                         isCreating = false;
                     })
                     .Start(this);
}

// Draws the skin and, on the way, sets cashDeskIndex, which SpawnOneCustomer reads afterwards to
// choose the target desk. The upper bound `end` is exclusive: 5 gives the normal skins 0 to 4, 6
// adds the VIP and 7 the big eater.
int CustomerSpawner::DrawSkin() {
    const int n = kSkinCount;
    int end = n - 2;
    if (isIceCream) {
        cashDeskIndex = 1;
        // Skin 6 is out of reach here: the ice-cream spawner draws at most 0 to 5.
        end = isOpenSpecialCustomer && !isHadVipCustomer ? n - 1 : n - 2;
    } else {
        cashDeskIndex = 0;
        if (isOpenSpecialCustomer) end = !isHadDaWeiWangCustomer ? n : (!isHadVipCustomer ? n - 1 : n - 2);
    }
    customerIndex = engine::Random::Range(0, end);
    return customerIndex;
}

Customer* CustomerSpawner::SpawnOneCustomer() {
    PoolsManager* pools = PoolsManager::Instance();
    CashDesk* desk = RegisteredDesk(isIceCream ? 1 : 0);
    if (!desk) desk = cashDesk.Get();
    // Tested before the pool is asked, so a round without a desk takes no object out of it.
    if (!pools || !desk) return nullptr;
    engine::GameObject* obj = pools->GetObjectFromPoolWithName(isIceCream ? "IceCustomer" : "BurgerCustomer");
    Customer* c = obj ? obj->GetComponent<Customer>() : nullptr;
    if (!c) return nullptr;
    CashDesk* first = RegisteredDesk(0);
    // Both spawners read the opening count from desk 0, and each customer placed at
    // firstCreatePoint uses up one. At zero createPoint takes over.
    if (first && first->isNeedFirstCustomer && first->firstCustomerCount > 0 && firstCreatePoint) {
        obj->transform()->SetParent(firstCreatePoint->transform(), false);
        --first->firstCustomerCount;
    } else if (createPoint) {
        obj->transform()->SetParent(createPoint->transform(), false);
    }
    // The parent was set with local values kept, so a reused object would still carry its old
    // offset; zeroing puts it exactly on the spawn point.
    obj->transform()->SetLocalPosition({0, 0, 0});

    const int skin = DrawSkin();
    // At least 1, so that the ranges below hold a value even before the first star.
    const int level = std::max(1, HudLink::StarLevel());
    int order = 1;
    if (skin <= 4) {
        c->customerType = CustomerType::Normal;
        // At level 3 this gives 1 to 3 items. From level 9 on, draws above 8 are cut to 8.
        order = std::min(engine::Random::Range(1, level + 1), 8);
    } else if (skin == 5) {
        c->customerType = CustomerType::Vip;
        isHadVipCustomer = true;
        vipCustomer = c;
        // At level 3 this gives 1 to 6 items; the cap of 12 first matters at level 10, where 13
        // can be drawn.
        order = std::min(engine::Random::Range(1, level + 4), 12);
    } else {
        c->customerType = CustomerType::DaWeiWang;
        isHadDaWeiWangCustomer = true;
        daWeiWangCustomer = c;
        order = 20;
    }
    customerFoodCount = order;
    if (const AppConfig* cfg = AppConfig::Instance(); cfg && cfg->isMap_Hospital && c->customerAnimation)
        if (engine::Animator* animator = c->customerAnimation->anim.Get()) {
            const auto& controller = c->customerType == CustomerType::DaWeiWang ? daWeiWangCustomerAnimatorController
                                                                                : normalCustomerAnimatorController;
            if (controller) animator->SetRuntimeAnimatorController(controller);
        }

    // A pooled customer may still carry its last visit. A leftover isPhone would stop the move-up
    // loop at this customer.
    c->isPhone = false;
    c->foodCount = c->foodNumber = order;
    if (c->obj_Talk) c->obj_Talk->SetActive(false);
    CashDesk* target = RegisteredDesk(cashDeskIndex);
    if (!target) target = desk;
    c->cashDeskTransform = target->cashDeskTrans;
    c->cashDesk = target;
    // Must be set before UpdateWaitingTransform, which moves this marker to find the newcomer's
    // place.
    customerWaitingArea = target->customerWaitingArea;
    c->isIceCreamCustomer = isIceCream;
    if (c->customerAnimation) c->customerAnimation->InitAnim();

    ++SpawnCustomerCount;
    // Counted from 1, like the i + 1 given at a move-up: with three in the queue the newcomer gets
    // 4.
    c->customerIndex = SpawnCustomerCount;
    if (c->obj_ShowCount) c->obj_ShowCount->SetActive(false);
    UpdateWaitingTransform(c);
    return c;
}

engine::Vector3 CustomerSpawner::MoveMarker(float sign) {
    engine::Transform* marker = customerWaitingArea.Get();
    const AppConfig* cfg = AppConfig::Instance();
    // Without a marker or config nothing moves and the scatter is zero.
    if (!marker || !cfg) return {};
    // The scatter is drawn at every move but only sets the newcomer's place apart: kept on the marker it would add
    // up move after move, and after a few hundred customers the line would start out of the desk's reach.
    const float j = engine::Random::Range(-0.03f, 0.03f);
    engine::Vector3 p = marker->position();
    engine::Vector3 scatter{};
    if (cfg->isMap_Hamburger || cfg->isMap_Hospital) {
        // With isReverse and sign 1, x goes from 2.0 to 1.3; sign -1 brings it back to 2.0.
        p = {p.x + sign * (isReverse ? -kQueueStep : kQueueStep), p.y, 0};
        scatter.y = j;
    } else if (cfg->isMap_Factory) {
        p = {p.x, p.y - sign * kFactoryQueueStep, 0};
        scatter.x = j;
    }
    marker->SetPosition(p);
    return scatter;
}

void CustomerSpawner::UpdateWaitingTransform(Customer* customer) {
    if (!customer) return;
    // The marker steps first and is read afterwards, so the newcomer stands one step past the old
    // end. Read before the step, it would give the place of the customer in front.
    const engine::Vector3 scatter = MoveMarker(1);
    customer->waitingTransform = customerWaitingArea;
    const engine::Vector3 place =
        (customerWaitingArea ? customerWaitingArea->position() : transform()->position()) + scatter;
    customer->SetAgentDestination(place);
    customer->customerSpawner = this;
    customer->chairExitToDoorTransform = chairExitToDoorTransform;
    customer->doorExitToDestroyTransform = doorExitToDestroyTransform;
    customerList.emplace_back(customer);
    // The place is stored with its scatter, so whoever moves up into it later walks to the same
    // point.
    customerWaitingList.push_back(place);
}

void CustomerSpawner::UpdateCustomerWaitTransform(bool isRemoveCustomer) {
    if (customerList.empty()) return;
    if (isRemoveCustomer) {
        customerList.erase(customerList.begin());
        MoveMarker(-1);
    }
    // The flag alone does not mean a call is running: it stays up for 300 s afterwards to block
    // the next one, when the count is already 0. Only with both is the departure held back.
    if (customer_IsTakingPhone && customer_IsTakingPhoneCount != 0) {
        ++customer_ReduceIndex;
    } else {
        --SpawnCustomerCount;
        // The rear place goes, not the front one: with places A, B, C and two customers left,
        // these walk to A and B.
        if (!customerWaitingList.empty()) customerWaitingList.pop_back();
    }
    for (std::size_t i = 0; i < customerList.size() && i < customerWaitingList.size(); ++i) {
        Customer* c = customerList[i].Get();
        if (!c) continue;
        // The caller and everyone behind stay where they are; those ahead have already been moved
        // up.
        if (c->isPhone) break;
        c->SetAgentDestination(customerWaitingList[i]);
        if (c->customerFSM) c->customerFSM->ChangeFSMStatus(CustomerState::GoingToCashDesk);
        c->customerIndex = static_cast<int>(i) + 1;
    }
}

void CustomerSpawner::EndTalkingPhone() {
    // Cleared before the move-up below, which would otherwise count one more held departure
    // instead of releasing it.
    customer_IsTakingPhoneCount = 0;
    engine::ActionKit::Delay(300.0f, [this] { customer_IsTakingPhone = false; }).Start(this);
    for (auto& ref : customerList) {
        Customer* c = ref.Get();
        if (!c || !c->isPhone) continue;
        if (SpecialEvents* events = SpecialEvents::Instance()) events->PhoneCustomerEvent(false, c);
        if (c->customerFSM) c->customerFSM->ChangeFSMStatus(CustomerState::CashDeskLineUp);
        // Has to be down before the move-up, whose loop stops at the first customer still on the
        // phone.
        c->isPhone = false;
        if (c->customerAnimation) {
            c->customerAnimation->TakingPhone = false;
            c->customerAnimation->isIdle = true;
        }
    }
    for (auto& ref : customerList) {
        Customer* c = ref.Get();
        // Only customers behind the caller were kept waiting, so those at or before its index are
        // passed over.
        if (!c || c->customerIndex <= customer_TakingPhone_Index) continue;
        if (c->customerAnimation) c->customerAnimation->PhoneWaiting = false;
        c->ShowParticle(2, false);
    }
    // The departures held during the call are released together: all but one here, the last by the move-up, which
    // also walks the queue forward. Without departures nothing was held and nothing changes.
    if (customer_ReduceIndex > 0) {
        // With 10 counted and 3 departures held, this leaves 8 and drops two places; the move-up
        // takes the third, ending at 7.
        SpawnCustomerCount -= customer_ReduceIndex - 1;
        for (int i = 0; i < customer_ReduceIndex - 1 && !customerWaitingList.empty(); ++i)
            customerWaitingList.pop_back();
        UpdateCustomerWaitTransform(false);
    }
    customer_ReduceIndex = 0;
}

// Starts the wait that Update counts. isHadVipCustomer is left set until nextGetVipArrivalTime
// seconds have passed.
void CustomerSpawner::OpenCalculateNextGetVipArrivalTime() {
    vipCustomer = nullptr;
    isGetVipLeave = true;
    isOpenCalculateNextGetVipArrivalTime = true;
}

void CustomerSpawner::OpenCalculateNextGetDaWeiWangArrivalTime() {
    daWeiWangCustomer = nullptr;
    isGetDaWeiWangLeave = true;
    isOpenCalculateNextGetDaWeiWangArrivalTime = true;
}

// Raises the marks of a call and a sleeper without either taking place.
// customer_IsTakingPhoneCount is left alone, so this block by itself holds back no departures.
void CustomerSpawner::FirstCalculateSpecialStatusTime() {
    customer_IsTakingPhone = true;
    customer_SleepingCount = 1;
    engine::ActionKit::Delay(120.0f, [this] {
        customer_IsTakingPhone = false;
        customer_SleepingCount = 0;
    }).Start(this);
}

// Only lowers the count later; the block exists because the count is already 1 when this is
// called.
void CustomerSpawner::CalculateSleepingTime() {
    engine::ActionKit::Delay(300.0f, [this] { customer_SleepingCount = 0; }).Start(this);
}

}  // namespace gg
