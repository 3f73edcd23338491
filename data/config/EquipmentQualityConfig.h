/*
 * Gives the coefficients and fragment figure of an equipment quality, looked up by ID.
 */
#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/EquipmentRecords.h"

namespace gg {

class EquipmentQualityConfig : public ConfigTable<EquipmentQualityConfig, EquipmentQuality, &EquipmentQuality::ID> {
public:
    EquipmentQualityConfig() : ConfigTable("EquipmentQualityConfig") {}

    // The base is constructed before this member, so StoredRows() can be called here.
    const RecordList<EquipmentQuality>& equipmentQualityList = StoredRows();

    std::shared_ptr<EquipmentQuality> GetEquipmentQuality(int id) const { return FindBy<&EquipmentQuality::ID>(id); }
};

}  // namespace gg
