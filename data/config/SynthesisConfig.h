/*
 * Looks up by ID the general constants held as Synthesis rows.
 */
#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/EquipmentRecords.h"

namespace gg {

class SynthesisConfig : public ConfigTable<SynthesisConfig, Synthesis, &Synthesis::ID> {
public:
    SynthesisConfig() : ConfigTable("SynthesisConfig") {}

    const RecordList<Synthesis>& synthesisList = StoredRows();

    // The number is in the row's Value, a float, so integer uses need a conversion.
    std::shared_ptr<Synthesis> GetSynthesis(int id) const { return FindBy<&Synthesis::ID>(id); }
};

}  // namespace gg
