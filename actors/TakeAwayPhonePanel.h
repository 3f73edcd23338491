#pragma once
// The take-away order panel: the burgers a take-away customer ordered at the counter, paid through this panel.
#include "actors/PhoneOrderPanel.h"
#include "actors/TakeAwayCustomer.h"

namespace gg {

class TakeAwayPhonePanel : public PhoneOrderPanel {
public:
    /// The customer whose order is shown, or none.
    engine::Ref<TakeAwayCustomer> takeAwayCustomer;

    /// A take-away order starts: the panel's customer, countdown, material count and money
    /// (n × (S × M + 5) × 5, then × 2.5).
    void PrepareOrder(TakeAwayCustomer& customer, WaitTimeCounter& countdown);

protected:
    bool HasCustomer() const override;
    int Ordered() const override;
    int Outstanding() const override;
    void ClearCustomer() override { takeAwayCustomer = nullptr; }
    void ShowPhoneButton(bool shown) override;
};

}  // namespace gg
