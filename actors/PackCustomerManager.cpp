/*
 * Feeds and orders the shelf queue. A timer in Update spawns pooled customers up to the limit, and
 * each newcomer is given its place, order and exit before it starts walking. A leaving customer
 * calls back to move the rest up. The place list, the customer list and the customer count
 * describe the same queue and are handed together to the step that moves it.
 */
#include "actors/PackCustomerManager.h"

#include <algorithm>

#include "actors/PackCustomer.h"
#include "actors/QueueLine.h"
#include "actors/customer/CustomerResource.h"
#include "core/HudLink.h"
#include "core/PoolsManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/ObjectOps.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/SelfPack.h"
#include "restaurant/save/BurgerMachineSave.h"

namespace gg {

// Index 2 is the third machine. The search includes inactive objects, so the machine's own active
// state decides the answer.
bool PackCustomerManager::ThirdMachineActive() {
    const BurgerMachineSave* machines = engine::FindObjectOfType<BurgerMachineSave>(true);
    const HamburgerMachine* third = machines ? machines->MachineAt(2) : nullptr;
    return third && third->gameObject()->activeInHierarchy();
}

void PackCustomerManager::Update() {
    // The timer does not run at the limit. It was zeroed by the last spawn, so a place freed later
    // is filled only after a full interval, 6 s by default.
    if (!isCreatePackCustomer || currentPackCustomerCount >= currentPackCustomerMaxCount) return;
    if (time < static_cast<float>(createPackCustomerInterval)) {
        time += engine::Time::deltaTime();
        return;
    }
    // Zeroed before the attempt: if the pool yields nothing, the next try comes an interval later,
    // not in the next frame.
    time = 0;
    Spawn();
}

void PackCustomerManager::Spawn() {
    PoolsManager* pools = PoolsManager::Instance();
    engine::GameObject* go = pools ? pools->GetObjectFromPoolWithName("PackCustomer") : nullptr;
    PackCustomer* customer = go ? go->GetComponent<PackCustomer>() : nullptr;
    if (!customer) return;
    go->transform()->SetParent(createTran);
    go->transform()->SetLocalScale({1, 1, 1});
    go->SetActive(true);
    // The range excludes its upper end, so the draw is 0 or 1, and 1 means ice cream.
    customer->isIceCreamCustomer = ThirdMachineActive() && engine::Random::Range(0, 2) == 1;
    customer->selfPack = engine::FindObjectOfType<SelfPack>();
    go->transform()->SetLocalPosition({});
    // A pooled customer starts its visit afresh: its pauses from the start and empty hands.
    customer->time = 0;
    if (CustomerResource* hands = customer->customerResource.Get()) hands->Clear();
    ++currentPackCustomerCount;
    UpdateWaitingTran(*customer);
}

// At star level 3 the order is 1 to 3 items. A level of 0 or less is raised to 1, which gives
// exactly 1 item, so an order is never empty.
int PackCustomerManager::SelectCarFoodCount(const PackCustomer& packCustomer) {
    if (packCustomer.customerType == CustomerType::DaWeiWang) return 20;
    return engine::Random::Range(1, std::max(1, HudLink::StarLevel()) + 1);
}

void PackCustomerManager::UpdateWaitingTran(PackCustomer& customer) {
    engine::Transform* marker = waitingTran.Get();
    if (!marker) return;
    customer.waitingTran = JoinQueue(*marker, {kQueueStep, 0, 0}, packCustomerWaitingTranList);
    customer.targetTran = targetTran ? targetTran->position() : marker->position();
    // Without an exit marker the customer leaves to where it stands now, which for a newcomer is
    // the spawn point.
    customer.leaveTran = leaveTran ? leaveTran->position() : customer.transform()->position();
    customer.packageNumber = customer.packageCount = SelectCarFoodCount(customer);
    // Must follow the count: the sign is hidden, but its text and picture are already written for
    // the new order.
    customer.ShowPackage(false, customer.isIceCreamCustomer);
    customer.packCustomerStatus = PackCustomerStatus::Coming;
    customer.packCustomerManager = this;
    if (engine::Animator* a = customer.anim.Get()) a->SetBool("run", true);
    customer.MoveToTarget();
    packCustomerList.emplace_back(&customer);
}

// Each customer moved goes back to Coming, so on arrival it passes through Waiting again, where
// its distance to the ordering spot is tested anew.
void PackCustomerManager::UpdateCustomerWaitingTran() {
    MoveQueueUp(packCustomerList, packCustomerWaitingTranList, waitingTran.Get(), {kQueueStep, 0, 0},
                currentPackCustomerCount, [](PackCustomer& c, const engine::Vector3& place) {
                    if (engine::Animator* a = c.anim.Get()) a->SetBool("run", true);
                    c.waitingTran = place;
                    c.MoveToTarget();
                    c.packCustomerStatus = PackCustomerStatus::Coming;
                });
}

}  // namespace gg
