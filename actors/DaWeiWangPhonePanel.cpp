/*
 * Supplies the shared order panel with one customer's figures: PrepareOrder stores the customer
 * and starts the order, and the overrides read its counts, or 0 without one.
 */
#include "actors/DaWeiWangPhonePanel.h"

#include "actors/PhoneManager.h"
#include "actors/customer/Customer.h"

namespace gg {

void DaWeiWangPhonePanel::PrepareOrder(Customer& customer, WaitTimeCounter& countdown) {
    daWeiWangCustomer = &customer;
    const long long n = customer.foodNumber;
    // With 20 items, office money 10 and scene index 1, Finish receives 20 × 15 × 1 × 5 = 1500.
    StartOrder(countdown, Finish(n * (OfficeMoney() + 5LL) * SceneIndex() * 5));
}

bool DaWeiWangPhonePanel::HasCustomer() const {
    const Customer* c = daWeiWangCustomer.Get();
    // An inactive customer counts as none, even while the reference still holds.
    return c && c->gameObject()->activeInHierarchy();
}

int DaWeiWangPhonePanel::Ordered() const {
    const Customer* c = daWeiWangCustomer.Get();
    return c ? c->foodNumber : 0;
}

int DaWeiWangPhonePanel::Outstanding() const {
    const Customer* c = daWeiWangCustomer.Get();
    return c ? c->foodCount : 0;
}

void DaWeiWangPhonePanel::ShowPhoneButton(bool shown) {
    if (PhoneManager* phones = PhoneManager::Instance()) phones->ShowDaWeiWangButton(shown);
}

}  // namespace gg
