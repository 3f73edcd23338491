/*
 * Finds rows of the shared store by ID or by attribute text, through the indexes that the base
 * builds for the key columns listed here.
 */
#pragma once
#include <memory>
#include <string>

#include "data/config/ConfigTable.h"
#include "data/config/EquipmentRecords.h"

namespace gg {

class AttributeNameConfig
    : public ConfigTable<AttributeNameConfig, AttributeName, &AttributeName::ID, &AttributeName::Attribute> {
public:
    AttributeNameConfig() : ConfigTable("AttributeNameConfig") {}

    // Bound to the store's own vector, so rows loaded later show up here.
    const RecordList<AttributeName>& attributeNameList = StoredRows();

    std::shared_ptr<AttributeName> GetAttributeName(int id) const { return FindBy<&AttributeName::ID>(id); }
    /// The row whose Attribute is exactly `attribute` (letter case included).
    std::shared_ptr<AttributeName> GetAttributeNameWithAttribute(const std::string& attribute) const {
        return FindBy<&AttributeName::Attribute>(attribute);
    }
};

}  // namespace gg
