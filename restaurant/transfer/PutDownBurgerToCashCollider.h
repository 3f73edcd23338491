#pragma once
// Beside a cash desk: while the player stands here the carried burgers (or ice cream, at an ice-cream desk) go onto
// the desk one about every 0.1 s. A carried item of the other kind stops the flow while it is on top.
#include "engine/core/Ref.h"
#include "restaurant/transfer/PutDownTrigger.h"

namespace gg {

class CashDesk;

class PutDownBurgerToCashCollider : public StayPutDownTrigger {
public:
    engine::Ref<CashDesk> cash;

    bool CanReceive(int kind) const override;
    void Receive(engine::Transform* item) override;
};

}  // namespace gg
