/*
 * Holds the weighted entries of the normal draw, listed whole or found by ID.
 */
#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/RewardRecords.h"

namespace gg {

/// The normal supply draw.
class GashaponFreeConfig : public ConfigTable<GashaponFreeConfig, Gashapon, &Gashapon::ID> {
public:
    // GashaponPayConfig uses the same row type; the class argument of the base and this name keep
    // the two tables apart.
    GashaponFreeConfig() : ConfigTable("GashaponFreeConfig") {}

    const RecordList<Gashapon>& gashaponFreeConfigs = StoredRows();

    std::shared_ptr<Gashapon> GetGashaponFreeConfig(int id) const { return FindBy<&Gashapon::ID>(id); }
};

}  // namespace gg
