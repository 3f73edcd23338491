#pragma once
// The senior supply, paid with diamonds: two guarantees (an S entry, 60004 or 60005, every
// `minimumGuaranteeCount` draws; an SSS entry, 60001 or 60002, every `seniorGuaranteeCount` draws), and the weights
// of those four entries grow with every draw that missed them.
#include "equipment/Supply.h"

namespace gg {

class SupplySenior : public Supply {
public:
    void SetUp() override;
    void BtnOneOnclick() override;
    void BtnTenOnclick() override;
    void OnePrizeDraw() override;
    void TenPrizeDraw() override;
    void RefreshGashaponDetailsCount(int gashaponID) override;
    void RefreshGuaranteeCount(int gashaponID) override;
    void Refresh() override;

protected:
    int ChooseEntry() override;
    bool IsSenior() const override { return true; }
    int CurrencyId() const override;
    const char* ShortTip() const override { return "1086"; }
};

}  // namespace gg
