#pragma once
// The take-away customer's hand-over trigger: a player walking in while the customer stands at the counter hands it
// burgers, one per 1/60 s, until the player has none left or the order is complete. It counts only the player's own
// trigger (tagged "Player", a waiter's never).
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "restaurant/transfer/PutDownTrigger.h"

namespace gg {

class TakeAwayCustomer;

class PutDownBurgerToTakeAwayCustomerCollider : public PutDownTrigger {
public:
    static constexpr float kStepSeconds = 1.0f / 60.0f;

    engine::Ref<TakeAwayCustomer> takeAwayCustomer;

    bool CanReceive(int kind) const override;
    void Receive(engine::Transform* item) override;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    engine::Routine IEPutDownBurgerToTakeAwayCustomer();
    /// The player's own trigger, while the customer stands at its place.
    bool CountsAsPlayer(const engine::Collider2D* other) const;

private:
    engine::RoutineHandle routine_;
};

}  // namespace gg
