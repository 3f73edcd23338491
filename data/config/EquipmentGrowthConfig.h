#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/EquipmentRecords.h"

namespace gg {

class EquipmentGrowthConfig
    : public ConfigTable<EquipmentGrowthConfig, EquipmentGrowth, &EquipmentGrowth::EquipmentTypeID> {
public:
    EquipmentGrowthConfig() : ConfigTable("EquipmentGrowthConfig") {}

    const RecordList<EquipmentGrowth>& equipmentGrowthList = StoredRows();

    /// The growth of the gun type `id` (an Equipment.Type), not the row whose ID is `id`.
    std::shared_ptr<EquipmentGrowth> GetEquipmentGrowth(int id) const {
        return FindBy<&EquipmentGrowth::EquipmentTypeID>(id);
    }
};

}  // namespace gg
