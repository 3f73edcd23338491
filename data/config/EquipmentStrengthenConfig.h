#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/EquipmentRecords.h"

namespace gg {

class EquipmentStrengthenConfig
    : public ConfigTable<EquipmentStrengthenConfig, EquipmentStrengthen, &EquipmentStrengthen::ID> {
public:
    static constexpr int kTopStrengthenId = 2310;

    EquipmentStrengthenConfig() : ConfigTable("EquipmentStrengthenConfig") {}

    const RecordList<EquipmentStrengthen>& equipmentStrengthenList = StoredRows();

    /// The row of `id`; every id from 2310 up reads row 2310, the top enhancement level.
    std::shared_ptr<EquipmentStrengthen> GetEquipmentStrengthen(int id) const {
        return FindBy<&EquipmentStrengthen::ID>(id < kTopStrengthenId ? id : kTopStrengthenId);
    }
};

}  // namespace gg
