/*
 * Three getters share one template: each finds its row by id and names a text column by member
 * pointer, and AmountOf reads the number from it.
 */
#include "data/config/OffLineProduceConfig.h"

#include "data/config/ConfigText.h"

namespace gg {

namespace {
template <class Column>
int AmountOf(const std::shared_ptr<OffLineProduce>& row, Column column) {
    if (!row) return 0;
    // Index 1 is the second part: "40001|250" gives 250, "40001" alone gives 0.
    return config_text::IntPart((*row).*column, 1).value_or(0);
}
}  // namespace

int OffLineProduceConfig::GetOffLineProduceMoney(int id) const {
    return AmountOf(GetOffLineProduce(id), &OffLineProduce::CoinProduce);
}

int OffLineProduceConfig::GetOffLineProduceMaterial(int id) const {
    return AmountOf(GetOffLineProduce(id), &OffLineProduce::MaterialProduce);
}

int OffLineProduceConfig::GetOffLineProduceUpGradeMoney(int id) const {
    return AmountOf(GetOffLineProduce(id), &OffLineProduce::UpgradeConsumption);
}

}  // namespace gg
