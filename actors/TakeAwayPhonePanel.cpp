/*
 * Adapts the shared phone order panel to a take-away customer, reading the counts live from that
 * customer and giving 0 when there is none.
 */
#include "actors/TakeAwayPhonePanel.h"

#include "actors/PhoneManager.h"

namespace gg {

void TakeAwayPhonePanel::PrepareOrder(TakeAwayCustomer& customer, WaitTimeCounter& countdown) {
    takeAwayCustomer = &customer;
    const long long n = customer.takeAwayNumber;
    // With 20 burgers, scene index 1 and office money 10, Finish receives 20 × (1 × 10 + 5) × 5 =
    // 1500.
    StartOrder(countdown, Finish(n * (static_cast<long long>(SceneIndex()) * OfficeMoney() + 5) * 5));
}

bool TakeAwayPhonePanel::HasCustomer() const {
    const TakeAwayCustomer* c = takeAwayCustomer.Get();
    // A customer whose object is switched off counts as gone even while the reference still
    // resolves.
    return c && c->gameObject()->activeInHierarchy();
}

int TakeAwayPhonePanel::Ordered() const {
    const TakeAwayCustomer* c = takeAwayCustomer.Get();
    return c ? c->takeAwayNumber : 0;
}

int TakeAwayPhonePanel::Outstanding() const {
    const TakeAwayCustomer* c = takeAwayCustomer.Get();
    return c ? c->takeAwayCount : 0;
}

void TakeAwayPhonePanel::ShowPhoneButton(bool shown) {
    if (PhoneManager* phones = PhoneManager::Instance()) phones->ShowTakeAwayButton(shown);
}

}  // namespace gg
