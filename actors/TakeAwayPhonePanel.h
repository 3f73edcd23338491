#pragma once
// STAND-IN: only the members the take-away customer reaches. Replace with the full class.
#include "actors/TakeAwayCustomer.h"
#include "core/WaitTimeCounter.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gg {

class TakeAwayPhonePanel : public engine::Behaviour {
public:
    /// The customer whose order is shown, or none.
    engine::Ref<TakeAwayCustomer> takeAwayCustomer;
    engine::Ref<WaitTimeCounter> customer_WaitTimeCounter;
    int materialCount = 0;
    int money = 0;

    /// A take-away order starts: the panel's customer and countdown, the material count and the money.
    void PrepareOrder(TakeAwayCustomer& customer, WaitTimeCounter& countdown) {
        takeAwayCustomer = &customer;
        customer_WaitTimeCounter = &countdown;
    }
    /// Shows the panel with the current state of its order.
    void OpenPhonePanel() { gameObject()->SetActive(true); }
};

}  // namespace gg
