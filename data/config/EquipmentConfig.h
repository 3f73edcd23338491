/*
 * Finds guns by their own ID or by the blueprint that makes them; both keys are listed in the
 * base's template arguments.
 */
#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/EquipmentRecords.h"

namespace gg {

class EquipmentConfig : public ConfigTable<EquipmentConfig, Equipment, &Equipment::ID, &Equipment::Blueprint> {
public:
    EquipmentConfig() : ConfigTable("EquipmentConfig") {}

    const RecordList<Equipment>& equipmentList = StoredRows();

    std::shared_ptr<Equipment> GetEquipment(int id) const { return FindBy<&Equipment::ID>(id); }
    // Goes from a blueprint goods id back to its gun, matching Equipment.Blueprint.
    std::shared_ptr<Equipment> GetEquipmentWithBluePrint(int bluePrint) const {
        return FindBy<&Equipment::Blueprint>(bluePrint);
    }
};

}  // namespace gg
