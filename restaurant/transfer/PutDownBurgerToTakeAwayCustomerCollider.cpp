/*
 * Hands burgers to a take-away customer who is at its place. The inherited routine asks
 * CountsAsPlayer whether a collider may start or stop it, StartKind once at the start, then
 * CanReceive before each item. Receive lowers takeAwayCount, which is the same number CanReceive
 * tests, so the flow ends when the order reaches 0.
 */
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
    const TakeAwayCustomer* customer = takeAwayCustomer.Get();
    // Tests the collider's own tag, unlike IsPlayer, which tests the parent's.
    return other->gameObject()->tag == "Player" && customer && customer->ReachedDestinationOrGaveUp();
}

bool PutDownBurgerToTakeAwayCustomerCollider::StartKind(int kind) const {
    return kind == kBurger;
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
    // Counted even when the customer has no customerResource, since the item has already left the
    // player's stack.
    --customer->takeAwayCount;
}

}  // namespace gg
