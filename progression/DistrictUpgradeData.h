#pragma once
// The price lists of the office rows: one money and one diamond price per level bought so far (0 to 4), set in the
// scene. A row multiplies the money price by its map's factor.
#include <vector>

#include "data/DataRows.h"
#include "engine/core/Component.h"

namespace gg {

class DistrictUpgradeData : public engine::Behaviour {
public:
    std::vector<DataCollection::DistrictUpgradeDataDetails> moneyUpgradeDataDetailsList;
    std::vector<DataCollection::DistrictUpgradeDataDetails> diamondUpgradeDataDetailsList;

    /// `levelMoney` of entry `level` (by position) of the money list; a level outside the list logs and reads 0.
    int GetMoneyUpgradeData(int level) const;
    int GetDiamondUpgradeData(int level) const;
};

}  // namespace gg
