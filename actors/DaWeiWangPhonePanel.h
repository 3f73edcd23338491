#pragma once
// The big eater's order panel: its 20 items delivered to its table, paid through this panel.
#include "actors/PhoneOrderPanel.h"

namespace gg {

class Customer;

class DaWeiWangPhonePanel : public PhoneOrderPanel {
public:
    /// The big eater whose order is shown, or none.
    engine::Ref<Customer> daWeiWangCustomer;

    /// The big eater reached the desk: the panel's customer, countdown, material count and money
    /// (n × (M + 5) × S × 5, then × 2.5).
    void PrepareOrder(Customer& customer, WaitTimeCounter& countdown);

protected:
    bool HasCustomer() const override;
    int Ordered() const override;
    int Outstanding() const override;
    void ClearCustomer() override { daWeiWangCustomer = nullptr; }
    void ShowPhoneButton(bool shown) override;
};

}  // namespace gg
