#pragma once
// The normal supply, paid with money: every `minimumGuaranteeCount`-th draw is an A entry (61001 or 61002) unless
// one came by weight first.
#include "equipment/Supply.h"

namespace gg {

class SupplyNormal : public Supply {
public:
    void SetUp() override;
    void BtnOneOnclick() override;
    void BtnTenOnclick() override;
    void OnePrizeDraw() override;
    void TenPrizeDraw() override;
    void RefreshGuaranteeCount(int gashaponID) override;
    void Refresh() override;

protected:
    int ChooseEntry() override;
    bool IsSenior() const override { return false; }
    int CurrencyId() const override;
    const char* ShortTip() const override { return "1087"; }
};

}  // namespace gg
