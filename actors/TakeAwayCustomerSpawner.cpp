/*
 * Two timers decide when a take-away customer appears, and one routine takes it from the pool and
 * sets it up. The first-arrival timer runs out once and switches on the repeat timer, which counts
 * only while no customer is present. The presence flag and current_ are set together and keep the
 * number at one.
 */
#include "actors/TakeAwayCustomerSpawner.h"

#include "actors/TakeAwayCustomer.h"
#include "actors/customer/CustomerResource.h"
#include "core/PoolsManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace gg {

namespace {

engine::Vector3 PositionOf(const engine::Ref<engine::Transform>& t, const engine::Vector3& fallback) {
    return t ? t->position() : fallback;
}

}  // namespace

void TakeAwayCustomerSpawner::Update() {
    // A customer destroyed on its way (its object gone with something else) is no longer present.
    if (isCreateTakeAwayCustomer && !current_) isCreateTakeAwayCustomer = false;
    if (isStartCreateTakeAwayCustomerTimeCounter) {
        if (timeCounter < time) {
            timeCounter += engine::Time::deltaTime();
        } else {
            timeCounter = 0;
            isStartCreateTakeAwayCustomerTimeCounter = false;
            isStartDelayTimeCounter = true;
            CreateTakeAwayCustomer();
        }
    }
    // Counting pauses while a customer is present. The counter is zeroed before the attempt, so a
    // creation that fails is followed by another full delayTime.
    if (!isCreateTakeAwayCustomer && isStartDelayTimeCounter) {
        if (delayTimeCounter < delayTime) {
            delayTimeCounter += engine::Time::deltaTime();
        } else {
            delayTimeCounter = 0;
            CreateTakeAwayCustomer();
        }
    }
}

void TakeAwayCustomerSpawner::CreateTakeAwayCustomer() {
    // Switched on again while one is present (the progression and a restore both do it): still only one.
    if (isCreateTakeAwayCustomer && current_) return;
    PoolsManager* pools = PoolsManager::Instance();
    engine::GameObject* go = pools ? pools->GetObjectFromPoolWithName("CustomerTakeAway") : nullptr;
    TakeAwayCustomer* customer = go ? go->GetComponent<TakeAwayCustomer>() : nullptr;
    // An object without the component goes back to the pool, and the presence flag stays false so
    // that the repeat timer can try again.
    if (!customer) {
        if (go && pools) pools->ReturnObjectToPool(go);
        return;
    }
    go->transform()->SetLocalPosition({});
    go->transform()->SetLocalScale({1, 1, 1});
    customer->BeginVisit();
    if (CustomerResource* hands = customer->customerResource.Get()) hands->DestroyHeld();
    // Read after the position reset above, so a point that is not set falls back to the starting
    // place.
    const engine::Vector3 here = go->transform()->position();
    customer->targetTran = PositionOf(targetTran, here);
    customer->leaveToDoorTran = PositionOf(leaveToDoorTran, here);
    customer->doorLeaveToDestroyTran = PositionOf(doorLeaveToDestroyTran, here);
    // The upper bound is exclusive, hence the + 1: Range(18, 23) gives 18 to 22. Both counts start
    // equal because nothing has been handed over yet.
    customer->takeAwayCount = customer->takeAwayNumber = engine::Random::Range(kMinOrder, kMaxOrder + 1);
    customer->SetDestination(customer->targetTran);
    if (engine::Animator* a = customer->anim.Get()) a->SetBool("run", true);
    customer->takeAwayCustomerSpawner = this;
    customer->takeAwayCustomerStatus = TakeAwayCustomerStatus::Coming;
    isCreateTakeAwayCustomer = true;
    current_ = customer;
}

}  // namespace gg
