#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/RewardRecords.h"

namespace gg {

class OffLineProduceConfig : public ConfigTable<OffLineProduceConfig, OffLineProduce, &OffLineProduce::ID> {
public:
    OffLineProduceConfig() : ConfigTable("OffLineProduceConfig") {}

    const RecordList<OffLineProduce>& OffLineProduceList = StoredRows();

    std::shared_ptr<OffLineProduce> GetOffLineProduce(int id) const { return FindBy<&OffLineProduce::ID>(id); }

    // The amount after the "|" of the row's column; 0 when there is no row, no second part or no number there.
    int GetOffLineProduceMoney(int id) const;
    int GetOffLineProduceMaterial(int id) const;
    int GetOffLineProduceUpGradeMoney(int id) const;
};

}  // namespace gg
