/*
 * Serves blueprint rows through two keys, the blueprint's own ID and the equipment it makes, both
 * named in the base's template arguments.
 */
#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/EquipmentRecords.h"

namespace gg {

class EquipmentBlueprintConfig : public ConfigTable<EquipmentBlueprintConfig, EquipmentBlueprint,
                                                    &EquipmentBlueprint::ID, &EquipmentBlueprint::Equipment> {
public:
    EquipmentBlueprintConfig() : ConfigTable("EquipmentBlueprintConfig") {}

    const RecordList<EquipmentBlueprint>& equipmentBlueprintList = StoredRows();

    std::shared_ptr<EquipmentBlueprint> GetEquipmentBlueprintWithId(int id) const {
        return FindBy<&EquipmentBlueprint::ID>(id);
    }
    // Matches the Equipment column, not ID. Both keys are plain ints, so the compiler does not
    // catch one passed for the other.
    std::shared_ptr<EquipmentBlueprint> GetEquipmentBlueprintWithEquipmentId(int id) const {
        return FindBy<&EquipmentBlueprint::Equipment>(id);
    }
};

}  // namespace gg
