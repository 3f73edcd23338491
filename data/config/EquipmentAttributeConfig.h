/*
 * Keeps the base values of the gun types in a keyed table, so one lookup leads from an equipment's
 * Type to its attack, reload and range figures.
 */
#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/EquipmentRecords.h"

namespace gg {

class EquipmentAttributeConfig
    : public ConfigTable<EquipmentAttributeConfig, EquipmentAttribute, &EquipmentAttribute::ID> {
public:
    EquipmentAttributeConfig() : ConfigTable("EquipmentAttributeConfig") {}

    const RecordList<EquipmentAttribute>& equipmentAttributeList = StoredRows();

    // `id` is a gun type, as held in Equipment.Type, not the ID of a gun.
    std::shared_ptr<EquipmentAttribute> GetEquipmentAttribute(int id) const {
        return FindBy<&EquipmentAttribute::ID>(id);
    }
};

}  // namespace gg
