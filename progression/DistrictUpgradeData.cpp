/*
 * Looks up upgrade prices by level in two lists, one for money and one for diamonds, through one
 * shared range check.
 */
#include "progression/DistrictUpgradeData.h"

#include "engine/platform/Log.h"

namespace gg {

namespace {

// The level is the zero-based list index, so five entries serve levels 0 to 4. A level outside the
// list is logged and also gives 0.
int Price(const std::vector<DataCollection::DistrictUpgradeDataDetails>& list, int level, const char* what) {
    if (level < 0 || static_cast<std::size_t>(level) >= list.size()) {
        engine::Log::Error("DistrictUpgradeData: no {} price for level {}", what, level);
        return 0;
    }
    return list[static_cast<std::size_t>(level)].levelMoney;
}

}  // namespace

int DistrictUpgradeData::GetMoneyUpgradeData(int level) const {
    return Price(moneyUpgradeDataDetailsList, level, "money");
}

int DistrictUpgradeData::GetDiamondUpgradeData(int level) const {
    return Price(diamondUpgradeDataDetailsList, level, "diamond");
}

}  // namespace gg
