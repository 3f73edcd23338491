/*
 * Turns the player's presence in the trigger into two flags on the customer's sign. It only raises
 * and lowers them; `CustomerSign` does the timing and the payout.
 */
#include "actors/CustomerCollider.h"

#include "actors/CustomerSign.h"
#include "actors/customer/Customer.h"
#include "engine/core/GameObject.h"
#include "restaurant/furniture/ColliderComp.h"

namespace gg {

void CustomerCollider::Awake() {
    if (!coll) coll = GetComponent<engine::Collider2D>();
    // A pack customer's collider needs no customer, since both trigger handlers return early for
    // it.
    if (!isPackCustomer && !customer) customer = GetComponentInParent<Customer>();
}

bool CustomerCollider::IsPlayer(const engine::Collider2D* other) {
    const ColliderComp* comp = other ? other->gameObject()->GetComponent<ColliderComp>() : nullptr;
    return comp && comp->mColliderActionType == ColliderActionType::Player;
}

CustomerSign* CustomerCollider::Sign() const {
    Customer* c = customer.Get();
    return c ? c->customerSign.Get() : nullptr;
}

// The state is read on each stay callback, so a call or a nap that begins while the player is
// already inside is noticed too.
void CustomerCollider::OnTriggerStay2D(engine::Collider2D* other) {
    if (isPackCustomer || !IsPlayer(other)) return;
    Customer* c = customer.Get();
    CustomerSign* sign = Sign();
    if (!c || !sign) return;
    if (c->isPhone) sign->isTakingPhone = true;
    if (c->customerState == CustomerState::Sleeping) sign->isSleep = true;
}

void CustomerCollider::OnTriggerExit2D(engine::Collider2D* other) {
    if (isPackCustomer || !IsPlayer(other)) return;
    if (CustomerSign* sign = Sign()) sign->isTakingPhone = sign->isSleep = false;
}

}  // namespace gg
