#include "restaurant/transfer/PutDownBurgerToTakeAwayCustomerCollider.h"

#include "actors/TakeAwayCustomer.h"
#include "actors/customer/CustomerResource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "restaurant/DailyResourceManager.h"

namespace gg {

namespace {

constexpr int kBurger = static_cast<int>(ResourceKind::Hamburger);

}  // namespace

bool PutDownBurgerToTakeAwayCustomerCollider::CountsAsPlayer(const engine::Collider2D* other) const {
    if (!other) return false;
    const engine::GameObject* go = other->gameObject();
    const TakeAwayCustomer* customer = takeAwayCustomer.Get();
    return go->tag != "Waiter" && go->tag == "Player" && customer && customer->ReachedDestinationOrGaveUp();
}

bool PutDownBurgerToTakeAwayCustomerCollider::CanReceive(int kind) const {
    const TakeAwayCustomer* customer = takeAwayCustomer.Get();
    return kind == kBurger && customer && customer->takeAwayCount > 0;
}

void PutDownBurgerToTakeAwayCustomerCollider::Receive(engine::Transform* item) {
    TakeAwayCustomer* customer = takeAwayCustomer.Get();
    if (!customer || !item) return;
    if (CustomerResource* hands = customer->customerResource.Get())
        hands->TakeAwayCustomerAddResource(kBurger, item->position(), customer);
    --customer->takeAwayCount;
}

void PutDownBurgerToTakeAwayCustomerCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!CountsAsPlayer(other)) return;
    StopCoroutine(routine_);
    routine_ = StartCoroutine(IEPutDownBurgerToTakeAwayCustomer());
}

void PutDownBurgerToTakeAwayCustomerCollider::OnTriggerExit2D(engine::Collider2D* other) {
    if (!CountsAsPlayer(other)) return;
    StopCoroutine(routine_);
}

engine::Routine PutDownBurgerToTakeAwayCustomerCollider::IEPutDownBurgerToTakeAwayCustomer() {
    const DailyResourceManager* start = DailyResourceManager::Instance();
    if (!start || start->CarriedCount() < 1 || start->SwitchPoolTool() != kBurger) co_return;
    const int steps = start->CarriedCount();
    for (int i = 0; i < steps; ++i) {
        const TakeAwayCustomer* customer = takeAwayCustomer.Get();
        if (!customer || customer->takeAwayCount <= 0) co_return;
        const DailyResourceManager* carried = DailyResourceManager::Instance();
        if (!carried || carried->CarriedCount() == 0) continue;
        PutDownOne();
        co_await engine::WaitForSeconds{kStepSeconds};
    }
}

}  // namespace gg
