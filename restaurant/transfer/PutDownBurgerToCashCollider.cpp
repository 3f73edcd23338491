/*
 * Fills a cash desk from the player's carried stack: the inherited stay trigger asks CanReceive
 * about the top item and calls Receive only on a yes, so a full desk leaves the item carried.
 */
#include "restaurant/transfer/PutDownBurgerToCashCollider.h"

#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/CashDesk.h"

namespace gg {

bool PutDownBurgerToCashCollider::CanReceive(int kind) const {
    const CashDesk* desk = cash.Get();
    if (!desk) return false;
    const ResourceKind wanted = desk->isIceCreamCashDesk ? ResourceKind::IceCream : ResourceKind::Hamburger;
    // One counter limits both kinds, so an ice-cream desk is full at the same kMaxItems.
    return kind == static_cast<int>(wanted) && desk->hamburgerCount < CashDesk::kMaxItems;
}

void PutDownBurgerToCashCollider::Receive(engine::Transform* item) {
    if (CashDesk* desk = cash.Get()) desk->AddHamburger(item);
}

}  // namespace gg
