/*
 * Steps one customer through its visit by a status switch that runs only in frames where the agent
 * has arrived, so walking needs no status checks of its own. PackCustomerManager fills in the
 * places, the order size and the Coming status before the walk starts. At the ordering spot the
 * customer registers with the shelf, then watches packageCount, which is not lowered here, until
 * it reaches zero. It then frees the shelf, has the manager move the queue up, and goes back to
 * the pool at the exit.
 */
#include "actors/PackCustomer.h"

#include "actors/PackCustomerManager.h"
#include "actors/customer/CustomerResource.h"
#include "core/PoolsManager.h"
#include "data/AppConfig.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "restaurant/furniture/SelfPack.h"

namespace gg {

// References set beforehand are kept; only empty ones are looked up. The agent may move the object
// but not turn it.
void PackCustomer::Awake() {
    if (!agent) agent = GetComponent<engine::NavMeshAgent>();
    if (!anim) anim = GetComponent<engine::Animator>();
    if (engine::NavMeshAgent* a = agent.Get()) {
        a->updateRotation = false;
        a->updateUpAxis = false;
    }
    if (packageSign) packageSign->SetActive(false);
}

void PackCustomer::SetAnim(const char* flag, bool value) {
    if (engine::Animator* a = anim.Get()) a->SetBool(flag, value);
}

// A path still being computed counts as not arrived, so a distance read before the new path exists
// cannot end a walk early. Without an agent the answer is false and the visit stands still.
bool PackCustomer::ReachedDestinationOrGaveUp() const {
    const engine::NavMeshAgent* a = agent.Get();
    return a && !a->pathPending() && a->remainingDistance() < 0.1f;
}

float PackCustomer::GetDistance(const engine::Vector3& startPoint, const engine::Vector3& endPoint) {
    return engine::Vector3::Distance(startPoint, endPoint);
}

void PackCustomer::Update() {
    if (!ReachedDestinationOrGaveUp()) return;
    SelfPack* shelf = selfPack.Get();
    switch (packCustomerStatus) {
        case PackCustomerStatus::Coming:
            packCustomerStatus = PackCustomerStatus::Waiting;
            break;
        // Reached at whichever queue place the customer stopped. Places are 0.7 apart and the
        // limit is 0.25, so only the one at the ordering spot goes on; the next in line stays here
        // until the queue moves up.
        case PackCustomerStatus::Waiting:
            SetAnim("run", false);
            if (GetDistance(transform()->position(), targetTran) < kOrderDistance)
                packCustomerStatus = PackCustomerStatus::Thinking;
            break;
        case PackCustomerStatus::Thinking:
            SetAnim("Thinking", true);
            // With frames of 0.5 s, four of them bring time to 2 and the fifth goes on to the
            // order.
            if (time < kThinkSeconds) {
                time += engine::Time::deltaTime();
                if (thinkSign) thinkSign->SetActive(true);
                break;
            }
            SetAnim("Thinking", false);
            packCustomerStatus = PackCustomerStatus::WaitingFood;
            // The same counter times the leaving delay below, so it must start again from zero.
            time = 0;
            if (thinkSign) thinkSign->SetActive(false);
            ShowPackage(true, isIceCreamCustomer);
            if (shelf) {
                shelf->customer = this;
                shelf->GetFurnitureStatusAndWaiter();
            }
            break;
        case PackCustomerStatus::WaitingFood:
            // time stands still while items are owed, so the 0.8 s pause starts only once the
            // count is zero.
            if (packageCount > 0) {
                ShowPackage(true, isIceCreamCustomer);
                if (shelf) shelf->updatePack = true;
                break;
            }
            if (time < kLeaveDelay) {
                ShowPackage(false, isIceCreamCustomer);
                time += engine::Time::deltaTime();
                break;
            }
            if (shelf) {
                shelf->updatePack = false;
                shelf->time = 0;
                // The shelf is released only if it still points here; a customer registered since
                // then keeps its place.
                if (shelf->customer.Get() == this) shelf->customer.Reset();
            }
            packCustomerStatus = PackCustomerStatus::Leaving;
            MoveToLeave();
            if (PackCustomerManager* manager = packCustomerManager.Get()) manager->UpdateCustomerWaitingTran();
            SetAnim("hold", false);
            SetAnim("holdRun", true);
            break;
        case PackCustomerStatus::Leaving:
            // Arrival by the agent's measure is not enough: the object goes back to the pool only
            // within 0.1 of the exit itself.
            if (GetDistance(transform()->position(), leaveTran) >= 0.1f) break;
            // The carried items go with the visit; the next visit starts with empty hands and an empty stack.
            if (CustomerResource* hands = customerResource.Get()) hands->Clear();
            if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(gameObject());
            break;
    }
}

void PackCustomer::ShowPackage(bool isActive, bool isIceCream) {
    // Called every frame while the customer waits: only what changed is written.
    if (packageSign && packageSign->activeSelf() != isActive) packageSign->SetActive(isActive);
    // Neither -1 matches an order's count or a kind of 0 or 1, so the first call always fills the
    // display. Visibility is handled above, outside this test.
    if (shownCount_ == packageCount && shownIceCream_ == static_cast<int>(isIceCream)) return;
    shownCount_ = packageCount;
    shownIceCream_ = static_cast<int>(isIceCream);
    packageCountText = std::to_string(packageCount);
    if (engine::SpriteRenderer* picture = signSpriteRenderer.Get()) {
        const AppConfig* cfg = AppConfig::Instance();
        // Other maps keep the position the picture already has.
        if (cfg && cfg->isMap_Hospital)
            picture->transform()->SetLocalPosition({-0.196f, isIceCream ? -0.113f : -0.067f, 0});
        else if (cfg && cfg->isMap_Factory)
            picture->transform()->SetLocalPosition({-0.2f, 0, 0});
        picture->sprite = isIceCream ? iceCreamSprite : burgerSprite;
    }
}

void PackCustomer::MoveToLeave() {
    if (engine::NavMeshAgent* a = agent.Get()) a->SetDestination(leaveTran);
    // The mirroring is relative, so a second call in one visit would turn the picture back. Spawn
    // resets the scale to 1 for the next visit.
    const engine::Vector3 s = transform()->localScale();
    transform()->SetLocalScale({-s.x, s.y, 0});
}

void PackCustomer::MoveToTarget() {
    if (engine::NavMeshAgent* a = agent.Get()) a->SetDestination(waitingTran);
}

}  // namespace gg
