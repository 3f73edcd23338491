/*
 * Holds the weighted entries of the senior draw, listed whole or found by ID.
 */
#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/RewardRecords.h"

namespace gg {

/// The senior supply draw.
class GashaponPayConfig : public ConfigTable<GashaponPayConfig, Gashapon, &Gashapon::ID> {
public:
    GashaponPayConfig() : ConfigTable("GashaponPayConfig") {}

    const RecordList<Gashapon>& gashaponPayConfigs = StoredRows();

    // Returns the same type as GetGashaponFreeConfig, so a row does not show which draw it came
    // from.
    std::shared_ptr<Gashapon> GetGashaponPayConfig(int id) const { return FindBy<&Gashapon::ID>(id); }
};

}  // namespace gg
