/*
 * Holds the institute nodes, listed whole or found by ID.
 */
#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/EquipmentRecords.h"

namespace gg {

class TechnologyTreeConfig : public ConfigTable<TechnologyTreeConfig, TechnologyTree, &TechnologyTree::ID> {
public:
    TechnologyTreeConfig() : ConfigTable("TechnologyTreeConfig") {}

    const RecordList<TechnologyTree>& technologyTreeList = StoredRows();

    // The row comes back non-const, so a caller can write IsActivated through the pointer.
    std::shared_ptr<TechnologyTree> GetTechnologyTree(int id) const { return FindBy<&TechnologyTree::ID>(id); }
};

}  // namespace gg
