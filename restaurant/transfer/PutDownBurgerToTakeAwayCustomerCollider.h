#pragma once
// The take-away customer's hand-over trigger: a player walking in while the customer stands at the counter hands it
// burgers, one per 1/60 s, until the player has none left or the order is complete. It counts only the player's own
// trigger (tagged "Player", a waiter's never).
#include "engine/core/Ref.h"
#include "restaurant/transfer/PutDownTrigger.h"

namespace gg {

class TakeAwayCustomer;

class PutDownBurgerToTakeAwayCustomerCollider : public RoutinePutDownTrigger {
public:
    engine::Ref<TakeAwayCustomer> takeAwayCustomer;

    bool CanReceive(int kind) const override;
    void Receive(engine::Transform* item) override;
    bool StartKind(int kind) const override;
    /// The player's own trigger, while the customer stands at its place.
    bool CountsAsPlayer(const engine::Collider2D* other) const override;
};

}  // namespace gg
